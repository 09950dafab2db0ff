#pragma once
// The Alder model's constants: SubDevice code 0x80, USB product id 0x0081.

#include "devices/twobay/models/ModelParts.h"

namespace Kelvor {
namespace Alder {

using Constants = ModelConstants<0x80, 0x0081>;

} // namespace Alder
} // namespace Kelvor
