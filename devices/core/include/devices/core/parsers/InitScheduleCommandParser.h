#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "InitSchedule" request into InitScheduleArgs. */
class InitScheduleCommandParser : public XMLCommandParserInterface<InitScheduleArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, InitScheduleArgs& args) const override;
};

} // namespace Kelvor
