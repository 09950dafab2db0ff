#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "RemoveSchedule" request into RemoveScheduleArgs. */
class RemoveScheduleCommandParser : public XMLCommandParserInterface<RemoveScheduleArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, RemoveScheduleArgs& args) const override;
};

} // namespace Kelvor
