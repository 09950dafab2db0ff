#pragma once
// Reads one LED group's RGB configuration (eight byte fields and the colour table) from an
// element; shared by the single-group and the all-groups parsers. Only the latter logs.

#include "devices/core/parsers/RequestArgs.h"

namespace tinyxml2 {
class XMLNode;
}

namespace Kelvor {
namespace LEDGroupRGBReader {

bool read(const tinyxml2::XMLNode* element, LEDGroupRGBConfigurationArgs& args, bool log);

} // namespace LEDGroupRGBReader
} // namespace Kelvor
