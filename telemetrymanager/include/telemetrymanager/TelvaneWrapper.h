#pragma once
// The program's one door to the telemetry client library: it sets the library up with the
// program's configuration and store folder, adds the program's version to every event it passes
// on, bounds the posts of its start-up, and at quit waits (a bounded while) until the library has
// posted what it stores.

#include <QJsonObject>

#include <chrono>
#include <functional>
#include <string>

namespace Telemetry {

class TelvaneWrapper {
public:
    /** The name this program's events go under; the store is "TWL.db". */
    static constexpr const char* kRequestType = "TWL";

    /** Receives the event texts in place of the library (tests). */
    using EventSink = std::function<void(const std::string& requestType, const std::string& eventJson)>;

    /** Sets the library up; the rows earlier runs left are posted within kStartBound, and what
     *  is not sent by then waits in the store for the periodic run. Never fails towards the
     *  caller: a library that cannot be set up is logged and stays inert. */
    TelvaneWrapper();
    /** Leaves the library alone: events go to `sink`, and there is nothing to wait for. */
    explicit TelvaneWrapper(EventSink sink);

    /** Passes the writer's {"header", "payload"} message on, with the program's version added. */
    void send(const QJsonObject& message) const;
    /** How long the quit may take, posts included. */
    static constexpr std::chrono::milliseconds kQuitBound{10000};
    /** How long the start-up flush may hold the window's thread: about one post's round trips on
     *  a working network, and short enough that a silent one does not hold the window visibly. */
    static constexpr std::chrono::milliseconds kStartBound{300};

    /** Asks the library to post everything, then waits until its store holds no stream event,
     *  the store cannot be opened, or `bound` has passed since the call. Posts still under way
     *  then are cut short; what they carried stays stored for the next start. */
    void flush(std::chrono::milliseconds bound = kQuitBound) const;

    /** The configuration the library is set up with, for the store folder `folder`. */
    static QJsonObject configuration(const std::string& folder);

private:
    EventSink m_sink;
};

/** The store's folder: "Library/Application Support/Pellum" in the user's home folder. */
std::string getDbDirectoryPath();

} // namespace Telemetry
