/*
 * Renders the OEM status question from its type and value and reads the single number that comes
 * back. The request name serves twice, as the name of the question and as the root tag expected of
 * the answer.
 */
#include "GetOEMStatusPrivate.h"

#include "RequestCode.h"
#include "bridgeclient/XMLDomParser.h"
#include "bridgeclient/XMLSerializationHelper.h"
#include "bridgeclient/conditions/GetOEMStatus.h"
#include "bridgeclient/records/BridgeDataValue.h"

#include <vocabulary/EnumTypes.h>

namespace Conditions {

namespace {

const QString GetOEMStatusRequestName = QStringLiteral("GetOEMStatus");

} // namespace

bool GetOEMStatusPrivate::checkSerializationContent() const
{
    // Zero counts as set for both fields; only -1 blocks the question.
    return oemType != -1 && oemValue != -1;
}

QString GetOEMStatusPrivate::toXML() const
{
    return renderRequest(GetOEMStatusRequestName, {{QStringLiteral("OEMType"), requestCode<EnumTypes::OEMType>(oemType)},
                                       {QStringLiteral("OEMValue"), requestCode<EnumTypes::OEMValueType>(oemValue)}});
}

bool GetOEMStatusPrivate::parseAnswer(const QString& answer)
{
    const XMLDomParser parser(answer);
    if (parser.rootTagName() != GetOEMStatusRequestName) {
        // Rejecting here keeps the earlier oemID and stays silent.
        return false;
    }
    // The device repeats the type and value; only the status value is the answer.
    oemID = Models::valueAs<int>(parser, parser.rootNode(), QStringLiteral("OEMID"), -1);
    // Sent after each accepted answer, even when oemID is the same as before.
    emit static_cast<GetOEMStatus*>(q_ptr)->oemIDChanged();
    return true;
}

} // namespace Conditions
