// Volume, unmount and format operations of DeviceInterfaceMacBase. They belong to the kit's
// format and disk-wait layer; until it is in, each answers the kit's general failure.
#include "DeviceInterface/mac/DeviceInterfaceMacBase.h"

int DeviceInterfaceMacBase::WaitBlockStorageDeviceAvailable(int)
{
    return KitStatus::kGeneral;
}

int DeviceInterfaceMacBase::WaitPrimaryVolumeAvailable(int)
{
    return KitStatus::kGeneral;
}

int DeviceInterfaceMacBase::GetPrimaryVolumePath(std::string&)
{
    return KitStatus::kGeneral;
}

int DeviceInterfaceMacBase::Unmount()
{
    return KitStatus::kGeneral;
}

int DeviceInterfaceMacBase::EnsurePrivilegesForFormat()
{
    return KitStatus::kGeneral;
}

int DeviceInterfaceMacBase::FormatDefault()
{
    return KitStatus::kGeneral;
}
