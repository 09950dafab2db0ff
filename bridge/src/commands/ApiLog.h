#pragma once
// The [api_data] lines of the commands and conditions: one line of a tag and a formatted text,
// or of a tag and a binary dump of the record sent. Nothing is formatted while the category is
// off.

#include <cstddef>

class Log;

class ApiLog {
public:
    /** A line of the tag alone. */
    static void mark(Log& log, const char* tag);
    static void line(Log& log, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));
    static void dump(Log& log, const char* tag, const void* data, size_t length);
};
