#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLConditionParserInterface.h"

namespace Kelvor {

/** Reads the "GetCreateTarget" request into GetCreateTargetArgs. */
class GetCreateTargetConditionParser : public XMLConditionParserInterface<GetCreateTargetArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, GetCreateTargetArgs& args) const override;
};

} // namespace Kelvor
