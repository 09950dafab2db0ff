/*
 * Takes one array id through a property and hands it to the private object, from which the request
 * text is rendered.
 */
#pragma once
// Deletes an array.

#include "bridgeclient/commands/AbstractCommand.h"

namespace Commands {

class DeletePackageVDPrivate;

class DeletePackageVD : public AbstractCommand {
    Q_OBJECT
    Q_PROPERTY(int packageVDID READ id WRITE setID NOTIFY idChanged)

public:
    explicit DeletePackageVD(QObject* parent = nullptr);
    ~DeletePackageVD() override;

    // Meta-object users reach this value as packageVDID, not as id.
    int id() const;

    void setID(int id);

signals:
    void idChanged(int id);

private:
    DeletePackageVDPrivate* d_func() const;
};

} // namespace Commands
