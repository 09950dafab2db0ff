#pragma once
// The plain event value an item holds, as the event log keeps it: the benches fill event caches
// with it.

#include <models/EventItem.h>

namespace Models {

struct EventItemRecords {
    static EventRecord of(const EventItem& item) { return item.record(); }
};

} // namespace Models
