#pragma once
// Machine descriptions describe Quillet controller enclosures as devices of kind
// "quillet-enclosure"; platform/sim/scenarios/README.md lists the keys, their types and an
// example. Every key but "kind" is optional and unknown keys are refused.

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
