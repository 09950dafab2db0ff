#pragma once
// The HTTPS posts of request bodies to the telemetry services. Certificates and host names are
// always verified; every post is bounded by a connect and a transfer time-out, once the program
// quits by the moment its quit must have ended, and within a PostDeadlineScope by its moment.

#include "platform/Clock.h"

#include <string>
#include <vector>

namespace Telemetry {

/** How posts reach their service. The program keeps the defaults; tests route the posts to a
 *  loopback server, trust the authority they made, and shorten the time-outs. */
struct SenderOptions {
    /** A file of extra trusted authorities (PEM); empty: the system's. */
    std::string caFile;
    /** Connection routes in libcurl's "host:port:connect-host:connect-port" form. */
    std::vector<std::string> connectTo;
    long connectTimeoutMs = 5000;
    long transferTimeoutMs = 15000;
    /** The loopback port of the test proxy that the "dogfood" and "test" environments use. */
    int proxyPort = 5465;
};

void setSenderOptions(const SenderOptions& options);
SenderOptions senderOptions();

/** No post lasts past `deadline` on the process clock: a post that starts later gets at most the
 *  time left for each of its time-outs, none starts once the moment has come, and one under way
 *  then is cut short. The posts that did not get through leave their rows stored. */
void endPostsBy(platform::Clock::SteadyTime deadline);
/** Posts are bounded by their time-outs alone again (tests). */
void clearPostDeadline();

/** The endpoint address of the stream service (`kinesis`) or the data-collection service. */
std::string getURL(const std::string& requestType, const std::string& environment, bool kinesis);

/** Posts the body (PUT to the stream service, POST to the data-collection service) and returns
 *  the HTTP status code, 0 when no answer arrived, -1 when an error interrupted the request. */
long sendPostRequest(std::string requestType, std::string body, std::string environment, bool kinesis);

/** Whether something answers plain HTTP on the loopback proxy port; probed on every call. */
bool isProxyEnabled();

} // namespace Telemetry
