/*
 * Formats printf-style messages and writes each one to the system log and to standard error.
 * Error, warning and info calls share one path through TelemLog, so all three arrive with Error
 * priority; debug messages are dropped.
 */
#include "telemetry/TelemetryLog.h"

#include "platform/SystemLog.h"

#include <cstdio>

namespace Telemetry {

void TelemLog(const char* format, va_list arguments)
{
    char buffer[4096];
    // Text beyond 4095 characters is cut off, leaving room for the closing null, so a long request
    // body is logged only in part.
    std::vsnprintf(buffer, sizeof(buffer), format, arguments);
    platform::SystemLog::write(platform::SystemLog::Priority::Error, buffer);
    std::fprintf(stderr, "%s\n", buffer);
}

#define TELEMETRY_FORWARD_TO_LOG(format)                                                                               \
    va_list arguments;                                                                                                 \
    va_start(arguments, format);                                                                                       \
    TelemLog(format, arguments);                                                                                       \
    va_end(arguments)

void TelemLogError(const char* format, ...)
{
    TELEMETRY_FORWARD_TO_LOG(format);
}

void TelemLogWarn(const char* format, ...)
{
    TELEMETRY_FORWARD_TO_LOG(format);
}

void TelemLogInfo(const char* format, ...)
{
    TELEMETRY_FORWARD_TO_LOG(format);
}

void TelemLogDebug(const char*, ...) {}

} // namespace Telemetry
