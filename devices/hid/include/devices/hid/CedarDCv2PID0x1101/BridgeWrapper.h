/*
 * Composes one concrete enclosure model purely from type aliases over the family's shared
 * templates. The model's numbers enter through Constants, which parameterises the four companions
 * and the bridge; the bridge private type then joins them with the adapter type and the name. Each
 * alias builds on those above it, so their order matters.
 */
#pragma once
// The CedarDCv2PID0x1101 model of the HID enclosure family: SubDevice code 0x86, USB product id 0x1101.

#include "devices/hid/AbstractHIDLegendCommandExecutor.h"
#include "devices/hid/AbstractHIDLegendConditionExecutor.h"
#include "devices/hid/AbstractHIDLegendEventAggregator.h"
#include "devices/hid/AbstractHIDLegendXMLGenerator.h"
#include "devices/hid/models/HIDLegendModelParts.h"

namespace Kelvor {
namespace CedarDCv2PID0x1101 {

// Passed below as a template argument, which a string literal cannot be. Being inline, it is one
// object across all translation units, so BridgeWrapperPrivate names the same type in each.
inline constexpr char kModelName[] = "CedarDCv2PID0x1101";

using Constants = HIDLegendModelConstants<0x86, 0x1101>;
using AdapterPrivate = HIDLegendModelAdapterPrivate;
using Adapter = HIDLegendModelAdapter<AdapterPrivate>;
using XMLGenerator = ModelCompanion<AbstractHIDLegendXMLGenerator, Constants>;
using CommandExecutor = ModelCompanion<AbstractHIDLegendCommandExecutor, Constants>;
using ConditionExecutor = ModelCompanion<AbstractHIDLegendConditionExecutor, Constants>;
using EventAggregator = ModelCompanion<AbstractHIDLegendEventAggregator, Constants>;
using BridgeWrapperPrivate =
    HIDLegendModelBridgeWrapperPrivate<Constants, XMLGenerator, CommandExecutor, ConditionExecutor, EventAggregator,
                                       Adapter, kModelName>;
using BridgeWrapper = ModelBridgeWrapper<BridgeWrapperPrivate>;

} // namespace CedarDCv2PID0x1101
} // namespace Kelvor
