// Which schedules a check finds due, from rows written straight into the store file: Run Once,
// daily, weekly and monthly rules, the window across midnight, Sunday given as 7, a calendar
// date in "Date" as the first day of a recurring schedule, and the marks written before any
// task starts.

#include "ManualClockScope.h"
#include "ScheduleTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Row = std::vector<std::pair<std::string, std::string>>;

struct DueCase {
    const char* what;
    // Type, status, time, date, day supplement, start.
    const char *type, *status, *time, *date, *supplement, *start;
    int year, month, day, hour, minute;
    bool due;
};

Row row(const DueCase& c)
{
    return {{"index", "7"},   {"A", "0"},           {"SN", "SN1"},      {"VDID", "0"},
            {"BT", "4"},      {"ST", c.type},       {"S", c.status},    {"Time", c.time},
            {"Date", c.date}, {"DS", c.supplement}, {"start", c.start}, {"R", "0"}};
}

class ScheduleDue : public ::testing::Test {
protected:
    tw::test::ManualClockScope time;
    void SetUp() override { tw::test::removeStore(); }
    void TearDown() override { tw::test::removeStore(); }
};

TEST_F(ScheduleDue, RulesAtFixedTimes)
{
    const DueCase cases[] = {
        // Run Once.
        {"once before its time", "0", "0", "1055", "20260105", "", "202601010900", 2026, 1, 5, 10, 54, false},
        {"once at its time", "0", "0", "1055", "20260105", "", "202601010900", 2026, 1, 5, 10, 55, true},
        {"once long after", "0", "0", "1055", "20260105", "", "202601010900", 2026, 3, 1, 4, 0, true},
        {"once that ran", "0", "2", "1055", "20260105", "", "202601051055", 2026, 3, 1, 4, 0, false},
        {"marked already", "0", "1", "1055", "20260105", "", "202601010900", 2026, 3, 1, 4, 0, false},
        // Daily: from its creation day, once a day inside the window.
        {"new daily in window", "1", "0", "1055", "0", "", "202601050900", 2026, 1, 5, 10, 59, true},
        {"new daily at 11:00, 45 past 10:55", "1", "0", "1055", "0", "", "202601050900", 2026, 1, 5, 11, 0, false},
        {"new daily before window", "1", "0", "1055", "0", "", "202601050900", 2026, 1, 5, 10, 50, false},
        {"daily ran today", "1", "2", "1055", "0", "", "202601051056", 2026, 1, 5, 10, 58, false},
        {"daily next day", "1", "2", "1055", "0", "", "202601051056", 2026, 1, 6, 10, 55, true},
        {"daily after window", "1", "2", "1055", "0", "", "202601051056", 2026, 1, 6, 11, 6, false},
        {"daily 23:55 ran", "1", "2", "2355", "1", "", "202601052356", 2026, 1, 5, 23, 59, false},
        {"daily 23:55 after midnight", "1", "2", "2355", "1", "", "202601052356", 2026, 1, 6, 0, 2, false},
        {"daily 23:55 next evening", "1", "2", "2355", "1", "", "202601052356", 2026, 1, 6, 23, 55, true},
        {"every 2 days, day 1", "1", "2", "1055", "2", "", "202601011055", 2026, 1, 2, 10, 55, false},
        {"every 2 days, day 2", "1", "2", "1055", "2", "", "202601011055", 2026, 1, 3, 10, 55, true},
        // A calendar date in "Date": the first day, then every day.
        {"date ahead", "1", "0", "1055", "20260110", "", "202601050900", 2026, 1, 9, 10, 55, false},
        {"date reached", "1", "0", "1055", "20260110", "", "202601050900", 2026, 1, 10, 10, 55, true},
        {"date day after", "1", "2", "1055", "20260110", "", "202601101055", 2026, 1, 11, 10, 55, true},
        {"date a week on", "1", "2", "1055", "20260110", "", "202601161055", 2026, 1, 17, 10, 56, true},
        // Weekly: Sunday given as 7 (4 January 2026 is a Sunday).
        {"sunday as 7 on sunday", "2", "2", "1055", "20260101", "7", "202512281055", 2026, 1, 4, 10, 55, true},
        {"sunday as 7 on saturday", "2", "2", "1055", "20260101", "7", "202512271055", 2026, 1, 3, 10, 55, false},
        {"sunday as 0 on sunday", "2", "0", "1055", "1", "0", "202601010900", 2026, 1, 4, 10, 55, true},
        {"weekly ran 3 days ago", "2", "2", "1055", "1", "0", "202601011055", 2026, 1, 4, 10, 55, false},
        // Monthly on the 31st: never in a month without one.
        {"31st in January", "3", "2", "1055", "1", "31", "202512311055", 2026, 1, 31, 10, 55, true},
        {"31st in February", "3", "2", "1055", "1", "31", "202601311055", 2026, 2, 28, 10, 55, false},
        {"31st in March", "3", "2", "1055", "1", "31", "202601311055", 2026, 3, 31, 10, 55, true},
        {"monthly on the 1st", "3", "2", "1055", "1", "1", "202602011055", 2026, 3, 1, 10, 55, true},
        // A type that is no schedule.
        {"type 5", "5", "0", "1055", "1", "", "202601050900", 2026, 1, 5, 10, 55, false},
    };
    for (const DueCase& c : cases) {
        tw::test::writeStore({row(c)});
        tw::test::setLocal(time.clock(), c.year, c.month, c.day, c.hour, c.minute);
        ScheduleDataAccess access;
        const auto due = access.checkBgaSchedules();
        ASSERT_EQ(due.size(), c.due ? 1u : 0u) << c.what;
        if (c.due) {
            EXPECT_EQ(due[0].index, 7) << c.what;
            EXPECT_EQ(due[0].previousStatus, c.status) << c.what;
            // Marked in the file before anything runs.
            ScheduleDataAccess after;
            _Schedule_Info record;
            ASSERT_TRUE(after.GetScheduleInfoByID(record, 7));
            EXPECT_EQ(record.status, "1") << c.what;
        }
    }
}

TEST_F(ScheduleDue, SeveralDueAreListedInIndexTextOrder)
{
    tw::test::setLocal(time.clock(), 2026, 1, 5, 10, 55);
    auto once = [](const char* index) {
        return Row{{"index", index}, {"ST", "0"}, {"S", "0"}, {"Time", "1000"}, {"Date", "20260105"}};
    };
    tw::test::writeStore({once("9"), once("10"), once("100"), {{"index", "8"}, {"ST", "0"}, {"S", "2"}}});
    ScheduleDataAccess access;
    const auto due = access.checkBgaSchedules();
    ASSERT_EQ(due.size(), 3u);
    EXPECT_EQ(due[0].index, 10);
    EXPECT_EQ(due[1].index, 100);
    EXPECT_EQ(due[2].index, 9);
}

} // namespace
