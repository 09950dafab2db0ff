#pragma once
// The [api_data] lines of the commands and conditions: one line of a tag and a formatted text,
// or of a tag and a binary dump of the record sent, or a line held open while a command works,
// each step adding its part. Nothing is formatted while the category is off.

#include <cstddef>

class Log;

class ApiLog {
public:
    /** A line of the tag alone. */
    static void mark(Log& log, const char* tag);
    static void line(Log& log, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));
    static void dump(Log& log, const char* tag, const void* data, size_t length);

    /** A line started with its tag, added to part by part, and written when it goes. */
    class Line {
    public:
        Line(Log& log, const char* tag);
        ~Line();
        Line(const Line&) = delete;
        Line& operator=(const Line&) = delete;

        void text(const char* format, ...) __attribute__((format(printf, 2, 3)));
        void dump(const void* data, size_t length);

    private:
        Log& m_log;
    };
};
