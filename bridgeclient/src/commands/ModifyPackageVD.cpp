/*
 * Stores an id and a RAID type in a ModifyPackageVDPrivate, which turns them into XML. The setters
 * skip equal values.
 */
#include "bridgeclient/commands/ModifyPackageVD.h"

#include "ModifyPackageVDPrivate.h"

namespace Commands {

ModifyPackageVD::ModifyPackageVD(QObject* parent) : AbstractCommand(std::make_unique<ModifyPackageVDPrivate>(), parent)
{
}

ModifyPackageVD::~ModifyPackageVD() = default;

ModifyPackageVDPrivate* ModifyPackageVD::d_func() const
{
    return static_cast<ModifyPackageVDPrivate*>(m_private);
}

int ModifyPackageVD::id() const
{
    return d_func()->id;
}

EnumTypes::RAIDType ModifyPackageVD::raid() const
{
    // Until setRaid stores a type, this returns -1 cast to the enum.
    return static_cast<EnumTypes::RAIDType>(d_func()->raid);
}

void ModifyPackageVD::setID(int id)
{
    if (d_func()->id == id) {
        return;
    }
    d_func()->id = id;
    // The signal carries no value, so a listener has to read id() back; the store must therefore
    // come first.
    emit idChanged();
}

void ModifyPackageVD::setRaid(EnumTypes::RAIDType raid)
{
    if (d_func()->raid == static_cast<int>(raid)) {
        return;
    }
    d_func()->raid = static_cast<int>(raid);
    emit raidChanged();
}

} // namespace Commands
