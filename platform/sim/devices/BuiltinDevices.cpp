#include "BuiltinDevices.h"

#include "drive/DriveScenario.h"
#include "quillet/QuilletScenario.h"

namespace platform::sim {

void registerBuiltinDeviceKinds()
{
    registerQuilletEnclosureKind();
    registerDriveKind();
}

}  // namespace platform::sim
