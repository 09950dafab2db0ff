/*
 * Common request and answer handling for conditions that ask about disks and a RAID level. The
 * concrete class supplies the request name and, through ownFieldsSet and ownFields, its extra
 * fields. toXML merges those into the common ones, and parseAnswer stores three sizes and signals
 * them on the public object.
 */
#include "TargetConditionPrivate.h"

#include "RaidLevels.h"
#include "bridgeclient/conditions/TargetCondition.h"
#include "RequestCode.h"
#include "bridgeclient/XMLDomParser.h"
#include "bridgeclient/XMLSerializationHelper.h"
#include "bridgeclient/records/BridgeDataValue.h"

#include <vocabulary/EnumTypes.h>

#include <utility>

namespace Conditions {

// The name is used both to label the request and to recognise the answer.
TargetConditionPrivate::TargetConditionPrivate(QString requestName) : m_requestName(std::move(requestName)) {}

int TargetConditionPrivate::parityNumber() const
{
    return RaidLevels::parityNumberOf(raid);
}

bool TargetConditionPrivate::checkSerializationContent() const
{
    // The concrete class has its say first; the level must be set, belong to the array levels and
    // have at least one disk.
    return ownFieldsSet() && raid != -1 && !disks.isEmpty() && RaidLevels::isArrayLevel(raid);
}

QString TargetConditionPrivate::toXML() const
{
    QVector<XMLSerializationHelper::Field> fields = {
        {QStringLiteral("Disks"), QVariant::fromValue(disks), QStringLiteral("ID")}};
    // Added between disks and level, so the order becomes Disks, own fields, RAID, ParityNumber.
    fields += ownFields();
    fields += {{QStringLiteral("RAID"), requestCode<EnumTypes::RAIDType>(raid)},
               {QStringLiteral("ParityNumber"), parityNumber()}};
    return renderRequest(m_requestName, fields);
}

bool TargetConditionPrivate::parseAnswer(const QString& answer)
{
    const XMLDomParser parser(answer);
    if (parser.rootTagName() != m_requestName) {
        return false;
    }
    const QDomNode node = parser.rootNode();
    // A missing element reads as 0 bytes rather than failing the answer.
    available = Models::kibToBytes(Models::valueAs<quint64>(parser, node, QStringLiteral("Available"), 0));
    backup = Models::kibToBytes(Models::valueAs<quint64>(parser, node, QStringLiteral("Backup"), 0));
    unused = Models::kibToBytes(Models::valueAs<quint64>(parser, node, QStringLiteral("Unused"), 0));
    auto* q = static_cast<TargetCondition*>(q_ptr);
    emit q->availableChanged(available);
    emit q->backupChanged(backup);
    emit q->unusedChanged(unused);
    return true;
}

} // namespace Conditions
