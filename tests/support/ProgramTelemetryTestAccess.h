#pragma once
// What only the tests of the program's telemetry reach: the wrapper's event texts in place of the
// library.

#include "telemetrymanager/TelvaneWrapper.h"

#include <functional>
#include <string>
#include <utility>

namespace Telemetry {

struct ProgramTelemetryTestAccess {
    using EventSink = std::function<void(const std::string& requestType, const std::string& eventJson)>;

    /** While set, the wrappers made from then on leave the library alone and hand their event
     *  texts here; an empty sink gives them back the library. */
    static void setEventSink(EventSink sink) { TelvaneWrapper::testSink() = std::move(sink); }
};

} // namespace Telemetry
