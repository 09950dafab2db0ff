#pragma once
// Rowan: an LED-lit drive whose MCU lights twelve user LEDs in six RGB groups.

#include "devices/twobay/AbstractASMLegendConstants.h"

namespace Kelvor {
namespace Rowan {

class Constants : public AbstractASMLegendConstants {
public:
    int subDevice() const override;
    /** The parent company's USB vendor id, under which the drives enumerate. */
    uint16_t vendorID() const override;
    uint16_t productID() const override;
    uint8_t packageVDID() const override;
    std::string packageVDName() const override;
};

} // namespace Rowan
} // namespace Kelvor
