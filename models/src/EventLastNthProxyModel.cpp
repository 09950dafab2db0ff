#include "models/EventLastNthProxyModel.h"

#include "models/EventListModel.h"

#include <QtDebug>

namespace ProxyModels {

EventLastNthProxyModel::EventLastNthProxyModel(QObject* parent) : EventSortingProxyModel(parent) {}

EventLastNthProxyModel::~EventLastNthProxyModel() = default;

void EventLastNthProxyModel::setSourceModel(QAbstractItemModel* model)
{
    const bool changed = model != sourceModel();
    EventSortingProxyModel::setSourceModel(model);
    if (changed && model) {
        connect(model, &QAbstractItemModel::rowsInserted, this, &EventLastNthProxyModel::invalidateFilter);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &EventLastNthProxyModel::invalidateFilter);
    }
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

void EventLastNthProxyModel::updateElapsedTime()
{
    if (rowCount() == 0) {
        return;
    }
    const int role = roleForName(QStringLiteral("dateTimeElapsedString"));
    if (role < 0) {
        qWarning() << "Missing role: dateTimeElapsedString. Can't update elapsed time for EventLastNthProxyModel!";
        return;
    }
    emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {role});
}

} // namespace ProxyModels
