#include "devices/core/AbstractBridgeWrapperPrivate.h"

namespace Kelvor {

AbstractBridgeWrapperPrivate::~AbstractBridgeWrapperPrivate() = default;

bool AbstractBridgeWrapperPrivate::currentAdapterAnswers() const
{
    return true;
}

} // namespace Kelvor
