#include "MigratePackageVDPrivate.h"

#include "RaidLevels.h"
#include "RequestCode.h"
#include "bridgeclient/XMLSerializationHelper.h"

#include <vocabulary/EnumTypes.h>

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("MigratePackageVD");

} // namespace

int MigratePackageVDPrivate::parityNumber() const
{
    return RaidLevels::parityNumberOf(raid);
}

bool MigratePackageVDPrivate::checkSerializationContent() const
{
    return id >= 0 && raid != -1 && !disks.isEmpty() && RaidLevels::isArrayLevel(raid);
}

QString MigratePackageVDPrivate::toXML() const
{
    if (!checkSerializationContent()) {
        return refuseIncomplete(RequestName);
    }
    QString text;
    QXmlStreamWriter writer(&text);
    beginRequest(writer, RequestName);
    XMLSerializationHelper::writeListElement(writer, QStringLiteral("Disks"), QStringLiteral("ID"),
                                             QVariant::fromValue(disks));
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("ID"), id);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("ParityNumber"), parityNumber());
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("RAID"), requestCode<EnumTypes::RAIDType>(raid));
    writer.writeEndElement();
    return text;
}

} // namespace Commands
