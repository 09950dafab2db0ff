/*
 * Fetches an adapter's queued events and prints the new ones as the "Events" list. run() makes
 * sure an adapter is present and reads its serial, then puts the records of each batch through the
 * class filter and the shared EventSources table before describe() writes their fields. describe()
 * hands virtual-disk events to decorate(), which adds to the same record and asks the controller
 * for disk data the event does not carry. The serial has to be known before the first fetch,
 * because the duplicate check depends on it.
 */
#include "events/EventPoll.h"

#include "commands/ApiLog.h"
#include "providers/RecordWriter.h"
#include "readers/APIMigrateTargetVDInfoData.h"
#include "readers/APIVDInfoData.h"
#include "xml/XMLMiddle.h"

#include "log/Log.h"
#include "platform/Bytes.h"
#include "ql_api/QlApi.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace bytes = platform::bytes;
namespace er = ql::event_record;
namespace ec = ql::event_class;

namespace {
constexpr uint16_t kCodeVDDeleted = 3;
constexpr uint16_t kCodeMigrationAborted = 84;
constexpr uint16_t kCodeMigrationFailed = 87;
constexpr size_t kNameLength = 16;

// For these codes decorate() writes the RAID modes of the disk and of its migration target as
// Before and After.
bool isMigrationStep(uint16_t code)
{
    return code == 80 || code == 82 || code == 83 || code == 88 || code == 89;
}

// Rate changes and the buzzer mute report 0 for the first step; it is shown as 1.
bool countsFromOne(uint16_t cls, uint16_t code)
{
    return cls == ec::kMiscellaneous && (code == 22 || code == 23 || code == 24 || code == 25 || code == 27);
}

// decorate() receives the code without the class, so a miscellaneous code added here must not
// equal one it tests, such as 3 or 84.
bool namesVirtualDisk(uint16_t cls, uint16_t code)
{
    return cls == ec::kVirtualDisk || (cls == ec::kMiscellaneous && (code == 17 || code == 18));
}
} // namespace

std::string EventPoll::run()
{
    XMLMiddle document("Events");
    // One rescan is tried when no adapter is known; if that finds none, the answer is an empty
    // list.
    if (QL_Adapter_GetCount() == 0) {
        ApiLog::mark(m_log, "getEvent RescanAdapter");
        QL_API_RescanAdapter();
        if (QL_Adapter_GetCount() == 0)
            return document.toString();
    }
    // The adapter serial names the events of this poll. Without it nothing is fetched: events
    // the controller library holds stay there for a poll that knows their adapter.
    _Adapter_Info info{};
    uint8_t count = 0;
    if (QL_Adapter_GetInfo(m_adapter, &count, &info) != ql::status::kSuccess)
        return document.toString();
    EventSources::Identity identity{};
    std::memcpy(identity.data(), info.raw + ql::adapter_info::kSerial, identity.size());

    std::vector<_Event_Record> batch(kBatch);
    // The cap ends the poll even if the controller keeps delivering: at most 1024 * 30 = 30720
    // records.
    for (int round = 0; round < kMaxBatches; ++round) {
        std::memset(batch.data(), 0, batch.size() * sizeof(_Event_Record));
        uint8_t delivered = 0;
        QL_EVT_GetEvent(m_adapter, kBatch, &delivered, batch.data());
        ApiLog::line(m_log, "QL_EVT_GetEvent", "count returned %d ", delivered);
        if (delivered == 0)
            break;
        // The reported count is held to the buffer's size: a count of 40 would still read only 30
        // records.
        delivered = std::min(delivered, kBatch);
        for (uint8_t n = 0; n < delivered; ++n) {
            const uint8_t* event = batch[n].raw;
            // This test comes before admit(), so a dropped array event does not move the adapter's
            // stored sequence number.
            if (bytes::u16le(event, er::kClass) == ec::kDiskArray)
                continue;
            // admit() stores the number as it answers; asking twice about event 7 would refuse it
            // the second time.
            if (!m_sources.admit(identity, bytes::u32le(event, er::kSequenceNo), m_log))
                continue;
            describe(*document.addStruct("Event"), event, identity);
        }
    }
    return document.toString();
}

void EventPoll::describe(StructMiddle& record, const uint8_t* event, const EventSources::Identity& identity)
{
    RecordWriter writer(record);
    const uint16_t cls = bytes::u16le(event, er::kClass);
    const uint16_t code = bytes::u16le(event, er::kCode);
    writer.u32("Index", bytes::u32le(event, er::kSequenceNo));
    writer.u8("AdapterID", m_adapter);
    writer.u16("Class", cls);
    writer.u16("DeviceID", bytes::u16le(event, er::kDeviceID));
    writer.u8("Severity", event[er::kSeverity]);
    writer.u16("Code", code);
    writer.u32("TimeStamp", bytes::u32le(event, er::kTimeStamp));
    writer.text("Serial", RecordWriter::trimmedText(identity.data(), identity.size()));

    uint32_t params[4];
    for (size_t i = 0; i < 4; ++i)
        params[i] = bytes::u32le(event, er::kParams + 4 * i);
    // Done before the list is written: miscellaneous code 22 with parameters 0, 40, 0, 0 is shown
    // as 1, 40, 0, 0.
    if (countsFromOne(cls, code) && params[0] == 0)
        params[0] = 1;
    // The first value alone decides for other classes; these two get all four parameters even when
    // they are zero.
    if (params[0] != 0 || cls == ec::kVirtualDisk || cls == ec::kMiscellaneous) {
        std::vector<std::string> values;
        for (uint32_t value : params)
            values.push_back(RecordWriter::decimal(value));
        writer.list("Params", "Param", values);
    }
    // The length is capped at the record's sense room, which keeps the loop inside it, and the
    // capped value is the one reported. A length of 0 writes neither field.
    const uint8_t senseLength = std::min<uint8_t>(event[er::kSenseDataLength], er::kSenseDataRoom);
    if (senseLength != 0) {
        writer.u8("SenseDataLength", senseLength);
        std::vector<std::string> values;
        for (uint8_t i = 0; i < senseLength; ++i)
            values.push_back(RecordWriter::decimal(event[er::kSenseData + i]));
        writer.list("SenseDatas", "SenseData", values);
    }
    if (namesVirtualDisk(cls, code))
        decorate(record, event, code);
}

void EventPoll::decorate(StructMiddle& record, const uint8_t* event, uint16_t code)
{
    RecordWriter writer(record);
    if (code == kCodeVDDeleted) {
        // The disk is gone: its name travels in the parameters.
        uint8_t name[kNameLength + 1] = {};
        // The four 32-bit parameters are read here as 16 name bytes; the 17th byte of the buffer
        // stays zero as terminator.
        std::memcpy(name, event + er::kParams, kNameLength);
        // Bytes outside printable ASCII become zero. Zero padding takes this branch too, and a
        // name whose first byte ends up zero is left out.
        for (size_t i = 0; i < kNameLength; ++i) {
            if (name[i] < 0x20 || name[i] > 0x7E) {
                ApiLog::line(m_log, "EVT_CODE_LD_DELETE", "name error name[%d] 0x%x", static_cast<int>(i), name[i]);
                name[i] = 0;
            }
        }
        if (name[0] != 0)
            writer.text("Name", RecordWriter::rawText(name, kNameLength));
        return;
    }
    const uint16_t device = bytes::u16le(event, er::kDeviceID);
    APIVDInfoData vds;
    vds.readSingle(m_adapter);
    bool found = false;
    // The record is copied before `found` is examined, so this relies on getData() returning a
    // readable record for an unknown device too.
    const _LD_Info vd = *vds.getData(device, found);
    if (found && vd.raw[ql::ld_info::kName] != 0) {
        uint8_t name[kNameLength + 1] = {};
        std::memcpy(name, vd.raw + ql::ld_info::kName, kNameLength);
        for (size_t i = 0; i < kNameLength; ++i) {
            if (name[i] < 0x20 || name[i] > 0x7E) {
                ApiLog::line(m_log, "EVT CODE LD else", "code %d name error name[%d] 0x%x", code, static_cast<int>(i),
                             name[i]);
                name[i] = 0;
            }
        }
        writer.text("Name", RecordWriter::rawText(name, kNameLength));
    }
    if (isMigrationStep(code)) {
        APIMigrateTargetVDInfoData target;
        target.readSingle(m_adapter);
        bool targetFound = false;
        const _LD_Info* info = target.getData(device, targetFound);
        // Without a target record neither field is written; with one, After appears even if the
        // disk itself was not found.
        if (targetFound) {
            if (found)
                writer.u8("Before", vd.raw[ql::ld_info::kRAIDMode]);
            writer.u8("After", info->raw[ql::ld_info::kRAIDMode]);
        }
    } else if (code == kCodeMigrationAborted && found) {
        writer.u8("Before", vd.raw[ql::ld_info::kRAIDMode]);
    } else if (code == kCodeMigrationFailed) {
        // A failed migration takes Before from the event's first parameter, so it needs no disk
        // record.
        writer.u32("Before", bytes::u32le(event, er::kParams));
    }
}
