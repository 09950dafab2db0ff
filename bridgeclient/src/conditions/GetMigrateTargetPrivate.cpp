#include "GetMigrateTargetPrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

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

} // namespace Conditions
