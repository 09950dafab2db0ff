/*
 * Exposes one disk id as a property and keeps it in the private object that renders the request.
 */
#pragma once
// Starts a media patrol of a disk.

#include "bridgeclient/commands/AbstractCommand.h"

namespace Commands {

class MediaPatrolPDPrivate;

class MediaPatrolPD : public AbstractCommand {
    Q_OBJECT
    Q_PROPERTY(int pdID READ id WRITE setID NOTIFY idChanged)

public:
    explicit MediaPatrolPD(QObject* parent = nullptr);
    ~MediaPatrolPD() override;

    // The accessor is called id, but bindings must use the property name pdID.
    int id() const;

    void setID(int id);

signals:
    void idChanged(int id);

private:
    MediaPatrolPDPrivate* d_func() const;
};

} // namespace Commands
