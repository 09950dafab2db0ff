#include "RebuildPackageVDPrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("RebuildPackageVD");

} // namespace

bool RebuildPackageVDPrivate::checkSerializationContent() const
{
    return !disks.isEmpty() && id >= 0;
}

QString RebuildPackageVDPrivate::toXML() const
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
    writer.writeEndElement();
    return text;
}

} // namespace Commands
