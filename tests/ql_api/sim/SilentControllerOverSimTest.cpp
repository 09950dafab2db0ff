// A controller that stops answering, through the real library over the simulated machine: the
// caller waits for it once, then nothing more is sent to it until the library's own probe finds it
// answering again, and a rescan meanwhile lists it as it was.
#include "SimController.h"
#include "Eventually.h"

#include "ql_api/AdapterRecords.h"
#include "ql_api/DiskRecords.h"
#include "sim/World.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <ostream>
#include <thread>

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
using tw::test::eventually;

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
    static int answering(uint8_t adapter)
    {
        uint8_t answers = 2;
        const uint8_t status = QL_Adapter_GetAnswering(adapter, &answers);
        return status == 0 ? answers : -static_cast<int>(status);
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

// The first request runs out its time-out; every later one fails at once with the same status and
// reaches nothing, while the other controller is served as before. The probe asks one event poll
// later and then less and less often; once the controller answers, requests reach it again.
TEST_P(SilentControllerOverSim, OneTimeOutThenNothingMoreUntilTheProbeFindsItAnswering)
{
    startTwo();
    ASSERT_EQ(answering(silent), 1);
    enclosure->setAnswering(false);

    auto since = time.clock().threadNow();
    EXPECT_EQ(readConfig(silent), 1);
    EXPECT_EQ(sleptSince(since), milliseconds(8000)) << "one time-out";
    EXPECT_EQ(answering(silent), 0);
    EXPECT_EQ(answering(other), 1);

    const size_t exchanges = enclosure->exchanges().size();
    since = time.clock().threadNow();
    EXPECT_EQ(readConfig(silent), 1);
    _Adapter_OEM_Data oem{};
    ql::oem::prepare(oem.raw);
    EXPECT_EQ(QL_Adapter_Get_OEM_Data(silent, &oem), 1);
    auto disks = tw::test::listBuffer(0, 0, 4, ql::hd_info::kSize);
    EXPECT_EQ(QL_PD_GetHDInfo(silent, disks.data()), 1);
    EXPECT_EQ(sleptSince(since), milliseconds(0)) << "held back, not waited for";
    EXPECT_EQ(enclosure->exchanges().size(), exchanges) << "nothing reached the device";
    EXPECT_EQ(readConfig(other), 0) << "the other controller answers";

    // The probes, one event poll after the time-out, then after pauses that double up to a minute.
    for (const int pause : {5000, 10000, 20000, 40000, 60000, 60000}) {
        const size_t before = timedOutExchanges();
        time.clock().advance(milliseconds(pause));
        ASSERT_TRUE(eventually([&] { return timedOutExchanges() == before + 1; })) << "after " << pause << " ms";
        EXPECT_EQ(answering(silent), 0);
    }
    EXPECT_EQ(readConfig(silent), 1);

    enclosure->setAnswering(true);
    const size_t requests = controller().requestCount();
    time.clock().advance(milliseconds(60000));
    ASSERT_TRUE(eventually([this] { return answering(silent) == 1; }));
    EXPECT_EQ(controller().requestCount(), requests + 1) << "the probe's adapter-information request";
    EXPECT_EQ(readConfig(silent), 0);
}

// A rescan while the controller is silent lists it as it was last listed, waiting for nothing;
// answering again, the next rescan reads it anew. A controller never listed is not made up.
TEST_P(SilentControllerOverSim, ARescanListsASilentControllerAsItWasLastListed)
{
    startTwo();
    enclosure->setAnswering(false);
    EXPECT_EQ(readConfig(silent), 1);
    ASSERT_EQ(answering(silent), 0);

    const auto since = time.clock().threadNow();
    EXPECT_EQ(QL_API_RescanAdapter(), 0);
    EXPECT_EQ(sleptSince(since), milliseconds(0));
    ASSERT_EQ(QL_Adapter_GetCount(), 2);
    EXPECT_EQ(serialOf(silent), "SILENT1");
    EXPECT_EQ(serialOf(other), "OTHER02");
    EXPECT_EQ(answering(silent), 0);
    EXPECT_EQ(readConfig(silent), 1);

    enclosure->setAnswering(true);
    time.clock().advance(milliseconds(5000));
    ASSERT_TRUE(eventually([this] { return answering(silent) == 1; }));
    const size_t reads = controller().requestCount();
    EXPECT_EQ(QL_API_RescanAdapter(), 0);
    EXPECT_GT(controller().requestCount(), reads) << "read anew";
    EXPECT_EQ(QL_Adapter_GetCount(), 2);
    EXPECT_EQ(readConfig(silent), 0);

    // One that stops before the library ever read it is left out, as before.
    QL_API_Finalize();
    QuilletEnclosureConfig late = simShelf(1);
    late.adapter.serial = "NEVER03";
    auto never = machine.plug(late);
    never->setAnswering(false);
    ASSERT_EQ(QL_API_Initialize(), 0);
    EXPECT_EQ(QL_Adapter_GetCount(), 2);
    EXPECT_EQ(QL_API_RescanAdapter(), 0);
    EXPECT_EQ(QL_Adapter_GetCount(), 2);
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
