/*
 * Renders a GetCreateTarget request from disks and a RAID type, and reads three sizes back from
 * the answer. The request name doubles as the expected root tag.
 */
#include "GetCreateTargetPrivate.h"

#include "RaidLevels.h"
#include "RequestCode.h"
#include "TargetSizes.h"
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
    // A RAID type that is set can still be refused if isArrayLevel rejects it.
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
    const XMLDomParser parser(answer);
    // A foreign answer leaves the old sizes untouched, and setAnswer then emits error().
    if (parser.rootTagName() != GetCreateTargetRequestName) {
        return false;
    }
    const QDomNode node = parser.rootNode();
    const TargetSizes sizes = readTargetSizes(parser, node);
    available = sizes.available;
    backup = sizes.backup;
    unused = sizes.unused;
    // The signals belong to the public class, reached through the back pointer that
    // AbstractCondition sets.
    auto* q = static_cast<GetCreateTarget*>(q_ptr);
    // All sizes are stored before the first signal, so a directly connected slot never sees a mix
    // of old and new.
    emit q->availableChanged(available);
    emit q->backupChanged(backup);
    emit q->unusedChanged(unused);
    return true;
}

} // namespace Conditions
