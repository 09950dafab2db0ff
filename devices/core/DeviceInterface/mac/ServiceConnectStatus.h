#pragma once
// One interface's connection to the kernel extension's service: opened by the first user,
// shared by the ones that overlap it, closed by the last. Each opening attaches and sets up a
// fresh session value, which the hashes of that connection's commands mix in.

#include "platform/KernelConnection.h"
#include "platform/Registry.h"

#include <cstdint>
#include <mutex>

class ServiceConnectStatus {
public:
    /** Attach attempts while the extension answers exclusive access, a second apart. */
    static constexpr int kAttachAttempts = 10;

    ServiceConnectStatus() = default;
    ServiceConnectStatus(const ServiceConnectStatus&) = delete;
    ServiceConnectStatus& operator=(const ServiceConnectStatus&) = delete;

    bool open();
    /** Always true. */
    bool close();

    /** Stores `service` and hands back the one stored before, in one step, so two threads
     *  closing at once never give back the same service twice. */
    platform::RegistryEntryId setDeviceService(platform::RegistryEntryId service);
    platform::RegistryEntryId getDeviceService() const;
    platform::ConnectionHandle getConnection() const;
    /** The session value (8 bytes); stable while the caller holds the connection open. */
    const uint8_t* getHash() const { return m_session; }

private:
    bool attach();

    mutable std::mutex m_mutex;
    platform::RegistryEntryId m_service = 0;
    platform::ConnectionHandle m_connection = 0;
    int32_t m_openCount = 0;
    uint8_t m_session[8] = {};
};
