#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "CancelRAIDRequest" request into CancelRAIDRequestArgs. */
class CancelRAIDRequestParser : public XMLCommandParserInterface<CancelRAIDRequestArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, CancelRAIDRequestArgs& args) const override;
};

} // namespace Kelvor
