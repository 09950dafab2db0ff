#pragma once
// What a device reports of its arrays and disks, as the device menu judges a device that is not
// the current one: each array's status and whether each disk is past its SMART thresholds. The
// interface applies to them the one rule it applies to the current device's lists.

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace Models {

class PackageVDListModel;
class PDListModel;

class DeviceStorageFacts {
public:
    /** Reads the selected device's arrays and disks through the bridge: the two lists, and each
     *  disk's own record for its SMART answer. */
    static DeviceStorageFacts readSelectedDevice();
    /** What a read made aside says (Bridge::storageReadAside): its array list and each disk's own
     *  record. Asks nothing. */
    static DeviceStorageFacts fromStorageRead(const QString& storage);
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

private:
    /** From the array list's answer and each disk's own record (empty where it gave none). */
    static DeviceStorageFacts fromRecords(const QString& arrays, const QStringList& diskRecords);
};

} // namespace Models
