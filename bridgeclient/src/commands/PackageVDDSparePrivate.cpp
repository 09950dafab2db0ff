#include "PackageVDDSparePrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("PackageVDDSpare");

} // namespace

bool PackageVDDSparePrivate::checkSerializationContent() const
{
    return diskID >= 0 && packageVDID >= 0;
}

QString PackageVDDSparePrivate::toXML() const
{
    if (!checkSerializationContent()) {
        return refuseIncomplete(RequestName);
    }
    QString text;
    QXmlStreamWriter writer(&text);
    beginRequest(writer, RequestName);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("DiskID"), diskID);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("PackageVDID"), packageVDID);
    writer.writeEndElement();
    return text;
}

} // namespace Commands
