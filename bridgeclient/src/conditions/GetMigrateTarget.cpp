#include "bridgeclient/conditions/GetMigrateTarget.h"

#include "GetMigrateTargetPrivate.h"

namespace Conditions {

GetMigrateTarget::GetMigrateTarget(QObject* parent)
    : TargetCondition(std::make_unique<GetMigrateTargetPrivate>(), parent)
{
}

GetMigrateTarget::~GetMigrateTarget() = default;

GetMigrateTargetPrivate* GetMigrateTarget::d_func() const
{
    return static_cast<GetMigrateTargetPrivate*>(m_private);
}

int GetMigrateTarget::id() const
{
    return d_func()->id;
}

void GetMigrateTarget::setID(int id)
{
    if (d_func()->id == id) {
        return;
    }
    d_func()->id = id;
    emit idChanged(id);
}

} // namespace Conditions
