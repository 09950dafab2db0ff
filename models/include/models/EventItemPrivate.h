#pragma once
// Private part of the event item: the event record's fields plus the adapter's display name. Its
// texts and binary form are those of the same fields as a plain EventRecord.

#include "models/EventItem.h"
#include "models/EventRecord.h"

#include <bridgeclient/records/EventBridgeDataPrivate.h>

namespace Models {

class EventItemPrivate : public EventBridgeDataPrivate {
public:
    EventItemPrivate() = default;
    EventItemPrivate(const EventItemPrivate& other) = default;
    ~EventItemPrivate() override = default;

    /** Relays field changes as changes of the derived texts; the constructors call it. */
    void init();

    bool serialize(QDataStream& stream) const override;
    bool deserialize(QDataStream& stream) override;

    /** The fields as a plain value. */
    EventRecord record() const;

    EventItem* q_func() const { return static_cast<EventItem*>(static_cast<EventBridgeData*>(q_ptr)); }

    QString adapterDescription;
};

} // namespace Models
