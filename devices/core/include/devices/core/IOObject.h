#pragma once
// Owner of one registry object handle; releases it when it goes.

#include "platform/Registry.h"

namespace Kelvor {

class IOObject {
public:
    IOObject() = default;
    explicit IOObject(platform::RegistryEntryId handle) : m_handle(handle) {}
    ~IOObject() { reset(); }
    IOObject(IOObject&& other) noexcept : m_handle(other.m_handle) { other.m_handle = 0; }
    IOObject& operator=(IOObject&& other) noexcept;
    IOObject(const IOObject&) = delete;
    IOObject& operator=(const IOObject&) = delete;

    platform::RegistryEntryId get() const { return m_handle; }
    explicit operator bool() const { return m_handle != 0; }
    /** Releases the held handle (a failed release is printed) and takes `handle`. */
    void reset(platform::RegistryEntryId handle = 0);

private:
    platform::RegistryEntryId m_handle = 0;
};

/** Releases a registry handle; a failure is printed on standard output and the handle forgotten. */
void releaseIOObject(platform::RegistryEntryId handle);

} // namespace Kelvor
