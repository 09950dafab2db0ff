// A controller that stops answering, through the real library over the simulated machine: the
// library keeps no state between calls, so every request to it runs out its task time-out and
// fails with the transport's status, while the other controller is served; a scan leaves it
// without an adapter number until it answers the scan again.
#include "SimController.h"

#include "ql_api/AdapterRecords.h"
#include "sim/World.h"

#include <algorithm>
#include <chrono>
#include <ostream>

using namespace platform::sim;
using tw::test::simShelf;

namespace platform::sim {
void PrintTo(QuilletTransport transport, std::ostream* out)
{
    *out << quilletTransportName(transport);
}
} // namespace platform::sim

namespace {

using std::chrono::milliseconds;

class SilentControllerOverSim : public tw::test::SimControllerTest,
                                public ::testing::WithParamInterface<QuilletTransport> {
protected:
    /** The first enclosure of the parameter's transport, and a second one behind a USB bridge. */
    void startTwo()
    {
        QuilletEnclosureConfig config = simShelf(2, GetParam());
        config.adapter.serial = "SILENT1";
        enclosure = machine.plug(config);
        QuilletEnclosureConfig otherConfig = simShelf(1);
        otherConfig.adapter.serial = "OTHER02";
        second = machine.plug(otherConfig);
        ASSERT_EQ(QL_API_Initialize(), 0);
        ASSERT_EQ(QL_Adapter_GetCount(), 2);
        // Discovery goes by transport: the bridges' devices, then the driver's, then the CD-ROMs.
        silent = serialOf(0) == "SILENT1" ? 0 : 1;
        other = 1 - silent;
        ASSERT_EQ(serialOf(silent), "SILENT1");
    }
    static std::string serialOf(uint8_t adapter)
    {
        _Adapter_Info info{};
        uint8_t count = 0;
        if (QL_Adapter_GetInfo(adapter, &count, &info) != 0)
            return {};
        return tw::test::text(info.raw + ql::adapter_info::kSerial, 20);
    }
    /** How long the calling thread has slept on the machine's clock since `since`. */
    platform::Clock::Duration sleptSince(platform::Clock::SteadyTime since)
    {
        return std::chrono::duration_cast<platform::Clock::Duration>(time.clock().threadNow() - since);
    }
    size_t timedOutExchanges() const
    {
        size_t count = 0;
        for (const ScsiExchange& exchange : enclosure->exchanges())
            count += exchange.timedOut;
        return count;
    }
    static uint8_t readConfig(uint8_t adapter)
    {
        _Adapter_Config_V2 config{};
        uint8_t count = 0;
        return QL_Adapter_GetConfig(adapter, &count, &config);
    }

    std::shared_ptr<QuilletEnclosure> second;
    uint8_t silent = 0;
    uint8_t other = 1;
};

// Each request runs out its time-out, however many came before: nothing is held back; the other
// controller answers at once throughout.
TEST_P(SilentControllerOverSim, EveryRequestToAStoppedControllerRunsOutItsTimeOut)
{
    startTwo();
    enclosure->setAnswering(false);
    for (int request = 0; request < 3; ++request) {
        const auto since = time.clock().threadNow();
        EXPECT_EQ(readConfig(silent), 1) << "the status of a task that ran out its time-out";
        EXPECT_EQ(sleptSince(since), milliseconds(8000)) << "request " << request;
        EXPECT_EQ(timedOutExchanges(), static_cast<size_t>(request + 1));
        const auto otherSince = time.clock().threadNow();
        EXPECT_EQ(readConfig(other), 0);
        EXPECT_EQ(sleptSince(otherSince), milliseconds(0));
    }
    enclosure->setAnswering(true);
    const auto since = time.clock().threadNow();
    EXPECT_EQ(readConfig(silent), 0);
    EXPECT_EQ(sleptSince(since), milliseconds(0));
}

// A rescan while the controller is stopped asks it the adapter-information request, which runs
// out its time-out: it gets no adapter number and the other controller becomes number 0. Once it
// answers, the next rescan lists it again.
TEST_P(SilentControllerOverSim, AScanLeavesAStoppedControllerWithoutAnAdapterNumber)
{
    startTwo();
    enclosure->setAnswering(false);

    auto since = time.clock().threadNow();
    EXPECT_EQ(QL_API_RescanAdapter(), 0);
    EXPECT_EQ(sleptSince(since), milliseconds(8000)) << "its adapter-information request";
    ASSERT_EQ(QL_Adapter_GetCount(), 1);
    EXPECT_EQ(serialOf(0), "OTHER02");
    EXPECT_EQ(readConfig(0), 0);

    enclosure->setAnswering(true);
    since = time.clock().threadNow();
    EXPECT_EQ(QL_API_RescanAdapter(), 0);
    EXPECT_EQ(sleptSince(since), milliseconds(0));
    ASSERT_EQ(QL_Adapter_GetCount(), 2);
    EXPECT_EQ(serialOf(silent), "SILENT1");
    EXPECT_EQ(readConfig(silent), 0);
}

INSTANTIATE_TEST_SUITE_P(Transports, SilentControllerOverSim,
                         ::testing::Values(QuilletTransport::MailboxAtapi, QuilletTransport::MailboxCdrom,
                                           QuilletTransport::Driver, QuilletTransport::DriverDext),
                         [](const ::testing::TestParamInfo<QuilletTransport>& info) {
                             std::string name = quilletTransportName(info.param);
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

} // namespace
