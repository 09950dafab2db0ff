/*
 * Writes api_data lines to the log, either whole in one call or in parts through a Line object,
 * whose constructor starts the line and whose destructor ends it. Each call checks the category
 * first, so arguments are not formatted while it is off.
 */
#include "commands/ApiLog.h"

#include "log/Log.h"

#include <cstdarg>
#include <cstdio>

void ApiLog::mark(Log& log, const char* tag)
{
    if (!log.isOn(Log::api_data))
        return;
    log.startLine(Log::api_data, tag);
    log.endLine();
}

void ApiLog::line(Log& log, const char* tag, const char* format, ...)
{
    if (!log.isOn(Log::api_data))
        return;
    char text[1024];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 1023 characters and the terminator.
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    log.startLine(Log::api_data, tag);
    // The finished text goes in as an argument, since a percent sign in it would otherwise be read
    // as a format again.
    log.writeFormatInfo("%s", text);
    log.endLine();
}

void ApiLog::dump(Log& log, const char* tag, const void* data, size_t length)
{
    if (!log.isOn(Log::api_data))
        return;
    log.startLine(Log::api_data, tag);
    log.writeBin(data, length);
    log.endLine();
}

ApiLog::Line::Line(Log& log, const char* tag) : m_log(log)
{
    if (m_log.isOn(Log::api_data))
        m_log.startLine(Log::api_data, tag);
}

// Ending the line here closes it on every way out of the caller's scope, early returns included.
ApiLog::Line::~Line()
{
    if (m_log.isOn(Log::api_data))
        m_log.endLine();
}

void ApiLog::Line::text(const char* format, ...)
{
    if (!m_log.isOn(Log::api_data))
        return;
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    m_log.writeFormatInfo("%s", text);
}

void ApiLog::Line::dump(const void* data, size_t length)
{
    if (m_log.isOn(Log::api_data))
        m_log.writeBin(data, length);
}
