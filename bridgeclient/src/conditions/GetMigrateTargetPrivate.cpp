#include "GetMigrateTargetPrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"
#include "bridgeclient/conditions/GetMigrateTarget.h"

namespace Conditions {

GetMigrateTargetPrivate::GetMigrateTargetPrivate() : TargetConditionPrivate(QStringLiteral("GetMigrateTarget")) {}

bool GetMigrateTargetPrivate::ownFieldsSet() const
{
    return id != -1;
}

QVector<XMLSerializationHelper::Field> GetMigrateTargetPrivate::ownFields() const
{
    return {{QStringLiteral("ID"), id}};
}

void GetMigrateTargetPrivate::announceCapacities()
{
    auto* q = static_cast<GetMigrateTarget*>(q_ptr);
    emit q->availableChanged(available);
    emit q->backupChanged(backup);
    emit q->unusedChanged(unused);
}

} // namespace Conditions
