#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLConditionParserInterface.h"

namespace Kelvor {

/** Reads the "GetModifyTarget" request into GetModifyTargetArgs. */
class GetModifyTargetConditionParser : public XMLConditionParserInterface<GetModifyTargetArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, GetModifyTargetArgs& args) const override;
};

} // namespace Kelvor
