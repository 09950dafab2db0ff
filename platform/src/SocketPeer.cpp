#include "platform/SocketPeer.h"

#include <cstdio>
#include <mutex>

namespace platform {

namespace {

// The loopback address as the kernel's table prints it (host byte order of 127.0.0.1).
constexpr unsigned kLoopbackInTable = 0x0100007F;
// The table is read line by line; a machine with more sockets than this is not searched further.
constexpr int kMaxLines = 1 << 18;

std::mutex& lookupMutex()
{
    static std::mutex mutex;
    return mutex;
}

SocketPeer::Lookup& injectedLookup()
{
    static SocketPeer::Lookup lookup;
    return lookup;
}

std::optional<uint32_t> lookupInKernelTable(uint16_t serverPort, uint16_t peerPort)
{
    FILE* table = std::fopen("/proc/net/tcp", "re");
    if (!table)
        return std::nullopt;
    std::optional<uint32_t> uid;
    char line[512];
    for (int n = 0; n < kMaxLines && std::fgets(line, sizeof line, table); ++n) {
        unsigned localAddress = 0, localPort = 0, remoteAddress = 0, remotePort = 0, state = 0, owner = 0;
        const int fields = std::sscanf(line, " %*u: %8X:%4X %8X:%4X %2X %*X:%*X %*X:%*X %*X %u", &localAddress,
                                       &localPort, &remoteAddress, &remotePort, &state, &owner);
        if (fields != 6)
            continue;
        if (localAddress == kLoopbackInTable && remoteAddress == kLoopbackInTable && localPort == peerPort &&
            remotePort == serverPort) {
            uid = owner;
            break;
        }
    }
    std::fclose(table);
    return uid;
}

}  // namespace

std::optional<uint32_t> SocketPeer::loopbackPeerUid(uint16_t serverPort, uint16_t peerPort)
{
    Lookup lookup;
    {
        std::lock_guard<std::mutex> lock(lookupMutex());
        lookup = injectedLookup();
    }
    if (lookup)
        return lookup(serverPort, peerPort);
    return lookupInKernelTable(serverPort, peerPort);
}

void SocketPeer::setLookup(Lookup lookup)
{
    std::lock_guard<std::mutex> lock(lookupMutex());
    injectedLookup() = std::move(lookup);
}

}  // namespace platform
