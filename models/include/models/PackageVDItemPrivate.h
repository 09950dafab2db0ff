#pragma once
// Private part of the array item: the array record's fields plus the distribution answer last
// applied and its three sizes in bytes.

#include "models/PackageVDItem.h"

#include <bridgeclient/records/PackageVDBridgeDataPrivate.h>

namespace Models {

class PackageVDItemPrivate : public PackageVDBridgeDataPrivate {
public:
    PackageVDItemPrivate() = default;
    PackageVDItemPrivate(const PackageVDItemPrivate& other) = default;
    ~PackageVDItemPrivate() override = default;

    /** Relays the record's change signals as the item's derived ones; the constructors call it. */
    void init();

    PackageVDItem* q_func() const { return static_cast<PackageVDItem*>(static_cast<PackageVDBridgeData*>(q_ptr)); }

    QString vdDistributionXMLContent;
    quint64 vdDistributionAvailable = 0;
    quint64 vdDistributionBackup = 0;
    quint64 vdDistributionUnused = 0;
};

} // namespace Models
