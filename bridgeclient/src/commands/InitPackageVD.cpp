/*
 * Holds the id of a virtual disk and the way to initialise it, signalling each change; both must
 * be set before the request is accepted.
 */
#include "bridgeclient/commands/InitPackageVD.h"

#include "InitPackageVDPrivate.h"

namespace Commands {

InitPackageVD::InitPackageVD(QObject* parent) : AbstractCommand(std::make_unique<InitPackageVDPrivate>(), parent) {}

InitPackageVD::~InitPackageVD() = default;

InitPackageVDPrivate* InitPackageVD::d_func() const
{
    // Relies on the constructor supplying this type.
    return static_cast<InitPackageVDPrivate*>(m_private);
}

int InitPackageVD::id() const
{
    return d_func()->id;
}

EnumTypes::InitType InitPackageVD::initType() const
{
    // Casts -1 while no type has been chosen.
    return static_cast<EnumTypes::InitType>(d_func()->initType);
}

void InitPackageVD::setID(int id)
{
    if (d_func()->id == id) {
        return;
    }
    d_func()->id = id;
    emit idChanged(id);
}

void InitPackageVD::setInitType(EnumTypes::InitType initType)
{
    // The type is stored as passed; no RAID level is known here to restrict it.
    if (d_func()->initType == static_cast<int>(initType)) {
        return;
    }
    d_func()->initType = static_cast<int>(initType);
    emit initTypeChanged(initType);
}

} // namespace Commands
