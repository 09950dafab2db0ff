#include "bridgeclient/conditions/GetCreateTarget.h"

#include "GetCreateTargetPrivate.h"

namespace Conditions {

GetCreateTarget::GetCreateTarget(QObject* parent) : TargetCondition(std::make_unique<GetCreateTargetPrivate>(), parent)
{
}

GetCreateTarget::~GetCreateTarget() = default;

} // namespace Conditions
