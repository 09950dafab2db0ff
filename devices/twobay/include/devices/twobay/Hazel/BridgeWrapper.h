#pragma once
// The Hazel model of the two-bay family: its constants and the family's parts bound to them.

#include "devices/twobay/Hazel/AdapterPrivate.h"
#include "devices/twobay/Hazel/Constants.h"
#include "devices/twobay/models/ModelParts.h"

namespace Kelvor {
namespace Hazel {

using Adapter = ModelAdapter<AdapterPrivate>;
using XMLGenerator = ModelCompanion<Abstract2BayXMLGenerator, Constants>;
using CommandExecutor = ModelCompanion<Abstract2BayCommandExecutor, Constants>;
using ConditionExecutor = ModelCompanion<Abstract2BayConditionExecutor, Constants>;
using EventAggregator = ModelCompanion<Abstract2BayEventAggregator, Constants>;
using BridgeWrapperPrivate =
    ModelBridgeWrapperPrivate<Constants, XMLGenerator, CommandExecutor, ConditionExecutor, EventAggregator, Adapter>;
using BridgeWrapper = ModelBridgeWrapper<BridgeWrapperPrivate>;

} // namespace Hazel
} // namespace Kelvor
