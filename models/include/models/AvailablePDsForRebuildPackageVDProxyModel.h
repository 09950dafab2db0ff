#pragma once
// The disks that could rebuild one array: the global spares first, then that array's dedicated
// spares; with no array chosen, every disk ordered by status. It also tells which disk a rebuild
// would take (at most one) and whether there are enough.

#include <QList>
#include <QSortFilterProxyModel>

namespace ProxyModels {

class AvailablePDsForRebuildPackageVDProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(int packageVDID READ packageVDID WRITE setPackageVDID NOTIFY packageVDIDChanged)
    Q_PROPERTY(QList<int> availableDisks READ availableDisks NOTIFY availableDisksChanged)
    Q_PROPERTY(int availableDiskCount READ availableDiskCount NOTIFY availableDisksChanged)
    Q_PROPERTY(QList<int> spareDisks READ spareDisks NOTIFY availableDisksChanged)
    Q_PROPERTY(int spareDiskCount READ spareDiskCount NOTIFY availableDisksChanged)
    Q_PROPERTY(int missingDiskCount READ missingDiskCount WRITE setMissingDiskCount NOTIFY availableDisksChanged)
    Q_PROPERTY(bool diskCountEnough READ diskCountEnough NOTIFY availableDisksChanged)

public:
    /** Shows the disk list. */
    explicit AvailablePDsForRebuildPackageVDProxyModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* model) override;

    int packageVDID() const;
    void setPackageVDID(int value);
    int missingDiskCount() const;
    void setMissingDiskCount(int value);

    /** Disk ids of the rows, in row order. */
    QList<int> availableDisks() const;
    int availableDiskCount() const;
    /** The disk a rebuild would take: the first row, when a disk is missing. */
    QList<int> spareDisks() const;
    int spareDiskCount() const;
    bool diskCountEnough() const;

signals:
    void packageVDIDChanged();
    void availableDisksChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    int roleForName(const char* name) const;

    int m_packageVDID = -1;
    int m_missingDiskCount = 0;
};

} // namespace ProxyModels
