#pragma once
// Who is on the other end of a local (Unix-domain) stream connection. The kernel keeps the
// peer's credentials with the connection, so asking costs one call however many sockets the
// machine has.

#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

class SocketPeer {
public:
    using Lookup = std::function<std::optional<uint32_t>(int socketDescriptor)>;

    /** Effective user id of the process on the other end of the connected local socket
     *  `socketDescriptor`, as the kernel recorded it; nothing when it cannot be told. */
    static std::optional<uint32_t> localPeerUid(int socketDescriptor);
    /** Replaces the look-up (tests); an empty function restores the kernel's answer. */
    static void setLookup(Lookup lookup);
};

} // namespace platform
