#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads its request (the element name is not checked) into PrepareRAIDModificationArgs. */
class PrepareRAIDModificationParser : public XMLCommandParserInterface<PrepareRAIDModificationArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, PrepareRAIDModificationArgs& args) const override;
};

} // namespace Kelvor
