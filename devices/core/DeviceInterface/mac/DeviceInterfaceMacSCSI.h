#pragma once
// The kit's interface reporting the SCSI access protocol ("scsi:" device strings).

#include "DeviceInterface/mac/DeviceInterfaceMacBase.h"

class DeviceInterfaceMacSCSI : public DeviceInterfaceMacBase {
public:
    DeviceInterfaceMacSCSI(const std::string& device, DeviceCdbFunc* filler)
        : DeviceInterfaceMacBase(device, filler, DeviceInterfaceAccessSCSI)
    {
    }
    ~DeviceInterfaceMacSCSI() override = default;
};
