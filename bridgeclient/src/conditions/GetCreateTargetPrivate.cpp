#include "GetCreateTargetPrivate.h"

#include "RaidLevels.h"
#include "RequestCode.h"
#include "bridgeclient/XMLDomParser.h"
#include "bridgeclient/XMLSerializationHelper.h"
#include "bridgeclient/conditions/GetCreateTarget.h"
#include "bridgeclient/records/BridgeDataValue.h"

#include <vocabulary/EnumTypes.h>

namespace Conditions {

namespace {

const QString RequestName = QStringLiteral("GetCreateTarget");

} // namespace

int GetCreateTargetPrivate::parityNumber() const
{
    return RaidLevels::parityNumberOf(raid);
}

bool GetCreateTargetPrivate::checkSerializationContent() const
{
    return raid != -1 && !disks.isEmpty() && RaidLevels::isArrayLevel(raid);
}

QString GetCreateTargetPrivate::toXML() const
{
    if (!checkSerializationContent()) {
        return refuseIncomplete(RequestName);
    }
    QString text;
    QXmlStreamWriter writer(&text);
    beginRequest(writer, RequestName);
    XMLSerializationHelper::writeListElement(writer, QStringLiteral("Disks"), QStringLiteral("ID"),
                                             QVariant::fromValue(disks));
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("RAID"), requestCode<EnumTypes::RAIDType>(raid));
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("ParityNumber"), parityNumber());
    writer.writeEndElement();
    return text;
}

bool GetCreateTargetPrivate::parseAnswer(const QString& answer)
{
    const XMLDomParser parser(answer);
    if (parser.rootTagName() != RequestName) {
        return false;
    }
    const QDomNode node = parser.rootNode();
    available = Models::kibToBytes(Models::valueAs<quint64>(parser, node, QStringLiteral("Available"), 0));
    backup = Models::kibToBytes(Models::valueAs<quint64>(parser, node, QStringLiteral("Backup"), 0));
    unused = Models::kibToBytes(Models::valueAs<quint64>(parser, node, QStringLiteral("Unused"), 0));
    auto* q = static_cast<GetCreateTarget*>(q_ptr);
    emit q->availableChanged(available);
    emit q->backupChanged(backup);
    emit q->unusedChanged(unused);
    return true;
}

} // namespace Conditions
