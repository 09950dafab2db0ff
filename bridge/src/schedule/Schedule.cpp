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
    now.year = local.tm_year + 1900;
    now.month = local.tm_mon + 1;
    now.day = local.tm_mday;
    now.hour = local.tm_hour;
    now.minute = local.tm_min;
    now.weekDay = local.tm_wday;
    return now;
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1 to 12).
int64_t daysFromCivil(int64_t year, int64_t month, int64_t day)
{
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

bool leapYear(int64_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int64_t daysInMonth(int64_t year, int64_t month)
{
    static constexpr int64_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

std::string part(const std::string& text, size_t from, size_t length)
{
    return from < text.size() ? text.substr(from, length) : std::string();
}

// The date in the first 8 characters as a day number. Stored dates are ours, but the file can
// be edited: a month outside 1 to 12 is taken as the nearest one and the day counts on from the
// first, so any text gives a day and nothing is undefined.
int64_t dayNumberOf(const std::string& text)
{
    int64_t number = Schedule::readNumber(part(text, 0, 8));
    if (number < 0)
        number = 0;
    int64_t month = number / 100 % 100;
    month = month < 1 ? 1 : month > 12 ? 12 : month;
    return daysFromCivil(number / 10000, month, 1) + number % 100 - 1;
}

int64_t todayNumber(const LocalNow& now)
{
    return daysFromCivil(now.year, now.month, now.day);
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
    const uint64_t limit =
        negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1 : std::numeric_limits<int64_t>::max();
    uint64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const uint64_t digit = static_cast<uint64_t>(text[i] - '0');
        value = value > (limit - digit) / 10 ? limit : value * 10 + digit;
    }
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
    std::string padded = text.size() < n ? std::string(n - text.size(), '0') + text : text;
    return padded.substr(0, n);
}

bool Schedule::notAfterNow(const std::string& date, const std::string& time)
{
    return NumberText::streamU64(getNow()) >= NumberText::streamU64(date + time);
}

int64_t Schedule::formatInterval(const std::string& text)
{
    return readNumber(text);
}

bool Schedule::inDate(const std::string& text, int64_t type)
{
    const int64_t days = todayNumber(localNow()) - dayNumberOf(text);
    if (days < 0)
        return false;
    if (type == 2)
        return days >= 7;
    if (type == 3)
        return monthsCountFromNow(text) >= 1;
    return days >= 1;
}

bool Schedule::beforeNow(const std::string& text)
{
    return today() >= readNumber(part(text, 0, 8));
}

bool Schedule::isNow(const std::string& text)
{
    return today() == readNumber(part(text, 0, 8));
}

int64_t Schedule::daysCountFromNow(const std::string& text)
{
    const int64_t days = todayNumber(localNow()) - dayNumberOf(text);
    return days < 0 ? -days : days;
}

int64_t Schedule::weeksCountFromNow(const std::string& text)
{
    return (todayNumber(localNow()) - dayNumberOf(text)) / 7; // truncated toward zero
}

int64_t Schedule::monthsCountFromNow(const std::string& text)
{
    const LocalNow now = localNow();
    const int64_t year = readNumber(part(text, 0, 4));
    const int64_t month = readNumber(part(text, 4, 2));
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
    const int64_t hhmm = readNumber(text);
    if (hhmm < 0 || hhmm / 100 > 23 || hhmm % 100 > 59)
        return false;
    const LocalNow now = localNow();
    const int64_t late = now.hour * 60 + now.minute - (hhmm / 100 * 60 + hhmm % 100);
    return late >= 0 && late <= 10;
}

bool Schedule::isCalendarDate(const std::string& text)
{
    if (text.size() != 8)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    const int64_t number = readNumber(text);
    const int64_t year = number / 10000;
    const int64_t month = number / 100 % 100;
    const int64_t day = number % 100;
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

int64_t Schedule::today()
{
    const LocalNow now = localNow();
    return now.year * 10000 + now.month * 100 + now.day;
}
