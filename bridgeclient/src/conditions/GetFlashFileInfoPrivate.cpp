/*
 * Renders a GetFlashFileInfo request for one address and reads the answer into the fields behind
 * GetFlashFileInfo.
 */
#include "GetFlashFileInfoPrivate.h"

#include "bridgeclient/XMLDomParser.h"
#include "bridgeclient/XMLSerializationHelper.h"
#include "bridgeclient/conditions/GetFlashFileInfo.h"
#include "bridgeclient/records/BridgeDataValue.h"

#include <vocabulary/EnumTypes.h>

namespace Conditions {

namespace {

const QString GetFlashFileInfoRequestName = QStringLiteral("GetFlashFileInfo");

} // namespace

bool GetFlashFileInfoPrivate::checkSerializationContent() const
{
    return !address.isEmpty();
}

QString GetFlashFileInfoPrivate::toXML() const
{
    return renderRequest(GetFlashFileInfoRequestName, {{QStringLiteral("Address"), address}});
}

bool GetFlashFileInfoPrivate::parseAnswer(const QString& answer)
{
    using Models::valueAs;
    const XMLDomParser parser(answer);
    // The answer must echo the request name as its root tag; otherwise the fields keep their
    // earlier values.
    if (parser.rootTagName() != GetFlashFileInfoRequestName) {
        return false;
    }
    const QDomNode node = parser.rootNode();
    // A missing result code reads -1, never the 0 of success.
    const auto retCode = valueAs(parser, node, QStringLiteral("Ret"), EnumTypes::ErrorType::Error_Undefined);
    const auto fileType = valueAs(parser, node, QStringLiteral("Type"), EnumTypes::FileType::File_Undefined);
    ret = static_cast<int>(retCode);
    type = static_cast<int>(fileType);
    // Missing elements fall back to defaults, so a partial answer overwrites old values instead of
    // leaving them mixed with new ones.
    deviceID = valueAs<int>(parser, node, QStringLiteral("DeviceID"), -1);
    version = valueAs<QString>(parser, node, QStringLiteral("Version"), QString());
    auto* q = static_cast<GetFlashFileInfo*>(q_ptr);
    emit q->retChanged(retCode);
    emit q->typeChanged(fileType);
    emit q->deviceIDChanged(deviceID);
    emit q->versionChanged(version);
    // True means that the root tag matched, even when Ret holds an error code. After success() a
    // caller still has to look at ret().
    return true;
}

} // namespace Conditions
