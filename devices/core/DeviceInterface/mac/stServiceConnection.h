#pragma once
// A scoped use of an interface's connection to the kernel extension; keeps the interface alive
// while it lasts.

#include "platform/KernelConnection.h"

#include <memory>

class DeviceInterface;
class ServiceConnectStatus;

class stServiceConnection {
public:
    /** `device` is a DeviceInterfaceMacBase. */
    explicit stServiceConnection(std::shared_ptr<DeviceInterface> device);
    ~stServiceConnection();
    stServiceConnection(const stServiceConnection&) = delete;
    stServiceConnection& operator=(const stServiceConnection&) = delete;

    bool isOpen() const { return m_opened; }
    platform::ConnectionHandle getDeviceConnection() const;

private:
    std::shared_ptr<DeviceInterface> m_device;
    ServiceConnectStatus* m_status = nullptr;
    bool m_opened = false;
};
