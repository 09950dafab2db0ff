#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "Rescan" request into RescanArgs. */
class RescanCommandParser : public XMLCommandParserInterface<RescanArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, RescanArgs& args) const override;
};

} // namespace Kelvor
