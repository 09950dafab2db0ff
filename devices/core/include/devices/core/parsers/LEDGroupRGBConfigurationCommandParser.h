/*
 * Fills one LED group's animated colour record, which UniversalAdapterWrapper::SyncLed passes on
 * to the families.
 */
#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "LEDGroupRGBConfiguration" request into LEDGroupRGBConfigurationArgs. */
class LEDGroupRGBConfigurationCommandParser : public XMLCommandParserInterface<LEDGroupRGBConfigurationArgs> {
public:
    // SyncLed drops the record on false, because it may be only partly filled.
    bool parseXMLData(const tinyxml2::XMLNode* node, LEDGroupRGBConfigurationArgs& args) const override;
};

} // namespace Kelvor
