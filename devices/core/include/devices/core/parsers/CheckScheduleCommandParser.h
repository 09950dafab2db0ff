#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "CheckSchedule" request into CheckScheduleArgs. */
class CheckScheduleCommandParser : public XMLCommandParserInterface<CheckScheduleArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, CheckScheduleArgs& args) const override;
};

} // namespace Kelvor
