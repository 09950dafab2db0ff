// The library fixes the driver handles' sub-vendor id once per process, at its first driver
// handle, so this test runs in a program of its own: after any other driver handle in the same
// process, the filter settings it writes would come too late.

#include "ManualClockScope.h"
#include "SimulatedMachine.h"
#include "TestEnvironment.h"

#include "ConfigFile.h"
#include "platform/Paths.h"
#include "ql_api/QlApi.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::sim;

namespace {

bool sawInquiry(const QuilletEnclosure& enclosure)
{
    for (const ScsiExchange& exchange : enclosure.exchanges()) {
        if (exchange.cdb[0] == 0x12)
            return true;
    }
    return false;
}

class FirstDriverHandleTest : public ::testing::Test {
protected:
    void TearDown() override { QL_API_Finalize(); }

    tw::test::SimulatedMachine machine;
    tw::test::ManualClockScope time;
};

TEST_F(FirstDriverHandleTest, FirmwareReadyValueIsNamedByTheFilterSettings)
{
    // The first listed vendor id names the driver's firmware-ready value.
    ASSERT_TRUE(tw::test::writeFile(Paths::system(std::string(kConfigFileFolder) + kConfigFileName),
                                    "[Filter-]\nType=1\nVendor=ABCD,1D7A\n"));
    QuilletEnclosureConfig config;
    config.transport = QuilletTransport::Driver;
    config.adapter.subVendor = 0xABCD;
    auto enclosure = machine.plug(config);
    enclosure->setFirmwareReady(false);
    ASSERT_EQ(QL_API_Initialize(), 0);
    // Identified by INQUIRY, but its adapter-information request waited 3 times and gave up.
    EXPECT_TRUE(sawInquiry(*enclosure));
    EXPECT_EQ(QL_Adapter_GetCount(), 0);
    EXPECT_EQ(time.sleepsMs(), (std::vector<double>{2000, 2000, 2000}));
    EXPECT_EQ(enclosure->controller().requestCount(), 0u);

    enclosure->setFirmwareReady(true);
    time.clock().clearSleeps();
    QL_API_RescanAdapter();
    EXPECT_EQ(QL_Adapter_GetCount(), 1);
    EXPECT_TRUE(time.clock().sleeps().empty());
}

} // namespace
