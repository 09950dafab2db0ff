#pragma once
// What a device reports of its arrays and disks, as the device menu judges a device that is not
// the current one: each array's status and whether each disk is past its SMART thresholds, as its
// lists held them when it was last current. The interface applies to them the one rule it applies
// to the current device's lists.

#include <QVariantList>
#include <QVariantMap>

namespace Models {

class PackageVDListModel;
class PDListModel;

class DeviceStorageFacts {
public:
    /** What the current device's lists hold now; asks the device nothing. */
    static DeviceStorageFacts fromLists(const PackageVDListModel& arrays, const PDListModel& disks);

    /** EnumTypes::VDStatusType values, as the arrays' records give them. */
    QVariantList arrayStatuses;
    /** One true or false per disk. */
    QVariantList disksPastThresholds;

    /** { arrayStatuses, disksPastThresholds }. */
    QVariantMap toVariantMap() const;

    bool operator==(const DeviceStorageFacts& other) const;
    bool operator!=(const DeviceStorageFacts& other) const { return !(*this == other); }
};

} // namespace Models
