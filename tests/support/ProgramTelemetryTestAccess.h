#pragma once
// What only the tests of the program's telemetry reach: the wrapper's event texts in place of the
// library, and the fingerprint's computation on given facts.

#include "telemetrymanager/MachineFingerprintGenerator.h"
#include "telemetrymanager/TelvaneWrapper.h"

#include "platform/NetworkInterfaces.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Telemetry {

struct ProgramTelemetryTestAccess {
    using EventSink = std::function<void(const std::string& requestType, const std::string& eventJson)>;
    using Words = MachineFingerprintGenerator::Words;

    /** While set, the wrappers made from then on leave the library alone and hand their event
     *  texts here; an empty sink gives them back the library. */
    static void setEventSink(EventSink sink) { TelvaneWrapper::testSink() = std::move(sink); }

    static uint16_t nameHash(const std::string& name) { return MachineFingerprintGenerator::nameHash(name); }
    static void macHash(const std::vector<platform::LinkLayerAddress>& addresses, uint16_t& first, uint16_t& second)
    {
        MachineFingerprintGenerator::macHash(addresses, first, second);
    }
    static Words scramble(uint16_t cpu, uint16_t name, uint16_t firstMac, uint16_t secondMac)
    {
        return MachineFingerprintGenerator::scramble(cpu, name, firstMac, secondMac);
    }
    static std::string format(const Words& words) { return MachineFingerprintGenerator::format(words); }
};

} // namespace Telemetry
