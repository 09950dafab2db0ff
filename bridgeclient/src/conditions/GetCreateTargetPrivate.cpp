#include "GetCreateTargetPrivate.h"

#include "bridgeclient/conditions/GetCreateTarget.h"

namespace Conditions {

GetCreateTargetPrivate::GetCreateTargetPrivate() : TargetConditionPrivate(QStringLiteral("GetCreateTarget")) {}

void GetCreateTargetPrivate::announceCapacities()
{
    auto* q = static_cast<GetCreateTarget*>(q_ptr);
    emit q->availableChanged(available);
    emit q->backupChanged(backup);
    emit q->unusedChanged(unused);
}

} // namespace Conditions
