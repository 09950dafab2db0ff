/*
 * Finds events by arrival order without scanning the log. One map keeps an ascending list of order
 * numbers for each adapter serial, and a hash leads from an event's content hash to the orders of
 * records that have it. The rows stay with the caller, must be sorted by order, and after a
 * removal need a rebuild, since entries are not taken out singly.
 */
#include "models/EventIndex.h"

#include <algorithm>

namespace Models {

void EventIndex::rebuild(const QVector<EventRecord>& rows)
{
    m_ordersByAdapter.clear();
    m_ordersByEvent.clear();
    m_ordersByEvent.reserve(rows.size());
    for (const EventRecord& record : rows) {
        add(record);
    }
}

void EventIndex::add(const EventRecord& record)
{
    m_ordersByAdapter[record.adapterSN].append(record.order);
    m_ordersByEvent.insert(record.sameEventHash(), record.order);
}

int EventIndex::count(const QString& adapterSN) const
{
    const auto adapter = m_ordersByAdapter.constFind(adapterSN);
    return adapter == m_ordersByAdapter.cend() ? 0 : adapter->size();
}

int EventIndex::positionOf(quint64 order, const QString& adapterSN) const
{
    const auto adapter = m_ordersByAdapter.constFind(adapterSN);
    if (adapter == m_ordersByAdapter.cend()) {
        return -1;
    }
    // The last event at or before the order: with orders 3, 7, 9, order 8 gives position 1 and
    // order 2 gives -1.
    return static_cast<int>(std::upper_bound(adapter->cbegin(), adapter->cend(), order) - adapter->cbegin()) - 1;
}

quint64 EventIndex::orderAt(const QString& adapterSN, int position) const
{
    return m_ordersByAdapter.value(adapterSN).value(position);
}

QVector<quint64> EventIndex::ordersBetween(const QString& adapterSN, quint64 from, quint64 to) const
{
    const auto adapter = m_ordersByAdapter.constFind(adapterSN);
    if (adapter == m_ordersByAdapter.cend() || from >= to) {
        return {};
    }
    const auto first = std::lower_bound(adapter->cbegin(), adapter->cend(), from);
    // Half-open range: orders 3, 7, 9 from 3 to 9 give 3 and 7.
    const auto last = std::lower_bound(first, adapter->cend(), to);
    return QVector<quint64>(first, last);
}

bool EventIndex::contains(const EventRecord& record, const QVector<EventRecord>& rows) const
{
    const uint hash = record.sameEventHash();
    for (auto it = m_ordersByEvent.constFind(hash); it != m_ordersByEvent.cend() && it.key() == hash; ++it) {
        const int row = rowOf(it.value(), rows);
        // Different events may share a hash, so the stored row itself must compare equal.
        if (row >= 0 && rows.at(row).sameEvent(record)) {
            return true;
        }
    }
    return false;
}

int EventIndex::rowOf(quint64 order, const QVector<EventRecord>& rows)
{
    const auto at = std::lower_bound(rows.cbegin(), rows.cend(), order,
                                     [](const EventRecord& record, quint64 wanted) { return record.order < wanted; });
    return at != rows.cend() && at->order == order ? static_cast<int>(at - rows.cbegin()) : -1;
}

} // namespace Models
