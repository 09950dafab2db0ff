#pragma once
// The public bridge wrapper of the Rowan LED controllers, as the wrapper factory makes it.

#include "devices/core/AbstractBridgeWrapper.h"

namespace Kelvor {
namespace Rowan {

class BridgeWrapper : public AbstractBridgeWrapper {
public:
    BridgeWrapper();
};

} // namespace Rowan
} // namespace Kelvor
