// Controller events: fetched in answers of up to six, filtered, handed out up to the count the
// caller asks for; the rest of the last answer waits in the process-wide store.
#include "AdapterData.h"
#include "EventStore.h"
#include "RequestFrame.h"
#include "platform/Bytes.h"
#include "ql_api/QlArrayApi.h"

#include <cstring>
#include <mutex>

using namespace ql::status;
using namespace platform::bytes;
namespace er = ql::event_record;
namespace de = ql::driver_event;
namespace ea = ql::event_answer;

// Hands controller events to the caller of QL_EVT_GetEvent, which goes straight on to
// EventFunctionDirect_getEvent. Under gStoreMutex that function first gives out the events left in
// local_event_memory from m_posReadEvent on. It then asks the controller for answers until the
// caller has enough, an answer is not full, a request fails or kMaxAnswersPerCall is reached.
// Stored events stay in driver layout and are converted only when they are handed out.
LocalEventMemory local_event_memory = {};
uint16_t m_posReadEvent = 0;

namespace {

constexpr size_t kStoreSlots = sizeof(local_event_memory.events) / sizeof(local_event_memory.events[0]);
// A controller that keeps answering full pages of empty slots would otherwise hold the caller
// forever; the events left in its queue are read by the next call.
constexpr int kMaxAnswersPerCall = 256;
constexpr uint32_t kLostTrackOfSpare = 0x0002003B; // physical disk, code 59: never handed out

// Guards the store and its read position together. It stays held during the controller requests,
// so fetches for different adapters wait for each other.
std::mutex gStoreMutex;

uint8_t senseLength(const uint8_t* driverEvent)
{
    const uint8_t length = driverEvent[de::kSenseDataLength];
    return length < er::kSenseDataRoom ? length : er::kSenseDataRoom;
}

// An empty slot is all zero and fails the time stamp test, which needs at least 31.
bool isRealEvent(const uint8_t* e)
{
    const uint8_t severity = e[de::kSeverity];
    return u32le(e, de::kTimeStamp) > 30 && severity >= 1 && severity <= 7 &&
           u32le(e, de::kClassCode) != kLostTrackOfSpare;
}

void convert(const uint8_t* e, uint8_t adapterNo, uint8_t* out)
{
    // Cleared first so that sense bytes beyond the copied length read as zero.
    std::memset(out, 0, er::kSize);
    const uint32_t classCode = u32le(e, de::kClassCode);
    // The upper half is the class and the lower half the code: 0x0002003B splits into class 2 and
    // code 59.
    setU16le(out, er::kClass, static_cast<uint16_t>(classCode >> 16));
    setU16le(out, er::kCode, static_cast<uint16_t>(classCode));
    setU32le(out, er::kTimeStamp, u32le(e, de::kTimeStamp));
    setU16le(out, er::kDeviceID, u16le(e, de::kDeviceID));
    out[er::kSeverity] = e[de::kSeverity];
    out[er::kAdapterID] = adapterNo;
    setU32le(out, er::kSequenceNo, u32le(e, de::kSequenceNo));
    std::memcpy(out + er::kParams, e + de::kParams, 16);
    const uint8_t length = senseLength(e);
    out[er::kSenseDataLength] = length;
    std::memcpy(out + er::kSenseData, e + de::kSenseData, length);
}

} // namespace

extern "C" {

uint8_t inner_getEventFromDriver(AdapterData* adapter, uint8_t* answer)
{
    const uint8_t block[16] = {0xF4, 0x00};
    return adapter->process(adapter, block, answer, ea::kSize, 1);
}

uint8_t EventFunctionDirect_getEvent(uint8_t adapter, uint8_t wanted, uint8_t* delivered, _Event_Record* records)
{
    return QL_RunFrame(adapter, FrameVariant::Lookup, nullptr, [&](AdapterData* data) -> uint8_t {
        if (!delivered || !records)
            return kSuccess;
        std::lock_guard<std::mutex> hold(gStoreMutex);
        LocalEventMemory& store = local_event_memory;
        uint8_t given = 0;

        // The store is visible outside this file, so a count beyond its 64 slots is treated as
        // empty instead of being used as a bound.
        if (store.count > kStoreSlots)
            store.count = 0;
        while (wanted > 0 && m_posReadEvent < store.count) {
            convert(store.events[m_posReadEvent++], store.adapterNo, records[given++].raw);
            --wanted;
        }
        if (wanted > 0)
            store.count = 0; // ran dry

        uint8_t status = kSuccess;
        uint8_t answer[ea::kSize];
        for (int answers = 0; wanted > 0 && answers < kMaxAnswersPerCall; ++answers) {
            // Zeroed for each request, so a request that writes nothing leaves a count of 0 and
            // ends the loop.
            std::memset(answer, 0, sizeof(answer));
            status = inner_getEventFromDriver(data, answer);
            const uint8_t inAnswer = answer[ea::kCount] < ea::kMaxEvents ? answer[ea::kCount] : ea::kMaxEvents;
            size_t next = 0;
            if (inAnswer > 0 && status == kSuccess) {
                // Here next counts slots examined, not events given. With two wanted and the slots
                // real, empty, real, real, it stops at 3 and the last slot goes to the store.
                for (; next < inAnswer && wanted > 0; ++next) {
                    const uint8_t* e = answer + ea::kEvents + next * de::kSize;
                    if (!isRealEvent(e))
                        continue;
                    convert(e, adapter, records[given++].raw);
                    --wanted;
                }
            }
            if (status == kSuccess && next < inAnswer) {
                // The caller has enough; what this answer holds beyond waits for the next call.
                store.adapterNo = adapter;
                // Nothing is lost by restarting the store: this loop runs only while events are
                // still wanted, which means the store has already been emptied.
                store.count = 0;
                m_posReadEvent = 0;
                for (; next < inAnswer; ++next) {
                    const uint8_t* e = answer + ea::kEvents + next * de::kSize;
                    if (!isRealEvent(e))
                        continue;
                    uint8_t* slot = store.events[store.count++];
                    std::memcpy(slot, e, de::kSize);
                    slot[de::kSenseDataLength] = senseLength(e);
                }
            }
            // An answer with fewer than kMaxEvents entries is taken as the end of the controller's
            // queue.
            if (answer[ea::kCount] < ea::kMaxEvents || status != kSuccess)
                break;
        }
        *delivered = given;
        // Events gathered before a failed request are still counted in delivered, so the records
        // can be valid under a failing status.
        return status;
    });
}

uint8_t QL_EVT_GetEvent(uint8_t adapter, uint8_t wanted, uint8_t* delivered, _Event_Record* records)
{
    return EventFunctionDirect_getEvent(adapter, wanted, delivered, records);
}

uint8_t QL_EVT_FlushEvent(void)
{
    return kNotSupported;
}
uint8_t QL_EVT_GetEventMessage(void)
{
    return kNotSupported;
}

} // extern "C"
