#pragma once
// Rowan's commands: the family's, with the model's constants.

#include "devices/twobay/AbstractASMLegendCommandExecutor.h"

namespace Kelvor {
namespace Rowan {

class CommandExecutor : public AbstractASMLegendCommandExecutor {
public:
    CommandExecutor();
};

} // namespace Rowan
} // namespace Kelvor
