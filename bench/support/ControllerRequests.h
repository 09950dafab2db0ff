#pragma once
// The controller requests counted at the simulated controllers, for benchmarks and tests that
// hold a call to the device traffic it costs.

#include "sim/devices/quillet/QuilletEnclosure.h"

#include <cstddef>

namespace tw::bench {

/** Controller requests of every plugged enclosure so far. */
inline size_t controllerRequests()
{
    size_t count = 0;
    for (const auto& enclosure : platform::sim::QuilletEnclosure::plugged())
        count += enclosure->controller().requestCount();
    return count;
}

} // namespace tw::bench
