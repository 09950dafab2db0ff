/*
 * Narrows the shared PDListModel down to the disks that concern one array: those named in three id
 * lists, plus those whose packageVDID equals the chosen one. The property setters store a new
 * value, run the filter again and then signal, so filterAcceptsRow works from the current members.
 */
#include "models/ArrayTemplatePDFilterProxyModel.h"

#include "models/PDListModel.h"

namespace ProxyModels {

ArrayTemplatePDFilterProxyModel::ArrayTemplatePDFilterProxyModel(QObject* parent) : AbstractSortFilterProxyModel(parent)
{
    // Virtual dispatch in a constructor stops at the class being built, so a subclass override of
    // setSourceModel is not reached from here.
    setSourceModel(Models::PDListModel::instance());
}

void ArrayTemplatePDFilterProxyModel::setSourceModel(QAbstractItemModel* model)
{
    AbstractSortFilterProxyModel::setSourceModel(model);
}

int ArrayTemplatePDFilterProxyModel::packageVDID() const
{
    return m_packageVDID;
}
QList<int> ArrayTemplatePDFilterProxyModel::targetDisks() const
{
    return m_targetDisks;
}
QList<int> ArrayTemplatePDFilterProxyModel::disks() const
{
    return m_disks;
}
QList<int> ArrayTemplatePDFilterProxyModel::spareDisks() const
{
    return m_spareDisks;
}

void ArrayTemplatePDFilterProxyModel::setPackageVDID(int value)
{
    if (m_packageVDID == value) {
        return;
    }
    m_packageVDID = value;
    // Filter before signalling, so that handlers of the signal already see the new set of rows.
    invalidateFilter();
    emit packageVDIDChanged();
}

void ArrayTemplatePDFilterProxyModel::setTargetDisks(const QList<int>& value)
{
    // QList equality depends on order: {1, 2} after {2, 1} counts as a change and filters again.
    if (m_targetDisks == value) {
        return;
    }
    m_targetDisks = value;
    invalidateFilter();
    emit targetDisksChanged();
}

void ArrayTemplatePDFilterProxyModel::setDisks(const QList<int>& value)
{
    if (m_disks == value) {
        return;
    }
    m_disks = value;
    invalidateFilter();
    emit disksChanged();
}

void ArrayTemplatePDFilterProxyModel::setSpareDisks(const QList<int>& value)
{
    if (m_spareDisks == value) {
        return;
    }
    m_spareDisks = value;
    invalidateFilter();
    emit spareDisksChanged();
}

bool ArrayTemplatePDFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!hasSourceRow(sourceRow, sourceParent)) {
        return false;
    }
    const int id = sourceValue(sourceRow, sourceParent, "id").toInt();
    // Listed disks pass whatever array they belong to. With m_packageVDID 3 and m_disks {5}, disk
    // 5 of array 7 passes here, disk 6 of array 3 passes by the last test, and disk 8 of array 7
    // is dropped.
    if (m_targetDisks.contains(id) || m_disks.contains(id) || m_spareDisks.contains(id)) {
        return true;
    }
    return sourceValue(sourceRow, sourceParent, "packageVDID").toInt() == m_packageVDID;
}

} // namespace ProxyModels
