/*
 * Repeats a timeout at a set interval, measured against a deadline on the steady clock. The inner
 * single-shot timer only wakes the object; fireIfDue() decides whether the deadline has passed,
 * and an early wake-up is armed again for the rest.
 */
#include "models/PollTimer.h"

#include <platform/Clock.h>

#include <limits>

namespace {

std::chrono::steady_clock::time_point steadyNow()
{
    return platform::Clock::current().steadyNow();
}

} // namespace

PollTimer::PollTimer(QObject* parent) : QObject(parent)
{
    m_wait.setSingleShot(true);
    m_wait.setTimerType(Qt::PreciseTimer);
    connect(&m_wait, &QTimer::timeout, this, [this] {
        if (!fireIfDue() && m_active) {
            arm();
        }
    });
}

PollTimer::~PollTimer() = default;

void PollTimer::setInterval(int ms)
{
    m_interval = ms < 0 ? 0 : ms;
    // A running timer begins a whole new period, dropping the time already waited.
    if (m_active) {
        start();
    }
}

int PollTimer::interval() const
{
    return m_interval;
}

bool PollTimer::isActive() const
{
    return m_active;
}

void PollTimer::start()
{
    m_active = true;
    m_deadline = steadyNow() + std::chrono::milliseconds(m_interval);
    arm();
}

void PollTimer::stop()
{
    m_active = false;
    m_wait.stop();
}

int PollTimer::remainingTime() const
{
    if (!m_active) {
        return -1;
    }
    // Rounded up so the wait never ends short of the deadline: 0.4 ms left becomes 1, not 0.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_deadline - steadyNow()).count();
    if (left <= 0) {
        return 0;
    }
    return left > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(left);
}

bool PollTimer::fireIfDue()
{
    if (!m_active || steadyNow() < m_deadline) {
        return false;
    }
    // Periods missed while the thread was busy are not made up: one timeout, then a whole period.
    start();
    emit timeout();
    return true;
}

void PollTimer::arm()
{
    m_wait.start(remainingTime());
}
