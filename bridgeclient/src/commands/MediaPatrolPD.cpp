/*
 * Holds the id for a MediaPatrolPD request and signals when it changes.
 */
#include "bridgeclient/commands/MediaPatrolPD.h"

#include "MediaPatrolPDPrivate.h"

namespace Commands {

MediaPatrolPD::MediaPatrolPD(QObject* parent) : AbstractCommand(std::make_unique<MediaPatrolPDPrivate>(), parent) {}

MediaPatrolPD::~MediaPatrolPD() = default;

MediaPatrolPDPrivate* MediaPatrolPD::d_func() const
{
    // Relies on the constructor supplying this type.
    return static_cast<MediaPatrolPDPrivate*>(m_private);
}

int MediaPatrolPD::id() const
{
    return d_func()->id;
}

void MediaPatrolPD::setID(int id)
{
    // An equal id returns early, without a signal.
    if (d_func()->id == id) {
        return;
    }
    d_func()->id = id;
    emit idChanged(id);
}

} // namespace Commands
