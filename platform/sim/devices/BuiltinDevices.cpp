#include "BuiltinDevices.h"

#include "quillet/QuilletScenario.h"

namespace platform::sim {

void registerBuiltinDeviceKinds()
{
    registerQuilletEnclosureKind();
}

}  // namespace platform::sim
