#pragma once
// Private part of the disk item: the disk record's fields; the item keeps nothing of its own.

#include "models/PDItem.h"

#include <bridgeclient/records/PDBridgeDataPrivate.h>

namespace Models {

class PDItemPrivate : public PDBridgeDataPrivate {
public:
    PDItemPrivate() = default;
    PDItemPrivate(const PDItemPrivate& other) = default;
    ~PDItemPrivate() override = default;

    /** Relays the record's change signals as the item's derived ones; the constructors call it. */
    void init();

    PDItem* q_func() const { return static_cast<PDItem*>(static_cast<PDBridgeData*>(q_ptr)); }
};

} // namespace Models
