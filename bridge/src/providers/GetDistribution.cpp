/*
 * Turns disk group records into capacity answers. For a single id, PackageVDGroup finds the group
 * and its virtual disk. For a list, it calls back for each array it finds. Both ways end in
 * describe, which sets up a VDDistribution with RAID mode, member count, parity count and virtual
 * disk size, feeds it one disk size per member and lets it write its fields into the same record
 * as the id.
 */
#include "providers/GetDistribution.h"

#include "capacity/VDDistribution.h"
#include "core/BridgeRegistration.h"
#include "providers/RecordWriter.h"
#include "readers/APIPdInfoData.h"
#include "readers/PackageVDGroup.h"
#include "xml/XMLMiddle.h"

#include "platform/Bytes.h"

#include <algorithm>

QLBRIDGE_REGISTER_INFO(GetDistribution);

namespace bytes = platform::bytes;
namespace di = ql::dg_info;

void GetDistribution::describe(uint8_t adapter, const uint8_t* group, uint64_t vdSize, StructMiddle& record)
{
    RecordWriter(record).u16("ID", bytes::u16le(group, di::kDGID));
    VDDistribution distribution;
    const uint8_t members = group[di::kPDCount];
    distribution.reset(group[di::kRAIDMode], members, group[di::kParityCount]);
    distribution.setVDSize(vdSize);
    APIPdInfoData disks;
    disks.readRange(adapter);
    // The count byte of the record may be larger than its number of id slots, so the walk stops at
    // kPDIDCount. The full count has already gone to reset.
    const size_t listed = std::min<size_t>(members, di::kPDIDCount);
    for (size_t n = 0; n < listed; ++n) {
        bool ok = false;
        // A member the controller does not list counts with the size of the disk before it.
        const HDInfoRecord* disk = disks.getData(bytes::u16le(group, di::kPDIDs + 2 * n), ok);
        distribution.add_disk(bytes::u64le(disk->raw, ql::hd_info::kSize64));
    }
    distribution.distribution(record);
}

bool GetDistribution::getSingle(unsigned int adapter, const std::string& id, std::string& out)
{
    const uint8_t a = static_cast<uint8_t>(adapter);
    const PackageVDGroup group(a, id);
    _LD_Info vd{};
    if (!group.readFirstEntryDisk(vd))
        return false;
    const uint64_t vdSize = bytes::u64le(vd.raw, ql::ld_info::kSizeField);
    // A size of 0 is no failure: `out` is left as it came in and the result is still true.
    if (vdSize == 0)
        return true;

    XMLMiddle document;
    describe(a, group.record(), vdSize, *document.addStruct("VDDistribution"));
    out = document.toString();
    return true;
}

void GetDistribution::getArray(unsigned int adapter, std::string& out)
{
    const uint8_t a = static_cast<uint8_t>(adapter);
    XMLMiddle document("VDDistributions");
    PackageVDGroup::forEachArray(a, [&](const uint8_t* group, const _LD_Info& vd) {
        describe(a, group, bytes::u64le(vd.raw, ql::ld_info::kSizeField), *document.addStruct("VDDistribution"));
    });
    out = document.toString();
}
