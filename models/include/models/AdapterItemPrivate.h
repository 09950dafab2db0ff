#pragma once
// Private part of the adapter item: the adapter record's fields plus the item's running number.

#include "models/AdapterItem.h"

#include <bridgeclient/records/AdapterBridgeDataPrivate.h>

namespace Models {

class AdapterItemPrivate : public AdapterBridgeDataPrivate {
public:
    AdapterItemPrivate() = default;
    AdapterItemPrivate(const AdapterItemPrivate& other) = default;
    ~AdapterItemPrivate() override = default;

    /** Relays the record's change signals as the item's derived ones; the constructors call it. */
    void init();

    AdapterItem* q_func() const { return static_cast<AdapterItem*>(static_cast<AdapterBridgeData*>(q_ptr)); }

    int subDeviceCurrentNamePostfix = 1;
};

} // namespace Models
