#pragma once
// Machine descriptions describe HID enclosures as devices of kind "hid-enclosure";
// platform/sim/scenarios/README.md lists the keys. Every key but "kind" is optional and unknown
// keys are refused.

#include "HidEnclosureConfig.h"

#include <json/value.h>

#include <string>

namespace platform::sim {

/** Reads one scenario entry into a configuration; false with a reason when it is malformed. */
bool parseHidEnclosure(const Json::Value& entry, HidEnclosureConfig* config, std::string* error);

/** Registers the "hid-enclosure" device kind and its reset hook with the world. */
void registerHidEnclosureKind();

} // namespace platform::sim
