#include "telemetry/TelemetryEvent.h"

#include "telemetry/TelemetryLog.h"
#include "telemetry/TelemetryUtils.h"

namespace Telemetry {

namespace {
std::string headerText(const Json::Value& value)
{
    if (value.isNull())
        return std::string();
    if (value.isBool())
        return value.asBool() ? "true" : "false";
    if (value.isString() || value.isNumeric())
        return value.asString();
    return jsonToString(value); // an object or an array has no text form of its own: its JSON
}
} // namespace

TelemetryEvent::TelemetryEvent(const Json::Value& givenPayload, const Json::Value& givenHeaders)
{
    if (givenPayload.isArray()) {
        for (const Json::Value& item : givenPayload)
            payload.append(item);
    } else if (!givenPayload.isNull()) {
        payload.append(givenPayload);
    }
    // No member leaves the headers null, as no headers do.
    if (givenHeaders.isObject()) {
        for (const std::string& name : givenHeaders.getMemberNames())
            optionalHeaders[name] = headerText(givenHeaders[name]);
    }
}

std::string buildRequestBody(TelemetryEvent event, const std::string& clientId, const std::string& requestType,
                             bool isStream)
{
    Json::Value body(Json::objectValue);
    if (isStream) {
        for (Json::Value& item : event.payload) {
            // Only an object can carry the identity; other items go as they are.
            if (!item.isObject())
                continue;
            item["client_id"] = trim(clientId);
            item["request_ts"] = Json::UInt64(MillisecondsNow());
        }
    } else {
        Json::Value header(Json::objectValue);
        header["request_ts"] = Json::UInt64(MillisecondsNow());
        header["request_type"] = requestType;
        header["client_id"] = trim(clientId);
        if (event.optionalHeaders.isObject()) {
            for (const std::string& name : event.optionalHeaders.getMemberNames())
                header[name] = event.optionalHeaders[name];
        }
        body["header"] = header;
    }
    body["payload"] = event.payload;
    const std::string text = jsonToString(body);
    TelemLogDebug("%s", text.c_str());
    return text;
}

} // namespace Telemetry
