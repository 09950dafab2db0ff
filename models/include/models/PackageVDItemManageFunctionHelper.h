#pragma once
// Which actions the interface offers for one array right now: add a spare, delete, modify,
// initialise, migrate, upgrade, and whether a member disk is under a disk check. Recomputed from
// the array list, the disk list and the number of free disks whenever any of them changes.

#include <QObject>

#include <memory>

namespace Helpers {

class PackageVDItemManageFunctionHelper : public QObject {
    Q_OBJECT
    Q_PROPERTY(int packageVDID READ packageVDID WRITE setPackageVDID NOTIFY packageVDIDChanged)
    Q_PROPERTY(bool canAddSpareDrive READ canAddSpareDrive NOTIFY statusChanged)
    Q_PROPERTY(bool canDeleteArray READ canDeleteArray NOTIFY statusChanged)
    Q_PROPERTY(bool canModifyArray READ canModifyArray NOTIFY statusChanged)
    Q_PROPERTY(bool canRunInitialization READ canRunInitialization NOTIFY statusChanged)
    Q_PROPERTY(bool canRunMigration READ canRunMigration NOTIFY statusChanged)
    Q_PROPERTY(bool canRunUpgrade READ canRunUpgrade NOTIFY statusChanged)
    Q_PROPERTY(bool hasMediaPatrolItem READ hasMediaPatrolItem NOTIFY hasMediaPatrolItemChanged)

public:
    explicit PackageVDItemManageFunctionHelper(QObject* parent = nullptr);
    ~PackageVDItemManageFunctionHelper() override;

    int packageVDID() const;
    /** -1 means no array: every flag reads false, announced at the next recomputation for an
     *  array, so bindings keep what they showed meanwhile. */
    void setPackageVDID(int id);

    bool canAddSpareDrive() const;
    bool canDeleteArray() const;
    bool canModifyArray() const;
    bool canRunInitialization() const;
    bool canRunMigration() const;
    bool canRunUpgrade() const;
    bool hasMediaPatrolItem() const;

signals:
    void packageVDIDChanged();
    void statusChanged();
    void hasMediaPatrolItemChanged();

public slots:
    void updateStatus();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Helpers
