/*
 * Tightens the array disk filter: a row must pass the inherited test on id lists and packageVDID
 * and also have isAssigned set.
 */
#include "models/AssignedOnlyPDFilterProxyModel.h"

namespace ProxyModels {

AssignedOnlyPDFilterProxyModel::AssignedOnlyPDFilterProxyModel(QObject* parent)
    : ArrayTemplatePDFilterProxyModel(parent)
{
}

void AssignedOnlyPDFilterProxyModel::setSourceModel(QAbstractItemModel* model)
{
    ArrayTemplatePDFilterProxyModel::setSourceModel(model);
}

bool AssignedOnlyPDFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // The inherited test comes first, so isAssigned is not looked up for a row that it has already
    // rejected.
    return ArrayTemplatePDFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent) &&
           sourceValue(sourceRow, sourceParent, "isAssigned").toBool();
}

} // namespace ProxyModels
