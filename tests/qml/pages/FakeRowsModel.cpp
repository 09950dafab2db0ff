/*
 * Serves list rows to the pages from one process-wide store, FakeRows, keyed by proxy kind. A
 * model copies its kind's stored rows when built and attaches itself; FakeRows::setRows stores new
 * rows and pushes them to the live models of that kind, so a test may set rows before or after the
 * page creates its proxy. Calls a page makes to change, sort or export the list go through record,
 * which a test reads back.
 */
#include "FakeRowsModel.h"

#include <models/EventItem.h>
#include <models/PDItem.h>
#include <models/PDSMARTListProxyModel.h>
#include <models/PackageVDItem.h>

#include <QMetaProperty>
#include <QtTest/qtestcase.h>

namespace {

// The roles of item class T, as the real list models name them: one per property of the item.
template <typename T> QHash<int, QByteArray> itemRoles()
{
    QHash<int, QByteArray> roles;
    const QMetaObject& meta = T::staticMetaObject;
    const int first = QObject::staticMetaObject.propertyCount();
    // Starting past QObject's own properties leaves out objectName. With first = 1, property 1
    // gets Qt::UserRole + 1 and property 3 gets Qt::UserRole + 3.
    for (int p = first; p < meta.propertyCount(); ++p)
        roles.insert(Qt::UserRole + 1 + (p - first), QByteArray(meta.property(p).name()));
    return roles;
}

// The role names of the real proxy a kind stands for, so that a page reading a role the real rows
// do not have reads nothing here either.
QHash<int, QByteArray> realRoles(const QString& kind)
{
    // The prefix covers both EventSortingProxyModel and EventLastNthProxyModel.
    if (kind.startsWith(QLatin1String("Event")))
        return itemRoles<Models::EventItem>();
    if (kind == QLatin1String("AvailablePackageVDTargetFilter"))
        return itemRoles<Models::PackageVDItem>();
    if (kind == QLatin1String("PDSMARTListProxyModel"))
        return ProxyModels::PDSMARTListProxyModel().roleNames();
    // The fallback for the disk filters; a new kind whose rows are not disks needs its own branch
    // above, or its rows are checked against the wrong names.
    return itemRoles<Models::PDItem>();
}

} // namespace

FakeRowsModel::FakeRowsModel(const QString& kind, QObject* parent)
    : QAbstractListModel(parent), m_kind(kind), m_roles(realRoles(kind))
{
    // Assigned directly, without a reset or countChanged, because no view can be connected during
    // construction.
    m_rows = FakeRows::instance()->rows(kind);
    FakeRows::instance()->attach(this);
}

FakeRowsModel::~FakeRowsModel()
{
    // FakeRows holds plain pointers, so a model left attached would be used after its deletion by
    // setRows and last.
    FakeRows::instance()->detach(this);
}

int FakeRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant FakeRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || !m_roles.contains(role))
        return {};
    // A known role that the test's row leaves out yields an invalid QVariant.
    return m_rows.at(index.row()).toMap().value(QString::fromLatin1(m_roles.value(role)));
}

QHash<int, QByteArray> FakeRowsModel::roleNames() const
{
    return m_roles;
}

void FakeRowsModel::setRows(const QVariantList& rows)
{
    // A test's row may only hold what the real rows hold, and the row of the list it maps to.
    const QList<QByteArray> names = m_roles.values();
    for (const QVariant& row : rows) {
        const QVariantMap map = row.toMap();
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            if (it.key() != QLatin1String("sourceRow") && !names.contains(it.key().toUtf8())) {
                const QByteArray failure = "a stand-in row of " + m_kind.toUtf8() + " has role \"" + it.key().toUtf8() +
                                           "\", which the real rows do not have";
                // qFail marks the test as failed but does not leave this function, so the
                // remaining keys are checked and the rows are still installed.
                QTest::qFail(failure.constData(), __FILE__, __LINE__);
            }
        }
    }
    const int before = m_rows.size();
    beginResetModel();
    m_rows = rows;
    endResetModel();
    // Replacing three rows with three others resets the model but emits no countChanged.
    if (before != m_rows.size())
        emit countChanged();
}

int FakeRowsModel::mapToSource(int row) const
{
    // A proxy's rows are not the list's rows: a row the test did not map maps nowhere.
    const QVariantMap map = get(row);
    return map.contains(QStringLiteral("sourceRow")) ? map.value(QStringLiteral("sourceRow")).toInt() : -1;
}

QVariantMap FakeRowsModel::get(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).toMap() : QVariantMap();
}

bool FakeRowsModel::remove(int row)
{
    // Recorded before the range check, so a refused removal also shows in the calls. A successful
    // one changes this instance alone: the rows stored in FakeRows stay as they were.
    record(QStringLiteral("remove %1").arg(row));
    if (row < 0 || row >= m_rows.size())
        return false;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    emit countChanged();
    return true;
}

void FakeRowsModel::clearAll()
{
    record(QStringLiteral("clearAll"));
    setRows({});
}

void FakeRowsModel::sortByEventSource()
{
    record(QStringLiteral("sortByEventSource"));
    // The order is worked out before the role name is overwritten, since it depends on the
    // previous one. Sorting by a new role starts descending and repeating it flips the order; the
    // rows themselves do not move.
    m_sortOrder = m_sortRoleName == QLatin1String("source") && m_sortOrder == Qt::DescendingOrder ? Qt::AscendingOrder
                                                                                                  : Qt::DescendingOrder;
    m_sortRoleName = QStringLiteral("source");
    emit sortChanged();
}

void FakeRowsModel::sortByEventDate()
{
    record(QStringLiteral("sortByEventDate"));
    // The model starts as dateTime descending, so the first call here gives ascending.
    m_sortOrder = m_sortRoleName == QLatin1String("dateTime") && m_sortOrder == Qt::DescendingOrder
                      ? Qt::AscendingOrder
                      : Qt::DescendingOrder;
    m_sortRoleName = QStringLiteral("dateTime");
    emit sortChanged();
}

bool FakeRowsModel::downloadLog(const QUrl& url)
{
    record(QStringLiteral("downloadLog %1").arg(url.toString()));
    return true;
}

void FakeRowsModel::updateElapsedTime()
{
    record(QStringLiteral("updateElapsedTime"));
}

void FakeRowsModel::record(const QString& call)
{
    m_calls << call;
    emit callsChanged();
}

FakeRows* FakeRows::instance()
{
    static FakeRows rows;
    return &rows;
}

void FakeRows::setRows(const QString& kind, const QVariantList& rows)
{
    m_rows.insert(kind, rows);
    for (FakeRowsModel* model : m_models)
        if (model->kind() == kind)
            model->setRows(rows);
}

QObject* FakeRows::last(const QString& kind) const
{
    // attach appends, so searching from the end finds the newest instance first.
    for (int i = m_models.size() - 1; i >= 0; --i)
        if (m_models.at(i)->kind() == kind)
            return m_models.at(i);
    return nullptr;
}

void FakeRows::reset()
{
    // The keys are copied because setRows writes to m_rows during the loop. Going through setRows
    // also empties the live models; their recorded calls remain.
    const QList<QString> kinds = m_rows.keys();
    for (const QString& kind : kinds)
        setRows(kind, {});
    m_rows.clear();
}
