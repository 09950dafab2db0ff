#include "BuiltinDevices.h"

#include "drive/DriveScenario.h"
#include "hid/HidEnclosureScenario.h"
#include "kit/KitExtension.h"
#include "quillet/QuilletScenario.h"

namespace platform::sim {

void registerBuiltinDeviceKinds()
{
    registerQuilletEnclosureKind();
    registerDriveKind();
    registerKitExtensionResetHook();
    registerHidEnclosureKind();
}

} // namespace platform::sim
