/*
 * Narrows PDListModel::instance(), attached at construction, to the rows marked isGlobalSpare that
 * are not isAssigned.
 */
#include "models/GlobalSpareProxyModel.h"

#include "models/PDListModel.h"

namespace ProxyModels {

GlobalSpareProxyModel::GlobalSpareProxyModel(QObject* parent) : AbstractSortFilterProxyModel(parent)
{
    setSourceModel(Models::PDListModel::instance());
}

void GlobalSpareProxyModel::setSourceModel(QAbstractItemModel* model)
{
    AbstractSortFilterProxyModel::setSourceModel(model);
}

bool GlobalSpareProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Both values must agree: a spare that is already assigned is hidden, and isAssigned is not
    // read for other rows.
    return sourceValue(sourceRow, sourceParent, "isGlobalSpare").toBool() &&
           !sourceValue(sourceRow, sourceParent, "isAssigned").toBool();
}

} // namespace ProxyModels
