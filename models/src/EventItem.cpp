/*
 * Wraps one event's fields in a QObject that signals changes. Descriptions, sources and times are
 * not stored: each getter copies the private data into an EventRecord and asks that. Streaming
 * goes through the same record, so items and records share one format.
 */
#include "models/EventItem.h"

#include "models/EventItemPrivate.h"

namespace Models {

void EventItemPrivate::init()
{
    EventItem* q = q_func();
    // Computed values have no setter of their own, so the signals of the fields they depend on are
    // passed on to them.
    QObject::connect(q, &EventItem::adapterDescriptionChanged, q, &EventItem::sourceChanged);
    QObject::connect(q, &EventItem::adapterDescriptionChanged, q, &EventItem::descriptionChanged);
    QObject::connect(q, &EventBridgeData::evtClassChanged, q, &EventItem::sourceChanged);
    QObject::connect(q, &EventBridgeData::evtClassChanged, q, &EventItem::descriptionChanged);
    QObject::connect(q, &EventBridgeData::codeChanged, q, &EventItem::descriptionChanged);
    QObject::connect(q, &EventBridgeData::timeStampChanged, q, &EventItem::dateTimeChanged);
    QObject::connect(q, &EventBridgeData::timeStampChanged, q, &EventItem::dateTimeStringChanged);
    QObject::connect(q, &EventBridgeData::timeStampChanged, q, &EventItem::dateTimeElapsedStringChanged);
}

EventRecord EventItemPrivate::record() const
{
    EventRecord value;
    // The assignment covers the bridge fields alone; adapterDescription lies outside that base and
    // is copied separately, here and in deserialize().
    static_cast<EventBridgeFields&>(value) = *this;
    value.adapterDescription = adapterDescription;
    return value;
}

bool EventItemPrivate::serialize(QDataStream& stream) const
{
    return record().serialize(stream);
}

bool EventItemPrivate::deserialize(QDataStream& stream)
{
    // Reading into a copy leaves the item unchanged when the read fails.
    EventRecord read = record();
    if (!read.deserialize(stream)) {
        return false;
    }
    static_cast<EventBridgeFields&>(*this) = read;
    adapterDescription = read.adapterDescription;
    return true;
}

EventItem::EventItem(QObject* parent) : EventItem(std::make_unique<EventItemPrivate>(), parent) {}

EventItem::EventItem(std::unique_ptr<EventItemPrivate>&& d, QObject* parent) : EventBridgeData(std::move(d), parent)
{
    // By now d has been moved into the base, so the private object must be reached through
    // d_func().
    d_func()->init();
}

EventItem::~EventItem() = default;

EventItemPrivate* EventItem::d_func() const
{
    return static_cast<EventItemPrivate*>(m_private);
}

// The copy gets the original's parent, which deletes it like any other child. A null item gives
// null.
EventItem* EventItem::clone(const EventItem* other)
{
    if (!other || !other->d_func()) {
        return nullptr;
    }
    return new EventItem(std::make_unique<EventItemPrivate>(*other->d_func()), other->parent());
}

EventItem::Ptr EventItem::clone(const Ptr& other)
{
    return other ? Ptr(clone(other.get())) : Ptr();
}

QString EventItem::adapterDescription() const
{
    return d_func()->adapterDescription;
}

void EventItem::setAdapterDescription(const QString& value)
{
    if (d_func()->adapterDescription == value) {
        return;
    }
    d_func()->adapterDescription = value;
    emit adapterDescriptionChanged();
}

EventRecord EventItem::record() const
{
    return d_func()->record();
}

QString EventItem::description() const
{
    return record().description();
}

QString EventItem::source() const
{
    return record().source();
}

QDateTime EventItem::dateTime() const
{
    return record().dateTime();
}

QString EventItem::dateTimeElapsedString() const
{
    return record().dateTimeElapsedString();
}

bool EventItem::isDescribed() const
{
    return record().isDescribed();
}

} // namespace Models
