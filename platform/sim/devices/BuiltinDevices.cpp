/*
 * Makes the built-in device families known to the world in one call, run by World::instance()
 * before it builds the machine.
 */
#include "BuiltinDevices.h"

#include "drive/DriveScenario.h"
#include "hid/HidEnclosureScenario.h"
#include "kit/KitExtension.h"
#include "quillet/QuilletScenario.h"
#include "twobay/TwoBayScenario.h"

namespace platform::sim {

void registerBuiltinDeviceKinds()
{
    registerQuilletEnclosureKind();
    registerDriveKind();
    registerKitExtensionResetHook();
    registerHidEnclosureKind();
    registerTwoBayEnclosureKind();
}

} // namespace platform::sim
