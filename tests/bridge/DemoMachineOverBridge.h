#pragma once
// A test over the shipped demo machine as the bridge sees it: its one enclosure rescanned as
// adapter 0 and selected, on a manual clock; the machine is emptied and rescanned afterwards, so
// the next test finds no adapter left over.

#include "ManualClockScope.h"
#include "SimulatedMachine.h"
#include "qlbridge/QlBridge.h"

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
        QL_API_RescanAdapter();
    }
};

} // namespace tw::test
