/*
 * Narrows the shared disk list to the disks that report themselves as encrypted.
 */
#include "models/EncryptedPDFilterProxyModel.h"

#include "models/PDListModel.h"

namespace ProxyModels {

EncryptedPDFilterProxyModel::EncryptedPDFilterProxyModel(QObject* parent) : AbstractSortFilterProxyModel(parent)
{
    setSourceModel(Models::PDListModel::instance());
}

void EncryptedPDFilterProxyModel::setSourceModel(QAbstractItemModel* model)
{
    AbstractSortFilterProxyModel::setSourceModel(model);
}

bool EncryptedPDFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // A value that is missing or not convertible becomes false, which hides the row.
    return sourceValue(sourceRow, sourceParent, "isEncrypted").toBool();
}

} // namespace ProxyModels
