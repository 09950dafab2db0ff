#pragma once
// What was last read aside of one device's arrays and disks for the device menu, kept with the
// text it was read from: a read that was taken already is not even copied, and a read anew whose
// text has not changed is not parsed again. The polls ask every five seconds, and the reads change
// seldom.

#include "models/DeviceStorageFacts.h"

#include <QString>

namespace Models {

class DeviceStorageReading {
public:
    /** What the last read made aside of the device found (Bridge::storageReadAside), when that
     *  read was not taken before: false, with nothing copied or parsed, otherwise. */
    bool takeReadAside(const QString& serial, DeviceStorageFacts& facts);

private:
    quint64 m_readAside = 0;
    QString m_storage;
    DeviceStorageFacts m_storageFacts;
};

} // namespace Models
