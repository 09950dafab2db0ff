#pragma once
// A model's bridge wrapper over simulated HID enclosures on the manual clock, with short ways to
// ask it for documents and to send it commands.

#include "HidTestSupport.h"
#include "ManualClockScope.h"
#include "SimulatedMachine.h"
#include "devices/core/AbstractBridgeWrapperPrivate.h"
#include "devices/hid/CedarDCv2PID0x1101/BridgeWrapper.h"
#include "devices/hid/Diradov2/BridgeWrapper.h"
#include "sim/devices/hid/HidEnclosure.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <string>
#include <vector>

namespace tw::test {

/** The text of an answer buffer, which is freed; "(none)" for no answer. */
inline std::string answerText(char* out)
{
    if (!out)
        return "(none)";
    std::string text(out);
    delete[] out;
    return text;
}

class HidFamilyBridgeTest : public ::testing::Test {
protected:
    ~HidFamilyBridgeTest() override
    {
        for (auto& wrapper : started)
            wrapper->stop();
    }

    std::shared_ptr<platform::sim::HidEnclosure> plugSerial(const std::string& serial,
                                                            platform::sim::HidEnclosureConfig config = {})
    {
        config.hidSerial = serial;
        return platform::sim::HidEnclosure::plug(config);
    }
    template <class Wrapper = Kelvor::Diradov2::BridgeWrapperPrivate> Wrapper& start()
    {
        auto wrapper = std::make_unique<Wrapper>();
        Wrapper& made = *wrapper;
        EXPECT_TRUE(made.start());
        started.push_back(std::move(wrapper));
        return made;
    }
    /** A started Diradov2 wrapper with `serial` (plugged with `config`) selected. */
    Kelvor::Diradov2::BridgeWrapperPrivate& selected(const std::string& serial,
                                                     platform::sim::HidEnclosureConfig config = {})
    {
        enclosure = plugSerial(serial, config);
        auto& wrapper = start();
        EXPECT_TRUE(wrapper.selectAdapter(serial.c_str()));
        return wrapper;
    }
    static std::string arrayInfo(Kelvor::AbstractBridgeWrapperPrivate& wrapper, const char* type)
    {
        char* out = nullptr;
        wrapper.getArrayInfo(type, &out);
        return answerText(out);
    }
    static std::string singleInfo(Kelvor::AbstractBridgeWrapperPrivate& wrapper, const char* type, const char* id)
    {
        char* out = nullptr;
        wrapper.getSingleInfo(type, id, &out);
        return answerText(out);
    }
    static std::string condition(Kelvor::AbstractBridgeWrapperPrivate& wrapper, const char* request)
    {
        char* out = nullptr;
        wrapper.getCondition(request, &out);
        return answerText(out);
    }
    static std::string events(Kelvor::AbstractBridgeWrapperPrivate& wrapper)
    {
        char* out = nullptr;
        wrapper.getEvent(&out);
        return answerText(out);
    }
    platform::ManualClock& manualClock() { return clock.clock(); }
    /** Lets a second of manual time pass at a time and waits for the enclosure to hear from its
     *  adapter's event job each time, until `done` holds (at most 30 runs). The pace matters:
     *  time that runs faster than the job times its own requests out. `beforeEachRun` sees the
     *  enclosure's log of the run before, which is then cleared. */
    bool letEventJobRunUntil(const std::function<bool()>& done, const std::function<void()>& beforeEachRun = {})
    {
        for (int run = 0; run < 30; ++run) {
            if (done())
                return true;
            if (beforeEachRun)
                beforeEachRun();
            enclosure->clearLog();
            manualClock().advance(std::chrono::seconds(1));
            if (!eventually([&] { return !enclosure->reports().empty(); }))
                return false;
            // What the job fetched is captured on the event aggregator's worker.
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
            while (std::chrono::steady_clock::now() < until) {
                if (done())
                    return true;
                std::this_thread::yield();
            }
        }
        return done();
    }

    ManualClockScope clock;
    SimulatedMachine machine;
    std::shared_ptr<platform::sim::HidEnclosure> enclosure;
    std::vector<std::unique_ptr<Kelvor::AbstractBridgeWrapperPrivate>> started;
};

} // namespace tw::test
