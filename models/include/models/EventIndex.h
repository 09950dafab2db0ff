#pragma once
// The event log's look-ups, kept in step with its rows one event at a time: each adapter's events
// in arrival order (for counts and positions) and a hash of every event (for the duplicate check).
// Events are known by their arrival order number, which stays put when earlier rows go.

#include "models/EventRecord.h"

#include <QHash>
#include <QMultiHash>
#include <QString>
#include <QVector>

namespace Models {

class EventIndex {
public:
    /** Indexes the rows anew; rows must be in ascending arrival order. */
    void rebuild(const QVector<EventRecord>& rows);
    void add(const EventRecord& record);

    int count(const QString& adapterSN) const;
    /** How many of the adapter's events arrived no later than `order`, less one. */
    int positionOf(quint64 order, const QString& adapterSN) const;
    /** The arrival order number of the adapter's event at `position` (0 for its oldest); only for
     *  a position among its events. */
    quint64 orderAt(const QString& adapterSN, int position) const;
    /** The arrival order numbers of the adapter's events that arrived in [from, to), oldest first. */
    QVector<quint64> ordersBetween(const QString& adapterSN, quint64 from, quint64 to) const;
    /** Whether one of the rows is the same event as `record`. */
    bool contains(const EventRecord& record, const QVector<EventRecord>& rows) const;

    /** The row of the event with that arrival order number, -1 when none. */
    static int rowOf(quint64 order, const QVector<EventRecord>& rows);

private:
    QHash<QString, QVector<quint64>> m_ordersByAdapter;
    QMultiHash<uint, quint64> m_ordersByEvent;
};

} // namespace Models
