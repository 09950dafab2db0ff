/*
 * Builds package virtual disk answers by joining a disk group record with its virtual disk and,
 * where needed, the activity status, group settings and migration target. PackageVDGroup supplies
 * the group and the virtual disk, activityOf adds the background activity, and commonFields writes
 * what both answers hold. Only the single answer goes further, with members, settings, used space
 * and the target of a migration. The activity has to be read before commonFields, and its type
 * then decides whether the target is read at all.
 */
#include "providers/PackageVDInfo.h"

#include "core/BridgeRegistration.h"
#include "providers/RecordWriter.h"
#include "readers/APIBLKInfoData.h"
#include "readers/APIDGConfigData.h"
#include "readers/APIMigrateTargetVDInfoData.h"
#include "readers/APIVDStatusData.h"
#include "readers/PackageVDGroup.h"
#include "xml/XMLMiddle.h"

#include "platform/Bytes.h"

#include <algorithm>

QLBRIDGE_REGISTER_INFO(PackageVDInfo);

namespace bytes = platform::bytes;
namespace di = ql::dg_info;
namespace li = ql::ld_info;
namespace ls = ql::ld_status;

namespace {
constexpr size_t kTargetBlocks = 32;

// Reads little-endian 16-bit ids that lie one after another from `offset` and returns them as
// decimal text. `count` is the number the record claims and `room` the slots it has; the smaller
// one wins, so a claim of 40 with room for 32 reads 32 ids.
std::vector<std::string> idList(const uint8_t* record, size_t offset, size_t count, size_t room)
{
    std::vector<std::string> ids;
    for (size_t n = 0; n < std::min(count, room); ++n)
        ids.push_back(RecordWriter::decimal(bytes::u16le(record, offset + 2 * n)));
    return ids;
}

struct Activity {
    uint8_t type = 0;
    uint8_t state = 0;
    uint16_t percentage = 0;
    bool read = false;
};

// The activity of a virtual disk that has one; zeros and no read otherwise.
Activity activityOf(uint8_t adapter, const _LD_Info& vd)
{
    Activity activity;
    // An idle virtual disk costs no status request. `read` stays false here, which is why
    // getSingle looks at the state byte again before it trusts that flag.
    if (vd.raw[li::kBGAState] == 0)
        return activity;
    APIVDStatusData status;
    status.readSingle(adapter);
    // getData sets activity.read directly, so the flag travels with the values to the caller.
    const LDStatusRecord* record = status.getData(bytes::u16le(vd.raw, li::kVDID), activity.read);
    activity.type = record->raw[ls::kBGAType];
    activity.state = record->raw[ls::kBGAState];
    activity.percentage = bytes::u16le(record->raw, ls::kBGAPercentage);
    return activity;
}

// Fields that the single answer and the list entries share.
void commonFields(RecordWriter& record, const uint8_t* group, const _LD_Info& vd, const Activity& activity)
{
    record.u16("BGAPercentage", activity.percentage);
    record.u8("BGAStatus", activity.state);
    record.u16("ID", bytes::u16le(group, di::kDGID));
    record.text("Name", RecordWriter::trimmedText(group + di::kName, 16));
    record.u8("PDCount", vd.raw[li::kPDCount]);
    record.u8("RAID", group[di::kRAIDMode]);
    record.u64("Size", bytes::u64le(vd.raw, li::kSizeField));
    // Without spares the field is left out altogether instead of being written as an empty list.
    if (group[di::kSpareCount] != 0)
        record.list("SpareDisks", "ID", idList(group, di::kSpareIDs, group[di::kSpareCount], di::kSpareIDCount));
    record.u8("VDBGAType", activity.type);
    record.u8("VDStatus", vd.raw[li::kStatus]);
}

void migrationTarget(RecordWriter& record, uint8_t adapter, uint16_t vdId)
{
    APIMigrateTargetVDInfoData target;
    target.readSingle(adapter);
    APIBLKInfoData blocks;
    blocks.readRange(adapter);
    bool ok = false;
    // Copied whole, so the fields below do not depend on the reader's storage. When the target is
    // not found, no target field is written.
    const _LD_Info info = *target.getData(vdId, ok);
    if (!ok)
        return;
    record.u64("TargetSize", bytes::u64le(info.raw, li::kSizeField));
    record.u8("TargetRAID", info.raw[li::kRAIDMode]);
    std::vector<std::string> disks;
    for (size_t n = 0; n < kTargetBlocks; ++n) {
        const uint16_t block = bytes::u16le(info.raw, li::kBlockIDs + 2 * n);
        // Either marker means an empty slot. The loop goes on past it, so a used block behind a
        // gap is still listed.
        if (block == 0xFFFF || block == li::kUnusedBlock)
            continue;
        bool found = false;
        const BlockInfoRecord* entry = blocks.getData(block, found);
        // Blocks are mapped to the disks that hold them. A block without an entry is dropped, and
        // two blocks on one disk would list that disk twice.
        if (found)
            disks.push_back(RecordWriter::decimal(bytes::u16le(entry->raw, ql::block_info::kPDID)));
    }
    record.list("TargetDisks", "ID", disks);
}
} // namespace

bool PackageVDInfo::getSingle(unsigned int adapter, const std::string& id, std::string& out)
{
    const uint8_t a = static_cast<uint8_t>(adapter);
    const PackageVDGroup group(a, id);
    _LD_Info vd{};
    if (!group.readFirstEntryDisk(vd))
        return false;
    if (bytes::u64le(vd.raw, li::kSizeField) == 0)
        return true;
    const uint16_t groupId = group.id();
    const uint16_t vdId = group.firstEntry();
    APIDGConfigData settings;
    settings.readSingle(a);
    bool settingsFound = false;
    const _DG_CONFIG config = *settings.getData(groupId, settingsFound);

    XMLMiddle document;
    RecordWriter record(*document.addStruct("PackageVD"));
    const uint8_t* g = group.record();
    // Both sizes are the group's, not the virtual disk's: a total of 1000 with 300 free gives 700
    // used.
    const uint64_t size = bytes::u64le(g, di::kSizeField);
    const uint64_t free = bytes::u64le(g, di::kFreeSize);
    record.u64("Available", free);
    record.u32("DiskBlock", bytes::u32le(vd.raw, li::kBlockSize));
    record.list("Disks", "ID", idList(g, di::kPDIDs, g[di::kPDCount], di::kPDIDCount));
    record.u8("PDCache", config.raw[ql::dg_config::kPDCache]);
    record.u16("StripeSize", bytes::u16le(vd.raw, li::kStripeSize));
    // An inconsistent record (free above total) shows nothing used rather than a wrapped size.
    record.u64("Used", size > free ? size - free : 0);
    record.u8("VDCache", vd.raw[li::kCachePolicy]);

    const Activity activity = activityOf(a, vd);
    commonFields(record, g, vd, activity);
    if (activity.type == ls::kMigration)
        migrationTarget(record, a, vdId);

    out = document.toString();
    // Judged by the state byte, the same test activityOf made: 0 means no status was asked for, so
    // the settings decide. Otherwise missing settings do not change the result. The document is
    // already in `out` either way.
    return vd.raw[li::kBGAState] == 0 ? settingsFound : activity.read;
}

void PackageVDInfo::getArray(unsigned int adapter, std::string& out)
{
    const uint8_t a = static_cast<uint8_t>(adapter);
    XMLMiddle document("PackageVDs");
    PackageVDGroup::forEachArray(a, [&](const uint8_t* group, const _LD_Info& vd) {
        RecordWriter record(*document.addStruct("PackageVD"));
        commonFields(record, group, vd, activityOf(a, vd));
    });
    out = document.toString();
}
