#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "RestoreRAID" request into RestoreRAIDArgs. */
class RestoreRAIDCommandParser : public XMLCommandParserInterface<RestoreRAIDArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, RestoreRAIDArgs& args) const override;
};

} // namespace Kelvor
