// A yield that never waits, built only for the benchmark that measures what
// the waiting yield saves: it returns at once when nothing waits, so the loop
// keeps a processor core busy.
#include "intake/yield.h"

#include <QCoreApplication>

namespace intake {

void yieldToPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace intake
