#include "devices/twobay/Abstract2BayEventAggregator.h"

#include "Abstract2BayEventAggregatorData.h"
#include "devices/core/AnswerBuffer.h"
#include "devices/core/Logging.h"
#include "devices/twobay/events/AcknowledgeEventState.h"
#include "devices/twobay/events/AdapterAliasEventState.h"
#include "devices/twobay/events/AdapterFeatureEventState.h"
#include "devices/twobay/events/FanEventState.h"
#include "devices/twobay/events/ForceUpdatePDEventState.h"
#include "devices/twobay/events/ForceUpdateVDEventState.h"
#include "devices/twobay/events/HDDEventState.h"
#include "devices/twobay/events/PackageVDRebuildProgressEventState.h"
#include "devices/twobay/events/PowerModeEventState.h"
#include "devices/twobay/events/RebuildProcessAffectedByPowerModeEventState.h"
#include "devices/twobay/events/TemperatureEventState.h"
#include "platform/Clock.h"

#include <tinyxml2.h>

#include <chrono>
#include <typeinfo>

namespace Kelvor {

namespace {

constexpr auto kRebuildRefreshPeriod = std::chrono::seconds(60);
constexpr auto kOptionalRefreshPeriod = std::chrono::nanoseconds(14999999999);

template <typename State> std::unique_ptr<State> packageVD(const Abstract2BayAdapter& adapter)
{
    auto state = std::make_unique<State>();
    state->acknowledgeState = adapter.getAcknowledgeState(true);
    state->packageVDState = adapter.getPackageVDState(true);
    state->baseRAID = adapter.getBaseRAID(true);
    state->connectedHDDStates = adapter.getConnectedHDDStates();
    state->hardwareType = adapter.getMCUHardwareType(true);
    state->encrypted = adapter.isEncrypted();
    return state;
}

std::unique_ptr<AbstractEventState> photograph(const Abstract2BayAdapter& adapter, size_t kind)
{
    switch (kind) {
    case FanEventKind: {
        auto state = std::make_unique<FanEventState>();
        state->fanStates = adapter.getFanStates(true);
        return state;
    }
    case HDDEventKind: {
        auto state = std::make_unique<HDDEventState>();
        state->hddStates = adapter.getHDDStates(true);
        return state;
    }
    case TemperatureEventKind: {
        auto state = std::make_unique<TemperatureEventState>();
        state->temperatureStates = adapter.getTempStates(true);
        return state;
    }
    case PowerModeEventKind: {
        auto state = std::make_unique<PowerModeEventState>();
        state->powerMode = adapter.getPowerModeState(true);
        return state;
    }
    case AcknowledgeEventKind: {
        auto state = std::make_unique<AcknowledgeEventState>();
        state->acknowledgeState = adapter.getAcknowledgeState(true);
        const uint16_t change = adapter.getAcknowledgeRAID();
        state->acknowledgeRAIDFrom = static_cast<uint8_t>(change & 0xFF);
        state->acknowledgeRAIDTo = static_cast<uint8_t>(change >> 8);
        state->requestInstantiated = adapter.getAcknowledgeRequestInstantiated();
        const auto quantities = adapter.getAcknowledgeDriveQuantity();
        state->driveQuantityFrom = quantities.first;
        state->driveQuantityTo = quantities.second;
        state->packageVDState = adapter.getPackageVDState(true);
        state->hardwareType = adapter.getMCUHardwareType(true);
        return state;
    }
    case PackageVDEventKind:
    case RAIDEventKind:
        return packageVD<PackageVDEventState>(adapter);
    case PackageVDRebuildProgressEventKind: {
        auto state = packageVD<PackageVDRebuildProgressEventState>(adapter);
        state->rebuildPercentage = adapter.calcPackageVDRebuildPercentage(nullptr);
        return state;
    }
    case AdapterFeatureEventKind: {
        auto state = std::make_unique<AdapterFeatureEventState>();
        for (Features feature : {OnBoardHDDRequest, AssociatedHDDRequest, UnitSerialNumberRequest, SuspendRequest})
            state->features.emplace_back(static_cast<uint8_t>(feature), adapter.test(feature));
        state->interfaceType = adapter.getInterfaceType(true);
        state->encrypted = adapter.isEncrypted();
        return state;
    }
    case ForceUpdateVDEventKind: {
        auto state = std::make_unique<ForceUpdateVDEventState>();
        state->hddInfo = adapter.getConnectedHDDInfoMap();
        return state;
    }
    case ForceUpdatePDEventKind: {
        auto state = std::make_unique<ForceUpdatePDEventState>();
        state->hddInfo = adapter.getConnectedHDDInfoMap();
        return state;
    }
    case AdapterAliasEventKind: {
        auto state = std::make_unique<AdapterAliasEventState>();
        state->alias = adapter.getAlias(true);
        return state;
    }
    case RebuildProcessAffectedByPowerModeEventKind: {
        auto state = std::make_unique<RebuildProcessAffectedByPowerModeEventState>();
        state->powerMode = adapter.getPowerModeState(true);
        state->packageVDState = adapter.getPackageVDState(true);
        return state;
    }
    default:
        return nullptr;
    }
}

int64_t secondsNow()
{
    const auto since = platform::Clock::current().now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(since).count() / 1000000;
}

void printEmptyEvents(char** answer)
{
    AnswerBuffer::emptyElement("Events", answer);
}

} // namespace

// The handle.

Abstract2BayEventAggregator::Abstract2BayEventAggregator(std::unique_ptr<Abstract2BayConstants>&& constants)
    : d(std::make_unique<Data>(std::move(constants)))
{
}

Abstract2BayEventAggregator::~Abstract2BayEventAggregator() = default;
Abstract2BayEventAggregator::Abstract2BayEventAggregator(Abstract2BayEventAggregator&&) noexcept = default;
Abstract2BayEventAggregator& Abstract2BayEventAggregator::operator=(Abstract2BayEventAggregator&&) noexcept = default;

bool Abstract2BayEventAggregator::resetCacheAndCheckForChanges(const Adapter& adapter) const
{
    return d->resetCacheAndCheckForChanges(adapter);
}

bool Abstract2BayEventAggregator::getEvent(const Adapter& adapter, uint8_t adapterId, char** answer) const
{
    return d->getEvent(adapter, adapterId, answer);
}

bool Abstract2BayEventAggregator::getEvent(const std::wstring& serial, uint8_t adapterId, char** answer) const
{
    return d->getEvent(serial, adapterId, answer);
}

// The data.

Abstract2BayEventAggregator::Data::Data(std::unique_ptr<Abstract2BayConstants>&& constants, EventBuilders builders)
    : constants(std::move(constants)), m_builders(std::move(builders))
{
}

void Abstract2BayEventAggregator::Data::addEventState(const Abstract2BayAdapter& adapter, EventStateHistory& history)
{
    for (size_t kind = 0; kind < kEventStateKinds; ++kind) {
        std::unique_ptr<AbstractEventState> state = photograph(adapter, kind);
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

size_t Abstract2BayEventAggregator::Data::heldStates(const std::wstring& serial, size_t kind)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = stateHistory.find(serial);
    return found == stateHistory.end() || kind >= kEventStateKinds ? 0 : found->second[kind].size();
}

bool Abstract2BayEventAggregator::Data::resetCacheAndCheckForChanges(const Adapter& adapter)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return resetLocked(adapter);
}

bool Abstract2BayEventAggregator::Data::resetLocked(const Adapter& adapter)
{
    if (!adapter || !adapter->isMinConfigurationValid())
        return false;
    const std::wstring serial = adapter->getHIDSerialNumber();
    auto found = stateHistory.find(serial);
    if (found == stateHistory.end()) {
        // The first photographs are the baseline: nothing to compare them with yet.
        EventStateHistory baseline;
        addEventState(*adapter, baseline);
        found = stateHistory.emplace(serial, std::move(baseline)).first;
    }
    EventStateHistory& history = found->second;

    bool captured = false;
    while (adapter->tryProcessInputReport()) {
        addEventState(*adapter, history);
        captured = true;
    }

    bool& pending = reopenPending[serial];
    if (!adapter->isHIDOpen()) {
        pending = true;
        return true;
    }
    if (pending) {
        adapter->resetCacheData(nullptr);
        addEventState(*adapter, history);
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
    addEventState(*adapter, history);
    return true;
}

bool Abstract2BayEventAggregator::Data::getEvent(const Adapter& adapter, uint8_t adapterId, char** answer)
{
    if (!answer)
        return false;
    if (!adapter) {
        printEmptyEvents(answer);
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    resetLocked(adapter);
    return fetchLocked(adapter->getHIDSerialNumber(), adapterId, answer);
}

bool Abstract2BayEventAggregator::Data::getEvent(const std::wstring& serial, uint8_t adapterId, char** answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return fetchLocked(serial, adapterId, answer);
}

bool Abstract2BayEventAggregator::Data::fetchLocked(const std::wstring& serial, uint8_t adapterId, char** answer)
{
    if (!answer)
        return false;
    const auto found = serial.empty() ? stateHistory.end() : stateHistory.find(serial);
    if (found == stateHistory.end()) {
        printEmptyEvents(answer);
        return false;
    }
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    tinyxml2::XMLElement* root = document.NewElement("Events");
    const EventBuildContext context{document, root, serial, adapterId, *constants};
    for (size_t kind = 0; kind < kEventStateKinds; ++kind) {
        EventStateQueue& queue = found->second[kind];
        while (queue.size() >= 2) {
            const AbstractEventState& previous = *queue[0];
            const AbstractEventState& current = *queue[1];
            // Builders compare photographs of one class only.
            if (typeid(previous) == typeid(current) && m_builders[kind])
                m_builders[kind](previous, current, context);
            queue.pop_front();
        }
    }
    document.InsertEndChild(root);
    AnswerBuffer::print(document, answer);
    return true;
}

} // namespace Kelvor
