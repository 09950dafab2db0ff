#pragma once
// What the telemetry client's tests share: a loopback HTTPS server that the posts reach through a
// test authority, the library's process-wide state put back after each test, and the log.

#include "Eventually.h"
#include "SimulatedMachine.h"
#include "TestCertificateAuthority.h"
#include "ThreadedHttpsServer.h"

#include "SenderControl.h"

#include <json/value.h>

#include <functional>
#include <string>
#include <vector>

namespace tw::test {

/** The host names of both services in the environments the tests use. */
std::vector<std::string> telemetryHostNames();
/** The host of an address ("https://host/path" gives "host"). */
std::string hostOf(const std::string& url);

/** Ends the client, its processors and every process-wide setting of the library on destruction,
 *  and starts from the empty machine (whose system log the tests read). */
class TelemetryStateScope {
public:
    TelemetryStateScope();
    ~TelemetryStateScope();
    TelemetryStateScope(const TelemetryStateScope&) = delete;
    TelemetryStateScope& operator=(const TelemetryStateScope&) = delete;

private:
    SimulatedMachine machine_;
};

/** A loopback HTTPS server with a certificate for the services' hosts from a test authority;
 *  every post of the library goes to it while the object lives. */
class TelemetryServer {
public:
    explicit TelemetryServer(std::vector<std::string> names = telemetryHostNames());
    ~TelemetryServer();

    ThreadedHttpsServer& server() { return server_; }
    /** The options in force; tests change time-outs through setOptions. */
    Telemetry::SenderOptions options() const { return options_; }
    void setOptions(const Telemetry::SenderOptions& options);
    /** Short time-outs for a server that never answers. */
    void useShortTimeouts();
    /** Routes the posts to a loopback port where nothing listens (no answer at once), or back. */
    void routeToNowhere(bool nowhere);

private:
    TestCertificateAuthority authority_;
    ThreadedHttpsServer server_;
    Telemetry::SenderOptions options_;
};

/** True when a kept entry of the system log contains the text. */
bool logged(const std::string& text);
size_t loggedCount(const std::string& text);
/** A new folder of its own in the test's home, for a database directory. */
std::string freshDirectory(const std::string& name);
/** The permission bits of what lies at `path` (a link is not followed); 0 when nothing does. */
unsigned modeOf(const std::string& path);

} // namespace tw::test
