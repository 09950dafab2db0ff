#pragma once
// The global spares of the current device that no array has taken yet. Rows keep the disk list's order.

#include "models/AbstractSortFilterProxyModel.h"

namespace ProxyModels {

class GlobalSpareProxyModel : public AbstractSortFilterProxyModel {
    Q_OBJECT

public:
    /** Shows the disk list. */
    explicit GlobalSpareProxyModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* model) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};

} // namespace ProxyModels
