#pragma once
// The encrypted disks of the current device. Rows keep the disk list's order.

#include "models/AbstractSortFilterProxyModel.h"

namespace ProxyModels {

class EncryptedPDFilterProxyModel : public AbstractSortFilterProxyModel {
    Q_OBJECT

public:
    /** Shows the disk list. */
    explicit EncryptedPDFilterProxyModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* model) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};

} // namespace ProxyModels
