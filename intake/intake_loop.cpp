#include "intake/intake_loop.h"

#include "intake/out_drop_file.h"
#include "intake/yield.h"

namespace intake {
namespace {

void handleDrop(IntakeHost &host)
{
    platform::MSG &record = host.dropMsg();
    host.dropHandle() = record.wParam;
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
        yieldToPendingEvents();
        // The record is tested, not the result: a peek that finds nothing leaves it as it was.
        platform::PeekMessageA(&host.dropMsg(), host.dropWindow(), platform::WM_DROPFILES,
                               platform::WM_DROPFILES, platform::PM_REMOVE);
        if (host.dropMsg().message == platform::WM_DROPFILES)
            handleDrop(host);
    }
}

} // namespace intake
