#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "AddSchedule" request into AddScheduleArgs. */
class AddScheduleCommandParser : public XMLCommandParserInterface<AddScheduleArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, AddScheduleArgs& args) const override;
};

} // namespace Kelvor
