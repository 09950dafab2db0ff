// Adapter functions of the controller interface: information, settings, OEM blocks, alarm,
// registers and sensors.
#include "AdapterData.h"
#include "AdapterManagement.h"
#include "AdapterTableGuard.h"
#include "RequestFrame.h"
#include "platform/Bytes.h"
#include "ql_api/QlApi.h"
#include "ql_api/QlStatus.h"

#include <cstring>

using namespace ql::status;
using platform::bytes::u16le;

namespace {

constexpr uint32_t kOemDataBit = 0x40000000;
constexpr uint32_t kRegisterBit = 0x20000000;

bool hasOem(const uint8_t* record) { return QL_HasAdvancedFeature(record, kOemDataBit); }
bool hasRegisters(const uint8_t* record) { return QL_HasAdvancedFeature(record, kRegisterBit); }
// Reads the record directly, without the null test inside QL_HasAdvancedFeature, so a record must
// be passed.
bool hasAlarm(const uint8_t* record) { return record[ql::adapter_info::kAlarmSupport] != 0; }

// One held read of a settings record.
uint8_t readConfig(AdapterManagement* manager, uint8_t adapterNo, _Adapter_Config_V2* out)
{
    // Both callers hold the adapter table shared, which keeps this pointer valid until the
    // exchange is over.
    AdapterData* adapter = manager->getAdapter(manager, adapterNo);
    uint8_t block[16] = {0xF0, 0x02, adapterNo};
    // Counts the exchange as in flight so that WaitRef can wait for it. A zero answer means
    // nothing was counted, so this path must not call ReduceSelfRef.
    if (!manager->AddSelfRef(manager))
        return kNotInitialized;
    const uint8_t status = adapter->process(adapter, block, out->raw, ql::adapter_config::kSize, 1);
    manager->ReduceSelfRef(manager);
    return status;
}

// The block's own length word says how many bytes move; it may not exceed the block.
bool oemLengthFits(const uint8_t* block)
{
    return u16le(block, ql::oem::kLength) <= ql::oem::kSize;
}

// The OEM reads send the caller's block first when the handle needs its header, then read the
// same number of bytes back.
uint8_t oemRead(uint8_t adapterNo, uint8_t function, uint8_t* block, uint8_t preset)
{
    return QL_RunFrame(
        adapterNo, FrameVariant::Held, hasOem,
        [&](AdapterData* adapter) -> uint8_t {
            if (!oemLengthFits(block))
                return kInvalidParameter;
            const uint8_t request[16] = {0xF0, function};
            // The one buffer serves both ways, so the length is taken from it before the exchange
            // can overwrite it.
            return QL_ExchangeRecord(adapter, request, block, u16le(block, ql::oem::kLength));
        },
        preset);
}

}  // namespace

extern "C" {

uint8_t QL_Adapter_GetCount(void)
{
    // The hold comes before the manager pointer is read, so a rescan or finalise on another thread
    // cannot swap or empty the table in between.
    SharedTableHold hold;
    return gAdapterManagement ? gAdapterManagement->getCount(gAdapterManagement) : 0;
}

// Copies stored records without asking the controller. Number 255 means all adapters, and the
// caller's array then needs a place for each, up to kMaxAdapters. The count is zeroed before the
// checks, so an error leaves 0 there. Under the null manager 255 succeeds with count 0, while a
// single number gives kInvalidAdapter.
uint8_t QL_Adapter_GetInfo(uint8_t adapter, uint8_t* count, _Adapter_Info* records)
{
    SharedTableHold hold;
    if (count)
        *count = 0;
    AdapterManagement* manager = gAdapterManagement;
    if (!manager)
        return kNotInitialized;
    if (!count || !records)
        return kInvalidParameter;
    if (adapter == 255) {
        for (uint8_t i = 0; i < manager->getCount(manager) && i < kMaxAdapters; ++i)
            std::memcpy(records[i].raw, manager->getAdapter(manager, i)->record, sizeof(records[i].raw));
        *count = manager->getCount(manager);
        return kSuccess;
    }
    if (adapter >= manager->getCount(manager))
        return kInvalidAdapter;
    std::memcpy(records[0].raw, manager->getAdapter(manager, adapter)->record, sizeof(records[0].raw));
    *count = 1;
    return kSuccess;
}

// Unlike QL_Adapter_GetInfo this asks each controller anew. With 255 and no adapters the loop does
// not run and the preset kNotInitialized is returned.
uint8_t QL_Adapter_GetConfig(uint8_t adapter, uint8_t* count, _Adapter_Config_V2* records)
{
    SharedTableHold hold;
    if (count)
        *count = 0;
    AdapterManagement* manager = gAdapterManagement;
    if (!manager)
        return kNotInitialized;
    if (!count || !records)
        return kInvalidParameter;
    if (adapter == 255) {
        // The first failure is reported: a later success must not hide it.
        uint8_t status = kNotInitialized;
        bool failed = false;
        const uint8_t adapters = manager->getCount(manager);
        for (uint8_t i = 0; i < adapters && i < kMaxAdapters; ++i) {
            const uint8_t read = readConfig(manager, i, &records[i]);
            // Reading goes on after a failure. Results of success, kNoDeviceHandle, success return
            // kNoDeviceHandle, with the third record still read and the count at 3.
            if (!failed)
                status = read;
            failed = failed || read != kSuccess;
        }
        *count = adapters;
        return status;
    }
    if (adapter >= manager->getCount(manager))
        return kInvalidAdapter;
    // The count becomes 1 even if this read fails, so the caller has to look at the status before
    // using the record.
    const uint8_t status = readConfig(manager, adapter, &records[0]);
    *count = 1;
    return status;
}

// Writes the settings record, then compares the enclosure's alarm with it in a second step through
// the OEM functions. The result is that of the first step.
uint8_t QL_Adapter_SetConfig(uint8_t adapter, const _Adapter_Config_V2* record)
{
    if (!record)
        return QL_MissingArgument();
    // process takes a writable buffer, while the caller's record is const.
    _Adapter_Config_V2 copy = *record;
    const uint8_t status = QL_RunFrame(adapter, FrameVariant::Held, nullptr, [&](AdapterData* data) {
        const uint8_t block[16] = {0xF0, 0x03, adapter};
        return data->process(data, block, copy.raw, ql::adapter_config::kSize, 0);
    });
    if (!gAdapterManagement)
        return status;

    // Keep the enclosure's alarm in step with the setting just written; these statuses are
    // not the function's (an adapter without OEM blocks skips the step with 19).
    _Adapter_OEM_Data oem;
    ql::oem::prepare(oem.raw);
    oem.raw[ql::oem::kType] = ql::oem::kTypeBuzzerStatus;
    if (QL_Adapter_Get_OEM_Data(adapter, &oem) == kSuccess) {
        const uint8_t alarm = record->raw[ql::adapter_config::kAlarmStatus];
        // Writes only on a difference. With the setting at 1 and the value read as 0, the same
        // block goes back with kUserReqAlarmOn and its type changed from buzzer status to user
        // request; equal values send nothing.
        if (oem.raw[ql::oem::kValue] != alarm) {
            oem.raw[ql::oem::kValue] = alarm ? ql::oem::kUserReqAlarmOn : ql::oem::kUserReqAlarmOff;
            oem.raw[ql::oem::kType] = ql::oem::kTypeUserRequest;
            QL_Adapter_Set_OEM_Data(adapter, &oem);
        }
    }
    return status;
}

uint8_t QL_Adapter_Get_OEM_Data(uint8_t adapter, _Adapter_OEM_Data* block)
{
    if (!block)
        return QL_MissingArgument();
    return oemRead(adapter, 0x10, block->raw, kNotInitialized);
}

uint8_t QL_Adapter_Set_OEM_Data(uint8_t adapter, const _Adapter_OEM_Data* block)
{
    if (!block)
        return QL_MissingArgument();
    _Adapter_OEM_Data copy = *block;
    return QL_RunFrame(adapter, FrameVariant::Held, hasOem, [&](AdapterData* data) -> uint8_t {
        // The length word comes from the caller. Without this test a larger value would make
        // process move bytes from beyond the local copy.
        if (!oemLengthFits(copy.raw))
            return kInvalidParameter;
        const uint8_t request[16] = {0xF0, 0x11};
        return data->process(data, request, copy.raw, u16le(copy.raw, ql::oem::kLength), 0);
    });
}

uint8_t QL_Adapter_Get_OEM_Info(uint8_t adapter, _Adapter_OEM_Info* block)
{
    if (!block)
        return QL_MissingArgument();
    return oemRead(adapter, 0x13, block->raw, kNotSupported);
}

// Carries no data, hence the null buffer and zero length; the command block alone is the request.
uint8_t QL_AdapterMute(uint8_t adapter)
{
    return QL_RunFrame(adapter, FrameVariant::Lookup, hasAlarm, [](AdapterData* data) {
        const uint8_t block[16] = {0xF0, 0x0B};
        return data->process(data, block, nullptr, 0, 0);
    });
}

uint8_t QL_Adapter_Read_Register(uint8_t adapter, uint8_t selector, uint32_t address, uint8_t* data16)
{
    if (!data16)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Lookup, hasRegisters, [&](AdapterData* data) {
        uint8_t block[16] = {0xF0, 0x0E, selector};
        // The address takes bytes 3 to 6, low byte first: 0x12345678 is stored as 78 56 34 12,
        // straight after the selector at byte 2.
        platform::bytes::setU32le(block, 3, address);
        return data->process(data, block, data16, 16, 1);
    });
}

uint8_t QL_Adapter_Write_Register(uint8_t adapter, uint8_t selector, uint32_t address, const uint8_t* data16)
{
    if (!data16)
        return QL_MissingArgument();
    uint8_t copy[16];
    // A local copy, since the source is const and process wants a writable buffer.
    std::memcpy(copy, data16, sizeof(copy));
    return QL_RunFrame(adapter, FrameVariant::Held, hasRegisters, [&](AdapterData* data) {
        uint8_t block[16] = {0xF0, 0x0F, selector};
        platform::bytes::setU32le(block, 3, address);
        return data->process(data, block, copy, 16, 0);
    });
}

// Does its own look-up instead of using QL_RunFrame, under its own table hold. A number that is
// not in the table finds the null adapter, whose process answers kInvalidAdapter. The buffer must
// hold 128 bytes.
uint8_t QL_Adapter_Get_SensorData(uint8_t adapter, uint8_t* sensors128)
{
    SharedTableHold hold;
    if (!gAdapterManagement || !sensors128)
        return 4;
    AdapterData* data = gAdapterManagement->getAdapter(gAdapterManagement, adapter);
    if (!data)
        return 4;
    const uint8_t block[16] = {0xF0, 0x12};
    const uint8_t status = data->process(data, block, sensors128, 128, 1);
    // A first word of 255, bytes FF 00, is turned into kNotSupported even though the exchange
    // succeeded. Bytes FF FF read as -1 and do not match.
    if (status == kSuccess && static_cast<int16_t>(u16le(sensors128, 0)) == 255)
        return kNotSupported;
    return status;
}

}  // extern "C"

uint8_t QL_ReadAdapterRecord(uint8_t adapter, _Adapter_Info* info)
{
    // 255 would make QL_Adapter_GetInfo copy all adapters into info, which has room for one
    // record, so it is refused here.
    if (adapter == 255) {
        SharedTableHold hold;
        return gAdapterManagement ? kInvalidAdapter : kNotInitialized;
    }
    // Needed only because QL_Adapter_GetInfo refuses a null count.
    uint8_t count = 0;
    return QL_Adapter_GetInfo(adapter, &count, info);
}
