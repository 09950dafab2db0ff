#pragma once
// What only the telemetry library's tests reach: ending the client, its processors and the
// clean-up between tests, the processor the client chose and its idle wait, the retry counts and
// the clean-ups run.

namespace Telemetry {

class Processor;

struct TelemetryTestAccess {
    /** Ends the client, the processors and the clean-up with their threads. */
    static void release();
    /** The processor the client's last set-up chose; null without a client or when it failed. */
    static Processor* processor();
    /** Returns once the work the processor had queued, its posts included, has ended. */
    static void waitUntilIdle(Processor* processor);
    /** The retry count of an event id; 0 when not counted. */
    static int retryCount(int id);
    /** Forgets every retry count and every event waiting for deletion. */
    static void clearRetryCounts();
    /** The clean-ups the existing clean-up task has ended; 0 without one. */
    static int cleanUpCount();
};

} // namespace Telemetry
