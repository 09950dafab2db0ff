/*
 * Ties one open() and its matching close() to a scope.
 */
#include "DeviceInterface/mac/stServiceConnection.h"

#include "DeviceInterface/mac/DeviceInterfaceMacBase.h"

stServiceConnection::stServiceConnection(std::shared_ptr<DeviceInterface> device) : m_device(std::move(device))
{
    // A null or differently typed device leaves m_status null and m_opened false.
    auto* base = dynamic_cast<DeviceInterfaceMacBase*>(m_device.get());
    if (!base)
        return;
    m_status = &base->connectStatus();
    m_opened = m_status->open();
}

stServiceConnection::~stServiceConnection()
{
    // Closing after a failed open() could take away another user's count.
    if (m_opened)
        m_status->close();
}

platform::ConnectionHandle stServiceConnection::getDeviceConnection() const
{
    return m_status ? m_status->getConnection() : 0;
}
