#pragma once
// A test's simulated machine: starts from the empty machine and leaves it empty again, and
// offers short ways to plug Quillet controller enclosures.

#include "Eventually.h"
#include "sim/World.h"
#include "sim/devices/quillet/QuilletEnclosure.h"

#include <memory>
#include <string>

namespace tw::test {

/** Waits (real time, bounded) until the program's readers have taken every input report the HID
 *  device with that service sent: the program stamps a report with the time its reader takes it. */
inline bool inputReportsTaken(platform::RegistryEntryId service)
{
    return eventually([service] { return platform::sim::World::instance().hid().pendingInputReports(service) == 0; });
}

class SimulatedMachine {
public:
    SimulatedMachine() { platform::sim::World::instance().reset(); }
    ~SimulatedMachine() { platform::sim::World::instance().reset(); }
    SimulatedMachine(const SimulatedMachine&) = delete;
    SimulatedMachine& operator=(const SimulatedMachine&) = delete;

    platform::sim::World& world() { return platform::sim::World::instance(); }

    std::shared_ptr<platform::sim::QuilletEnclosure> plug(platform::sim::QuilletTransport transport,
                                                          const std::string& serial)
    {
        platform::sim::QuilletEnclosureConfig config;
        config.transport = transport;
        config.adapter.serial = serial;
        return platform::sim::QuilletEnclosure::plug(config);
    }
    std::shared_ptr<platform::sim::QuilletEnclosure> plug(const platform::sim::QuilletEnclosureConfig& config)
    {
        return platform::sim::QuilletEnclosure::plug(config);
    }
};

}  // namespace tw::test
