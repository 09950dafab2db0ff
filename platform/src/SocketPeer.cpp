/*
 * Tells which user is at the other end of a local socket, from the kernel or from a lookup set in
 * its place. The lookup is shared by the whole process and guarded by one mutex.
 */
#include "platform/SocketPeer.h"

#include <mutex>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace platform {

namespace {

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

std::optional<uint32_t> kernelCredentials(int socketDescriptor)
{
#ifdef SO_PEERCRED
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    // Failure is nullopt and not 0, because 0 is a real user id, root's.
    if (::getsockopt(socketDescriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
        return std::nullopt;
    return credentials.uid;
#else
    uid_t uid = 0;
    gid_t gid = 0;
    if (::getpeereid(socketDescriptor, &uid, &gid) != 0)
        return std::nullopt;
    return uid;
#endif
}

} // namespace

std::optional<uint32_t> SocketPeer::localPeerUid(int socketDescriptor)
{
    if (socketDescriptor < 0)
        return std::nullopt;
    // Copied out so that the lookup runs without the lock and may itself call setLookup.
    Lookup lookup;
    {
        std::lock_guard<std::mutex> lock(lookupMutex());
        lookup = injectedLookup();
    }
    // Its answer is final: a nullopt does not fall back to the kernel.
    if (lookup)
        return lookup(socketDescriptor);
    return kernelCredentials(socketDescriptor);
}

// An empty lookup brings the kernel's answer back.
void SocketPeer::setLookup(Lookup lookup)
{
    std::lock_guard<std::mutex> lock(lookupMutex());
    injectedLookup() = std::move(lookup);
}

} // namespace platform
