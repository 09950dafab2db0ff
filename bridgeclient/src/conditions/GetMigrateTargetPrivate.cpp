/*
 * Turns the migration question into XML and reads its answer. A question needs an id, at least one
 * disk and a RAID level that RaidLevels counts as an array level. The answer must carry the
 * request name as its root tag; its three sizes are then stored and signalled through the public
 * object.
 */
#include "GetMigrateTargetPrivate.h"

#include "RaidLevels.h"
#include "RequestCode.h"
#include "TargetSizes.h"
#include "bridgeclient/XMLDomParser.h"
#include "bridgeclient/XMLSerializationHelper.h"
#include "bridgeclient/conditions/GetMigrateTarget.h"
#include "bridgeclient/records/BridgeDataValue.h"

#include <vocabulary/EnumTypes.h>

namespace Conditions {

namespace {

const QString GetMigrateTargetRequestName = QStringLiteral("GetMigrateTarget");

} // namespace

int GetMigrateTargetPrivate::parityNumber() const
{
    return RaidLevels::parityNumberOf(raid);
}

bool GetMigrateTargetPrivate::checkSerializationContent() const
{
    // -1 marks an id or level that was never set; the level must also pass isArrayLevel.
    return id != -1 && raid != -1 && !disks.isEmpty() && RaidLevels::isArrayLevel(raid);
}

QString GetMigrateTargetPrivate::toXML() const
{
    return renderRequest(GetMigrateTargetRequestName,
                         {{QStringLiteral("Disks"), QVariant::fromValue(disks), QStringLiteral("ID")},
                          {QStringLiteral("ID"), id},
                          {QStringLiteral("RAID"), requestCode<EnumTypes::RAIDType>(raid)},
                          {QStringLiteral("ParityNumber"), parityNumber()}});
}

bool GetMigrateTargetPrivate::parseAnswer(const QString& answer)
{
    const XMLDomParser parser(answer);
    if (parser.rootTagName() != GetMigrateTargetRequestName) {
        // An answer to another request leaves the stored sizes untouched and sends no signal.
        return false;
    }
    const QDomNode node = parser.rootNode();
    const TargetSizes sizes = readTargetSizes(parser, node);
    available = sizes.available;
    backup = sizes.backup;
    unused = sizes.unused;
    // Signals go out after the three sizes are stored, so a slot that reads the other two gets
    // values of the same answer.
    auto* q = static_cast<GetMigrateTarget*>(q_ptr);
    emit q->availableChanged(available);
    emit q->backupChanged(backup);
    emit q->unusedChanged(unused);
    return true;
}

} // namespace Conditions
