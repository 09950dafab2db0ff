#include "EventWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

namespace tw::test {

bool runEventsUntil(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // Wakes the wait below when nothing else arrives in time. A timer may fire a little before
    // the elapsed time says the limit has passed: it is started again for what is left, so no
    // wait is ever left without something to end it.
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    while (!done()) {
        const qint64 left = limitMs - elapsed.elapsed();
        if (left <= 0)
            return done();
        if (!limit.isActive())
            limit.start(static_cast<int>(left));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace tw::test
