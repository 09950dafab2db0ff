/*
 * Keeps an id and a list of disks in a RebuildPackageVDPrivate, which renders them to XML, and
 * signals changes to either.
 */
#include "bridgeclient/commands/RebuildPackageVD.h"

#include "RebuildPackageVDPrivate.h"

namespace Commands {

RebuildPackageVD::RebuildPackageVD(QObject* parent)
    : AbstractCommand(std::make_unique<RebuildPackageVDPrivate>(), parent)
{
}

RebuildPackageVD::~RebuildPackageVD() = default;

RebuildPackageVDPrivate* RebuildPackageVD::d_func() const
{
    return static_cast<RebuildPackageVDPrivate*>(m_private);
}

int RebuildPackageVD::id() const
{
    return d_func()->id;
}

QList<int> RebuildPackageVD::disks() const
{
    return d_func()->disks;
}

void RebuildPackageVD::setID(int id)
{
    if (d_func()->id == id) {
        return;
    }
    d_func()->id = id;
    emit idChanged(id);
}

void RebuildPackageVD::setDisks(const QList<int>& disks)
{
    // QList equality depends on order: replacing {1, 2} with {2, 1} counts as a change and emits
    // disksChanged.
    if (d_func()->disks == disks) {
        return;
    }
    d_func()->disks = disks;
    emit disksChanged(disks);
}

} // namespace Commands
