#include "models/DeviceStorageFacts.h"

#include "models/PDItem.h"
#include "models/PDListModel.h"
#include "models/PackageVDItem.h"
#include "models/PackageVDListModel.h"

#include <bridgeclient/XMLDomParser.h>

namespace Models {

namespace {

// Read on the GUI thread only.
quint64 parsedAnswers = 0;

} // namespace

DeviceStorageFacts DeviceStorageFacts::fromStorageRead(const QString& storage)
{
    DeviceStorageFacts facts;
    // Only the arrays' records are named "PackageVD" in it, and only the disks' "PD".
    facts.arrayStatuses = arrayStatusesOf(storage);
    for (const QString& record : XMLDomParser::splitXMLByTag(storage, PDItem::rootTagName()))
        facts.disksPastThresholds.append(pastThresholds(record));
    return facts;
}

QVariantList DeviceStorageFacts::arrayStatusesOf(const QString& arrayList)
{
    ++parsedAnswers;
    QVariantList statuses;
    for (const QString& record : XMLDomParser::splitXMLByTag(arrayList, PackageVDItem::rootTagName())) {
        PackageVDItem array;
        if (!record.isEmpty() && array.parseXMLContent(record))
            statuses.append(static_cast<int>(array.vdStatus()));
    }
    return statuses;
}

bool DeviceStorageFacts::pastThresholds(const QString& diskRecord)
{
    ++parsedAnswers;
    PDItem disk;
    return !diskRecord.isEmpty() && disk.parseXMLContent(diskRecord) && disk.smartThresholdsExceeded();
}

quint64 DeviceStorageFacts::answersParsed()
{
    return parsedAnswers;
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
