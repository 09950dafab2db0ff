#pragma once
// Date and time of the schedules, in the local time zone of the process, "now" from
// platform::Clock. Texts are read as numbers the way a stream reads one: leading white space
// skipped, an optional sign, digits up to the first other character, 0 without digits.
//
// Dates and times of day are compared as the numbers YYYYMMDD and hhmm, so a schedule's window
// of 10 ends with the hour; day and week counts are taken in seconds from the date's midnight.

#include <cstdint>
#include <string>

class Schedule {
public:
    /** The current local time as YYYYMMDDhhmm. */
    static std::string getNow();
    /** The text padded on the left with "0" to n characters, then cut to its first n. */
    static std::string formatNum(const std::string& text, size_t n);
    /** The current YYYYMMDDhhmm has reached the number read from date followed by time. */
    static bool notAfterNow(const std::string& date, const std::string& time);
    /** The text read as a signed number. */
    static int64_t formatInterval(const std::string& text);
    /** Today's YYYYMMDD minus the number in the text is at least 0 and at least 7 (type 2), 30
     *  (type 3) or 1 (any other type). */
    static bool inDate(const std::string& text, int64_t type);
    /** Today's YYYYMMDD is at least the number in the text's first 8 characters. */
    static bool beforeNow(const std::string& text);
    /** Whole days from midnight of the date in the first 8 characters (daylight-saving time
     *  off) to now, the seconds kept to 32 bits; without sign. */
    static int64_t daysCountFromNow(const std::string& text);
    /** Whole weeks from that midnight to now, sign kept. */
    static int64_t weeksCountFromNow(const std::string& text);
    /** Calendar months from the year (characters 1-4) and month (5-6) to this month. */
    static int64_t monthsCountFromNow(const std::string& text);
    /** Today's day of the week, 0 Sunday to 6 Saturday. */
    static int getNowWeekDay();
    /** A day of the week as the program numbers them (1 Monday to 7 Sunday) or as 0 Sunday to
     *  6 Saturday; 7 is Sunday (0), numbers above 7 count as 6. */
    static int64_t formatWeekDate(const std::string& text);
    /** Today's day of the month, 1 to 31. */
    static int getNowMonthDay();
    /** The text read as a number; 32 and above give 31. */
    static int64_t formatMonthDate(const std::string& text);
    /** Now as hhmm minus the number in the text lies from 0 to 10. */
    static bool inTimeArea(const std::string& text);
    /** Today's YYYYMMDD equals the number in the text's first 8 characters. */
    static bool isNow(const std::string& text);

    /** Exactly eight digits naming a real calendar day YYYYMMDD. */
    static bool isCalendarDate(const std::string& text);
    /** Today as the number YYYYMMDD. */
    static int64_t today();
    /** A text read as a signed number (saturating at the 64-bit limits). */
    static int64_t readNumber(const std::string& text);
};
