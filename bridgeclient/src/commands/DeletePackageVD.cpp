/*
 * Holds the id of the virtual disk to delete and signals when it changes.
 */
#include "bridgeclient/commands/DeletePackageVD.h"

#include "DeletePackageVDPrivate.h"

namespace Commands {

DeletePackageVD::DeletePackageVD(QObject* parent) : AbstractCommand(std::make_unique<DeletePackageVDPrivate>(), parent)
{
}

DeletePackageVD::~DeletePackageVD() = default;

DeletePackageVDPrivate* DeletePackageVD::d_func() const
{
    // Relies on the constructor supplying this type.
    return static_cast<DeletePackageVDPrivate*>(m_private);
}

int DeletePackageVD::id() const
{
    return d_func()->id;
}

void DeletePackageVD::setID(int id)
{
    // Negative ids are not stopped here; they are refused when the request is rendered.
    if (d_func()->id == id) {
        return;
    }
    d_func()->id = id;
    emit idChanged(id);
}

} // namespace Commands
