#pragma once
// Machine descriptions describe two-bay enclosures as devices of kind "twobay-enclosure";
// platform/sim/scenarios/README.md lists the keys. Every key but "kind" is optional and unknown
// keys are refused.

#include "TwoBayEnclosure.h"

#include <json/value.h>

#include <string>

namespace platform::sim {

/** Reads one scenario entry into a configuration; false with a reason when it is malformed. */
bool parseTwoBayEnclosure(const Json::Value& entry, TwoBayEnclosureConfig* config, std::string* error);

/** Registers the "twobay-enclosure" device kind and its reset hook with the world. */
void registerTwoBayEnclosureKind();

} // namespace platform::sim
