/*
 * Builds and clears away the surroundings of the telemetry tests. TelemetryServer has its own
 * authority issue a certificate for the service hosts, serves with it on loopback and points the
 * library's sender options there; TelemetryStateScope ends the library's objects and then resets
 * its settings. Both write the same process-wide sender options, so whichever writes last decides
 * where posts go.
 */
#include "TelemetryTestSupport.h"

#include "TelemetryTestAccess.h"

#include "telemetry/TelemetryClient.h"
#include "telemetry/TelemetrySender.h"
#include "telemetry/TelemetryUtils.h"
#include "telemetry/db/DBUtils.h"

#include "platform/Paths.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include "sim/World.h"

namespace tw::test {

std::vector<std::string> telemetryHostNames()
{
    // Four environments with both values of the flag give eight entries; equal names are not
    // merged.
    std::vector<std::string> names;
    for (const char* environment : {"stage", "prod", "test", "dogfood"}) {
        names.push_back(hostOf(Telemetry::getURL("TWL", environment, true)));
        names.push_back(hostOf(Telemetry::getURL("TWL", environment, false)));
    }
    return names;
}

std::string hostOf(const std::string& url)
{
    const size_t begin = url.find("://");
    const size_t start = begin == std::string::npos ? 0 : begin + 3;
    return url.substr(start, url.find('/', start) - start);
}

TelemetryStateScope::TelemetryStateScope() = default;

TelemetryStateScope::~TelemetryStateScope()
{
    // The client and processors end first, so their threads are gone before the settings they may
    // read are reset below.
    Telemetry::TelemetryTestAccess::release();
    Telemetry::TelemetryTestAccess::clearRetryCounts();
    Telemetry::setDatabaseDirectoryPath("");
    Telemetry::setUsingKinesis(false);
    Telemetry::setSenderOptions(Telemetry::SenderOptions());
    Telemetry::clearPostDeadline();
}

// The authority is declared before the server and so exists when the server's certificate is
// issued.
TelemetryServer::TelemetryServer(std::vector<std::string> names) : server_(authority_.issue(names))
{
    options_.caFile = authority_.writeCertificateFile();
    // The two empty leading fields match any host and port, so a post keeps its real host name for
    // the certificate check while the connection goes to this server.
    options_.connectTo = {"::127.0.0.1:" + std::to_string(server_.port())};
    options_.connectTimeoutMs = 5000;
    options_.transferTimeoutMs = 10000;
    Telemetry::setSenderOptions(options_);
}

TelemetryServer::~TelemetryServer()
{
    Telemetry::setSenderOptions(Telemetry::SenderOptions());
}

void TelemetryServer::setOptions(const Telemetry::SenderOptions& options)
{
    options_ = options;
    Telemetry::setSenderOptions(options_);
}

void TelemetryServer::useShortTimeouts()
{
    Telemetry::SenderOptions shorter = options_;
    // Room for the handshake on a busy machine under the sanitizers, so the post reaches the server.
    shorter.connectTimeoutMs = 1000;
    shorter.transferTimeoutMs = 1500;
    setOptions(shorter);
}

void TelemetryServer::routeToNowhere(bool nowhere)
{
    // The change is made to a copy. `options_` keeps the working route, which is how a call with
    // false restores it.
    Telemetry::SenderOptions options = options_;
    if (nowhere) {
        // A port that was just free: nothing listens there, so a connection is refused at once.
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed port asks the kernel for a free one, and getsockname then tells which it
        // chose.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(probe);
        options.connectTo = {"::127.0.0.1:" + std::to_string(ntohs(address.sin_port))};
    }
    Telemetry::setSenderOptions(options);
}

bool logged(const std::string& text)
{
    return platform::sim::World::instance().systemLog().contains(text);
}

size_t loggedCount(const std::string& text)
{
    return platform::sim::World::instance().systemLog().count(text);
}

std::string freshDirectory(const std::string& name)
{
    // Numbered, so tests that share a process (and its home) never share a store.
    static std::atomic<int> made{0};
    const std::string path = platform::Paths::home() + "/" + name + "-" + std::to_string(++made);
    platform::Paths::makeDirs(path);
    return path;
}

unsigned modeOf(const std::string& path)
{
    struct stat info {};
    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky. A
    // file whose mode is 0 gives the same answer as a missing one.
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

} // namespace tw::test
