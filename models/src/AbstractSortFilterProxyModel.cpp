#include "models/AbstractSortFilterProxyModel.h"

namespace ProxyModels {

AbstractSortFilterProxyModel::AbstractSortFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &AbstractSortFilterProxyModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &AbstractSortFilterProxyModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &AbstractSortFilterProxyModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &AbstractSortFilterProxyModel::countChanged);
    setDynamicSortFilter(true);
}

AbstractSortFilterProxyModel::~AbstractSortFilterProxyModel() = default;

void AbstractSortFilterProxyModel::setSourceModel(QAbstractItemModel* model)
{
    if (model == sourceModel()) {
        return;
    }
    QSortFilterProxyModel::setSourceModel(model);
    if (model) {
        connect(model, &QAbstractItemModel::rowsInserted, this, &QSortFilterProxyModel::invalidate);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &QSortFilterProxyModel::invalidate);
        connect(model, &QAbstractItemModel::modelReset, this, &QSortFilterProxyModel::invalidate);
        connect(model, &QAbstractItemModel::layoutChanged, this, &QSortFilterProxyModel::invalidate);
    }
}

int AbstractSortFilterProxyModel::count() const
{
    return rowCount(QModelIndex());
}

QVariant AbstractSortFilterProxyModel::sourceData(const QModelIndex& sourceIndex, const QString& roleName) const
{
    if (!sourceModel()) {
        return QVariant();
    }
    const QByteArray name = roleName.toUtf8();
    const QHash<int, QByteArray> roles = sourceModel()->roleNames();
    int role = 0;
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == name) {
            role = it.key();
            break;
        }
    }
    return sourceModel()->data(sourceIndex, role);
}

QVariant AbstractSortFilterProxyModel::sourceData(const QModelIndex& sourceIndex, int role) const
{
    return sourceModel() ? sourceModel()->data(sourceIndex, role) : QVariant();
}

int AbstractSortFilterProxyModel::roleForName(const QString& roleName) const
{
    const QByteArray name = roleName.toUtf8();
    const QHash<int, QByteArray> roles = roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == name) {
            return it.key();
        }
    }
    return -1;
}

QVariantMap AbstractSortFilterProxyModel::get(int row) const
{
    QVariantMap map;
    const QHash<int, QByteArray> roles = roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        map.insert(QString::fromUtf8(it.value()), data(index(row, 0), it.key()));
    }
    return map;
}

QVariant AbstractSortFilterProxyModel::get(int row, const QString& roleName) const
{
    return data(index(row, 0), roleForName(roleName));
}

QModelIndex AbstractSortFilterProxyModel::mapToSource(const QModelIndex& proxyIndex) const
{
    return QSortFilterProxyModel::mapToSource(proxyIndex);
}

int AbstractSortFilterProxyModel::mapToSource(int proxyRow) const
{
    const QModelIndex source = mapToSource(index(proxyRow, 0));
    return source.isValid() ? source.row() : -1;
}

QModelIndex AbstractSortFilterProxyModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    return QSortFilterProxyModel::mapFromSource(sourceIndex);
}

int AbstractSortFilterProxyModel::mapFromSource(int sourceRow) const
{
    if (!sourceModel()) {
        return -1;
    }
    const QModelIndex proxy = mapFromSource(sourceModel()->index(sourceRow, 0));
    return proxy.isValid() ? proxy.row() : -1;
}

} // namespace ProxyModels
