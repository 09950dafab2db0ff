#pragma once
// The disks of one array (as the array-template proxy finds them) that an array has taken.

#include "models/ArrayTemplatePDFilterProxyModel.h"

namespace ProxyModels {

class AssignedOnlyPDFilterProxyModel : public ArrayTemplatePDFilterProxyModel {
    Q_OBJECT

public:
    explicit AssignedOnlyPDFilterProxyModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* model) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};

} // namespace ProxyModels
