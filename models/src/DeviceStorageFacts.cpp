#include "models/DeviceStorageFacts.h"

#include "models/PDItem.h"
#include "models/PDListModel.h"
#include "models/PackageVDItem.h"
#include "models/PackageVDListModel.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/XMLDomParser.h>

namespace Models {

DeviceStorageFacts DeviceStorageFacts::readSelectedDevice()
{
    const QString arrays = Bridge::getArrayInfo(Bridge::ArrayInfo_PackageVD);
    QStringList diskRecords;
    const QString disks = Bridge::getArrayInfo(Bridge::ArrayInfo_PD);
    for (const QString& entry : XMLDomParser::splitXMLByTag(disks, PDItem::rootTagName())) {
        PDItem disk;
        if (entry.isEmpty() || !disk.parseXMLContent(entry))
            continue;
        // The list leaves the SMART answer out; the disk's own record holds it.
        diskRecords.append(Bridge::getSingleInfo(Bridge::SingleInfo_PD, disk.id()));
    }
    return fromRecords(arrays, diskRecords);
}

DeviceStorageFacts DeviceStorageFacts::fromStorageRead(const QString& storage)
{
    // Only disk records are named "PD" in it.
    return fromRecords(storage, XMLDomParser::splitXMLByTag(storage, PDItem::rootTagName()));
}

DeviceStorageFacts DeviceStorageFacts::fromRecords(const QString& arrays, const QStringList& diskRecords)
{
    DeviceStorageFacts facts;
    for (const QString& record : XMLDomParser::splitXMLByTag(arrays, PackageVDItem::rootTagName())) {
        PackageVDItem array;
        if (!record.isEmpty() && array.parseXMLContent(record))
            facts.arrayStatuses.append(static_cast<int>(array.vdStatus()));
    }
    for (const QString& record : diskRecords) {
        PDItem disk;
        facts.disksPastThresholds.append(!record.isEmpty() && disk.parseXMLContent(record) &&
                                         disk.smartThresholdsExceeded());
    }
    return facts;
}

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
