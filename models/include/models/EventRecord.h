#pragma once
// One stored event as a plain value: the event's fields plus the name of the adapter it came
// from, turned into words on demand (the filled-in sentence, what it concerns, its local time and
// age). The event log keeps one per row; an EventItem wraps one for QML and the other models.

#include <bridgeclient/records/EventBridgeFields.h>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace Models {

struct EventRecord : EventBridgeFields {
    QString adapterDescription;
    /** Place in the log's arrival order (ascending along the rows); not stored in the cache. */
    quint64 order = 0;

    /** The event's sentence with its placeholders filled. */
    QString description() const;
    /** A short name of what the event concerns ("HDD 4", "Flash", the adapter's name ...). */
    QString source() const;
    /** The time stamp in local time, without milliseconds. */
    QDateTime dateTime() const;
    /** "N seconds/minutes/hours/days ago" against the process clock; "just now" for a future time. */
    QString dateTimeElapsedString() const;
    /** Whether the event's class has a sentence for its code. */
    bool isDescribed() const;

    /** The value of the EventItem property of that name (fields first, then the texts); invalid
     *  for another name. */
    QVariant property(const QByteArray& name) const;

    /** The event's fields in their binary form, followed by the adapter's name. */
    bool serialize(QDataStream& stream) const;
    /** The inverse; false when the fields read corrupt. */
    bool deserialize(QDataStream& stream);

    /** Cleans the device texts of a record that did not come through the bridge's reader. */
    void cleanDeviceTexts();

    /** One event reported twice: the same time, severity, class, code, adapter, device and
     *  parameters. The sequence index and sense data are not compared. */
    bool sameEvent(const EventRecord& other) const;
    /** A hash of what sameEvent() compares. */
    uint sameEventHash() const;
};

} // namespace Models

Q_DECLARE_TYPEINFO(Models::EventRecord, Q_MOVABLE_TYPE);
