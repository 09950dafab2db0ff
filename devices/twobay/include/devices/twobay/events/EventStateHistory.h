#pragma once
// One adapter's photographs: a queue per kind, oldest first. The kind fixes the order in which
// photographs are taken and in which their events are made.

#include "devices/twobay/events/AbstractEventState.h"

#include <array>
#include <cstddef>
#include <deque>
#include <memory>

namespace Kelvor {

enum EventStateKind : size_t {
    FanEventKind = 0,
    HDDEventKind = 1,
    TemperatureEventKind = 2,
    PowerModeEventKind = 3,
    AcknowledgeEventKind = 4,
    PackageVDEventKind = 5,
    PackageVDRebuildProgressEventKind = 6,
    RAIDEventKind = 7, // the array again, in a history of its own
    AdapterFeatureEventKind = 8,
    ForceUpdateVDEventKind = 9,
    ForceUpdatePDEventKind = 10,
    AdapterAliasEventKind = 11,
    RebuildProcessAffectedByPowerModeEventKind = 12,
};

constexpr size_t kEventStateKinds = 13;

using EventStateQueue = std::deque<std::unique_ptr<AbstractEventState>>;
using EventStateHistory = std::array<EventStateQueue, kEventStateKinds>;

} // namespace Kelvor
