/*
 * Keeps waits as a list of deadlines on the steady clock, earliest first, and uses one single-shot
 * timer to wake for the first of them. On waking, fireDue() takes off each deadline that has
 * passed and emits timeout() once for it, then arm() sets the timer for the next. An empty list
 * means the timer is idle.
 */
#include "mail/ClockTimer.h"

#include <platform/Clock.h>

#include <QPointer>

#include <algorithm>
#include <limits>

namespace {

std::chrono::steady_clock::time_point steadyNow()
{
    return platform::Clock::current().steadyNow();
}

} // namespace

ClockTimer::ClockTimer(QObject* parent) : QObject(parent)
{
    m_wake.setSingleShot(true);
    m_wake.setTimerType(Qt::PreciseTimer);
    connect(&m_wake, &QTimer::timeout, this, [this] {
        // A manual clock that has not moved leaves the waits running: look again later.
        if (fireDue() == 0)
            arm();
    });
}

ClockTimer::~ClockTimer() = default;

void ClockTimer::schedule(qint64 ms)
{
    const auto deadline = steadyNow() + std::chrono::milliseconds(std::max<qint64>(ms, 0));
    // Equal deadlines are kept side by side, not merged, so two waits due together still give two
    // signals.
    m_deadlines.insert(std::upper_bound(m_deadlines.begin(), m_deadlines.end(), deadline), deadline);
    arm();
}

void ClockTimer::start(qint64 ms)
{
    m_deadlines.clear();
    schedule(ms);
}

void ClockTimer::stop()
{
    m_deadlines.clear();
    m_wake.stop();
}

bool ClockTimer::isActive() const
{
    return !m_deadlines.empty();
}

int ClockTimer::pending() const
{
    return static_cast<int>(m_deadlines.size());
}

qint64 ClockTimer::remainingTime() const
{
    if (m_deadlines.empty())
        return -1;
    // Rounded up, so 0.4 ms left counts as 1 and the timer does not wake just before the deadline.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_deadlines.front() - steadyNow()).count();
    return left <= 0 ? 0 : static_cast<qint64>(left);
}

int ClockTimer::fireDue()
{
    int fired = 0;
    QPointer<ClockTimer> alive(this);
    // A receiver may stop, schedule or delete this timer while it is told.
    while (!m_deadlines.empty() && m_deadlines.front() <= steadyNow()) {
        // Taken off before the signal, so a receiver that calls stop() or start() finds this wait
        // already gone.
        m_deadlines.pop_front();
        ++fired;
        emit timeout();
        if (!alive)
            return fired;
    }
    arm();
    return fired;
}

void ClockTimer::arm()
{
    if (m_deadlines.empty()) {
        m_wake.stop();
        return;
    }
    const qint64 left = remainingTime();
    // QTimer takes an int: a longer wait wakes early, finds nothing due and is armed again for the
    // rest.
    m_wake.start(static_cast<int>(std::min<qint64>(left, std::numeric_limits<int>::max())));
}
