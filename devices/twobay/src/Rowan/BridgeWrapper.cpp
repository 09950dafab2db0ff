/*
 * Hands the shared bridge wrapper a newly allocated private part for this model.
 */
#include "devices/twobay/Rowan/BridgeWrapper.h"

#include "devices/twobay/Rowan/BridgeWrapperPrivate.h"

namespace Kelvor {
namespace Rowan {

BridgeWrapper::BridgeWrapper() : AbstractBridgeWrapper(*new BridgeWrapperPrivate()) {}

} // namespace Rowan
} // namespace Kelvor
