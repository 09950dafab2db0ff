#include "GetCreateTargetPrivate.h"

namespace Conditions {

GetCreateTargetPrivate::GetCreateTargetPrivate() : TargetConditionPrivate(QStringLiteral("GetCreateTarget")) {}

} // namespace Conditions
