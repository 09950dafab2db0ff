// The date and time functions of the schedules at fixed local times: the window of 10 in hhmm
// arithmetic (it ends with the hour and the day), the interval test in date numbers, day counts
// across month and year ends, the program's Sunday 7, and calendar dates.

#include "schedule/Schedule.h"

#include "EnvOverride.h"
#include "ManualClockScope.h"
#include "ScheduleTestSupport.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>

namespace {

// A local wall-clock time. The month counts from 1, so {2026, 1, 5, 10, 54} is 5 January and
// matches the date text 20260105 used in the rows.
struct At {
    int year, month, day, hour, minute;
};

// One row: a clock setting, a call to make at that time and the number it must give.
struct Case {
    const char* what;
    At now;
    // The call is kept as a function because its result depends on the clock. Run while the table
    // was being built, it would read the time before the row's own time is set. The int64_t result
    // lets yes/no answers, counts and parsed numbers share one column.
    std::function<int64_t()> call;
    int64_t expected;
};

} // namespace

// Runs each row against a hand-set clock. Rows do not follow each other in time: the clock goes
// from 00:10 on 6 January back to 23:55 on the 5th, and later from 2028 back to 2026. A row
// therefore has to give its full date and time and cannot build on the one before.
TEST(ScheduleTime, FunctionsAtFixedLocalTimes)
{
    using S = Schedule;
    // The window compares hhmm as plain numbers: 1059 - 1055 = 4 is inside, 1100 - 1055 = 45 is
    // outside although only five minutes have passed, and 1010 - 1000 = 10 is the last value that
    // counts. The interval test subtracts dates the same way. Weekly from 20260129 to 20260201
    // gives 72 and passes after three real days, while 20260126 to 20260129 gives 3 and does not.
    // Monthly fails at 20260131 - 20260115 = 16, passes at 30, and passes at 100 from 20260201 to
    // 20260301.
    const Case cases[] = {
        // The window: now as hhmm minus the set hhmm from 0 to 10, so it ends with the hour.
        {"10:55 at 10:54", {2026, 1, 5, 10, 54}, [] { return S::inTimeArea("1055"); }, 0},
        {"10:55 at 10:55", {2026, 1, 5, 10, 55}, [] { return S::inTimeArea("1055"); }, 1},
        {"10:55 at 10:59", {2026, 1, 5, 10, 59}, [] { return S::inTimeArea("1055"); }, 1},
        {"10:55 at 11:00, 45 apart", {2026, 1, 5, 11, 0}, [] { return S::inTimeArea("1055"); }, 0},
        {"10:55 at 11:02, 47 apart", {2026, 1, 5, 11, 2}, [] { return S::inTimeArea("1055"); }, 0},
        {"10:00 at 10:10", {2026, 1, 5, 10, 10}, [] { return S::inTimeArea("1000"); }, 1},
        {"10:00 at 10:11", {2026, 1, 5, 10, 11}, [] { return S::inTimeArea("1000"); }, 0},
        {"9:58 at 10:02", {2026, 1, 5, 10, 2}, [] { return S::inTimeArea("958"); }, 0},
        {"leading spaces", {2026, 1, 5, 9, 35}, [] { return S::inTimeArea(" 930"); }, 1},
        // Across midnight: the window ends with the day.
        {"23:55 at 23:59", {2026, 1, 5, 23, 59}, [] { return S::inTimeArea("2355"); }, 1},
        {"23:55 at 00:00", {2026, 1, 6, 0, 0}, [] { return S::inTimeArea("2355"); }, 0},
        {"23:55 at 00:03", {2026, 1, 6, 0, 3}, [] { return S::inTimeArea("2355"); }, 0},
        {"00:00 at 00:10", {2026, 1, 6, 0, 10}, [] { return S::inTimeArea("0000"); }, 1},
        {"00:00 at 23:55", {2026, 1, 5, 23, 55}, [] { return S::inTimeArea("0000"); }, 0},

        // Run Once: the time YYYYMMDDhhmm reached.
        {"once before", {2026, 1, 5, 10, 54}, [] { return S::notAfterNow("20260105", "1055"); }, 0},
        {"once at", {2026, 1, 5, 10, 55}, [] { return S::notAfterNow("20260105", "1055"); }, 1},
        {"once days later", {2026, 2, 1, 0, 0}, [] { return S::notAfterNow("20260105", "1055"); }, 1},

        // The interval test takes date numbers: 31 January to 1 February is 70.
        {"daily next day", {2026, 2, 1, 12, 0}, [] { return S::inDate("20260131", 1); }, 1},
        {"daily same day", {2026, 1, 31, 23, 59}, [] { return S::inDate("20260131", 1); }, 0},
        {"daily start ahead", {2026, 1, 30, 12, 0}, [] { return S::inDate("20260131", 1); }, 0},
        {"weekly 3 days on within a month", {2026, 1, 29, 12, 0}, [] { return S::inDate("20260126", 2); }, 0},
        {"weekly 3 days on over a month end", {2026, 2, 1, 12, 0}, [] { return S::inDate("20260129", 2); }, 1},
        {"weekly after 7 days", {2026, 2, 5, 12, 0}, [] { return S::inDate("20260129", 2); }, 1},
        {"monthly same month, 16 apart", {2026, 1, 31, 12, 0}, [] { return S::inDate("20260115", 3); }, 0},
        {"monthly same month, 30 apart", {2026, 1, 31, 12, 0}, [] { return S::inDate("20260101", 3); }, 1},
        {"monthly next month", {2026, 3, 1, 12, 0}, [] { return S::inDate("20260201", 3); }, 1},
        // Day and week counts run from the date's midnight.
        {"days over a month end", {2026, 2, 1, 0, 0}, [] { return S::daysCountFromNow("20260131"); }, 1},
        {"days over a year end", {2026, 1, 1, 0, 0}, [] { return S::daysCountFromNow("20251231"); }, 1},
        {"days over a spring", {2026, 4, 1, 0, 0}, [] { return S::daysCountFromNow("20260301"); }, 31},
        {"days without sign", {2026, 1, 1, 0, 0}, [] { return S::daysCountFromNow("20260110"); }, 9},
        {"leap day", {2028, 3, 1, 0, 0}, [] { return S::daysCountFromNow("20280228"); }, 2},
        {"weeks", {2026, 1, 15, 0, 0}, [] { return S::weeksCountFromNow("20260101"); }, 2},
        {"weeks short of two", {2026, 1, 14, 0, 0}, [] { return S::weeksCountFromNow("20260101"); }, 1},
        {"weeks ahead", {2026, 1, 1, 0, 0}, [] { return S::weeksCountFromNow("20260115"); }, -2},
        {"months", {2026, 2, 10, 0, 0}, [] { return S::monthsCountFromNow("202511300000"); }, 3},
        {"before now", {2026, 1, 5, 0, 0}, [] { return S::beforeNow("202601051055"); }, 1},
        {"not before now", {2026, 1, 4, 23, 59}, [] { return S::beforeNow("202601050000"); }, 0},
        {"is now", {2026, 1, 5, 8, 0}, [] { return S::isNow("20260105"); }, 1},

        // Week days: 4 January 2026 is a Sunday; the program sends 7 for it.
        {"sunday", {2026, 1, 4, 12, 0}, [] { return S::getNowWeekDay(); }, 0},
        {"saturday", {2026, 1, 3, 12, 0}, [] { return S::getNowWeekDay(); }, 6},
        {"7 is sunday", {2026, 1, 4, 12, 0}, [] { return S::formatWeekDate("7"); }, 0},
        {"0 is sunday", {2026, 1, 4, 12, 0}, [] { return S::formatWeekDate("0"); }, 0},
        {"1 is monday", {2026, 1, 4, 12, 0}, [] { return S::formatWeekDate("1"); }, 1},
        {"6 is saturday", {2026, 1, 4, 12, 0}, [] { return S::formatWeekDate("6"); }, 6},
        {"above 7", {2026, 1, 4, 12, 0}, [] { return S::formatWeekDate("9"); }, 6},
        {"month day", {2026, 1, 31, 12, 0}, [] { return S::getNowMonthDay(); }, 31},
        {"month day 31", {2026, 1, 31, 12, 0}, [] { return S::formatMonthDate("31"); }, 31},
        {"month day above 31", {2026, 1, 31, 12, 0}, [] { return S::formatMonthDate("45"); }, 31},

        // Calendar dates and intervals.
        {"a date", {2026, 1, 1, 0, 0}, [] { return S::isCalendarDate("20260105"); }, 1},
        {"29 February of a leap year", {2026, 1, 1, 0, 0}, [] { return S::isCalendarDate("20280229"); }, 1},
        {"29 February otherwise", {2026, 1, 1, 0, 0}, [] { return S::isCalendarDate("20260229"); }, 0},
        {"month 13", {2026, 1, 1, 0, 0}, [] { return S::isCalendarDate("20261301"); }, 0},
        {"year 0", {2026, 1, 1, 0, 0}, [] { return S::isCalendarDate("00000101"); }, 0},
        {"seven digits", {2026, 1, 1, 0, 0}, [] { return S::isCalendarDate("2026011"); }, 0},
        {"a letter", {2026, 1, 1, 0, 0}, [] { return S::isCalendarDate("2026010a"); }, 0},
        {"an interval", {2026, 1, 1, 0, 0}, [] { return S::isCalendarDate("2"); }, 0},
        {"interval", {2026, 1, 1, 0, 0}, [] { return S::formatInterval(" 3x"); }, 3},
        {"negative interval", {2026, 1, 1, 0, 0}, [] { return S::formatInterval("-2"); }, -2},
        {"huge number", {2026, 1, 1, 0, 0}, [] { return S::readNumber("99999999999999999999999"); }, INT64_MAX},
    };
    // One manual clock serves the whole table. It must stay in scope until the last call has run,
    // since the schedule functions take their present time from it.
    tw::test::ManualClockScope time;
    // The count rows use real days: 20260301 to 1 April is 31. Days drop the sign, so a date 9
    // days ahead gives 9, while weeks keep it: 14 days ahead is -2. Weeks count only when full, so
    // 13 days give 1. Months compare month numbers alone: November 2025 to February 2026 is 3,
    // though 30 November to 10 February is shorter than three full months. Out-of-range days are
    // clamped, week day 9 to 6 and month day 45 to 31, but week day 7 becomes 0.
    for (const Case& c : cases) {
        // Has to come before c.call(), which reads the time set here.
        tw::test::setLocal(time.clock(), c.now.year, c.now.month, c.now.day, c.now.hour, c.now.minute);
        // EXPECT lets the remaining rows run after a mismatch, and the row's text tells which one
        // failed.
        EXPECT_EQ(c.call(), c.expected) << c.what;
    }
}

TEST(ScheduleTime, CountsTakeTheDatesMidnightWithoutSummerTime)
{
    // Central European time with its summer rule, written out so that no zone file is needed.
    auto zone = std::make_unique<tw::test::EnvOverride>("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    // The C library keeps its own copy of the zone rules, so the new TZ has to be loaded before a
    // local time is set or read.
    tzset();
    tw::test::ManualClockScope time;
    // Only hour and minute vary, because the loop fixes the date at 2 July.
    struct Count {
        const char* what;
        int hour, minute;
        std::function<int64_t()> call;
        int64_t expected;
    };
    // Midnight of 1 July taken as winter time is 01:00 of summer time.
    const Count counts[] = {
        {"days at 00:30", 0, 30, [] { return Schedule::daysCountFromNow("20260701"); }, 0},
        {"days at 01:00", 1, 0, [] { return Schedule::daysCountFromNow("20260701"); }, 1},
        {"weeks at 00:30", 0, 30, [] { return Schedule::weeksCountFromNow("20260625"); }, 0},
        {"weeks at 01:00", 1, 0, [] { return Schedule::weeksCountFromNow("20260625"); }, 1},
    };
    for (const Count& c : counts) {
        tw::test::setLocal(time.clock(), 2026, 7, 2, c.hour, c.minute);
        EXPECT_EQ(c.call(), c.expected) << c.what;
    }
    // The override sits in a unique_ptr so that it can end here, ahead of the last tzset(). Left
    // to the end of the scope, the variable would be restored after that call and later tests
    // could still run with the Central European rules.
    zone.reset();
    tzset();
}

// Month, day, hour and minute all have one digit here, so a missing leading zero would show in the
// texts.
TEST(ScheduleTime, TextsOfNow)
{
    tw::test::ManualClockScope time;
    tw::test::setLocal(time.clock(), 2026, 3, 7, 8, 5);
    EXPECT_EQ(Schedule::getNow(), "202603070805");
    // The date as a number, 2026 * 10000 + 3 * 100 + 7, the form in which the interval test
    // subtracts dates.
    EXPECT_EQ(Schedule::today(), 20260307);
    // Short texts are filled with zeros on the left up to the width.
    EXPECT_EQ(Schedule::formatNum("930", 4), "0930");
    // Long texts keep their first characters, which takes the date out of a YYYYMMDDhhmm text.
    EXPECT_EQ(Schedule::formatNum("202601051055", 8), "20260105");
    // An empty text is filled like any short one, so the result still reads as a number.
    EXPECT_EQ(Schedule::formatNum("", 1), "0");
}
