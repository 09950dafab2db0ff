#pragma once
// Placeholder until this model's family is built: see FamilyPlaceholderBridgeWrapperPrivate.

#include "devices/core/AbstractBridgeWrapper.h"
#include "devices/core/FamilyPlaceholderBridgeWrapperPrivate.h"

namespace Kelvor {
namespace Juniper {

class BridgeWrapper : public AbstractBridgeWrapper {
public:
    BridgeWrapper() : AbstractBridgeWrapper(*new FamilyPlaceholderBridgeWrapperPrivate()) {}
};

} // namespace Juniper
} // namespace Kelvor
