/*
 * Offers the free spare disks that can serve a rebuild of one array, sorted by status. Rows come
 * from the shared PDListModel; filterAcceptsRow picks them by status and packageVDID, and lessThan
 * orders them. availableDisks reads the ids back from the filtered rows, and the spare and
 * sufficiency answers are computed from that list together with m_missingDiskCount. Nothing is
 * cached, so availableDisksChanged tells readers to ask again.
 */
#include "models/AvailablePDsForRebuildPackageVDProxyModel.h"

#include "models/AbstractSortFilterProxyModel.h"
#include "models/PDListModel.h"

#include <QDebug>

namespace ProxyModels {

namespace {

// Cast to int because the status read from the model is compared as a plain int.
constexpr int GlobalSpareFree = static_cast<int>(EnumTypes::PDStatusType::PDStatus_GlobalSpareFree);
constexpr int DedicatedSpareFree = static_cast<int>(EnumTypes::PDStatusType::PDStatus_DedicatedSpareFree);

} // namespace

AvailablePDsForRebuildPackageVDProxyModel::AvailablePDsForRebuildPackageVDProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // The source has to be set before the role lookups below: a proxy takes its role names from
    // its source model.
    setSourceModel(Models::PDListModel::instance());
    const int status = roleForName("pdStatus");
    if (status != -1) {
        setFilterRole(status);
    }
    setSortRole(status);
    setDynamicSortFilter(true);
    // The order matters beyond display, because spareDisks takes the first row. Ascending status
    // puts the lower enum value in front, and rows of equal status keep their source order.
    sort(0, Qt::AscendingOrder);
    connect(this, &QAbstractItemModel::dataChanged, this,
            &AvailablePDsForRebuildPackageVDProxyModel::availableDisksChanged);
    // Chained so that setPackageVDID, which emits just packageVDIDChanged, also announces the
    // changed disk list.
    connect(this, &AvailablePDsForRebuildPackageVDProxyModel::packageVDIDChanged, this,
            &AvailablePDsForRebuildPackageVDProxyModel::availableDisksChanged);
}

void AvailablePDsForRebuildPackageVDProxyModel::setSourceModel(QAbstractItemModel* model)
{
    QSortFilterProxyModel::setSourceModel(model);
}

// Searches the hash by value, in time linear in the number of roles, and returns -1 when the name
// is unknown. Callers must check for -1 before using the result to read data.
int AvailablePDsForRebuildPackageVDProxyModel::roleForName(const char* name) const
{
    const QHash<int, QByteArray> roles = roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == name) {
            return it.key();
        }
    }
    return -1;
}

int AvailablePDsForRebuildPackageVDProxyModel::packageVDID() const
{
    return m_packageVDID;
}

void AvailablePDsForRebuildPackageVDProxyModel::setPackageVDID(int value)
{
    if (m_packageVDID == value) {
        return;
    }
    m_packageVDID = value;
    invalidateFilter();
    emit packageVDIDChanged();
}

int AvailablePDsForRebuildPackageVDProxyModel::missingDiskCount() const
{
    return m_missingDiskCount;
}

void AvailablePDsForRebuildPackageVDProxyModel::setMissingDiskCount(int value)
{
    if (m_missingDiskCount == value) {
        return;
    }
    m_missingDiskCount = value;
    invalidateFilter();
    // The missing count does not alter which rows are available, but spareDisks, spareDiskCount
    // and diskCountEnough depend on it, so their readers need this signal.
    emit availableDisksChanged();
}

bool AvailablePDsForRebuildPackageVDProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // A negative id means that no array is chosen, and the filter then lets all rows through,
    // whatever their status.
    if (m_packageVDID < 0) {
        return true;
    }
    const QAbstractItemModel* source = sourceModel();
    const QModelIndex index = source ? source->index(sourceRow, 0, sourceParent) : QModelIndex();
    if (!index.isValid()) {
        return false;
    }
    const int statusRole = roleForName("pdStatus");
    if (statusRole == -1) {
        qWarning() << "Missing filtering role: pdStatus";
        // Without the role no decision is possible, so the row is kept and the warning is the sign
        // that filtering is off.
        return true;
    }
    const int arrayRole = roleForName("packageVDID");
    if (arrayRole == -1) {
        qWarning() << "Missing filtering role: packageVDID";
        return true;
    }
    int status = 0;
    if (!toInt(source->data(index, statusRole), &status)) {
        return false;
    }
    // A global spare fits whichever array is chosen, while a dedicated one must belong to it. With
    // m_packageVDID 2, a free dedicated spare of array 2 passes and one of array 3 does not.
    if (status == GlobalSpareFree) {
        return true;
    }
    return status == DedicatedSpareFree && source->data(index, arrayRole).toInt() == m_packageVDID;
}

bool AvailablePDsForRebuildPackageVDProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    int a = 0;
    int b = 0;
    // Compares as numbers when both statuses convert; otherwise the default Qt comparison decides.
    if (toInt(left.data(sortRole()), &a) && toInt(right.data(sortRole()), &b)) {
        return a < b;
    }
    return QSortFilterProxyModel::lessThan(left, right);
}

QList<int> AvailablePDsForRebuildPackageVDProxyModel::availableDisks() const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source || rowCount() == 0) {
        return {};
    }
    const int idRole = roleForName("id");
    if (idRole == -1) {
        qWarning() << "Missing role: id";
        return {};
    }
    QList<int> ids;
    for (int row = 0; row < rowCount(); ++row) {
        // Rows are walked in proxy order and mapped back to the source, so the ids come out sorted
        // by status.
        ids << source->data(mapToSource(index(row, 0)), idRole).toInt();
    }
    return ids;
}

int AvailablePDsForRebuildPackageVDProxyModel::availableDiskCount() const
{
    return availableDisks().size();
}

// Returns at most one id. With two disks missing and {4, 9} available the result is {4}; with none
// missing it is empty even though disks are available.
QList<int> AvailablePDsForRebuildPackageVDProxyModel::spareDisks() const
{
    const QList<int> available = availableDisks();
    if (m_missingDiskCount < 1 || available.isEmpty()) {
        return {};
    }
    // One disk at a time: a rebuild restores one missing member.
    return {available.first()};
}

int AvailablePDsForRebuildPackageVDProxyModel::spareDiskCount() const
{
    return spareDisks().size();
}

// One available disk is enough however many are missing, in line with spareDisks handing out one
// at a time. When nothing is missing the answer is true without looking at the rows.
bool AvailablePDsForRebuildPackageVDProxyModel::diskCountEnough() const
{
    return m_missingDiskCount < 1 || !availableDisks().isEmpty();
}

} // namespace ProxyModels
