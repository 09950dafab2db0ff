/*
 * Looks up one disk group and answers questions about its virtual-disk entries from a copy of the
 * record taken in the constructor. A group that was not found is told apart by m_found, which the
 * first-entry helpers check before going on to the virtual disk. The static walk reads through its
 * own range readers and uses no object.
 */
#include "readers/PackageVDGroup.h"

#include "parsers/U16Parser.h"
#include "platform/Bytes.h"
#include "readers/APIDGInfoData.h"
#include "readers/APIVDInfoData.h"

namespace bytes = platform::bytes;
namespace di = ql::dg_info;

namespace {
// The id starts at 0 and the parser's success is not looked at, so the caller gets whatever
// setValue leaves there.
uint16_t parsedId(const std::string& text)
{
    U16Parser parser;
    parser.parse(text);
    uint16_t id = 0;
    parser.setValue(id);
    return id;
}
} // namespace

PackageVDGroup::PackageVDGroup(uint8_t adapter, uint16_t group) : m_adapter(adapter), m_id(group)
{
    APIDGInfoData groups;
    groups.readSingle(adapter);
    m_record = *groups.getData(group, m_found);
}

PackageVDGroup::PackageVDGroup(uint8_t adapter, const std::string& group) : PackageVDGroup(adapter, parsedId(group)) {}

size_t PackageVDGroup::firstUsedIndex() const
{
    // Entries are two bytes each, so entry 3 sits at kVDIDs + 6.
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

bool PackageVDGroup::readFirstEntryDisk(_LD_Info& vd) const
{
    // Without this check 0xFFFF would be requested as a disk id.
    if (!hasFirstEntry())
        return false;
    APIVDInfoData vds;
    vds.readSingle(m_adapter);
    bool found = false;
    vd = *vds.getData(firstEntry(), found);
    return found;
}

void PackageVDGroup::forEachArray(uint8_t adapter, const std::function<void(const uint8_t*, const _LD_Info&)>& visit)
{
    APIDGInfoData groups;
    groups.readRange(adapter);
    APIVDInfoData vds;
    vds.readRange(adapter);
    for (; !groups.isEnd(); groups.moveToNext()) {
        bool found = false;
        const DGInfoRecord group = *groups.getData(groups.getID(), found);
        const uint16_t vdId = bytes::u16le(group.raw, di::kVDIDs);
        // The id was taken before found is tested, but it is not used when the group could not be
        // read.
        if (!found || vdId == kUnused)
            continue;
        const _LD_Info vd = *vds.getData(vdId, found);
        if (!found || bytes::u64le(vd.raw, ql::ld_info::kSizeField) == 0)
            continue;
        visit(group.raw, vd);
    }
}
