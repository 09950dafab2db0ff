#pragma once

#include <cstdint>
#include <string>

namespace Kelvor {

/** One event a transition makes: its code (an EventTypes value), its severity (an
 *  EnumTypes::EvtSeverityType value) and the informational names of its class and code. */
struct EventDescriptor {
    int32_t code = 0;
    int32_t severity = 0;
    std::string classDescription;
    std::string codeDescription;
};

} // namespace Kelvor
