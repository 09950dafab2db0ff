#pragma once
// A Rowan controller. Made for a drive, it arranges the user LEDs into the model's six groups of
// two unless the MCU already holds six groups, carrying over the first group's configuration
// (or the default amber pulse) to all of them.

#include "devices/twobay/AbstractASMLegendAdapter.h"

namespace Kelvor {
namespace Rowan {

class Adapter : public AbstractASMLegendAdapter {
public:
    explicit Adapter(const std::shared_ptr<AbstractDriveEntryPoint>& drive);

private:
    void layOutGroups();
};

} // namespace Rowan
} // namespace Kelvor
