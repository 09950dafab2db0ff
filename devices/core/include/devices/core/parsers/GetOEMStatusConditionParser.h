#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLConditionParserInterface.h"

namespace Kelvor {

/** Reads the "GetOEMStatus" request into GetOEMStatusArgs. */
class GetOEMStatusConditionParser : public XMLConditionParserInterface<GetOEMStatusArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, GetOEMStatusArgs& args) const override;
};

} // namespace Kelvor
