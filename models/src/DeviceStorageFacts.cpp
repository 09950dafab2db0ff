/*
 * Condenses the array and disk lists into a small snapshot that can be compared with another and
 * exported as a map.
 */
#include "models/DeviceStorageFacts.h"

#include "models/PDItem.h"
#include "models/PDListModel.h"
#include "models/PackageVDItem.h"
#include "models/PackageVDListModel.h"

namespace Models {

// Null entries are skipped, so a position here need not equal the row in the model.
DeviceStorageFacts DeviceStorageFacts::fromLists(const PackageVDListModel& arrays, const PDListModel& disks)
{
    DeviceStorageFacts facts;
    for (const PackageVDItem::Ptr& array : arrays.data()) {
        if (array)
            facts.arrayStatuses.append(static_cast<int>(array->vdStatus()));
    }
    for (const PDItem::Ptr& disk : disks.data()) {
        if (disk)
            facts.disksPastThresholds.append(disk->smartThresholdsExceeded());
    }
    return facts;
}

// Compares values by position, so the same statuses in another order count as different.
bool DeviceStorageFacts::operator==(const DeviceStorageFacts& other) const
{
    return arrayStatuses == other.arrayStatuses && disksPastThresholds == other.disksPastThresholds;
}

QVariantMap DeviceStorageFacts::toVariantMap() const
{
    return {{QStringLiteral("arrayStatuses"), arrayStatuses},
            {QStringLiteral("disksPastThresholds"), disksPastThresholds}};
}

} // namespace Models
