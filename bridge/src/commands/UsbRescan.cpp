/*
 * Reads the adapter's link type and, for USB only, blocks the calling thread for the pause before
 * it logs the tag and rescans.
 */
#include "commands/UsbRescan.h"

#include "commands/ApiLog.h"
#include "platform/Clock.h"
#include "ql_api/QlApi.h"
#include "readers/APIOEMInfo.h"

void UsbRescan::afterChange(uint8_t adapter, Log& log, const char* tag)
{
    APIOEMInfo oem;
    oem.readSingle(adapter);
    oem.readData();
    if (oem.returnLinkType() != kLinkUsb)
        return;
    platform::Clock::sleepMs(kPauseMs);
    ApiLog::mark(log, tag);
    QL_API_RescanAdapter();
}
