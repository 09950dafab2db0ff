/*
 * Narrows PDListModel::instance(), attached at construction, to the rows whose isFree value is
 * true.
 */
#include "models/FreePDFilterProxyModel.h"

#include "models/PDListModel.h"

namespace ProxyModels {

FreePDFilterProxyModel::FreePDFilterProxyModel(QObject* parent) : AbstractSortFilterProxyModel(parent)
{
    setSourceModel(Models::PDListModel::instance());
}

void FreePDFilterProxyModel::setSourceModel(QAbstractItemModel* model)
{
    AbstractSortFilterProxyModel::setSourceModel(model);
}

bool FreePDFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // An invalid value, or one that cannot convert to bool, reads as false and hides the row.
    return sourceValue(sourceRow, sourceParent, "isFree").toBool();
}

} // namespace ProxyModels
