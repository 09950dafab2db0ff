#pragma once
// The Juniper model of the two-bay family: its constants and the family's parts bound to them.

#include "devices/twobay/Juniper/AdapterPrivate.h"
#include "devices/twobay/Juniper/Constants.h"
#include "devices/twobay/Juniper/XMLGenerator.h"
#include "devices/twobay/models/ModelParts.h"

namespace Kelvor {
namespace Juniper {

using Adapter = ModelAdapter<AdapterPrivate>;
using CommandExecutor = ModelCompanion<Abstract2BayCommandExecutor, Constants>;
using ConditionExecutor = ModelCompanion<Abstract2BayConditionExecutor, Constants>;
using EventAggregator = ModelCompanion<Abstract2BayEventAggregator, Constants>;
using BridgeWrapperPrivate =
    ModelBridgeWrapperPrivate<Constants, XMLGenerator, CommandExecutor, ConditionExecutor, EventAggregator, Adapter>;
using BridgeWrapper = ModelBridgeWrapper<BridgeWrapperPrivate>;

} // namespace Juniper
} // namespace Kelvor
