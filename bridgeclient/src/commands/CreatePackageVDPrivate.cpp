#include "CreatePackageVDPrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

#include <vocabulary/EnumTypes.h>

#include <algorithm>

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("CreatePackageVD");

bool isCreatableLevel(int raid)
{
    switch (static_cast<EnumTypes::RAIDType>(raid)) {
    case EnumTypes::RAIDType::RAID_0:
    case EnumTypes::RAIDType::RAID_1:
    case EnumTypes::RAIDType::RAID_5:
    case EnumTypes::RAIDType::RAID_6:
    case EnumTypes::RAIDType::RAID_10:
    case EnumTypes::RAIDType::RAID_50:
    case EnumTypes::RAIDType::RAID_60:
    case EnumTypes::RAIDType::RAID_JBOD:
        return true;
    default:
        return false;
    }
}

template <typename Enum> QVariant codeOf(int value)
{
    return QVariant::fromValue(static_cast<Enum>(value));
}

} // namespace

CreatePackageVDPrivate::CreatePackageVDPrivate()
{
    answer = -1;
}

int CreatePackageVDPrivate::parityNumberOf(int raid)
{
    switch (static_cast<EnumTypes::RAIDType>(raid)) {
    case EnumTypes::RAIDType::RAID_0:
    case EnumTypes::RAIDType::RAID_1:
    case EnumTypes::RAIDType::RAID_10:
    case EnumTypes::RAIDType::RAID_JBOD:
        return 0;
    case EnumTypes::RAIDType::RAID_5:
        return 1;
    case EnumTypes::RAIDType::RAID_6:
    case EnumTypes::RAIDType::RAID_50:
        return 2;
    case EnumTypes::RAIDType::RAID_60:
        return 4;
    default:
        return -1;
    }
}

int CreatePackageVDPrivate::parityNumber() const
{
    return parityNumberOf(raid);
}

bool CreatePackageVDPrivate::checkSerializationContent() const
{
    const int quick = static_cast<int>(EnumTypes::InitType::Init_Quick);
    return (raid != 0 || initType == quick) && raid != -1 && !name.isEmpty() && !disks.isEmpty() && stripeSize != -1 &&
           pdCache != -1 && initType != -1 && (!spare || spareDiskID >= 0) && isCreatableLevel(raid);
}

QList<int> CreatePackageVDPrivate::requestDisks() const
{
    if (!sortAssignedDrives || disks.isEmpty()) {
        return disks;
    }
    QList<int> sorted = disks;
    std::sort(sorted.begin(), sorted.end(), [](int a, int b) {
        const bool aEven = a % 2 == 0;
        const bool bEven = b % 2 == 0;
        return aEven != bEven ? aEven : a < b;
    });
    return sorted;
}

QString CreatePackageVDPrivate::toXML() const
{
    if (!checkSerializationContent()) {
        return refuseIncomplete(RequestName);
    }
    QString text;
    QXmlStreamWriter writer(&text);
    beginRequest(writer, RequestName);
    XMLSerializationHelper::writeListElement(writer, QStringLiteral("Disks"), QStringLiteral("ID"),
                                             QVariant::fromValue(requestDisks()));
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("InitType"), codeOf<EnumTypes::InitType>(initType));
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("Name"), name);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("ParityNumber"), parityNumber());
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("PDCache"),
                                             codeOf<EnumTypes::PDCacheType>(pdCache));
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("RAID"), codeOf<EnumTypes::RAIDType>(raid));
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("RoundingScheme"),
                                             codeOf<EnumTypes::RoundingSchemeType>(roundingScheme));
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("Spare"), spare);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("SpareDiskID"), spareDiskID);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("StripeSize"),
                                             codeOf<EnumTypes::StripeSizeType>(stripeSize));
    writer.writeEndElement();
    return text;
}

} // namespace Commands
