/*
 * Turns a mono LED group request into three byte values through the shared parser interface.
 */
#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "LEDGroupMonoConfiguration" request into LEDGroupMonoConfigurationArgs. */
class LEDGroupMonoConfigurationCommandParser : public XMLCommandParserInterface<LEDGroupMonoConfigurationArgs> {
public:
    // In a fresh record, fields not reached after a failure keep their zero default.
    bool parseXMLData(const tinyxml2::XMLNode* node, LEDGroupMonoConfigurationArgs& args) const override;
};

} // namespace Kelvor
