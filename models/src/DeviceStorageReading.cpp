#include "models/DeviceStorageReading.h"

#include <bridgeclient/Bridge.h>

namespace Models {

bool DeviceStorageReading::takeReadAside(const QString& serial, DeviceStorageFacts& facts)
{
    QString storage;
    if (!Bridge::storageReadAside(serial, m_readAside, storage) || storage.isEmpty())
        return false;
    // A read anew often finds what the last one did.
    if (storage != m_storage) {
        m_storageFacts = DeviceStorageFacts::fromStorageRead(storage);
        m_storage = storage;
    }
    facts = m_storageFacts;
    return true;
}

DeviceStorageFacts DeviceStorageReading::readSelectedDevice()
{
    const QString arrays = Bridge::getArrayInfo(Bridge::ArrayInfo_PackageVD);
    if (arrays != m_arrayList) {
        m_arrayStatuses = DeviceStorageFacts::arrayStatusesOf(arrays);
        m_arrayList = arrays;
    }
    const QString disks = Bridge::getArrayInfo(Bridge::ArrayInfo_PD);
    if (disks != m_diskList) {
        m_diskIds = DeviceStorageFacts::diskIdsOf(disks);
        m_diskList = disks;
    }
    DeviceStorageFacts facts;
    facts.arrayStatuses = m_arrayStatuses;
    QHash<int, DiskRecord> records;
    for (int id : m_diskIds) {
        // The list leaves the SMART answer out; the disk's own record holds it.
        const QString text = Bridge::getSingleInfo(Bridge::SingleInfo_PD, id);
        const auto known = m_diskRecords.constFind(id);
        DiskRecord record;
        if (known != m_diskRecords.cend() && known->text == text) {
            record = known.value();
        } else {
            record.text = text;
            record.pastThresholds = DeviceStorageFacts::pastThresholds(text);
        }
        facts.disksPastThresholds.append(record.pastThresholds);
        records.insert(id, record);
    }
    // Disks no longer listed are forgotten.
    m_diskRecords.swap(records);
    return facts;
}

} // namespace Models
