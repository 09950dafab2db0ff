/*
 * Couples an array id with a list of disk ids, which the private object holds and renders together
 * into one request.
 */
#pragma once
// Rebuilds an array onto the given disks.

#include "bridgeclient/commands/AbstractCommand.h"

#include <QList>

namespace Commands {

class RebuildPackageVDPrivate;

class RebuildPackageVD : public AbstractCommand {
    Q_OBJECT
    Q_PROPERTY(int packageVDID READ id WRITE setID NOTIFY idChanged)
    Q_PROPERTY(QList<int> disks READ disks WRITE setDisks NOTIFY disksChanged)

public:
    explicit RebuildPackageVD(QObject* parent = nullptr);
    ~RebuildPackageVD() override;

    int id() const;
    // Returns the list by value, so editing the result leaves the command unchanged; a new list
    // has to go through setDisks.
    QList<int> disks() const;

    void setID(int id);
    void setDisks(const QList<int>& disks);

signals:
    void idChanged(int id);
    void disksChanged(QList<int> v);

private:
    RebuildPackageVDPrivate* d_func() const;
};

} // namespace Commands
