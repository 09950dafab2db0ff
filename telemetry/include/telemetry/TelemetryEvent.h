#pragma once
// One event, or one batch, in memory: its payload items and its optional headers as texts; and the
// request body a post carries.

#include <json/value.h>

#include <string>

namespace Telemetry {

class TelemetryEvent {
public:
    TelemetryEvent() = default;
    /** The payload flattened one level (an array gives its elements, anything else one item; null
     *  and an empty array give none), the headers' values turned into texts. */
    TelemetryEvent(const Json::Value& payload, const Json::Value& optionalHeaders);

    /** Null, or an object of texts. */
    Json::Value optionalHeaders;
    /** Null, or an array of payload items. */
    Json::Value payload;
};

/** The compact JSON text of one request. Data collection: {"header": request_ts, request_type,
 *  client_id and the optional headers, "payload": items}. Stream: {"payload": items}, each item
 *  given "client_id" and its own "request_ts". */
std::string buildRequestBody(TelemetryEvent event, const std::string& clientId, const std::string& requestType,
                             bool isStream);

} // namespace Telemetry
