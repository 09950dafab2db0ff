/*
 * Copies one disk-group record of the adapter at construction; the other methods only decode that
 * copy, so they do not see later changes on the controller.
 */
#include "commands/PackageVDGroup.h"

#include "platform/Bytes.h"
#include "readers/APIDGInfoData.h"

namespace bytes = platform::bytes;
namespace di = ql::dg_info;

PackageVDGroup::PackageVDGroup(uint8_t adapter, uint16_t group)
{
    APIDGInfoData groups;
    groups.readSingle(adapter);
    m_record = *groups.getData(group, m_found);
}

size_t PackageVDGroup::firstUsedIndex() const
{
    // Used slots need not come first: with kUnused in slot 0 and id 4 in slot 1 the index is 1 and
    // firstVirtualDisk gives 4, while firstEntry still gives slot 0 as it stands.
    for (size_t i = 0; i < di::kVDIDCount; ++i)
        if (bytes::u16le(m_record.raw, di::kVDIDs + 2 * i) != kUnused)
            return i;
    return di::kVDIDCount;
}

uint16_t PackageVDGroup::firstVirtualDisk(uint16_t none) const
{
    const size_t index = firstUsedIndex();
    return index < di::kVDIDCount ? bytes::u16le(m_record.raw, di::kVDIDs + 2 * index) : none;
}

uint16_t PackageVDGroup::firstEntry() const
{
    return bytes::u16le(m_record.raw, di::kVDIDs);
}

uint16_t PackageVDGroup::word660() const
{
    return bytes::u16le(m_record.raw, di::kWord660);
}
