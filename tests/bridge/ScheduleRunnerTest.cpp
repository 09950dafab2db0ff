// "CheckSchedule" over the simulated demo machine with a manual clock: a daily consistency
// check runs once in its window and writes its start, status and result back; failed runs record
// the array's state; schedules whose controller is absent wait for their next time; unknown
// tasks are not run; several due schedules run in index text order.

#include "DemoMachineOverBridge.h"
#include "ScheduleTestSupport.h"

#include "ql_api/QlApi.h"
#include "sim/devices/quillet/QuilletEnclosure.h"
#include "sim/devices/quillet/QuilletModel.h"

#include <gtest/gtest.h>

using namespace platform::sim;
using tw::test::addRequest;
using tw::test::schedules;
using tw::test::send;

namespace {

constexpr const char* kDemoSerial = "HXV24A000173";
using Row = std::vector<std::pair<std::string, std::string>>;

class ScheduleRunner : public tw::test::DemoMachineOverBridge {
protected:
    void SetUp() override
    {
        tw::test::removeStore();
        DemoMachineOverBridge::SetUp();
    }
    void TearDown() override
    {
        tw::test::removeStore();
        DemoMachineOverBridge::TearDown();
    }

    QuilletModel& model() { return enclosure->model(); }
    uint8_t activityOfGroup(uint16_t group) { return model().group(group)->virtualDisks.at(0).activity.type; }

    // Starts of background activities the controller received: (function, object id).
    std::vector<std::pair<uint8_t, uint16_t>> starts()
    {
        std::vector<std::pair<uint8_t, uint16_t>> result;
        for (const auto& request : enclosure->controller().requestLog()) {
            const uint8_t function = request.block[1];
            if (request.block[0] == 0xF1 && (function == 0x09 || function == 0x0A || function == 0x18))
                result.emplace_back(function, static_cast<uint16_t>(request.block[2] | request.block[3] << 8));
        }
        return result;
    }

    uint8_t check(int day, int hour, int minute)
    {
        tw::test::setLocal(time.clock(), 2026, 1, day, hour, minute);
        return send("<CheckSchedule/>");
    }

    // All fourteen columns, as an add writes them: a run writes back only columns the row has.
    static Row schedule(const char* index, const char* serial, const char* task, const char* target,
                        const char* status = "0")
    {
        return {{"index", index},
                {"A", "0"},
                {"SN", serial},
                {"VDID", target},
                {"BT", task},
                {"ST", "0"},
                {"Time", "1000"},
                {"Date", "20260105"},
                {"S", status},
                {"R", "0"},
                {"start", "202601050900"},
                {"VM", ""},
                {"VS", ""}};
    }
};

TEST_F(ScheduleRunner, DailyCheckRunsOnceInItsWindowAndWritesItsOutcome)
{
    tw::test::setLocal(time.clock(), 2026, 1, 5, 9, 0);
    ASSERT_EQ(send(addRequest({{"AdapterID", "0"},
                               {"PackageVDID", "0"},
                               {"ScheduleType", "1"},
                               {"SettingDate", "20260105"},
                               {"SettingDateSupplement", "-1"},
                               {"SettingTime", "1055"},
                               {"VDBGAType", "4"}})),
              0);
    ASSERT_EQ(schedules().at(0).at("AdapterSN"), kDemoSerial);
    enclosure->controller().clearLog();

    EXPECT_EQ(check(5, 10, 50), 0);
    EXPECT_TRUE(starts().empty());
    EXPECT_EQ(schedules().at(0).at("Status"), "0");

    EXPECT_EQ(check(5, 10, 55), 0);
    EXPECT_EQ(starts(), (std::vector<std::pair<uint8_t, uint16_t>>{{0x09, 0}}));
    EXPECT_EQ(activityOfGroup(0), 4); // check only
    auto s = schedules().at(0);
    EXPECT_EQ(s.at("Status"), "2");
    EXPECT_EQ(s.at("Result"), "0");
    EXPECT_EQ(s.at("StartTime"), "202601051055");
    EXPECT_EQ(s.count("RAID"), 0u);
    EXPECT_EQ(s.count("VDStatus"), 0u);

    // Later checks in the same window and day start nothing.
    model().finishActivities();
    EXPECT_EQ(check(5, 10, 58), 0);
    EXPECT_EQ(check(5, 11, 5), 0);
    EXPECT_EQ(starts().size(), 1u);

    // The next day: not before the window, once in it; the window ends with the hour.
    EXPECT_EQ(check(6, 10, 54), 0);
    EXPECT_EQ(starts().size(), 1u);
    EXPECT_EQ(check(6, 10, 59), 0);
    EXPECT_EQ(check(6, 11, 0), 0);
    EXPECT_EQ(starts().size(), 2u);
    s = schedules().at(0);
    EXPECT_EQ(s.at("Status"), "2");
    EXPECT_EQ(s.at("StartTime"), "202601061059");
}

TEST_F(ScheduleRunner, FailedRunsRecordTheArray)
{
    tw::test::setLocal(time.clock(), 2026, 1, 5, 10, 0);
    // A check on an array that is checking already, and one on an array that is gone.
    ASSERT_EQ(QL_LD_StartConsistencyCheck(0, 1, 0), 0);
    tw::test::writeStore({schedule("1", kDemoSerial, "2", "1"), schedule("2", kDemoSerial, "4", "9")});
    EXPECT_EQ(send("<CheckSchedule/>"), 0);
    const auto list = schedules();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].at("Status"), "2");
    EXPECT_EQ(list[0].at("Result"), "63"); // a background activity runs
    EXPECT_EQ(list[0].at("RAID"), "1");
    EXPECT_EQ(list[0].at("VDStatus"), "15");
    EXPECT_EQ(list[1].at("Status"), "2");
    EXPECT_NE(list[1].at("Result"), "0");
    EXPECT_EQ(list[1].count("RAID"), 0u);
    EXPECT_EQ(list[1].at("VDStatus"), "4"); // not found
}

TEST_F(ScheduleRunner, TasksAndTheirTargets)
{
    tw::test::setLocal(time.clock(), 2026, 1, 5, 10, 0);
    tw::test::writeStore({schedule("1", kDemoSerial, "16", "1"),  // background initialisation
                          schedule("2", kDemoSerial, "33", "7"),  // media patrol of a disk
                          schedule("3", kDemoSerial, "512", "0"), // the enumeration's media patrol
                          schedule("4", "", "2", "0")});          // known by adapter number only
    enclosure->controller().clearLog();
    EXPECT_EQ(send("<CheckSchedule/>"), 0);
    EXPECT_EQ(starts(), (std::vector<std::pair<uint8_t, uint16_t>>{{0x0A, 1}, {0x18, 7}, {0x09, 0}}));
    EXPECT_EQ(activityOfGroup(1), 16);
    EXPECT_EQ(model().disk(7)->activity.type, 1);
    EXPECT_EQ(activityOfGroup(0), 2); // check and fix
    const auto list = schedules();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].at("Status"), "2");
    EXPECT_EQ(list[1].at("Status"), "2");
    EXPECT_EQ(list[2].at("Status"), "1"); // a task that never runs keeps its mark
    EXPECT_EQ(list[2].at("StartTime"), "202601050900");
    EXPECT_EQ(list[3].at("Status"), "2");
    EXPECT_EQ(list[3].at("Result"), "0");
}

TEST_F(ScheduleRunner, AbsentControllerLeavesTheScheduleForItsNextTime)
{
    tw::test::setLocal(time.clock(), 2026, 1, 5, 10, 0);
    // A daily check that last ran yesterday, due now.
    Row daily = schedule("2", "ELSEWHERE000", "4", "0", "2");
    for (auto& [name, value] : daily) {
        if (name == "ST")
            value = "1";
        if (name == "Time")
            value = "0955";
        if (name == "start")
            value = "202601040955";
    }
    tw::test::writeStore({schedule("1", "ELSEWHERE000", "4", "0"), daily});
    enclosure->controller().clearLog();
    EXPECT_EQ(send("<CheckSchedule/>"), 0);
    EXPECT_TRUE(starts().empty());
    auto list = schedules();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].at("Status"), "0"); // Run Once: found again at the next check
    EXPECT_EQ(list[1].at("Status"), "2"); // daily: its status as before
    EXPECT_EQ(list[1].at("StartTime"), "202601040955");

    // No controller at all: the same.
    enclosure.reset();
    machine.world().reset();
    QL_API_RescanAdapter();
    ASSERT_EQ(QL_Adapter_GetCount(), 0);
    tw::test::writeStore({schedule("1", kDemoSerial, "4", "0")});
    EXPECT_EQ(send("<CheckSchedule/>"), 0);
    EXPECT_EQ(schedules().at(0).at("Status"), "0");
}

TEST_F(ScheduleRunner, DueSchedulesRunInIndexTextOrder)
{
    tw::test::setLocal(time.clock(), 2026, 1, 5, 10, 0);
    tw::test::writeStore({schedule("9", kDemoSerial, "4", "0"), schedule("10", kDemoSerial, "4", "1")});
    enclosure->controller().clearLog();
    EXPECT_EQ(send("<CheckSchedule/>"), 0);
    EXPECT_EQ(starts(), (std::vector<std::pair<uint8_t, uint16_t>>{{0x09, 1}, {0x09, 0}}));
    for (const auto& s : schedules()) {
        EXPECT_EQ(s.at("Status"), "2");
        EXPECT_EQ(s.at("Result"), "0");
        EXPECT_EQ(s.at("StartTime"), "202601051000");
    }
}

TEST_F(ScheduleRunner, SerialComesFromTheAdapterOfEachRequest)
{
    const std::string request = addRequest({{"PackageVDID", "0"},
                                            {"ScheduleType", "0"},
                                            {"SettingDate", "20260105"},
                                            {"SettingTime", "1000"},
                                            {"VDBGAType", "4"}});
    ASSERT_EQ(send("<AddSchedule><AdapterID>0</AdapterID></AddSchedule>"), 0);
    ASSERT_EQ(send(request.substr(0, 13) + "<AdapterID>5</AdapterID>" + request.substr(13)), 0);
    ASSERT_EQ(send(request.substr(0, 13) + "<AdapterID>255</AdapterID>" + request.substr(13)), 0);
    int withSerial = 0;
    int without = 0;
    for (const auto& s : schedules()) {
        if (s.at("AdapterID") == "0") {
            EXPECT_EQ(s.at("AdapterSN"), kDemoSerial);
            ++withSerial;
        } else {
            EXPECT_EQ(s.count("AdapterSN"), 0u) << s.at("AdapterID"); // not the last request's serial
            ++without;
        }
    }
    EXPECT_EQ(withSerial, 1);
    EXPECT_EQ(without, 2);
}

TEST(ScheduleRunnerSerial, UnprintableSerialBytesAreStoredAsQuestionMarks)
{
    tw::test::ManualClockScope time;
    tw::test::SimulatedMachine machine;
    tw::test::removeStore();
    machine.plug(QuilletTransport::Driver, std::string("AB\x01"
                                                       "C\x7F"
                                                       "D",
                                                       6));
    QL_API_RescanAdapter();
    ASSERT_EQ(QL_Adapter_GetCount(), 1);
    ASSERT_EQ(send("<AddSchedule><AdapterID>0</AdapterID></AddSchedule>"), 0);
    EXPECT_EQ(schedules().at(0).at("AdapterSN"), "AB?C?D");
    machine.world().reset();
    QL_API_RescanAdapter();
    tw::test::removeStore();
}

} // namespace
