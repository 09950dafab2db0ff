/*
 * Takes the request's path text into a local that is dropped, leaving no state behind.
 */
#include "schedule/InitSchedule.h"

#include "commands/RequestFields.h"
#include "core/BridgeRegistration.h"

QLBRIDGE_REGISTER_COMMAND(InitSchedule);

void InitSchedule::replacePara(const StructMiddle& request)
{
    std::string path;
    RequestFields(request).text("DBPath", path); // read, not used
}
