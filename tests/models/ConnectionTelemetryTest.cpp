// Which newly connected devices the adapter list reports to telemetry, over a scripted device
// family and a manual clock: the decision by model, link and time since the last report, one
// emission per refresh, and the record's equality.

#include "AdapterListLog.h"
#include "BridgeFacadeMaker.h"
#include "FakeAdapterFamily.h"
#include "QtPrinters.h"
#include "ManualClockScope.h"

#include <models/AdapterListModel.h>
#include <telemetry/DeviceConnectedData.h>

#include <gtest/gtest.h>

#include <chrono>

using namespace modelstest;

namespace {

// The link is part of what decides a report: the same serial and model on the other link counts as
// another device.
constexpr int TBLink = 0;
constexpr int USBLink = 1;

// One refresh: seconds passed since the previous step, the devices connected, and the serials
// reported. Every sequence starts with a first refresh whose devices are never reported.
struct Step {
    int afterSecs;
    // The full set of devices at this refresh, not the additions: a device left out has been
    // unplugged.
    std::vector<FakeAdapter> connected;
    QStringList reported;
};

// The name becomes the suffix of the test's name, so it must be unique and made of letters and
// digits only.
struct TelemetryCase {
    const char* name;
    std::vector<Step> steps;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// case. It has to stay in the namespace of TelemetryCase to be found.
void PrintTo(const TelemetryCase& c, std::ostream* out)
{
    *out << c.name;
}

// The clock moves only when a test advances it, so the waiting times are exact. The model is a
// local of the test body and is gone before TearDown destroys the bridge.
class ConnectionTelemetry : public ::testing::TestWithParam<TelemetryCase> {
protected:
    tw::test::ManualClockScope time;
    std::shared_ptr<FakeAdapterState> state = std::make_shared<FakeAdapterState>();

    void SetUp() override
    {
        registerModelTypes();
        installFakeFamily(state);
    }
    void TearDown() override
    {
        Bridge::destroy();
        BridgeFacadeMaker::install({});
    }
};

// Plays the steps on one model, so what it remembers of earlier reports carries over from step to
// step.
TEST_P(ConnectionTelemetry, DecisionTable)
{
    Models::AdapterListModel model(nullptr, nullptr);
    AdapterListLog log(model);
    int step = 0;
    for (const Step& s : GetParam().steps) {
        // Time passes before the refresh, so a report made in this step bears the later time.
        time.clock().advance(std::chrono::seconds(s.afterSecs));
        state->adapters = s.connected;
        // The log keeps all emissions since the model was made; those from this index on belong to
        // this step.
        const size_t before = log.reports.size();
        model.fetchAll();
        QStringList reported;
        for (size_t i = before; i < log.reports.size(); ++i) {
            for (const ReportedDevice& device : log.reports[i]) {
                reported << device.serial;
            }
        }
        EXPECT_EQ(reported, s.reported) << "step " << step;
        // Several arrivals must come together in one emission. The serials are flattened above, so
        // this is the only check that would notice a split.
        EXPECT_LE(log.reports.size(), before + 1) << "at most one emission per refresh, step " << step;
        ++step;
    }
}

// The serial and model are the same as in the next line, so only the link tells the two apart.
const FakeAdapter MultiBayUsb = adapter("M", 4, USBLink);
const FakeAdapter MultiBayTb = adapter("M", 4, TBLink);
const FakeAdapter TwoBayUsb = adapter("T", 130, USBLink);
const FakeAdapter OtherUsb = adapter("O", 262, USBLink);
const FakeAdapter OtherTb = adapter("O", 262, TBLink);
const FakeAdapter Anchor = adapter("Z", 1, TBLink); // keeps the list from being empty

// Times add up over the steps. In the eleven second case the reports fall at 0, 11 and 22 s. The
// returns at 5 and 21 s are too early, and the one at 5 s does not restart the wait, or 11 s would
// be too early as well. In the link change case USB is reported at 0 and again at 2 s, because the
// Thunderbolt report between them replaced the remembered link. Other models have no such wait:
// two minutes later the same link is still not reported.
INSTANTIATE_TEST_SUITE_P(
    Arrivals, ConnectionTelemetry,
    ::testing::Values(
        // Present at start: not reported and not remembered, so its first return is reported.
        TelemetryCase{"PresentAtStart",
                      {{0, {Anchor, MultiBayUsb}, {}},
                       {0, {Anchor, MultiBayUsb}, {}},
                       {1, {Anchor}, {}},
                       {1, {Anchor, MultiBayUsb}, {"M"}}}},
        TelemetryCase{"MultiBayOnUsbWaitsElevenSeconds",
                      {{0, {Anchor}, {}},
                       {0, {Anchor, MultiBayUsb}, {"M"}},
                       {1, {Anchor}, {}},
                       {4, {Anchor, MultiBayUsb}, {}}, // 5 s after the report
                       {1, {Anchor}, {}},
                       {5, {Anchor, MultiBayUsb}, {"M"}}, // 11 s after the report
                       {1, {Anchor}, {}},
                       {9, {Anchor, MultiBayUsb}, {}}, // 10 s after the renewed report
                       {0, {Anchor}, {}},
                       {1, {Anchor, MultiBayUsb}, {"M"}}}},
        TelemetryCase{
            "MultiBayOnThunderboltEveryTime",
            {{0, {Anchor}, {}}, {0, {Anchor, MultiBayTb}, {"M"}}, {0, {Anchor}, {}}, {0, {Anchor, MultiBayTb}, {"M"}}}},
        TelemetryCase{"LinkChangeIsANewDevice",
                      {{0, {Anchor}, {}},
                       {0, {Anchor, MultiBayUsb}, {"M"}},
                       {0, {Anchor}, {}},
                       {1, {Anchor, MultiBayTb}, {"M"}},
                       {0, {Anchor}, {}},
                       {1, {Anchor, MultiBayUsb}, {"M"}}}},
        TelemetryCase{
            "TwoBayEveryTime",
            {{0, {Anchor}, {}}, {0, {Anchor, TwoBayUsb}, {"T"}}, {0, {Anchor}, {}}, {0, {Anchor, TwoBayUsb}, {"T"}}}},
        TelemetryCase{"OtherModelsOncePerSerialModelAndLink",
                      {{0, {Anchor}, {}},
                       {0, {Anchor, OtherUsb}, {"O"}},
                       {60, {Anchor}, {}},
                       {60, {Anchor, OtherUsb}, {}},
                       {0, {Anchor}, {}},
                       {0, {Anchor, OtherTb}, {"O"}},
                       {0, {Anchor}, {}},
                       {0, {Anchor, OtherTb}, {}}}},
        TelemetryCase{"SeveralInOneRefreshInListOrder",
                      {{0, {Anchor}, {}}, {0, {TwoBayUsb, Anchor, OtherUsb, MultiBayUsb}, {"T", "O", "M"}}}},
        // The current device is reported too when it is new: telemetry is told of every arrival.
        TelemetryCase{"NewCurrentDevice", {{0, {}, {}}, {0, {TwoBayUsb}, {"T"}}}}),
    [](const ::testing::TestParamInfo<TelemetryCase>& info) { return std::string(info.param.name); });

TEST(DeviceConnectedData, RecordCarriesTheDeviceAndComparesByClassTimeAndFields)
{
    using Telemetry::DeviceConnectedData;
    const DeviceConnectedData record(1000, "M", 4, 1);
    EXPECT_EQ(record.type(), Telemetry::ActionType::DeviceConnected);
    // Pins the number behind the enumerator, so that reordering the enumeration is noticed.
    EXPECT_EQ(static_cast<int>(record.type()), 9);
    EXPECT_TRUE(record.isEqual(DeviceConnectedData(1000, "M", 4, 1)));
    EXPECT_FALSE(record.isEqual(DeviceConnectedData(1001, "M", 4, 1))) << "another millisecond";
    EXPECT_FALSE(record.isEqual(DeviceConnectedData(1000, "N", 4, 1)));
    EXPECT_FALSE(record.isEqual(DeviceConnectedData(1000, "M", 3, 1)));
    EXPECT_FALSE(record.isEqual(DeviceConnectedData(1000, "M", 4, 0)));
    // Same action type and time but another class. Equality has to fail from both sides, so
    // neither class may compare only the part they share.
    const Telemetry::BaseRAIDVolumeData other(Telemetry::ActionType::DeviceConnected, 1000, 5, 4);
    EXPECT_FALSE(record.isEqual(other));
    EXPECT_FALSE(other.isEqual(record));
    EXPECT_TRUE(other.isEqual(Telemetry::BaseRAIDVolumeData(Telemetry::ActionType::RaidAlert, 1000, 5, 4)))
        << "the action type is not compared";
}

TEST(DeviceConnectedData, ReportTimeIsTheClocksInUtcMilliseconds)
{
    tw::test::ManualClockScope time;
    auto state = std::make_shared<FakeAdapterState>();
    installFakeFamily(state);
    {
        // The inner block ends the life of the model and its log before the bridge is destroyed
        // below.
        Models::AdapterListModel model(nullptr, nullptr);
        AdapterListLog log(model);
        // The devices of a first refresh are never reported, so this one only sets the starting
        // point for the arrival that follows.
        model.fetchAll();
        time.clock().advance(std::chrono::milliseconds(1500));
        state->adapters = {adapter("T", 131, 0)};
        model.fetchAll();
        ASSERT_EQ(log.reports.size(), 1u);
        const ReportedDevice& device = log.reports[0][0];
        // The expected time is read after the refresh. That works because the manual clock has
        // stood still since it was advanced.
        EXPECT_EQ(device.timeMs,
                  std::chrono::duration_cast<std::chrono::milliseconds>(time.clock().now().time_since_epoch()).count());
        EXPECT_EQ(device.subDevice, 131);
        EXPECT_EQ(device.link, 0);
    }
    // There is no fixture here, so the test itself has to remove the bridge and its family for
    // those that follow.
    Bridge::destroy();
    BridgeFacadeMaker::install({});
}

} // namespace
