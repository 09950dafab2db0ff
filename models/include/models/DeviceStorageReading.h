#pragma once
// What was last read of one device's arrays and disks for the device menu, kept with the answers
// it was read from: an answer whose text has not changed since is not parsed again, and a read made
// aside that was taken already is not even copied. The polls ask the same answers every five
// seconds, and they change seldom.

#include "models/DeviceStorageFacts.h"

#include <QHash>
#include <QString>
#include <QVector>

namespace Models {

class DeviceStorageReading {
public:
    /** What the last read made aside of the device found (Bridge::storageReadAside), when that
     *  read was not taken before: false, with nothing copied or parsed, otherwise. */
    bool takeReadAside(const QString& serial, DeviceStorageFacts& facts);
    /** Reads the selected device's arrays and disks through the bridge: the two lists, and each
     *  disk's own record for its SMART answer; parses only the answers that changed. */
    DeviceStorageFacts readSelectedDevice();

private:
    quint64 m_readAside = 0;
    QString m_storage;
    DeviceStorageFacts m_storageFacts;

    QString m_arrayList;
    QVariantList m_arrayStatuses;
    QString m_diskList;
    QVector<int> m_diskIds;
    struct DiskRecord {
        QString text;
        bool pastThresholds = false;
    };
    QHash<int, DiskRecord> m_diskRecords;
};

} // namespace Models
