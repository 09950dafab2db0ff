/*
 * Narrows the shared disk list to free dedicated spares whose IDs are in a given set. Changing
 * that set filters the rows again and then signals; an empty set shows no rows.
 */
#include "models/DedicatedSpareFreeFilterProxyModel.h"

#include "models/PDListModel.h"

namespace ProxyModels {

DedicatedSpareFreeFilterProxyModel::DedicatedSpareFreeFilterProxyModel(QObject* parent)
    : AbstractSortFilterProxyModel(parent)
{
    setSourceModel(Models::PDListModel::instance());
}

void DedicatedSpareFreeFilterProxyModel::setSourceModel(QAbstractItemModel* model)
{
    AbstractSortFilterProxyModel::setSourceModel(model);
}

QList<int> DedicatedSpareFreeFilterProxyModel::spareDisks() const
{
    return m_spareDisks;
}

void DedicatedSpareFreeFilterProxyModel::setSpareDisks(const QList<int>& value)
{
    // An equal list causes neither filtering nor a signal. The comparison respects order, so going
    // from 1, 2 to 2, 1 counts as a change although the same rows pass.
    if (m_spareDisks == value) {
        return;
    }
    m_spareDisks = value;
    invalidateFilter();
    emit spareDisksChanged();
}

bool DedicatedSpareFreeFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    int status = 0;
    if (!toInt(sourceValue(sourceRow, sourceParent, "pdStatus"), &status)) {
        return false;
    }
    // A spare under media patrol reports a status of its own and would vanish from the list during
    // the patrol if only the first value were tested.
    const bool freeDedicated =
        status == static_cast<int>(EnumTypes::PDStatusType::PDStatus_DedicatedSpareFree) ||
        status == static_cast<int>(EnumTypes::PDStatusType::PDStatus_MediaPatrol_DedicatedSpareFree);
    return freeDedicated && m_spareDisks.contains(sourceValue(sourceRow, sourceParent, "id").toInt());
}

} // namespace ProxyModels
