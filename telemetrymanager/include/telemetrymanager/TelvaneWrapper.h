#pragma once
// The program's one door to the telemetry client library: it sets the library up with the
// program's configuration and store folder, adds the program's version to every event it passes
// on, and at quit waits (a bounded while) until the library has posted what it stores.

#include <QJsonObject>

#include <functional>
#include <string>

namespace Telemetry {

class TelvaneWrapper {
public:
    /** Sets the library up. Never fails towards the caller: a library that cannot be set up
     *  logs why in its own log and stays inert. */
    TelvaneWrapper();

    /** Passes the writer's {"header", "payload"} message on, with the program's version added. */
    void send(const QJsonObject& message) const;
    /** Asks the library to post everything, then waits until its store holds no stream event,
     *  the store cannot be opened, or about 10 s have passed. */
    void flush() const;

private:
    friend struct ProgramTelemetryTestAccess;

    using EventSink = std::function<void(const std::string& requestType, const std::string& eventJson)>;
    /** While set, the event texts go here and the library is left alone (the tests' own). */
    static EventSink& testSink();
};

/** The store's folder: "Library/Application Support/Pellum" in the user's home folder. */
std::string getDbDirectoryPath();

} // namespace Telemetry
