/*
 * Shares one kernel-extension connection among overlapping users by counting them under m_mutex.
 * The first open() goes in a fixed order: user client, attach, session set-up, then the count. If
 * either of the first two steps fails, m_connection returns to 0 and the count stays 0.
 * setDeviceService() has to store a service beforehand, since open() refuses a zero one.
 */
#include "DeviceInterface/mac/ServiceConnectStatus.h"

#include "DeviceInterface/common/DeviceHashing.h"
#include "DeviceInterface/common/KitConfiguration.h"
#include "DeviceInterface/mac/KextProtocol.h"
#include "platform/Clock.h"

#include <chrono>
#include <cstring>

// Runs with m_mutex already held by open(), so it must not call the locking getters. Only
// exclusive access is retried: ten attempts have nine one-second pauses between them, and another
// answer ends the loop at once.
bool ServiceConnectStatus::attach()
{
    platform::ReturnCode result = platform::ret::kExclusiveAccess;
    for (int attempt = 0; attempt < kAttachAttempts; ++attempt) {
        if (attempt > 0)
            platform::Clock::current().sleepFor(std::chrono::seconds(1));
        platform::KernelConnection::waitQuiet(m_service, std::chrono::seconds(1));
        size_t none = 0;
        result =
            platform::KernelConnection::callMethod(m_connection, KextProtocol::kAttach, nullptr, 0, nullptr, &none);
        if (result != platform::ret::kExclusiveAccess)
            break;
    }
    return result == platform::ret::kSuccess;
}

bool ServiceConnectStatus::open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_service == 0)
        return false;
    // Later users do not renew the session, so m_session stays unchanged under commands already
    // using it.
    if (m_openCount > 0) {
        ++m_openCount;
        return true;
    }
    if (platform::KernelConnection::open(m_service, 0, &m_connection) != platform::ret::kSuccess) {
        m_connection = 0;
        return false;
    }
    if (!attach()) {
        platform::KernelConnection::close(m_connection);
        m_connection = 0;
        return false;
    }

    // A failed set-up is no error: the zero session value is what the extension uses then too.
    const KitConfiguration configuration = KitConfiguration::current();
    uint32_t challenge = configuration.challenge;
    uint8_t reply[12] = {};
    size_t replySize = sizeof reply;
    std::memset(m_session, 0, sizeof m_session);
    if (platform::KernelConnection::callMethod(m_connection, KextProtocol::kSessionSetup, &challenge, sizeof challenge,
                                               reply, &replySize) == platform::ret::kSuccess &&
        replySize == sizeof reply) {
        // The 12-byte reply holds a 4-byte status, then the 8-byte peer value at offset 4; memcpy
        // avoids a misaligned 64-bit read.
        uint32_t status;
        uint64_t peer;
        std::memcpy(&status, reply, sizeof status);
        std::memcpy(&peer, reply + 4, sizeof peer);
        if (status == 0)
            DeviceHashing::initializeIv(m_session, configuration.sessionConstant, peer);
    }
    m_openCount = 1;
    return true;
}

bool ServiceConnectStatus::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A count of 2 drops to 1 and keeps the connection; 1 or 0 goes on to the teardown, so an
    // extra close() cannot make the count negative.
    if (m_openCount >= 2) {
        --m_openCount;
        return true;
    }
    m_openCount = 0;
    // The connection goes even when Close() gave the service back while a command still ran.
    if (m_connection != 0) {
        // Detaching needs the connection, so it comes before the close; its result is ignored.
        size_t none = 0;
        platform::KernelConnection::callMethod(m_connection, KextProtocol::kDetach, nullptr, 0, nullptr, &none);
        platform::KernelConnection::close(m_connection);
        m_connection = 0;
    }
    std::memset(m_session, 0, sizeof m_session);
    return true;
}

platform::RegistryEntryId ServiceConnectStatus::setDeviceService(platform::RegistryEntryId service)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const platform::RegistryEntryId previous = m_service;
    m_service = service;
    return previous;
}

platform::RegistryEntryId ServiceConnectStatus::getDeviceService() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_service;
}

platform::ConnectionHandle ServiceConnectStatus::getConnection() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connection;
}
