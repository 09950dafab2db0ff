#pragma once
// What the event aggregators of the two-bay and the HID families share: the photographs of an
// adapter's cached state, the capture of its changes into the adapter's history, and the fetch
// that turns a history into the "Events" document. `Readings` reads the family's adapter (see
// TwoBayReadings); the callers hold their own lock over the histories.

#include "devices/core/FamilyValueTypes.h"
#include "devices/core/Logging.h"
#include "devices/twobay/Abstract2BayConstants.h"
#include "devices/twobay/events/AcknowledgeEventState.h"
#include "devices/twobay/events/AdapterAliasEventState.h"
#include "devices/twobay/events/AdapterFeatureEventState.h"
#include "devices/twobay/events/EventBuilders.h"
#include "devices/twobay/events/EventStateHistory.h"
#include "devices/twobay/events/FanEventState.h"
#include "devices/twobay/events/ForceUpdatePDEventState.h"
#include "devices/twobay/events/ForceUpdateVDEventState.h"
#include "devices/twobay/events/HDDEventState.h"
#include "devices/twobay/events/PackageVDEventState.h"
#include "devices/twobay/events/PackageVDRebuildProgressEventState.h"
#include "devices/twobay/events/PowerModeEventState.h"
#include "devices/twobay/events/RebuildProcessAffectedByPowerModeEventState.h"
#include "devices/twobay/events/TemperatureEventState.h"
#include "platform/Clock.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace Kelvor {

using EventHistories = std::unordered_map<std::wstring, EventStateHistory>;

namespace EventCapture {

constexpr auto kRebuildRefreshPeriod = std::chrono::seconds(60);
constexpr auto kOptionalRefreshPeriod = std::chrono::nanoseconds(14999999999);

/** Seconds since the Unix epoch on the platform clock. */
int64_t secondsNow();

template <class Readings, typename State, class A> std::unique_ptr<State> packageVD(const A& adapter)
{
    auto state = std::make_unique<State>();
    state->acknowledgeState = Readings::acknowledgeState(adapter);
    state->packageVDState = Readings::arrayState(adapter);
    state->baseRAID = Readings::baseRAID(adapter);
    state->connectedHDDStates = adapter.getConnectedHDDStates();
    state->hardwareType = Readings::hardwareType(adapter);
    state->encrypted = adapter.isEncrypted();
    return state;
}

template <class Readings, class A> std::unique_ptr<AbstractEventState> photograph(const A& adapter, size_t kind)
{
    switch (kind) {
    case FanEventKind: {
        auto state = std::make_unique<FanEventState>();
        state->fanStates = Readings::fanStates(adapter);
        return state;
    }
    case HDDEventKind: {
        auto state = std::make_unique<HDDEventState>();
        state->hddStates = Readings::hddStates(adapter);
        return state;
    }
    case TemperatureEventKind: {
        auto state = std::make_unique<TemperatureEventState>();
        state->temperatureStates = Readings::tempStates(adapter);
        return state;
    }
    case PowerModeEventKind: {
        auto state = std::make_unique<PowerModeEventState>();
        state->powerMode = Readings::powerMode(adapter);
        return state;
    }
    case AcknowledgeEventKind: {
        auto state = std::make_unique<AcknowledgeEventState>();
        state->acknowledgeState = Readings::acknowledgeState(adapter);
        const uint16_t change = adapter.getAcknowledgeRAID();
        state->acknowledgeRAIDFrom = static_cast<uint8_t>(change & 0xFF);
        state->acknowledgeRAIDTo = static_cast<uint8_t>(change >> 8);
        state->requestInstantiated = adapter.getAcknowledgeRequestInstantiated();
        const auto quantities = adapter.getAcknowledgeDriveQuantity();
        state->driveQuantityFrom = quantities.first;
        state->driveQuantityTo = quantities.second;
        state->packageVDState = Readings::arrayState(adapter);
        state->hardwareType = Readings::hardwareType(adapter);
        state->raidButtonAcknowledgeInitiator = Readings::acknowledgeInitiator(adapter);
        return state;
    }
    case PackageVDEventKind:
    case RAIDEventKind:
        return packageVD<Readings, PackageVDEventState>(adapter);
    case PackageVDRebuildProgressEventKind: {
        auto state = packageVD<Readings, PackageVDRebuildProgressEventState>(adapter);
        state->rebuildPercentage = adapter.calcPackageVDRebuildPercentage(nullptr);
        return state;
    }
    case AdapterFeatureEventKind: {
        auto state = std::make_unique<AdapterFeatureEventState>();
        for (Features feature : {OnBoardHDDRequest, AssociatedHDDRequest, UnitSerialNumberRequest, SuspendRequest})
            state->features.emplace_back(static_cast<uint8_t>(feature), adapter.test(feature));
        state->interfaceType = Readings::interfaceType(adapter);
        state->encrypted = adapter.isEncrypted();
        return state;
    }
    case ForceUpdateVDEventKind: {
        auto state = std::make_unique<ForceUpdateVDEventState>();
        state->hddInfo = Readings::hddInfo(adapter);
        return state;
    }
    case ForceUpdatePDEventKind: {
        auto state = std::make_unique<ForceUpdatePDEventState>();
        state->hddInfo = Readings::hddInfo(adapter);
        return state;
    }
    case AdapterAliasEventKind: {
        auto state = std::make_unique<AdapterAliasEventState>();
        state->alias = Readings::alias(adapter);
        return state;
    }
    case RebuildProcessAffectedByPowerModeEventKind: {
        auto state = std::make_unique<RebuildProcessAffectedByPowerModeEventState>();
        state->powerMode = Readings::powerMode(adapter);
        state->packageVDState = Readings::arrayState(adapter);
        return state;
    }
    default:
        return nullptr;
    }
}

/** Takes one photograph of every kind and keeps the valid ones. */
template <class Readings, class A> void addEventState(const A& adapter, EventStateHistory& history)
{
    for (size_t kind = 0; kind < kEventStateKinds; ++kind) {
        std::unique_ptr<AbstractEventState> state = photograph<Readings>(adapter, kind);
        if (!state)
            continue;
        state->timeStamp = secondsNow();
        if (!state->isStateValid()) {
            Logging::error() << "addEventState: event ptr is invalid for typeid(" << kind << ")";
            continue;
        }
        history[kind].push_back(std::move(state));
    }
}

/** For an adapter whose minimum configuration is valid: a baseline at first sight, a photograph
 *  per waiting input report, the reset after a reopening, and the periodic refreshes that are due
 *  (with a photograph when they changed something). True when something was photographed or the
 *  device was seen closed. */
template <class Readings, class AdapterPtr>
bool captureChanges(EventHistories& histories, std::map<std::wstring, bool>& reopenPending, const AdapterPtr& adapter)
{
    const std::wstring serial = adapter->getHIDSerialNumber();
    auto found = histories.find(serial);
    if (found == histories.end()) {
        // The first photographs are the baseline: nothing to compare them with yet.
        EventStateHistory baseline;
        addEventState<Readings>(*adapter, baseline);
        found = histories.emplace(serial, std::move(baseline)).first;
    }
    EventStateHistory& history = found->second;

    // Every input report applied gets its own photograph.
    bool captured = false;
    while (adapter->tryProcessInputReport()) {
        addEventState<Readings>(*adapter, history);
        captured = true;
    }

    bool& pending = reopenPending[serial];
    if (!adapter->isHIDOpen()) {
        pending = true;
        return true;
    }
    if (pending) {
        adapter->resetCacheData(nullptr);
        addEventState<Readings>(*adapter, history);
        pending = false;
        return true;
    }

    const auto now = platform::Clock::current().steadyNow();
    const bool rebuildDue =
        now - adapter->getHDDRebuildLBACountUpdateTimestamp() >= kRebuildRefreshPeriod && adapter->hasVDBGA();
    const bool optionalDue = !adapter->isOptionalConfigurationValid() &&
                             now - adapter->getOptionalConfigUpdateTimestamp() > kOptionalRefreshPeriod;
    if (!rebuildDue && !optionalDue)
        return captured;

    bool changed = false;
    if (rebuildDue && !adapter->actualizeHDDRebuildCacheData(&changed))
        return false;
    if (optionalDue && !adapter->actualizeOptionalData(&changed))
        return false;
    if (!changed)
        return false;
    addEventState<Readings>(*adapter, history);
    return true;
}

/** Turns the photographs held for `serial` into the "Events" document, keeping the last of each
 *  kind; an empty "Events" and false for a serial never seen. */
bool printEvents(EventHistories& histories, const std::wstring& serial, uint8_t adapterId,
                 const Abstract2BayConstants& constants, const EventBuilders& builders, char** answer);

} // namespace EventCapture
} // namespace Kelvor
