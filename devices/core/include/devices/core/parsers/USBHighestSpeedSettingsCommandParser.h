#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads its request (the element name is not checked) into USBHighestSpeedSettingsArgs. */
class USBHighestSpeedSettingsCommandParser : public XMLCommandParserInterface<USBHighestSpeedSettingsArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, USBHighestSpeedSettingsArgs& args) const override;
};

} // namespace Kelvor
