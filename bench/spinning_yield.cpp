// A yield that never waits, for the benchmark that measures what the waiting
// yield saves: it returns at once when nothing waits, so the loop keeps a
// processor core busy.
#include "toolkit/toolkit.h"

#include <QCoreApplication>

namespace toolkit {

void yieldToPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace toolkit
