/*
 * Fills the buzzer record from XML whose root element is Buzzer, passing each value to store with
 * its change signal.
 */
#include "bridgeclient/records/BuzzerBridgeDataPrivate.h"

#include "bridgeclient/XMLDomParser.h"
#include "bridgeclient/records/BridgeDataValue.h"

namespace Models {

BuzzerBridgeDataPrivate::BuzzerBridgeDataPrivate() = default;

BuzzerBridgeDataPrivate::~BuzzerBridgeDataPrivate() = default;

QString BuzzerBridgeDataPrivate::rootTagName()
{
    return QStringLiteral("Buzzer");
}

BuzzerBridgeData* BuzzerBridgeDataPrivate::q_func() const
{
    return static_cast<BuzzerBridgeData*>(q_ptr);
}

bool BuzzerBridgeDataPrivate::parseXMLContent(const QString& xml)
{
    XMLDomParser parser;
    // A refusal comes before the first store, so both fields keep their earlier values.
    if (!parser.setContent(xml) || parser.rootTagName() != rootTagName() || !parser.hasChildNodes()) {
        return false;
    }
    const QDomNode node = parser.rootNode();
    store(adapterID, valueAs<int>(parser, node, QStringLiteral("AdapterID"), -1), &BuzzerBridgeData::adapterIDChanged);
    // Always is passed here as in setRingStatus, so both routes report the flag alike.
    store(ringStatus, valueAs<bool>(parser, node, QStringLiteral("RingStatus"), false),
          &BuzzerBridgeData::ringStatusChanged, Always);
    return true;
}

} // namespace Models
