#pragma once
// The Juniper model's constants: SubDevice code 0x83, USB product id 0x10C8.

#include "devices/twobay/models/ModelParts.h"

namespace Kelvor {
namespace Juniper {

using Constants = ModelConstants<0x83, 0x10C8>;

} // namespace Juniper
} // namespace Kelvor
