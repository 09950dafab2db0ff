/*
 * Turns platform return codes into text, prints failures to standard error, and carries out the
 * handle ownership of IOObject. Move assignment goes through reset(), which gives up the old
 * handle through releaseIOObject() before it stores the new one. A handle of 0 stands for "nothing
 * held" throughout and is never passed to the registry.
 */
#include "KernelReturn.h"
#include "devices/core/IOObject.h"

#include <cstdio>

namespace Kelvor {

const char* kernelReturnText(platform::ReturnCode code)
{
    namespace ret = platform::ret;
    switch (code) {
    case ret::kSuccess:
        return "(os/kern) successful";
    case ret::kError:
        return "(iokit/common) general error";
    case ret::kNoMemory:
        return "(iokit/common) memory allocation error";
    case ret::kNoResources:
        return "(iokit/common) resource shortage";
    case ret::kNoDevice:
        return "(iokit/common) no such device";
    case ret::kBadArgument:
        return "(iokit/common) invalid argument";
    case ret::kNoSpace:
        return "(iokit/common) no space available";
    case ret::kExclusiveAccess:
        return "(iokit/common) exclusive access and device already open";
    case ret::kUnsupported:
        return "(iokit/common) unsupported function";
    case ret::kNotOpen:
        return "(iokit/common) device not open";
    case ret::kTimeout:
        return "(iokit/common) I/O Timeout";
    case ret::kNotFound:
        return "(iokit/common) data was not found";
    default:
        return "unknown error code";
    }
}

void reportKernelError(const char* message, platform::ReturnCode code)
{
    if (code == platform::ret::kSuccess)
        return;
    // The code appears twice: all its bits in hex, then the low 24 bits in decimal. 0xE00002BC,
    // for example, prints as (e00002bc,700).
    std::fprintf(stderr, "%s - %s(%x,%d)\n", message, kernelReturnText(code), code, static_cast<int>(code & 0xFFFFFF));
}

IOObject& IOObject::operator=(IOObject&& other) noexcept
{
    // Moving an object onto itself would otherwise release its handle and then zero it.
    if (this != &other) {
        reset(other.m_handle);
        // The source gives up the handle, so it is released once, by its new owner.
        other.m_handle = 0;
    }
    return *this;
}

void IOObject::reset(platform::RegistryEntryId handle)
{
    if (m_handle != 0)
        releaseIOObject(m_handle);
    m_handle = handle;
}

void releaseIOObject(platform::RegistryEntryId handle)
{
    if (handle != 0 && platform::Registry::release(handle) != platform::ret::kSuccess)
        std::printf("*** Error - IOObjectRelease(handle=%d).\n", static_cast<int>(handle));
}

} // namespace Kelvor
