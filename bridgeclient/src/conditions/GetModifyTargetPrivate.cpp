/*
 * Builds the modify request from the id and level, and decodes its answer. The answer is
 * recognised by its root tag, which must equal the request name. Fields are then replaced as a
 * group before the first signal is sent, so slots see one consistent answer.
 */
#include "GetModifyTargetPrivate.h"

#include "RequestCode.h"
#include "TargetSizes.h"
#include "bridgeclient/XMLDomParser.h"
#include "bridgeclient/RequestWriter.h"
#include "bridgeclient/conditions/GetModifyTarget.h"
#include "bridgeclient/records/BridgeDataValue.h"

#include <vocabulary/EnumTypes.h>

namespace Conditions {

namespace {

const QString GetModifyTargetRequestName = QStringLiteral("GetModifyTarget");

} // namespace

bool GetModifyTargetPrivate::checkSerializationContent() const
{
    // Just the two unset markers are tested here; the level is not checked for being an array
    // level.
    return id != -1 && raid != -1;
}

QString GetModifyTargetPrivate::toXML() const
{
    // Unlike the other conditions, an incomplete question is refused without a log line.
    return checkSerializationContent()
               ? RequestWriter::writeRequest(
                     GetModifyTargetRequestName,
                     {{QStringLiteral("ID"), id}, {QStringLiteral("RAID"), requestCode<EnumTypes::RAIDType>(raid)}})
               : QString();
}

bool GetModifyTargetPrivate::parseAnswer(const QString& answer)
{
    using Models::valueAs;
    const XMLDomParser parser(answer);
    // The test comes before the first assignment, so a foreign answer keeps the previous result.
    if (parser.rootTagName() != GetModifyTargetRequestName) {
        return false;
    }
    const QDomNode node = parser.rootNode();
    const TargetSizes sizes = readTargetSizes(parser, node);
    available = sizes.available;
    backup = sizes.backup;
    unused = sizes.unused;
    // An answer without this element counts as not acceptable.
    acceptable = valueAs<bool>(parser, node, QStringLiteral("Acceptable"), false);
    diskList = Models::valueListAs<int>(parser, node, QStringLiteral("Disks"), QStringLiteral("ID"));
    // The loop below appends, so without this a second answer would add to the capacities of the
    // first.
    capacityList.clear();
    for (quint64 kib : Models::valueListAs<quint64>(parser, node, QStringLiteral("Capacity"), QStringLiteral("ID"))) {
        // The answer gives KiB and the field holds bytes: 4 becomes 4096.
        capacityList.append(Models::kibToBytes(kib));
    }
    auto* q = static_cast<GetModifyTarget*>(q_ptr);
    emit q->availableChanged();
    emit q->backupChanged();
    emit q->unusedChanged();
    emit q->acceptableChanged();
    emit q->diskListChanged();
    emit q->capacityListChanged();
    return true;
}

} // namespace Conditions
