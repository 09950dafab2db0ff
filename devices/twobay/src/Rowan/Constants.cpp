/*
 * Fixed identifiers of this model, among them the sub-device number that its XML generator writes
 * for each listed adapter.
 */
#include "devices/twobay/Rowan/Constants.h"

namespace Kelvor {
namespace Rowan {

int Constants::subDevice() const
{
    return 0x107;
}

uint16_t Constants::vendorID() const
{
    return 0x3A17;
}

uint16_t Constants::productID() const
{
    return 0x2022;
}

uint8_t Constants::packageVDID() const
{
    return 1;
}

std::string Constants::packageVDName() const
{
    return "Array";
}

} // namespace Rowan
} // namespace Kelvor
