#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "Devices" element of an LED synchronisation request into SyncDevicesArgs. */
class DevicesSyncParser : public XMLCommandParserInterface<SyncDevicesArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, SyncDevicesArgs& args) const override;
};

} // namespace Kelvor
