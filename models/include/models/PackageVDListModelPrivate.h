#pragma once
// Private part of the array list: the shared refresh machinery over array items, reading each
// array's record and its space distribution, and the telemetry notes taken from array events.

#include "models/ItemListModelPrivate.h"
#include "models/PackageVDItem.h"
#include "models/PackageVDListModel.h"

#include <telemetry/ActionData.h>

#include <vector>

namespace Models {

/** Telemetry records that describe arrays as they were before an event batch's refresh. */
struct RecordsBeforeRefresh {
    std::vector<Telemetry::ActionData::Ptr> deletions;
    std::vector<Telemetry::ActionData::Ptr> offlineAlerts;
};

class PackageVDListModelPrivate : public ItemListModelPrivate<PackageVDItem, PackageVDListModel> {
public:
    PackageVDListModelPrivate();

    bool extendBaseUpdateExistedItem(const PackageVDItem::Ptr& item, bool* changed) const override;
    QVariant currentKey(const PackageVDItem::Ptr& item) const override;

    RecordsBeforeRefresh recordsBeforeRefresh(const QVector<EventItem::Ptr>& events) const;
    /** Builds the rest of one event batch's records from the refreshed list and emits the four
     *  batches: creations, deletions, modifications, alerts. */
    void reportTelemetry(const QVector<EventItem::Ptr>& events, RecordsBeforeRefresh&& before);
};

} // namespace Models
