#include "models/EventLastNthProxyModel.h"

#include "models/EventListModel.h"

#include <QMetaMethod>
#include <QtDebug>

#include <algorithm>

namespace ProxyModels {

namespace {

// Qt's proxy checks a source row again only when its source reports the row changed, and its
// handler of that report is the one way to check a few rows without a pass over all of them.
QMetaMethod sourceRowsChangedHandler()
{
    static const QMetaMethod handler =
        QSortFilterProxyModel::staticMetaObject.method(QSortFilterProxyModel::staticMetaObject.indexOfSlot(
            "_q_sourceDataChanged(QModelIndex,QModelIndex,QVector<int>)"));
    return handler;
}

} // namespace

EventLastNthProxyModel::EventLastNthProxyModel(QObject* parent) : EventSortingProxyModel(parent) {}

EventLastNthProxyModel::~EventLastNthProxyModel() = default;

void EventLastNthProxyModel::setSourceModel(QAbstractItemModel* model)
{
    const bool changed = model != sourceModel();
    EventSortingProxyModel::setSourceModel(model);
    if (!changed || !model) {
        return;
    }
    // Connected after Qt's proxy connected its own, so they run once it has filed the new rows or
    // dropped the removed ones.
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, [this, model] { noteWindowBeforeChange(model); });
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this, model] { noteWindowBeforeChange(model); });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this, model] { followWindowAfterChange(model); });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this, model] { followWindowAfterChange(model); });
}

int EventLastNthProxyModel::lastNthCount() const
{
    return m_lastNthCount;
}

void EventLastNthProxyModel::setLastNthCount(int count)
{
    if (m_lastNthCount == count) {
        return;
    }
    m_lastNthCount = count;
    emit lastNthCountChanged(count);
    invalidate();
}

bool EventLastNthProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!EventSortingProxyModel::filterAcceptsRow(sourceRow, sourceParent)) {
        return false;
    }
    const Models::EventListModel* events = eventList();
    if (!events) {
        return false;
    }
    const QString serial = adapterSN();
    return events->rowMappedByAdapter(sourceRow, serial) + m_lastNthCount >= events->eventCountByAdapter(serial);
}

quint64 EventLastNthProxyModel::windowStart() const
{
    const Models::EventListModel* events = eventList();
    return events ? events->newestEventsStart(adapterSN(), m_lastNthCount) : 0;
}

void EventLastNthProxyModel::noteWindowBeforeChange(const QAbstractItemModel* source)
{
    if (source == sourceModel()) {
        m_windowStartBeforeChange = windowStart();
    }
}

void EventLastNthProxyModel::followWindowAfterChange(const QAbstractItemModel* source)
{
    const Models::EventListModel* events = eventList();
    if (source != sourceModel() || !events) {
        return;
    }
    // Rows of the device that arrived between the old and the new start of its last N have
    // entered or left them; every other row keeps its answer.
    const quint64 before = m_windowStartBeforeChange;
    const quint64 after = windowStart();
    if (before != after) {
        recheckRows(events->adapterRowsArrivedBetween(adapterSN(), std::min(before, after), std::max(before, after)));
    }
}

void EventLastNthProxyModel::recheckRows(const QVector<int>& sourceRows)
{
    if (sourceRows.isEmpty()) {
        return;
    }
    const QMetaMethod handler = sourceRowsChangedHandler();
    if (!handler.isValid()) {
        invalidateFilter();
        return;
    }
    // The role of the row's standing alone: no row is sorted again for it.
    const QVector<int> roles{Models::EventListModel::Role_AdapterSN};
    int first = 0;
    while (first < sourceRows.size()) {
        int last = first;
        while (last + 1 < sourceRows.size() && sourceRows.at(last + 1) == sourceRows.at(last) + 1) {
            ++last;
        }
        handler.invoke(this, Qt::DirectConnection, Q_ARG(QModelIndex, sourceModel()->index(sourceRows.at(first), 0)),
                       Q_ARG(QModelIndex, sourceModel()->index(sourceRows.at(last), 0)), Q_ARG(QVector<int>, roles));
        first = last + 1;
    }
}

void EventLastNthProxyModel::updateElapsedTime()
{
    if (rowCount() == 0) {
        return;
    }
    const int role = roleForName(QLatin1String("dateTimeElapsedString"));
    if (role < 0) {
        qWarning() << "Missing role: dateTimeElapsedString. Can't update elapsed time for EventLastNthProxyModel!";
        return;
    }
    emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {role});
}

} // namespace ProxyModels
