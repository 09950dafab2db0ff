#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "AdapterConfig" request into AdapterConfigArgs. */
class AdapterConfigCommandParser : public XMLCommandParserInterface<AdapterConfigArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, AdapterConfigArgs& args) const override;
};

} // namespace Kelvor
