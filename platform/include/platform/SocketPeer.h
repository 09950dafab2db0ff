#pragma once
// Who is on the other end of a loopback TCP connection. The kernel's socket table names the
// user that owns the peer's socket, found by the peer's port.

#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

class SocketPeer {
public:
    using Lookup = std::function<std::optional<uint32_t>(uint16_t serverPort, uint16_t peerPort)>;

    /** User id owning the IPv4 loopback socket bound to `peerPort` and connected to our
     *  `serverPort`; nothing when no such socket is found. */
    static std::optional<uint32_t> loopbackPeerUid(uint16_t serverPort, uint16_t peerPort);
    /** Replaces the look-up (tests); an empty function restores the kernel's table. */
    static void setLookup(Lookup lookup);
};

}  // namespace platform
