/*
 * Filters and sorts a source model while letting callers use plain row numbers and role names
 * instead of indexes and role numbers. Role numbers found by name are kept in a cache that is
 * built on first use and dropped when the source is replaced or reset. Depending on the mode given
 * at construction, changes of the source's rows either refilter the whole proxy or are left to
 * Qt's own row handling. Lookups that find no row or no source answer -1 or an invalid value
 * rather than failing.
 */
#include "models/AbstractSortFilterProxyModel.h"

namespace ProxyModels {

// Converts a copy and reports success apart from the number, because QVariant::toInt alone answers
// 0 both for a real 0 and for text such as "abc". On false, *result keeps what the caller put
// there.
bool toInt(const QVariant& value, int* result)
{
    if (!value.isValid()) {
        return false;
    }
    QVariant number = value;
    if (!number.convert(QMetaType::Int)) {
        return false;
    }
    *result = number.toInt();
    return true;
}

AbstractSortFilterProxyModel::AbstractSortFilterProxyModel(QObject* parent)
    : AbstractSortFilterProxyModel(SourceChanges::RefilterAll, parent)
{
}

AbstractSortFilterProxyModel::AbstractSortFilterProxyModel(SourceChanges changes, QObject* parent)
    : QSortFilterProxyModel(parent), m_sourceChanges(changes)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &AbstractSortFilterProxyModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &AbstractSortFilterProxyModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &AbstractSortFilterProxyModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &AbstractSortFilterProxyModel::countChanged);
    setDynamicSortFilter(true);
}

AbstractSortFilterProxyModel::~AbstractSortFilterProxyModel() = default;

int AbstractSortFilterProxyModel::count() const
{
    return rowCount(QModelIndex());
}

void AbstractSortFilterProxyModel::setSourceModel(QAbstractItemModel* model)
{
    // Going on with the same model would connect the refilter slots below a second time.
    if (model == sourceModel()) {
        return;
    }
    if (model) {
        // Qt's proxy takes the source's role names again with a reset, then filters and sorts
        // anew: this runs ahead of both.
        connect(model, &QAbstractItemModel::modelReset, this, &AbstractSortFilterProxyModel::forgetRoles,
                Qt::UniqueConnection);
    }
    QSortFilterProxyModel::setSourceModel(model);
    // Whatever was looked up while the proxy changed sources may name the old source's roles.
    forgetRoles();
    // With FollowRows the proxy relies on Qt's dynamic filtering, which looks only at the rows a
    // change names. That is enough when a row's place depends on its own data alone.
    if (!model || m_sourceChanges == SourceChanges::FollowRows) {
        return;
    }
    // The filters read derived roles that a plain data change may not announce for every row.
    connect(model, &QAbstractItemModel::rowsInserted, this, &QSortFilterProxyModel::invalidate);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &QSortFilterProxyModel::invalidate);
    connect(model, &QAbstractItemModel::modelReset, this, &QSortFilterProxyModel::invalidate);
    connect(model, &QAbstractItemModel::layoutChanged, this, &QSortFilterProxyModel::invalidate);
}

void AbstractSortFilterProxyModel::forgetRoles()
{
    m_roles.clear();
    m_rolesKnown = false;
    // Lets code that stored role numbers of its own see, by comparing generations, that they may
    // be stale.
    ++m_roleNamesGeneration;
}

int AbstractSortFilterProxyModel::roleNamesGeneration() const
{
    return m_roleNamesGeneration;
}

int AbstractSortFilterProxyModel::cachedRole(const QByteArray& name) const
{
    // The whole name table is built in one go, so later lookups, even of names that do not exist,
    // cost one hash access. This matters to filters that ask for the same roles row after row.
    if (!m_rolesKnown) {
        const QHash<int, QByteArray> roles = roleNames();
        for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
            if (!m_roles.contains(it.value())) {
                m_roles.insert(it.value(), it.key());
            }
        }
        m_rolesKnown = true;
    }
    return m_roles.value(name, -1);
}

QModelIndex AbstractSortFilterProxyModel::mapToSource(const QModelIndex& proxyIndex) const
{
    return QSortFilterProxyModel::mapToSource(proxyIndex);
}

QModelIndex AbstractSortFilterProxyModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    return QSortFilterProxyModel::mapFromSource(sourceIndex);
}

int AbstractSortFilterProxyModel::mapToSource(int proxyRow) const
{
    const QModelIndex source = mapToSource(index(proxyRow, 0));
    return source.isValid() ? source.row() : -1;
}

// Answers -1 for a row the filter hides as well as for one the source does not have.
int AbstractSortFilterProxyModel::mapFromSource(int sourceRow) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source) {
        return -1;
    }
    const QModelIndex proxy = mapFromSource(source->index(sourceRow, 0));
    return proxy.isValid() ? proxy.row() : -1;
}

QVariant AbstractSortFilterProxyModel::sourceData(const QModelIndex& sourceIndex, const QString& roleName) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source) {
        return QVariant();
    }
    const QByteArray name = roleName.toUtf8();
    const QHash<int, QByteArray> roles = source->roleNames();
    // Role 0 is Qt::DisplayRole, so a name the source does not know reads the display value;
    // sourceValue() answers an invalid value instead.
    int role = 0;
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == name) {
            role = it.key();
            break;
        }
    }
    return source->data(sourceIndex, role);
}

QVariant AbstractSortFilterProxyModel::sourceData(const QModelIndex& sourceIndex, int role) const
{
    const QAbstractItemModel* source = sourceModel();
    return source ? source->data(sourceIndex, role) : QVariant();
}

int AbstractSortFilterProxyModel::roleForName(const QString& roleName) const
{
    return cachedRole(roleName.toUtf8());
}

int AbstractSortFilterProxyModel::roleForName(QLatin1String roleName) const
{
    // The key borrows the caller's characters without copying them. That holds because cachedRole
    // only compares with it and stores keys taken from roleNames.
    return cachedRole(QByteArray::fromRawData(roleName.data(), roleName.size()));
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

bool AbstractSortFilterProxyModel::hasSourceRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    return source && source->index(sourceRow, 0, sourceParent).isValid();
}

QVariant AbstractSortFilterProxyModel::sourceValue(int sourceRow, const QModelIndex& sourceParent,
                                                   const char* roleName) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source) {
        return QVariant();
    }
    const QModelIndex index = source->index(sourceRow, 0, sourceParent);
    if (!index.isValid()) {
        return QVariant();
    }
    const int role = roleForName(QLatin1String(roleName));
    return role < 0 ? QVariant() : source->data(index, role);
}

} // namespace ProxyModels
