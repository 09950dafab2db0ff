// Time synchronisation: sets a controller's clock when its adapter is set up, for controllers
// that ask for it with capability bit 0x2000.
#include "AdapterData.h"
#include "LibraryStartup.h"
#include "platform/Bytes.h"
#include "platform/Clock.h"
#include "ql_api/AdapterInfo.h"
#include "ql_api/QlApi.h"

#include <chrono>
#include <cstring>
#include <ctime>

using namespace platform::bytes;

namespace {
constexpr uint32_t kTimeSyncBit = 0x2000;
}

int64_t inter_QL_Get_NOW()
{
    const auto now = platform::Clock::current().now();
    time_t seconds = static_cast<time_t>(std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
    // Through local calendar time and back, with the time zone read afresh.
    tzset();
    struct tm local {};
    localtime_r(&seconds, &local);
    return static_cast<int64_t>(mktime(&local));
}

void QL_BuildTimeSyncPacket(uint8_t* packet, int64_t now)
{
    std::memset(packet, 0, 36);
    packet[0] = 0xA4;  // MAINTENANCE OUT
    packet[1] = 0x0F;  // SET TIMESTAMP
    packet[9] = 0x10;
    setU16le(packet, 16, 16);
    const uint64_t time = static_cast<uint64_t>(now);
    setU16le(packet, 24, static_cast<uint16_t>(time >> 32));
    setU16le(packet, 26, static_cast<uint16_t>(time >> 16));
    setU16le(packet, 28, static_cast<uint16_t>(time));
}

void TimeSyncFunctionModuleClass(AdapterData* adapter)
{
    if (!adapter || !adapter->record || !(u32le(adapter->record, ql::adapter_info::kAdvancedFeatures) & kTimeSyncBit))
        return;
    uint8_t packet[36];
    QL_BuildTimeSyncPacket(packet, inter_QL_Get_NOW());
    QL_PassThrough_Common(adapter->getDeviceID(adapter), packet, 0);  // the status is not looked at
}
