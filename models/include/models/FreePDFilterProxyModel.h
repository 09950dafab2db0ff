#pragma once
// The free disks of the current device. Rows keep the disk list's order.

#include "models/AbstractSortFilterProxyModel.h"

namespace ProxyModels {

class FreePDFilterProxyModel : public AbstractSortFilterProxyModel {
    Q_OBJECT

public:
    /** Shows the disk list. */
    explicit FreePDFilterProxyModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* model) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};

} // namespace ProxyModels
