/*
 * Reports the shared FWOperation's state as an XML record, ignoring the adapter and id arguments.
 */
#include "firmware/UpdateProcess.h"

#include "core/BridgeRegistration.h"
#include "firmware/FWOperation.h"
#include "parsers/U16Parser.h"
#include "xml/SingleField.h"
#include "xml/StructMiddle.h"

QLBRIDGE_REGISTER_INFO(UpdateProcess);

bool UpdateProcess::getSingle(unsigned int, const std::string&, std::string& out)
{
    FWOperation& operation = FWOperation::getInstance();
    // One reading: a 100 is reported exactly once before it turns into 0.
    const uint16_t percentage = operation.getPercentage();
    StructMiddle record("UpdateProcess");
    U16Parser lastRet(operation.getRet());
    U16Parser value(percentage);
    record.addField("LastRet", std::make_unique<SingleField>(lastRet.toString()));
    record.addField("Percentage", std::make_unique<SingleField>(value.toString()));
    out = record.toString();
    // Tests the value just reported, not a fresh reading: if 99 was read and the upload finishes
    // meanwhile, the reset waits until a later call has reported 100.
    if (percentage == 100)
        operation.resetPercentage();
    return true;
}

void UpdateProcess::getArray(unsigned int, std::string&) {}
