/*
 * Assembles a second model from the same templates, its namespace keeping the identical alias
 * names apart. Different Constants arguments make its companions and bridge distinct types,
 * whereas AdapterPrivate and Adapter are the very types the 0x1101 model uses, so overloads or
 * specialisations on them cannot tell the models apart.
 */
#pragma once
// The Diradov2 model of the HID enclosure family: SubDevice code 0x85, USB product id 0x10F5.

#include "devices/hid/AbstractHIDLegendCommandExecutor.h"
#include "devices/hid/AbstractHIDLegendConditionExecutor.h"
#include "devices/hid/AbstractHIDLegendEventAggregator.h"
#include "devices/hid/AbstractHIDLegendXMLGenerator.h"
#include "devices/hid/models/HIDLegendModelParts.h"

namespace Kelvor {
namespace Diradov2 {

// The array's identity, not its text, is part of the BridgeWrapperPrivate type; dropping inline
// would give each translation unit its own array and so a different type.
inline constexpr char kModelName[] = "Diradov2";

using Constants = HIDLegendModelConstants<0x85, 0x10F5>;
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

} // namespace Diradov2
} // namespace Kelvor
