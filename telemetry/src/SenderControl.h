#pragma once
// Inside the library: how posts reach their service, and the moment by which they must have
// ended. The program keeps the default options; the tests route the posts to a loopback server,
// trust the authority they made and shorten the time-outs.

#include "platform/Clock.h"

#include <string>
#include <vector>

namespace Telemetry {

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
/** Posts are bounded by their time-outs alone again. */
void clearPostDeadline();

} // namespace Telemetry
