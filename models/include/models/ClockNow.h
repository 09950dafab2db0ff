#pragma once
// "Now" as a local date-time, read from the process clock (platform::Clock), so tests that run a
// manual clock decide it.

#include <platform/Clock.h>

#include <QDateTime>

#include <chrono>

namespace Models {

inline QDateTime clockNow()
{
    const auto sinceEpoch = platform::Clock::current().now().time_since_epoch();
    return QDateTime::fromMSecsSinceEpoch(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

} // namespace Models
