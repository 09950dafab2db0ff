#pragma once
// The kit's interface reporting the ATA pass-through access protocol (plain device strings).

#include "DeviceInterface/mac/DeviceInterfaceMacBase.h"

class DeviceInterfaceMacATA : public DeviceInterfaceMacBase {
public:
    DeviceInterfaceMacATA(const std::string& device, DeviceCdbFunc* filler)
        : DeviceInterfaceMacBase(device, filler, DeviceInterfaceAccessATAPassThrough)
    {
    }
    ~DeviceInterfaceMacATA() override = default;
};
