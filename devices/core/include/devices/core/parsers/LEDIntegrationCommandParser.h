#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "LEDIntegration" request into LEDIntegrationArgs. */
class LEDIntegrationCommandParser : public XMLCommandParserInterface<LEDIntegrationArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, LEDIntegrationArgs& args) const override;
};

} // namespace Kelvor
