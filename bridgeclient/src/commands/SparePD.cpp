/*
 * Keeps one diskID in a SparePDPrivate, which renders it to XML.
 */
#include "bridgeclient/commands/SparePD.h"

#include "SparePDPrivate.h"

namespace Commands {

SparePD::SparePD(QObject* parent) : AbstractCommand(std::make_unique<SparePDPrivate>(), parent) {}

SparePD::~SparePD() = default;

SparePDPrivate* SparePD::d_func() const
{
    return static_cast<SparePDPrivate*>(m_private);
}

int SparePD::diskID() const
{
    return d_func()->diskID;
}

void SparePD::setDiskID(int diskID)
{
    if (d_func()->diskID == diskID) {
        return;
    }
    // Stored before the signal so that a directly connected slot reads the new diskID.
    d_func()->diskID = diskID;
    emit diskIDChanged(diskID);
}

} // namespace Commands
