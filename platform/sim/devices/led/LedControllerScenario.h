#pragma once
// Machine descriptions describe LED controllers as devices of kind "led-controller";
// platform/sim/scenarios/README.md lists the keys. Every key but "kind" is optional and unknown
// keys are refused.

#include "LedController.h"

#include <json/value.h>

#include <string>

namespace platform::sim {

/** Reads one scenario entry into a configuration; false with a reason when it is malformed. */
bool parseLedController(const Json::Value& entry, LedControllerConfig* config, std::string* error);

/** Registers the "led-controller" device kind and its reset hook with the world. */
void registerLedControllerKind();

} // namespace platform::sim
