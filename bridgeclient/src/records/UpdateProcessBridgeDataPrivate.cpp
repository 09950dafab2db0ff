/*
 * Holds the two fields of an UpdateProcess record and fills them from an XML answer, passing each
 * through store with its signal on the public object.
 */
#include "bridgeclient/records/UpdateProcessBridgeDataPrivate.h"

#include "bridgeclient/XMLDomParser.h"
#include "bridgeclient/records/BridgeDataValue.h"

namespace Models {

UpdateProcessBridgeDataPrivate::UpdateProcessBridgeDataPrivate() = default;

UpdateProcessBridgeDataPrivate::~UpdateProcessBridgeDataPrivate() = default;

QString UpdateProcessBridgeDataPrivate::rootTagName()
{
    return QStringLiteral("UpdateProcess");
}

UpdateProcessBridgeData* UpdateProcessBridgeDataPrivate::q_func() const
{
    return static_cast<UpdateProcessBridgeData*>(q_ptr);
}

bool UpdateProcessBridgeDataPrivate::parseXMLContent(const QString& xml)
{
    XMLDomParser parser;
    // An unreadable answer, another root element or a root without children is refused before a
    // field changes.
    if (!parser.setContent(xml) || parser.rootTagName() != rootTagName() || !parser.hasChildNodes()) {
        return false;
    }
    const QDomNode node = parser.rootNode();
    // An absent percentage becomes -1, which sets it apart from an update that stands at 0.
    store(percentage, valueAs<int>(parser, node, QStringLiteral("Percentage"), -1),
          &UpdateProcessBridgeData::percentageChanged);
    store(lastRet, valueAs(parser, node, QStringLiteral("LastRet"), EnumTypes::ErrorType::Error_Undefined),
          &UpdateProcessBridgeData::lastRetChanged);
    return true;
}

} // namespace Models
