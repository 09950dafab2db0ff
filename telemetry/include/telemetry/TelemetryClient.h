#pragma once
// The one telemetry client of the process: its configuration as JSON properties and the processor
// that every event goes to. Created by the first TelemetryInit and never destroyed by the program.

#include <json/value.h>

#include <atomic>
#include <mutex>
#include <string>

namespace Telemetry {

class Processor;
class TelemetryEvent;

class TelemetryClient {
public:
    /** Writes the client id, the request type and every default. Throws std::invalid_argument
     *  ("Client Id is empty", "Empty requestType.") when one is empty. */
    TelemetryClient(const std::string& clientId, const std::string& requestType);
    ~TelemetryClient();
    TelemetryClient(const TelemetryClient&) = delete;
    TelemetryClient& operator=(const TelemetryClient&) = delete;

    /** Creates the client on the first call (later calls keep it, its id and request type) and
     *  applies `config`. Throws what the constructor and setup() throw. */
    static void init(const std::string& clientId, const std::string& requestType, const Json::Value& config);
    /** The client, or null before the first init. */
    static TelemetryClient* getInstance();

    /** Copies every configured member into the properties and normalises it, stores the database
     *  directory and the stream flag, and chooses the processor. Throws std::out_of_range for a
     *  key without a rule, std::invalid_argument for a missing database directory and
     *  std::runtime_error when the store's folder cannot be made; a client whose set-up failed
     *  has no processor and sends nothing. */
    void setup(const Json::Value& config);

    /** A copy of the properties. */
    Json::Value getProperties() const;

    /** 0 when disabled, -1 for an empty payload or a client without processor, else the
     *  processor's result. */
    int sendEvent(const std::string& requestType, const TelemetryEvent& event);
    /** Posts everything stored, with a batched processor only; a refusal is logged. */
    void flushDB();

private:
    friend struct TelemetryTestAccess;

    void chooseProcessor();
    /** One property (null when absent). */
    Json::Value property(const std::string& key) const;

    mutable std::mutex propertiesMutex;
    Json::Value properties;
    std::atomic<Processor*> processor{nullptr};

    static std::atomic<TelemetryClient*> client;
};

} // namespace Telemetry
