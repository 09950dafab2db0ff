#pragma once
// LED controllers on the simulated machine. The device and adapter classes here stand in for a
// model without the Rowan's group layout, so the family's own behaviour shows; the Sprucify
// integration is a switch.

#include "DriveTestSupport.h"
#include "Eventually.h"
#include "ManualClockScope.h"
#include "SCSIEntryPointTestAccess.h"
#include "devices/core/SCSIEntryPoint.h"
#include "devices/twobay/AbstractASMLegendAdapter.h"
#include "devices/twobay/AbstractASMLegendConstants.h"
#include "sim/devices/led/LedController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tw::test {

using Bytes = std::vector<uint8_t>;
using platform::sim::LedController;
using platform::sim::LedControllerConfig;

class TestLedDevice : public Kelvor::AbstractASMLegendAdapterPrivate {
public:
    explicit TestLedDevice(const std::shared_ptr<Kelvor::AbstractDriveEntryPoint>& drive)
        : Kelvor::AbstractASMLegendAdapterPrivate(drive)
    {
    }
    std::string alias() const override { return "Test LED"; }
    bool getSupportSprucifyLEDIntegration() const override { return true; }
    bool getSprucifyLEDIntegrationIncluded() const override { return included; }
    bool setSprucifyLEDIntegrationIncluded(bool value, uint8_t) override
    {
        included = value;
        return true;
    }

    bool included = false;
};

class TestLedAdapter : public Kelvor::AbstractASMLegendAdapter {
public:
    explicit TestLedAdapter(const std::shared_ptr<Kelvor::AbstractDriveEntryPoint>& drive)
        : Kelvor::AbstractASMLegendAdapter(std::make_unique<TestLedDevice>(drive))
    {
    }
    TestLedDevice& testDevice() const { return static_cast<TestLedDevice&>(device()); }
};

class TestLedConstants : public Kelvor::AbstractASMLegendConstants {
public:
    int subDevice() const override { return 263; }
    uint16_t vendorID() const override { return LedControllerConfig().vendorId; }
    uint16_t productID() const override { return LedControllerConfig().productId; }
    uint8_t packageVDID() const override { return 1; }
    std::string packageVDName() const override { return "Array"; }
};

/** Six groups of two user LEDs: 0-1, 2-3 ... 10-11. */
inline std::vector<platform::sim::LedGroupConfig> sixGroups()
{
    std::vector<platform::sim::LedGroupConfig> groups;
    for (uint8_t led = 0; led < 12; led += 2)
        groups.push_back({{led, static_cast<uint8_t>(led + 1)}, {}, {1, 255}});
    return groups;
}

inline LedControllerConfig ledConfig(const std::string& bsdName = "disk6", const std::string& serial = "RWN0001")
{
    LedControllerConfig config;
    config.bsdName = bsdName;
    config.serial = serial;
    return config;
}

/** A request packet as the MCU receives it: 01, function 9, kind, arguments. */
inline Bytes ledPacket(uint8_t kind, const Bytes& args)
{
    Bytes packet{0x01, 0x09, kind};
    packet.insert(packet.end(), args.begin(), args.end());
    return packet;
}

/** Packets of function 9 whose first argument is `request`, in order. */
inline std::vector<Bytes> ledRequests(const LedController& controller, uint8_t request)
{
    std::vector<Bytes> found;
    for (const Bytes& packet : controller.packets())
        if (packet.size() > 3 && packet[1] == 0x09 && packet[3] == request)
            found.push_back(packet);
    return found;
}

class LedTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        EXPECT_TRUE(Kelvor::SCSIEntryPointTestAccess::waitForRunningCommands(std::chrono::seconds(10)));
    }

    std::shared_ptr<LedController> plug(const LedControllerConfig& config = ledConfig())
    {
        auto controller = LedController::plug(config);
        EXPECT_TRUE(controller->isPlugged());
        return controller;
    }
    std::shared_ptr<TestLedAdapter> adapterFor(const std::string& bsdName = "disk6")
    {
        return std::make_shared<TestLedAdapter>(driveEntry(bsdName));
    }

    SimulatedMachine machine;
    // Time-outs and pauses follow the test, never the load of the machine it runs on.
    ManualClockScope clock;
};

} // namespace tw::test
