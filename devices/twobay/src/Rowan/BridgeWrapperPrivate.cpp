/*
 * Equips the shared bridge code with this model's constants, XML generator and command executor,
 * and makes its adapters.
 */
#include "devices/twobay/Rowan/BridgeWrapperPrivate.h"

#include "devices/twobay/Rowan/Adapter.h"
#include "devices/twobay/Rowan/CommandExecutor.h"
#include "devices/twobay/Rowan/Constants.h"
#include "devices/twobay/Rowan/XMLGenerator.h"

namespace Kelvor {
namespace Rowan {

BridgeWrapperPrivate::BridgeWrapperPrivate()
    : AbstractASMLegendBridgeWrapperPrivate(std::make_unique<Constants>(), std::make_unique<XMLGenerator>(),
                                            std::make_unique<CommandExecutor>())
{
}

BridgeWrapperPrivate::Adapter
BridgeWrapperPrivate::makeNewAdapter(const std::shared_ptr<AbstractDriveEntryPoint>& drive) const
{
    // The namespace is spelled out because the plain name means the class's own Adapter type here.
    // Construction already lays out the LED groups.
    return std::make_shared<Rowan::Adapter>(drive);
}

} // namespace Rowan
} // namespace Kelvor
