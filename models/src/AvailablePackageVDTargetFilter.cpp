/*
 * Shows the arrays for which one chosen boolean role is true. setTargetRole turns a role name into
 * the numeric role kept in m_targetRole, and filterAcceptsRow reads that role from the shared
 * PackageVDListModel for each row.
 */
#include "models/AvailablePackageVDTargetFilter.h"

#include "models/PackageVDListModel.h"

namespace ProxyModels {

AvailablePackageVDTargetFilter::AvailablePackageVDTargetFilter(QObject* parent) : AbstractSortFilterProxyModel(parent)
{
    setSourceModel(Models::PackageVDListModel::instance());
}

void AvailablePackageVDTargetFilter::setSourceModel(QAbstractItemModel* model)
{
    AbstractSortFilterProxyModel::setSourceModel(model);
}

QString AvailablePackageVDTargetFilter::targetRole() const
{
    return QString::fromUtf8(roleNames().value(m_targetRole));
}

void AvailablePackageVDTargetFilter::setTargetRole(const QString& name)
{
    const int role = roleForName(name);
    // Compared as numeric roles, so a name that resolves to the current role does not filter
    // again.
    if (role == m_targetRole) {
        return;
    }
    m_targetRole = role;
    invalidateFilter();
}

bool AvailablePackageVDTargetFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    // A role of -1 stands for no choice, and then the list is empty rather than unfiltered.
    if (m_targetRole == -1 || !source) {
        return false;
    }
    const QModelIndex index = source->index(sourceRow, 0, sourceParent);
    return index.isValid() && source->data(index, m_targetRole).toBool();
}

} // namespace ProxyModels
