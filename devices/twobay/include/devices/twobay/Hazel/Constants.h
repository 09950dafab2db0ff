#pragma once
// The Hazel model's constants: SubDevice code 0x81, USB product id 0x0082.

#include "devices/twobay/models/ModelParts.h"

namespace Kelvor {
namespace Hazel {

using Constants = ModelConstants<0x81, 0x0082>;

} // namespace Hazel
} // namespace Kelvor
