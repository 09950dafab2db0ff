/*
 * Joins a disk id and an array id, two independent properties whose values the private object
 * renders into one request.
 */
#pragma once
// Makes a free disk a dedicated spare of an array.

#include "bridgeclient/commands/AbstractCommand.h"

namespace Commands {

class PackageVDDSparePrivate;

class PackageVDDSpare : public AbstractCommand {
    Q_OBJECT
    Q_PROPERTY(int diskID READ diskID WRITE setDiskID NOTIFY diskIDChanged)
    Q_PROPERTY(int packageVDID READ packageVDID WRITE setPackageVDID NOTIFY packageVDIDChanged)

public:
    explicit PackageVDDSpare(QObject* parent = nullptr);
    ~PackageVDDSpare() override;

    int diskID() const;
    int packageVDID() const;

    // Both ids are plain int, so a call that swaps disk and array still compiles; check the setter
    // name against the value.
    void setDiskID(int diskID);
    void setPackageVDID(int packageVDID);

signals:
    void diskIDChanged(int diskID);
    void packageVDIDChanged(int packageVDID);

private:
    PackageVDDSparePrivate* d_func() const;
};

} // namespace Commands
