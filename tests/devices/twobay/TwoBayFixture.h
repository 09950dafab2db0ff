#pragma once
// Two-bay device logic over simulated two-bay enclosures, on the manual clock. The device class
// here stands in for a model: its feature tests are switches and its cache reset is the models'.

#include "ManualClockScope.h"
#include "models/ModelRules.h"
#include "SimulatedMachine.h"
#include "devices/twobay/Abstract2BayAdapter.h"
#include "devices/twobay/Abstract2BayConstants.h"
#include "sim/devices/twobay/TwoBayEnclosure.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace tw::test {

using Bytes = std::vector<uint8_t>;

class TestTwoBayDevice : public Kelvor::Abstract2BayAdapterPrivate {
public:
    TestTwoBayDevice(const std::wstring& path, bool readInputReports)
        : Kelvor::Abstract2BayAdapterPrivate(path, readInputReports)
    {
    }
    ~TestTwoBayDevice() override { safeRelease(); }

    bool testOnBoardHDDRequest() const override { return onBoard; }
    bool testAssociatedHDDRequest() const override { return associated; }
    bool testUnitSerialNumberRequest() const override { return unitSerial; }
    bool testSuspendRequest() const override { return suspendable; }

    /** Reads the whole cache as the first model does; false while the device initialises. */
    bool resetCacheData(bool* changed) override
    {
        ++resets;
        return Kelvor::resetModelCache(*this, changed, Kelvor::ModelCacheRules{});
    }

    /** The controller's identity, as the initialisation tasks read it. */
    void readController()
    {
        const auto version = claimMCUVersion();
        const auto caps = claimCapabilities();
        writeCache([&](Kelvor::TwoBayCache& c) {
            c.mcuVersion = version;
            c.capabilities = caps;
        });
    }

    std::atomic<bool> onBoard{true};
    std::atomic<bool> associated{false};
    std::atomic<bool> unitSerial{false};
    std::atomic<bool> suspendable{true};
    std::atomic<int> resets{0};
};

/** A simulated machine on the manual clock with two-bay enclosures. */
class TwoBayTest : public ::testing::Test {
protected:
    std::shared_ptr<platform::sim::TwoBayEnclosure> plug(platform::sim::TwoBayEnclosureConfig config = {})
    {
        return platform::sim::TwoBayEnclosure::plug(config);
    }
    std::unique_ptr<TestTwoBayDevice> open(const std::shared_ptr<platform::sim::TwoBayEnclosure>& enclosure,
                                           bool readInputReports = true)
    {
        const std::string path = enclosure->path();
        return std::make_unique<TestTwoBayDevice>(std::wstring(path.begin(), path.end()), readInputReports);
    }
    /** A device with the controller's identity read and its cache reset. */
    std::unique_ptr<TestTwoBayDevice> ready(const std::shared_ptr<platform::sim::TwoBayEnclosure>& enclosure)
    {
        auto device = open(enclosure);
        device->readController();
        EXPECT_TRUE(device->resetCacheData(nullptr));
        enclosure->clearRequests();
        return device;
    }
    /** A facade over a ready device; `device` keeps pointing at its device logic. */
    std::shared_ptr<Kelvor::Abstract2BayAdapter>
    facade(const std::shared_ptr<platform::sim::TwoBayEnclosure>& enclosure, TestTwoBayDevice** device = nullptr)
    {
        std::unique_ptr<TestTwoBayDevice> opened = ready(enclosure);
        if (device)
            *device = opened.get();
        std::unique_ptr<Kelvor::Abstract2BayAdapterPrivate> base(std::move(opened));
        return std::make_shared<Kelvor::Abstract2BayAdapter>(std::move(base));
    }
    /** Waits (real time, bounded) until the device's reader has taken its input reports. */
    static bool reportsDelivered(const std::shared_ptr<platform::sim::TwoBayEnclosure>& enclosure)
    {
        return inputReportsTaken(enclosure->service());
    }

    SimulatedMachine machine;
    ManualClockScope clock;
};

} // namespace tw::test

namespace tw::test {

/** The constants of a model, as the first model states them. */
class TestTwoBayConstants : public Kelvor::Abstract2BayConstants {
public:
    int subDevice() const override { return 0x80; }
    uint16_t vendorID() const override { return 0x1D7A; }
    uint16_t productID() const override { return 0x0081; }
    uint8_t packageVDID() const override { return 1; }
    std::string packageVDName() const override { return "Array"; }
    uint8_t diskPackageVDID() const override { return 1; }
};

inline std::unique_ptr<Kelvor::Abstract2BayConstants> testConstants()
{
    return std::make_unique<TestTwoBayConstants>();
}

/** Takes an answer buffer's text and releases the buffer. */
inline std::string taken(char*& buffer)
{
    std::string text = buffer ? buffer : "";
    delete[] buffer;
    buffer = nullptr;
    return text;
}

} // namespace tw::test
