#pragma once
// The Birch model's constants: SubDevice code 0x82, USB product id 0x10CB.

#include "devices/twobay/models/ModelParts.h"

namespace Kelvor {
namespace Birch {

using Constants = ModelConstants<0x82, 0x10CB>;

} // namespace Birch
} // namespace Kelvor
