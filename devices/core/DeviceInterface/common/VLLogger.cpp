/*
 * Formats kit messages into a fixed buffer and passes them to the current sink. Sink and minimum
 * level are atomics, so they can be changed while other threads log.
 */
#include "DeviceInterface/common/VLLogger.h"

#include <atomic>
#include <cstdio>

namespace {
std::atomic<VLLogger::Sink> g_sink{&VLLogger::defaultLogger};
std::atomic<int> g_minimum{VL_LOG_DEBUG};
} // namespace

void VLLogger::VL_setLogger(Sink sink)
{
    g_sink = sink;
}

void VLLogger::VL_clearLogger()
{
    g_sink = nullptr;
}

void VLLogger::VL_setMinimumLevel(VL_LOG_LEVEL level)
{
    g_minimum = level;
}

void VLLogger::VL_log(VL_LOG_LEVEL level, const char* format, ...)
{
    // One copy serves both the test and the call, so clearing the logger in between cannot lead to
    // a null call.
    const Sink sink = g_sink;
    if (!sink || level < g_minimum || !format)
        return;
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    sink(level, text);
}

void VLLogger::defaultLogger(VL_LOG_LEVEL, const char* text)
{
    std::printf("%s", text);
}
