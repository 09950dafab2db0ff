#pragma once
// A test over the shipped demo machine as the bridge sees it: its one enclosure rescanned as
// adapter 0 and selected, on a manual clock; the machine is emptied and rescanned afterwards, so
// the next test finds no adapter, nor anything the bridge kept of one, left over. For programs
// that link the bridge's objects.

#include "BridgeSeams.h"
#include "ManualClockScope.h"
#include "SimulatedMachine.h"
#include "qlbridge/QlBridge.h"

#include "core/Management.h"
#include "events/EventSources.h"

#include "ql_api/QlApi.h"
#include "sim/devices/quillet/QuilletEnclosure.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tw::test {

class DemoMachineOverBridge : public ::testing::Test {
protected:
    SimulatedMachine machine;
    ManualClockScope time;
    std::shared_ptr<platform::sim::QuilletEnclosure> enclosure;

    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(machine.world().loadScenarioFile(TW_DEMO_MACHINE, &error)) << error;
        QL_API_RescanAdapter();
        ASSERT_EQ(QL_Adapter_GetCount(), 1);
        enclosure = platform::sim::QuilletEnclosure::plugged().front();
        selectAdapter("0");
    }
    void TearDown() override
    {
        enclosure.reset();
        machine.world().reset();
        // The bridge's own rescan, which also drops what the bridge kept of the adapters gone.
        sendCommand("<Rescan/>");
        // The bridge remembers, for the life of the process, the last event it passed on per
        // controller serial; the next test's demo controller has the same serial and numbers its
        // events afresh.
        ManagementTestAccess::eventSources() = EventSources();
    }
};

} // namespace tw::test
