/*
 * Builds the bridge wrapper by passing a heap-allocated BridgeWrapperPrivate to its base class
 * constructor.
 */
#include "devices/core/quillet/BridgeWrapper.h"

#include "quillet/BridgeWrapperPrivate.h"

namespace Kelvor {
namespace Quillet {

BridgeWrapper::BridgeWrapper() : AbstractBridgeWrapper(*new BridgeWrapperPrivate()) {}

} // namespace Quillet
} // namespace Kelvor
