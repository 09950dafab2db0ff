/*
 * Turns schedule texts into numbers and compares them with the local clock, keeping no state of
 * its own. Dates become YYYYMMDD and times hhmm, so plain integer comparison gives calendar order.
 * Real spans of days and weeks go through secondsSinceDate instead, because differences of date
 * numbers are not day counts. Most texts pass through readNumber, which does not fail: missing
 * digits give 0 and oversized values saturate.
 */
#include "schedule/Schedule.h"

#include "parsers/NumberText.h"
#include "platform/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>

namespace {

struct LocalNow {
    int64_t year = 0;
    int64_t month = 0;
    int64_t day = 0;
    int64_t hour = 0;
    int64_t minute = 0;
    int weekDay = 0;
};

LocalNow localNow()
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(platform::Clock::current().now());
    std::tm local{};
    localtime_r(&seconds, &local);
    LocalNow now;
    // struct tm counts years from 1900 and months from 0.
    now.year = local.tm_year + 1900;
    now.month = local.tm_mon + 1;
    now.day = local.tm_mday;
    now.hour = local.tm_hour;
    now.minute = local.tm_min;
    now.weekDay = local.tm_wday;
    return now;
}

bool leapYear(int64_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int64_t daysInMonth(int64_t year, int64_t month)
{
    static constexpr int64_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table, so it must be 1 to 12; isCalendarDate tests that before
    // calling.
    return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

std::string part(const std::string& text, size_t from, size_t length)
{
    // substr throws when the start lies past the end. A short date therefore gives an empty part,
    // which readNumber reads as 0.
    return from < text.size() ? text.substr(from, length) : std::string();
}

// Seconds from 00:00:00 of the date YYYYMMDD in the text's first 8 characters, taken with
// daylight-saving time off, to now, kept to 32 bits as the day and week counts take them.
int32_t secondsSinceDate(const std::string& text)
{
    std::tm date{};
    date.tm_year = static_cast<int>(Schedule::readNumber(part(text, 0, 4)) - 1900);
    date.tm_mon = static_cast<int>(Schedule::readNumber(part(text, 4, 2)) - 1);
    date.tm_mday = static_cast<int>(Schedule::readNumber(part(text, 6, 2)));
    date.tm_isdst = 0;
    // mktime normalises fields that are out of range instead of refusing them, so month 0 becomes
    // December of the year before.
    const std::time_t start = std::mktime(&date);
    const std::time_t now = std::chrono::system_clock::to_time_t(platform::Clock::current().now());
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(now) - static_cast<int64_t>(start)));
}

} // namespace

int64_t Schedule::readNumber(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The negative side reaches one further than the positive, so the limit depends on the sign.
    const uint64_t limit =
        negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1 : std::numeric_limits<int64_t>::max();
    uint64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const uint64_t digit = static_cast<uint64_t>(text[i] - '0');
        // Tested before multiplying, so the product cannot overflow. Once the limit is reached,
        // further digits leave it there.
        value = value > (limit - digit) / 10 ? limit : value * 10 + digit;
    }
    // The smallest value is returned directly, because its magnitude does not fit in int64_t and
    // could not be negated.
    if (negative)
        return value == limit ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(value);
    return static_cast<int64_t>(value);
}

std::string Schedule::getNow()
{
    const LocalNow now = localNow();
    char text[64];
    std::snprintf(text, sizeof(text), "%04lld%02lld%02lld%02lld%02lld", static_cast<long long>(now.year),
                  static_cast<long long>(now.month), static_cast<long long>(now.day), static_cast<long long>(now.hour),
                  static_cast<long long>(now.minute));
    return text;
}

std::string Schedule::formatNum(const std::string& text, size_t n)
{
    // "930" with n 4 gives "0930", "202401310930" with n 8 gives "20240131", and an empty text
    // with n 1 gives "0".
    std::string padded = text.size() < n ? std::string(n - text.size(), '0') + text : text;
    return padded.substr(0, n);
}

bool Schedule::notAfterNow(const std::string& date, const std::string& time)
{
    // Both sides are twelve-digit numbers when the date has eight digits and the time four, so
    // callers pad them first; an unpadded "930" would shift the date by one digit.
    return NumberText::streamU64(getNow()) >= NumberText::streamU64(date + time);
}

int64_t Schedule::formatInterval(const std::string& text)
{
    return readNumber(text);
}

bool Schedule::inDate(const std::string& text, int64_t type)
{
    // Date numbers, not days: from 31 January to 1 February is 70.
    const int64_t difference = today() - readNumber(text);
    if (difference < 0)
        return false;
    if (type == 2)
        return difference >= 7;
    if (type == 3)
        return difference >= 30;
    return difference >= 1;
}

bool Schedule::beforeNow(const std::string& text)
{
    // Today itself counts, despite the name.
    return today() >= readNumber(part(text, 0, 8));
}

bool Schedule::isNow(const std::string& text)
{
    return today() == readNumber(part(text, 0, 8));
}

int64_t Schedule::daysCountFromNow(const std::string& text)
{
    // Integer division drops the started day: 90000 seconds, a day and an hour, give 1.
    const int64_t days = secondsSinceDate(text) / 60 / 60 / 24;
    return days < 0 ? -days : days;
}

int64_t Schedule::weeksCountFromNow(const std::string& text)
{
    // The cast cuts towards zero, so 13 days give 1 week and 6 days give 0.
    return static_cast<int64_t>(static_cast<double>(secondsSinceDate(text)) / 60 / 60 / 24 / 7);
}

int64_t Schedule::monthsCountFromNow(const std::string& text)
{
    const LocalNow now = localNow();
    const int64_t year = readNumber(part(text, 0, 4));
    const int64_t month = readNumber(part(text, 4, 2));
    // The day is ignored: from November 2023 to February 2024 is 12 + 2 - 11 = 3, even from the
    // 30th to the 1st.
    return (now.year - year) * 12 + now.month - month;
}

int Schedule::getNowWeekDay()
{
    return localNow().weekDay;
}

int64_t Schedule::formatWeekDate(const std::string& text)
{
    const int64_t day = readNumber(text);
    if (day == 7)
        return 0; // the program's Sunday
    return day > 6 ? 6 : day;
}

int Schedule::getNowMonthDay()
{
    return static_cast<int>(localNow().day);
}

int64_t Schedule::formatMonthDate(const std::string& text)
{
    const int64_t day = readNumber(text);
    return day >= 32 ? 31 : day;
}

bool Schedule::inTimeArea(const std::string& text)
{
    // Four-digit hhmm arithmetic, not minutes: 10:55 and 11:02 differ by 47.
    const LocalNow now = localNow();
    // A setting of 1030 matches from 10:30 through 10:40; an earlier time gives a negative number
    // and fails.
    const int64_t late = now.hour * 100 + now.minute - readNumber(text);
    return late >= 0 && late <= 10;
}

bool Schedule::isCalendarDate(const std::string& text)
{
    if (text.size() != 8)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    // Eight digits are assured here, so the divisions split cleanly: 20240229 gives 2024, 2 and
    // 29, accepted because 2024 is a leap year.
    const int64_t number = readNumber(text);
    const int64_t year = number / 10000;
    const int64_t month = number / 100 % 100;
    const int64_t day = number % 100;
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

int64_t Schedule::today()
{
    const LocalNow now = localNow();
    // 31 January 2024 gives 20240131.
    return now.year * 10000 + now.month * 100 + now.day;
}
