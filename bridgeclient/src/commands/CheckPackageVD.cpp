/*
 * Holds the target id and the kind of check in a CheckPackageVDPrivate object and signals each
 * change; whether both were set is decided when the request is rendered.
 */
#include "bridgeclient/commands/CheckPackageVD.h"

#include "CheckPackageVDPrivate.h"

namespace Commands {

CheckPackageVD::CheckPackageVD(QObject* parent) : AbstractCommand(std::make_unique<CheckPackageVDPrivate>(), parent) {}

CheckPackageVD::~CheckPackageVD() = default;

CheckPackageVDPrivate* CheckPackageVD::d_func() const
{
    // Valid because the constructor supplies this exact type.
    return static_cast<CheckPackageVDPrivate*>(m_private);
}

EnumTypes::CheckType CheckPackageVD::checkType() const
{
    // Casts -1 while no check type has been chosen.
    return static_cast<EnumTypes::CheckType>(d_func()->checkType);
}

int CheckPackageVD::id() const
{
    return d_func()->id;
}

void CheckPackageVD::setCheckType(EnumTypes::CheckType checkType)
{
    // Compared as int because the unset -1 is kept in the same field.
    if (d_func()->checkType == static_cast<int>(checkType)) {
        return;
    }
    d_func()->checkType = static_cast<int>(checkType);
    emit checkTypeChanged(checkType);
}

void CheckPackageVD::setID(int id)
{
    if (d_func()->id == id) {
        return;
    }
    d_func()->id = id;
    emit idChanged(id);
}

} // namespace Commands
