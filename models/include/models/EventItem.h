#pragma once
// One controller or program event as the interface shows it: the event record plus the name of
// the adapter it came from, turned into words: the filled-in description, the thing it concerns,
// its local time and its age.

#include "models/EventRecord.h"

#include <bridgeclient/records/EventBridgeData.h>

#include <QDateTime>
#include <QMetaType>
#include <QVector>

#include <memory>

namespace Models {

class EventItemPrivate;

class EventItem : public EventBridgeData {
    Q_OBJECT
    Q_PROPERTY(
        QString adapterDescription READ adapterDescription WRITE setAdapterDescription NOTIFY adapterDescriptionChanged)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(QString source READ source NOTIFY sourceChanged)
    Q_PROPERTY(QDateTime dateTime READ dateTime NOTIFY dateTimeChanged)
    Q_PROPERTY(QString dateTimeElapsedString READ dateTimeElapsedString NOTIFY dateTimeElapsedStringChanged)

public:
    using Ptr = std::shared_ptr<EventItem>;

    explicit EventItem(QObject* parent = nullptr);
    EventItem(std::unique_ptr<EventItemPrivate>&& d, QObject* parent);
    ~EventItem() override;

    /** An independent copy with the source's parent; null for a null source. The caller owns it. */
    static EventItem* clone(const EventItem* other);
    static Ptr clone(const Ptr& other);

    QString adapterDescription() const;
    void setAdapterDescription(const QString& value);

    /** The texts below are those of the event's fields, computed on every call. */
    QString description() const;
    /** A short name of what the event concerns ("HDD 4", "Flash", the adapter's name ...). */
    QString source() const;
    /** The time stamp in local time, without milliseconds. */
    QDateTime dateTime() const;
    /** "N seconds/minutes/hours/days ago" against the process clock; "just now" for a future time. */
    QString dateTimeElapsedString() const;
    /** Whether the event's class has a sentence for its code. */
    bool isDescribed() const;

signals:
    void adapterDescriptionChanged();
    void descriptionChanged();
    void sourceChanged();
    void dateTimeChanged();
    void dateTimeElapsedStringChanged();
    void dateTimeStringChanged();

private:
    friend class EventItemPrivate;
    // The event log keeps its events as plain values.
    friend class EventListModel;
    friend struct EventItemRecords;

    /** The fields as a plain value, the form the event log keeps. */
    EventRecord record() const;

    EventItemPrivate* d_func() const;
};

} // namespace Models

Q_DECLARE_METATYPE(Models::EventItem::Ptr)
Q_DECLARE_METATYPE(QVector<Models::EventItem::Ptr>)
