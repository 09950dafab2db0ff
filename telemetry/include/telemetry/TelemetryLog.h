#pragma once
// The telemetry library's own log, apart from the program's: every message but debug goes to the
// system log, as an error entry, and to the standard error stream. Messages name their class and
// function before the text, separated by " | ".

#include <cstdarg>

namespace Telemetry {

/** Formats the message (cut to 4095 characters) and writes it to both sinks. */
void TelemLog(const char* format, va_list arguments);

void TelemLogError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void TelemLogWarn(const char* format, ...) __attribute__((format(printf, 1, 2)));
void TelemLogInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
/** Discards its message. */
void TelemLogDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace Telemetry
