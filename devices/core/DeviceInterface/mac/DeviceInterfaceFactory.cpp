// Creation of the kit's interfaces from device strings, and the list of its drives.
#include "DeviceInterface/common/DeviceInterface.h"
#include "DeviceInterface/common/VLLogger.h"
#include "DeviceInterface/common/jmptDeviceInterface.h"
#include "DeviceInterface/mac/DeviceInterfaceMacATA.h"
#include "DeviceInterface/mac/DeviceInterfaceMacSCSI.h"

#include <cstring>
#include <new>

// Picks the concrete interface from the prefix and hands it out only once its Init has succeeded;
// a null pointer stands for every failure.
std::shared_ptr<DeviceInterface> DeviceInterface::CreateInternal(const char* device, DeviceCdbFunc* filler)
{
    // The filler belongs to this call from here on, so the early return for a null or empty string
    // frees it.
    std::unique_ptr<DeviceCdbFunc> ownedFiller(filler);
    if (!device || !*device)
        return nullptr;
    std::shared_ptr<DeviceInterface> created;
    try {
        // "scsi:disk2" loses its prefix and reaches the constructor as "disk2"; a string without
        // the prefix goes whole to the ATA interface.
        if (std::strncmp(device, "scsi:", 5) == 0)
            created = std::make_shared<DeviceInterfaceMacSCSI>(device + 5, ownedFiller.release());
        else
            created = std::make_shared<DeviceInterfaceMacATA>(device, ownedFiller.release());
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    if (created->Init() != KitStatus::kSuccess)
        return nullptr;
    return created;
}

std::shared_ptr<DeviceInterface> DeviceInterface::Create(const char* device, DeviceCdbFunc* filler)
{
    if (device && std::strncmp(device, "jmpt:", 5) == 0) {
        // device + 4 still starts at the colon, so "jmpt:disk2" becomes "scsi:disk2" and
        // CreateInternal takes its SCSI branch for the layer underneath.
        std::string scsi = std::string("scsi") + (device + 4);
        std::shared_ptr<DeviceInterface> inner = CreateInternal(scsi.c_str(), filler);
        if (!inner) {
            VLLogger::VL_log(VL_LOG_ERROR, "Cannot create SCSI passthrough layer\n");
            return nullptr;
        }
        try {
            return std::make_shared<jmptDeviceInterface>(std::move(inner));
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    return CreateInternal(device, filler);
}

void ListDrives(std::vector<std::string>* list)
{
    if (!list)
        return;
    // EnumerateDevices only appends, so old entries have to go first.
    list->clear();
    DeviceInterfaceMacBase::EnumerateDevices(list);
}
