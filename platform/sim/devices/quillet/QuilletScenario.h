#pragma once
// Scenario files describe Quillet controller enclosures as devices of kind "quillet-enclosure":
//
//   {"kind": "quillet-enclosure", "transport": "mailbox-cdrom", "serial": "HX24A0001",
//    "vendor": "KELVOR", "product": "Hexvane USB3.1", "revision": "0100",
//    "vendorProperty": "Quillet", "productName": "Hexvane USB3.1", "dextDistance": 3,
//    "firmwareReady": true, "statusInSenseByte0": false, "senseValidBit": false,
//    "adapter": {"device": "0x6320", "maxTransferKB": 64, "supportRAIDMode": "0x177",
//                "firmwareVersion": "3.2.0.41", ...}}
//
// Every key but "kind" is optional. "vendorProperty": null leaves out the device's
// "Vendor Identification"; "productName": null leaves out "Device Characteristics". Numbers
// may be written as JSON numbers or as texts ("0x1D7A"). Unknown keys are refused.

#include "QuilletEnclosure.h"

#include <json/value.h>

#include <string>

namespace platform::sim {

/** Reads one scenario entry into a configuration; false with a reason when it is malformed. */
bool parseQuilletEnclosure(const Json::Value& entry, QuilletEnclosureConfig* config, bool* firmwareReady,
                           std::string* error);

/** Registers the "quillet-enclosure" device kind and its reset hook with the world. */
void registerQuilletEnclosureKind();

}  // namespace platform::sim
