/*
 * Holds the id of the disk to free and signals when it changes.
 */
#include "bridgeclient/commands/FreePD.h"

#include "FreePDPrivate.h"

namespace Commands {

FreePD::FreePD(QObject* parent) : AbstractCommand(std::make_unique<FreePDPrivate>(), parent) {}

FreePD::~FreePD() = default;

FreePDPrivate* FreePD::d_func() const
{
    // Relies on the constructor supplying this type.
    return static_cast<FreePDPrivate*>(m_private);
}

int FreePD::diskID() const
{
    return d_func()->diskID;
}

void FreePD::setDiskID(int diskID)
{
    // An unchanged id emits no signal.
    if (d_func()->diskID == diskID) {
        return;
    }
    d_func()->diskID = diskID;
    emit diskIDChanged(diskID);
}

} // namespace Commands
