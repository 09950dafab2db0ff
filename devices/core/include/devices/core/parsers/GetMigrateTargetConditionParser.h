#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLConditionParserInterface.h"

namespace Kelvor {

/** Reads the "GetMigrateTarget" request into GetMigrateTargetArgs. */
class GetMigrateTargetConditionParser : public XMLConditionParserInterface<GetMigrateTargetArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, GetMigrateTargetArgs& args) const override;
};

} // namespace Kelvor
