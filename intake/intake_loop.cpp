#include "intake/intake_loop.h"

#include "intake/out_drop_file.h"
#include "toolkit/toolkit.h"

namespace intake {
namespace {

void handleDrop(IntakeHost &host)
{
    platform::MSG &record = host.dropMsg();
    host.dropHandle() = platform::dropHandleOf(record);
    outDropFile(host);
    host.takeFocus();
    // A later peek that finds nothing leaves the record alone, so it must not
    // still read as a drop then.
    record.message = 0;
    host.progressStart();
    host.readStep();
}

} // namespace

void runIntakeLoop(IntakeHost &host, const KeepGoing &keepGoing)
{
    platform::DragAcceptFiles(host.dropWindow(), 1);
    while (!keepGoing || keepGoing()) {
        toolkit::yieldToPendingEvents();
        // The record is tested, not the result: a peek that finds nothing leaves it as it was.
        platform::PeekMessageA(&host.dropMsg(), host.dropWindow(), WM_DROPFILES, WM_DROPFILES, PM_REMOVE);
        if (host.dropMsg().message == WM_DROPFILES)
            handleDrop(host);
    }
}

} // namespace intake
