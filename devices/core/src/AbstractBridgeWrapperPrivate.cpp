/*
 * Anchors the destructor of the private base that the families derive from.
 */
#include "devices/core/AbstractBridgeWrapperPrivate.h"

namespace Kelvor {

AbstractBridgeWrapperPrivate::~AbstractBridgeWrapperPrivate() = default;

} // namespace Kelvor
