#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "PDConfig" request into PDConfigArgs. */
class PDConfigCommandParser : public XMLCommandParserInterface<PDConfigArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, PDConfigArgs& args) const override;
};

} // namespace Kelvor
