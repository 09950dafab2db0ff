#pragma once
// The telemetry library's three entry points, with unmangled names and text arguments. None of
// them throws: failures are written to the library's log.

extern "C" {

/** Creates the client (or applies a new configuration to the existing one): `configJson` is a
 *  JSON object of configuration keys. */
void TelemetryInit(const char* clientId, const char* requestType, const char* configJson);
/** Queues one event: `eventJson` is an object with "payload" and "optional_headers". The request
 *  type may be null. Does nothing before TelemetryInit. */
void TelemetrySend(const char* requestType, const char* eventJson);
/** Posts everything stored now (batched processors). */
void TelemetryFlush();
}
