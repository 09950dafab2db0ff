#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "LEDAllGroupsRGBConfiguration" request (its "Groups" list) into LEDAllGroupsRGBConfigurationArgs. */
class LEDAllGroupsRGBConfigurationCommandParser : public XMLCommandParserInterface<LEDAllGroupsRGBConfigurationArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, LEDAllGroupsRGBConfigurationArgs& args) const override;
};

} // namespace Kelvor
