#pragma once
// The device-access kit's own log: one process-wide sink and minimum level. Failure messages go
// out at VL_LOG_ERROR; a message longer than 1023 characters is cut.

#include <cstdarg>

enum VL_LOG_LEVEL { VL_LOG_DEBUG = 0, VL_LOG_INFO = 1, VL_LOG_ERROR = 2 };

class VLLogger {
public:
    using Sink = void (*)(VL_LOG_LEVEL level, const char* text);

    static void VL_setLogger(Sink sink);
    /** No sink: logging off. */
    static void VL_clearLogger();
    static void VL_setMinimumLevel(VL_LOG_LEVEL level);
    static void VL_log(VL_LOG_LEVEL level, const char* format, ...) __attribute__((format(printf, 2, 3)));
    /** The initial sink: the text unchanged on standard output. */
    static void defaultLogger(VL_LOG_LEVEL level, const char* text);
};
