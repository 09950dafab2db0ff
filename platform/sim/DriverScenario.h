#pragma once
// The "driver" entry of a machine description: what the controller driver of the simulated
// machine is (enabled, waiting for approval, loaded, installed where) and which of its registry
// entries ioreg lists.

#include <json/value.h>

#include <string>

namespace platform::sim {

/** Checks every key of the entry and, when all hold, puts the driver in place (the state folder
 *  and the installed kernel extensions' files). False with a reason naming the key otherwise. */
bool applyDriverScenario(const Json::Value& driver, std::string* error);

} // namespace platform::sim
