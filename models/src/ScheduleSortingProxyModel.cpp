#include "models/ScheduleSortingProxyModel.h"

#include "models/ScheduleListModel.h"

#include "VariantCompare.h"

#include <QtDebug>

namespace ProxyModels {

ScheduleSortingProxyModel::ScheduleSortingProxyModel(QObject* parent)
    : ScheduleSortingProxyModel(Models::ScheduleListModel::instance(), parent)
{
}

ScheduleSortingProxyModel::ScheduleSortingProxyModel(QAbstractItemModel* source, QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(source);
    setDynamicSortFilter(true);
    sortByStartDateTime();
}

ScheduleSortingProxyModel::~ScheduleSortingProxyModel() = default;

int ScheduleSortingProxyModel::roleOf(const QString& name) const
{
    const QByteArray wanted = name.toUtf8();
    const QHash<int, QByteArray> roles = roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == wanted) {
            return it.key();
        }
    }
    return -1;
}

QString ScheduleSortingProxyModel::sortRoleName() const
{
    return QString::fromUtf8(roleNames().value(sortRole()));
}

void ScheduleSortingProxyModel::setSortRoleName(const QString& name)
{
    if (name == sortRoleName()) {
        return;
    }
    const int role = roleOf(name);
    if (role < 0) {
        qWarning() << "Missing sorting role:" << name;
        return;
    }
    sortBy(role);
}

void ScheduleSortingProxyModel::sortByRoleNamed(const QString& name)
{
    const int role = roleOf(name);
    if (role < 0) {
        qWarning().noquote() << "Missing sorting role:" << name;
        return;
    }
    sortBy(role);
}

void ScheduleSortingProxyModel::sortBy(int role)
{
    const int current = sortRole();
    // Qt's initial sort role is the display role, which no schedule role uses: "none chosen yet".
    const bool noneYet = !roleNames().contains(current);
    Qt::SortOrder order = sortOrder();
    if (noneYet) {
        order = Qt::AscendingOrder;
    } else if (role == current) {
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
    setSortRole(role);
    sort(0, order);
    emit sortRoleNameChanged();
    emit sortOrderChanged();
}

void ScheduleSortingProxyModel::sortByVDBGAType()
{
    sortByRoleNamed(QStringLiteral("vdBGAType"));
}

void ScheduleSortingProxyModel::sortByTarget()
{
    sortByRoleNamed(QStringLiteral("target"));
}

void ScheduleSortingProxyModel::sortByStartDateTime()
{
    sortByRoleNamed(QStringLiteral("startDateTime"));
}

void ScheduleSortingProxyModel::sortByScheduleType()
{
    sortByRoleNamed(QStringLiteral("scheduleType"));
}

QString ScheduleSortingProxyModel::adapterSN() const
{
    return m_adapterSN;
}

void ScheduleSortingProxyModel::setAdapterSN(const QString& value)
{
    if (m_adapterSN == value) {
        return;
    }
    m_adapterSN = value;
    emit adapterSNChanged();
    invalidate();
}

int ScheduleSortingProxyModel::packageVDID() const
{
    return m_packageVDID;
}

void ScheduleSortingProxyModel::setPackageVDID(int value)
{
    if (m_packageVDID == value) {
        return;
    }
    m_packageVDID = value;
    emit packageVDIDChanged();
    invalidate();
}

bool ScheduleSortingProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel() ? sourceModel()->index(sourceRow, 0, sourceParent) : QModelIndex();
    if (!index.isValid()) {
        return false;
    }
    const int serialRole = roleOf(QStringLiteral("adapterSN"));
    if (serialRole < 0) {
        qWarning() << "Missing sorting role: adapterSN";
        return false;
    }
    if (index.data(serialRole).toString() != m_adapterSN) {
        return false;
    }
    const int arrayRole = roleOf(QStringLiteral("packageVDID"));
    if (arrayRole < 0) {
        qWarning() << "Missing sorting role: packageVDID";
        return false;
    }
    return index.data(arrayRole).toInt() == m_packageVDID;
}

bool ScheduleSortingProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return Models::compareVariants(left.data(sortRole()), right.data(sortRole())) < 0;
}

bool ScheduleSortingProxyModel::removeRows(int row, int count, const QModelIndex&)
{
    if (!sourceModel()) {
        return false;
    }
    const QModelIndex source = mapToSource(index(row, 0));
    return sourceModel()->removeRows(source.isValid() ? source.row() : -1, count);
}

bool ScheduleSortingProxyModel::remove(int row, int count)
{
    return removeRows(row, count);
}

bool ScheduleSortingProxyModel::remove(int row)
{
    return remove(row, 1);
}

} // namespace ProxyModels
