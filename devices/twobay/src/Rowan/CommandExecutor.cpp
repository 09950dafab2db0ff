/*
 * Gives the shared command executor its own instance of this model's constants.
 */
#include "devices/twobay/Rowan/CommandExecutor.h"

#include "devices/twobay/Rowan/Constants.h"

namespace Kelvor {
namespace Rowan {

CommandExecutor::CommandExecutor() : AbstractASMLegendCommandExecutor(std::make_unique<Constants>()) {}

} // namespace Rowan
} // namespace Kelvor
