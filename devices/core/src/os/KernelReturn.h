#pragma once
// Reports of failed platform calls in the device layer's own format.

#include "platform/ReturnCode.h"

namespace Kelvor {

/** The platform's text for a return code. */
const char* kernelReturnText(platform::ReturnCode code);
/** "<message> - <text>(<hex>,<low 24 bits>)" on standard error; nothing for a zero code. */
void reportKernelError(const char* message, platform::ReturnCode code);

} // namespace Kelvor
