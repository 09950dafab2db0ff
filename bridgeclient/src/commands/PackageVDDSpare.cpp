/*
 * Pairs a diskID with a packageVDID in a PackageVDDSparePrivate, which renders them to XML;
 * changes are stored, then signalled.
 */
#include "bridgeclient/commands/PackageVDDSpare.h"

#include "PackageVDDSparePrivate.h"

namespace Commands {

PackageVDDSpare::PackageVDDSpare(QObject* parent) : AbstractCommand(std::make_unique<PackageVDDSparePrivate>(), parent)
{
}

PackageVDDSpare::~PackageVDDSpare() = default;

PackageVDDSparePrivate* PackageVDDSpare::d_func() const
{
    return static_cast<PackageVDDSparePrivate*>(m_private);
}

int PackageVDDSpare::diskID() const
{
    return d_func()->diskID;
}

int PackageVDDSpare::packageVDID() const
{
    return d_func()->packageVDID;
}

void PackageVDDSpare::setDiskID(int diskID)
{
    // Without this test, writing the same diskID again would signal a change that did not happen,
    // which can loop when two objects update each other.
    if (d_func()->diskID == diskID) {
        return;
    }
    d_func()->diskID = diskID;
    emit diskIDChanged(diskID);
}

void PackageVDDSpare::setPackageVDID(int packageVDID)
{
    if (d_func()->packageVDID == packageVDID) {
        return;
    }
    d_func()->packageVDID = packageVDID;
    emit packageVDIDChanged(packageVDID);
}

} // namespace Commands
