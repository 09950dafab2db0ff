#pragma once
// Scenario files describe Quillet controller enclosures as devices of kind "quillet-enclosure":
//
//   {"kind": "quillet-enclosure", "transport": "mailbox-cdrom", "serial": "HX24A0001",
//    "vendor": "KELVOR", "product": "Hexvane USB3.1", "revision": "0100",
//    "vendorProperty": "Quillet", "productName": "Hexvane USB3.1", "dextDistance": 3,
//    "firmwareReady": true, "statusInSenseByte0": false, "senseValidBit": false,
//    "adapter": {"device": "0x6320", "maxTransferKB": 64, "supportRAIDMode": "0x177",
//                "firmwareVersion": "3.2.0.41", ...},
//    "linkType": 1,
//    "disks": [{"id": 0, "port": 0, "blocks": 7814037168, "blockSize": 512, "model": "...",
//               "serial": "...", "firmware": "...", "solidState": false, "deviceType": 0,
//               "diskType": 0, "hidden": false, "present": true, "feature": 233, "writeCache": 1,
//               "offline": false, "smartExceeded": false, "satPassThrough": true,
//               "smart": [{"id": 194, "flags": 34, "current": 64, "worst": 52, "raw": 36,
//                          "threshold": 0}]}],
//    "arrays": [{"name": "Media", "raid": 5, "parity": 0, "disks": [0, 1, 2], "stripeKiB": 64,
//                "cachePolicy": 0, "bootRecord": true}],
//    "spares": [{"disk": 3}, {"disk": 4, "array": 0}],
//    "events": [{"class": 2, "code": 1, "device": 0, "severity": 2, "params": [0], "time": 0}]}
//
// Arrays are a disk group holding one virtual disk of all its space, made by the controller's
// own creation (a level it refuses refuses the machine); "array" of a spare is the index of an
// array in the list (none: a global spare). Events are pending when the machine starts.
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
