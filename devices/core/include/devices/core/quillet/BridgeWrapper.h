#pragma once

#include "devices/core/AbstractBridgeWrapper.h"

namespace Kelvor {
namespace Quillet {

/** Bridge wrapper of the RAID controller enclosures, reached through the XML bridge library. */
class BridgeWrapper : public AbstractBridgeWrapper {
public:
    BridgeWrapper();
};

} // namespace Quillet
} // namespace Kelvor
