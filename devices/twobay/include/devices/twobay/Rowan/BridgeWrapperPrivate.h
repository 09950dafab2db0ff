#pragma once
// The bridge over Rowan controllers: the family's wrapper with the model's constants, documents,
// commands and adapters.

#include "devices/twobay/AbstractASMLegendBridgeWrapperPrivate.h"

namespace Kelvor {
namespace Rowan {

class BridgeWrapperPrivate : public AbstractASMLegendBridgeWrapperPrivate {
public:
    BridgeWrapperPrivate();

    /** A Rowan adapter for every drive offered. */
    Adapter makeNewAdapter(const std::shared_ptr<AbstractDriveEntryPoint>& drive) const override;
};

} // namespace Rowan
} // namespace Kelvor
