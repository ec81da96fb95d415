/*
 * Runs pending Qt events, blocking while there are none.
 */
#include "intake/yield.h"

#include <QCoreApplication>

namespace intake {

void yieldToPendingEvents()
{
    // The wakeUp() in postMessage also ends this wait.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace intake
