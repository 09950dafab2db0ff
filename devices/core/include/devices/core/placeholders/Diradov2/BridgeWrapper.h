#pragma once
// Placeholder until this model's family is built: see FamilyPlaceholderBridgeWrapperPrivate.

#include "devices/core/AbstractBridgeWrapper.h"
#include "devices/core/FamilyPlaceholderBridgeWrapperPrivate.h"

namespace Kelvor {
namespace Diradov2 {

class BridgeWrapper : public AbstractBridgeWrapper {
public:
    BridgeWrapper() : AbstractBridgeWrapper(*new FamilyPlaceholderBridgeWrapperPrivate()) {}
};

} // namespace Diradov2
} // namespace Kelvor
