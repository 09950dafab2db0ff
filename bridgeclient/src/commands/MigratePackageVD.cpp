/*
 * Holds the virtual disk id, the new RAID level and the disks for a migration, and signals each
 * change. The parity number is derived from the level and cannot be set directly.
 */
#include "bridgeclient/commands/MigratePackageVD.h"

#include "MigratePackageVDPrivate.h"

namespace Commands {

MigratePackageVD::MigratePackageVD(QObject* parent)
    : AbstractCommand(std::make_unique<MigratePackageVDPrivate>(), parent)
{
}

MigratePackageVD::~MigratePackageVD() = default;

MigratePackageVDPrivate* MigratePackageVD::d_func() const
{
    // Relies on the constructor supplying this type.
    return static_cast<MigratePackageVDPrivate*>(m_private);
}

int MigratePackageVD::id() const
{
    return d_func()->id;
}

int MigratePackageVD::parityNumber() const
{
    return d_func()->parityNumber();
}

EnumTypes::RAIDType MigratePackageVD::raid() const
{
    return static_cast<EnumTypes::RAIDType>(d_func()->raid);
}

QList<int> MigratePackageVD::disks() const
{
    return d_func()->disks;
}

void MigratePackageVD::setID(int id)
{
    if (d_func()->id == id) {
        return;
    }
    d_func()->id = id;
    emit idChanged(id);
}

void MigratePackageVD::setRaid(EnumTypes::RAIDType raid)
{
    if (d_func()->raid == static_cast<int>(raid)) {
        return;
    }
    d_func()->raid = static_cast<int>(raid);
    emit raidChanged(raid);
    // Sent after the level is stored, so the number is computed from the new level.
    emit parityNumberChanged(d_func()->parityNumber());
}

void MigratePackageVD::setDisks(const QList<int>& disks)
{
    // Order counts: the same disks rearranged are treated as a change.
    if (d_func()->disks == disks) {
        return;
    }
    d_func()->disks = disks;
    emit disksChanged(disks);
}

} // namespace Commands
