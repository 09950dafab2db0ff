/*
 * Finds the kernel extension's service for one drive in the registry and holds a reference to it
 * from Open to Close. The lookups share findService, which walks the kit's services and lets the
 * caller's predicate choose: by BSD name, by serial number, or none at all when the walk itself is
 * the purpose. The held service lives in m_connectStatus; setDeviceService swaps it and hands back
 * the previous one, which the caller must release. A drive given by serial number gets its BSD
 * name on a later lookup, and the name is then kept.
 */
#include "DeviceInterface/mac/DeviceInterfaceMacBase.h"

#include "DeviceInterface/common/VLLogger.h"
#include "DeviceInterface/mac/KextProtocol.h"
#include "devices/core/IOObject.h"

#include <algorithm>
#include <functional>

namespace {

using platform::RegistryEntryId;

// A failed search and a property that is not a string both come back as an empty string, so
// callers treat empty as not there.
std::string stringProperty(RegistryEntryId entry, const std::string& key, bool recursive)
{
    platform::PropertyValue value;
    if (platform::Registry::searchProperty(entry, key, recursive, false, &value) != platform::ret::kSuccess)
        return {};
    const std::string* text = value.toString();
    return text ? *text : std::string();
}

bool isKitService(RegistryEntryId entry)
{
    return stringProperty(entry, "IOClass", false) == KextProtocol::kServiceClass;
}

/** Walks the kit's services in provider order until `accept` takes one; returns it owned. */
Kelvor::IOObject findService(const std::function<bool(RegistryEntryId)>& accept)
{
    for (const char* provider : KextProtocol::kProviderClasses) {
        platform::ServiceIterator nubs;
        if (platform::Registry::getMatchingServices(platform::Matching::byClass(provider), &nubs) !=
            platform::ret::kSuccess)
            continue;
        while (const RegistryEntryId nub = nubs.next()) {
            Kelvor::IOObject ownedNub(nub);
            platform::ServiceIterator children;
            if (platform::Registry::getChildIterator(nub, &children) != platform::ret::kSuccess)
                continue;
            // Only the first child of a nub can be the kit's service here; the loop below runs
            // through the others just to release the references that next() gave.
            Kelvor::IOObject child(children.next());
            while (const RegistryEntryId other = children.next())
                platform::Registry::release(other);
            if (child && isKitService(child.get()) && accept(child.get()))
                return child;
        }
    }
    return {};
}

std::string reversed(std::string text)
{
    std::reverse(text.begin(), text.end());
    return text;
}

} // namespace

bool DeviceInterfaceMacBase::isBSDName(const std::string& device)
{
    // Any five characters pass without a look at them, so "disk2" and "AB123" are both taken as
    // device names. "disk12" passes by its digits, while "disk2s1" fails on the "s" and is kept as
    // a serial number.
    if (device.size() == 5)
        return true;
    if (device.size() <= 4 || device.compare(0, 4, "disk") != 0)
        return false;
    return std::all_of(device.begin() + 4, device.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// At most one of the device name and the serial number is filled at this point, and Open and
// DeviceName choose their lookup by which one is not empty.
DeviceInterfaceMacBase::DeviceInterfaceMacBase(const std::string& device, DeviceCdbFunc* filler,
                                               DeviceInterfaceAccess access)
    : DeviceInterface(isBSDName(device) ? device : std::string(), filler), m_access(access),
      m_serialNumber(isBSDName(device) ? std::string() : device)
{
}

DeviceInterfaceMacBase::~DeviceInterfaceMacBase()
{
    if (const RegistryEntryId service = m_connectStatus.setDeviceService(0)) {
        VLLogger::VL_log(VL_LOG_ERROR, "Device interface destroyed while open\n");
        platform::Registry::release(service);
    }
}

int DeviceInterfaceMacBase::Open()
{
    Kelvor::IOObject service;
    if (!m_deviceName.empty()) {
        service =
            findService([&](RegistryEntryId child) { return stringProperty(child, "BSD Name", true) == m_deviceName; });
    } else if (!m_serialNumber.empty()) {
        // A drive may report its serial number back to front: "ABC1" also matches a service that
        // says "1CBA".
        const std::string backwards = reversed(m_serialNumber);
        service = findService([&](RegistryEntryId child) {
            const std::string serial = stringProperty(child, "Brandel_Serial_Number", false);
            return !serial.empty() && (serial == m_serialNumber || serial == backwards);
        });
    }
    if (!service)
        return KitStatus::kGeneral;
    // A second Open gives back the service held before.
    const RegistryEntryId found = service.get();
    // The local owner drops its reference when this function ends, so the stored id needs one of
    // its own.
    platform::Registry::retain(found);
    const RegistryEntryId previous = m_connectStatus.setDeviceService(found);
    if (previous)
        platform::Registry::release(previous);
    return KitStatus::kSuccess;
}

int DeviceInterfaceMacBase::Close()
{
    // Swapping in 0 first means a second Close finds nothing to release and still succeeds.
    const RegistryEntryId service = m_connectStatus.setDeviceService(0);
    if (!service)
        return KitStatus::kSuccess;
    return static_cast<int>(platform::Registry::release(service));
}

bool DeviceInterfaceMacBase::IsOpen()
{
    return m_connectStatus.getDeviceService() != 0;
}

std::string DeviceInterfaceMacBase::DeviceName()
{
    // While the name is unknown each call searches the registry again, which is what lets
    // WaitBlockStorageDeviceAvailable poll this method. Once found, the name stays, and Open then
    // searches by it instead of by the serial number.
    if (m_deviceName.empty() && !m_serialNumber.empty()) {
        Kelvor::IOObject service = findService([&](RegistryEntryId child) {
            return stringProperty(child, "Brandel_Serial_Number", false) == m_serialNumber;
        });
        if (service)
            m_deviceName = stringProperty(service.get(), "BSD Name", true);
    }
    return m_deviceName;
}

void DeviceInterfaceMacBase::EnumerateDevices(std::vector<std::string>* list)
{
    if (!list)
        return;
    findService([&](RegistryEntryId child) {
        const std::string name = stringProperty(child, "BSD Name", true);
        // The names are read into a 16-byte buffer: longer ones are skipped.
        if (!name.empty() && name.size() < 16 && std::find(list->begin(), list->end(), name) == list->end())
            list->push_back(name);
        // Refusing every service keeps findService going to the end of the last provider class.
        return false;
    });
}
