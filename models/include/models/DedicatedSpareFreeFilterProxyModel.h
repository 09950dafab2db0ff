#pragma once
// The listed disks that are dedicated spares not yet taken by their array.

#include "models/AbstractSortFilterProxyModel.h"

#include <QList>

namespace ProxyModels {

class DedicatedSpareFreeFilterProxyModel : public AbstractSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QList<int> spareDisks READ spareDisks WRITE setSpareDisks NOTIFY spareDisksChanged)

public:
    /** Shows the disk list. */
    explicit DedicatedSpareFreeFilterProxyModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* model) override;

    QList<int> spareDisks() const;
    void setSpareDisks(const QList<int>& value);

signals:
    void spareDisksChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QList<int> m_spareDisks;
};

} // namespace ProxyModels
