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

const QString GetCreateTargetRequestName = QStringLiteral("GetCreateTarget");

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
    return renderRequest(GetCreateTargetRequestName,
                         {{QStringLiteral("Disks"), QVariant::fromValue(disks), QStringLiteral("ID")},
                          {QStringLiteral("RAID"), requestCode<EnumTypes::RAIDType>(raid)},
                          {QStringLiteral("ParityNumber"), parityNumber()}});
}

bool GetCreateTargetPrivate::parseAnswer(const QString& answer)
{
    using Models::kibToBytes;
    using Models::valueAs;
    const XMLDomParser parser(answer);
    if (parser.rootTagName() != GetCreateTargetRequestName) {
        return false;
    }
    const QDomNode node = parser.rootNode();
    available = kibToBytes(valueAs<quint64>(parser, node, QStringLiteral("Available"), 0));
    backup = kibToBytes(valueAs<quint64>(parser, node, QStringLiteral("Backup"), 0));
    unused = kibToBytes(valueAs<quint64>(parser, node, QStringLiteral("Unused"), 0));
    auto* q = static_cast<GetCreateTarget*>(q_ptr);
    emit q->availableChanged(available);
    emit q->backupChanged(backup);
    emit q->unusedChanged(unused);
    return true;
}

} // namespace Conditions
