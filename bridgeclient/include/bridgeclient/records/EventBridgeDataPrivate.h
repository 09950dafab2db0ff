#pragma once
// The event record's private part: its fields (EventBridgeFields), their decoding from the "Event"
// element and their binary form. Copyable member by member. The model layer's event item derives
// its private part from it and writes its own fields right after the record's.

#include "bridgeclient/records/AbstractBridgeDataPrivate.h"
#include "bridgeclient/records/EventBridgeData.h"
#include "bridgeclient/records/EventBridgeFields.h"

#include <vocabulary/EnumTypes.h>

#include <QList>
#include <QString>

namespace Models {

class EventBridgeDataPrivate : public AbstractBridgeDataPrivate, public EventBridgeFields {
public:
    EventBridgeDataPrivate();
    EventBridgeDataPrivate(const EventBridgeDataPrivate& other);
    EventBridgeDataPrivate& operator=(const EventBridgeDataPrivate& other);
    ~EventBridgeDataPrivate() override;

    static QString rootTagName();
    using EventBridgeFields::serializationGUIDMarker;

    bool parseXMLContent(const QString& xml) override;
    /** Marker, version 1 and the fourteen fields, ending with the time stamp. An extension calls
     *  this first and writes its own fields after it, without a marker of its own. */
    bool serialize(QDataStream& stream) const override;
    /** The inverse; an extension calls this first, returns false when it does, and otherwise reads
     *  its own fields from the bytes that follow the time stamp. */
    bool deserialize(QDataStream& stream) override;

    EventBridgeData* q_func() const;

    /** Stores the value and emits the change signal (when there is a record) if it differs;
     *  lists compare element by element. */
    template <typename T> void store(T& field, const T& value, void (EventBridgeData::*changed)())
    {
        if (field == value) {
            return;
        }
        field = value;
        if (EventBridgeData* q = q_func()) {
            emit(q->*changed)();
        }
    }
};

} // namespace Models
