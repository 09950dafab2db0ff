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

} // namespace Models
