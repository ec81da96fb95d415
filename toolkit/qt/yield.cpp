#include "toolkit/toolkit.h"

#include <QCoreApplication>

namespace toolkit {

void yieldToPendingEvents()
{
    // Whatever posts a drop notification wakes the wait.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace toolkit
