/*
 * Offers the telemetry client as plain functions taking C strings. Each one turns its text into
 * JSON values, passes them to the single TelemetryClient and logs standard exceptions instead of
 * letting them reach the caller. TelemetryInit() has to come first: without a client,
 * TelemetrySend() returns silently and TelemetryFlush() logs an error.
 */
#include "telemetry/TelemetryApi.h"

#include "telemetry/TelemetryClient.h"
#include "telemetry/TelemetryConstants.h"
#include "telemetry/TelemetryEvent.h"
#include "telemetry/TelemetryLog.h"
#include "telemetry/TelemetryUtils.h"

#include <json/reader.h>

#include <cstring>
#include <memory>
#include <string>

using namespace Telemetry;

namespace {
std::string textOf(const char* text)
{
    // Building a std::string from a null pointer is undefined, so null becomes an empty text.
    return text ? std::string(text) : std::string();
}

Json::Value member(const Json::Value& object, const std::string& name)
{
    // JsonCpp rejects a lookup by name on an array or a plain value, hence the test; such a value
    // yields null here.
    return object.isObject() ? object.get(name, Json::Value()) : Json::Value();
}
} // namespace

void TelemetryInit(const char* clientId, const char* requestType, const char* configJson)
{
    try {
        // A text that does not parse is not refused: what the reader delivered is used.
        const std::string text = textOf(configJson);
        Json::Value config;
        Json::CharReaderBuilder builder;
        const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        std::string errors;
        reader->parse(text.data(), text.data() + text.size(), &config, &errors);
        const Json::Value directory = member(config, kDatabaseDirectoryKey);
        // The conversion test comes first because asString() throws for an object or an array.
        // This only logs; setup() decides, and on a repeated call it may still hold the directory
        // from before.
        if (!directory.isConvertibleTo(Json::stringValue) || directory.asString().empty())
            TelemLogError("Database Path Can not be empty");
        TelemetryClient::init(textOf(clientId), textOf(requestType), config);
    } catch (const std::exception& e) {
        TelemLogError("TelemetryInit | %s", e.what());
    }
}

void TelemetrySend(const char* requestType, const char* eventJson)
{
    try {
        TelemetryClient* client = TelemetryClient::getInstance();
        if (!client)
            return;
        if (!isJSONValid(eventJson)) {
            TelemLogError("Not a valid JSON. Event not processed.");
            return;
        }
        const Json::Value event = parseJsonText(eventJson);
        if (!event.isObject()) {
            TelemLogError("Not a JSON object. Event not processed.");
            return;
        }
        // In stream mode the headers are not sent, so they are not kept either.
        const Json::Value headers = isUsingKinesis() ? Json::Value() : member(event, "optional_headers");
        // An event without a payload passes a null value on, which sendEvent() turns down.
        client->sendEvent(textOf(requestType), TelemetryEvent(member(event, "payload"), headers));
    } catch (const std::exception& e) {
        TelemLogError("TelemetrySend | %s", e.what());
    }
}

void TelemetryFlush()
{
    try {
        if (TelemetryClient* client = TelemetryClient::getInstance())
            client->flushDB();
        else
            TelemLogError("Couldn't find TelemetryClient instance. Initialize the Telemetry Client First");
    } catch (const std::exception& e) {
        TelemLogError("TelemetryFlush | %s", e.what());
    }
}
