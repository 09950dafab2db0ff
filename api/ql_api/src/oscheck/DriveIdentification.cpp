/*
 * Works out the serial text by which a disk or virtual disk of the controller can be recognised
 * among the host's disks. The two constructors fill m_text from a raw info record, and equal()
 * later compares it with a SystemDisk. A virtual disk outside safe mode takes its text straight
 * from its identifier bytes. One in safe mode is followed through further controller queries, from
 * its blocks to their disks and on to a disk's serial.
 */
#include "DriveIdentification.h"

#include "ListHeader.h"
#include "SingleReads.h"
#include "platform/Bytes.h"
#include "ql_api/ArrayRecords.h"
#include "ql_api/BlockRecords.h"
#include "ql_api/DiskRecords.h"
#include "ql_api/QlApi.h"

#include <vector>

using platform::bytes::u16le;
namespace lh = ql::list_header;

namespace {

constexpr uint8_t kSafeMode = 11;

std::string boundedText(const uint8_t* bytes, size_t length)
{
    // The field may fill all its bytes without a terminator, so the length bounds the search as
    // well as the zero byte.
    size_t n = 0;
    while (n < length && bytes[n] != 0)
        ++n;
    return std::string(reinterpret_cast<const char*>(bytes), n);
}


}  // namespace

bool DriveIdentification::equal(const SystemDisk& disk) const
{
    // The comparison takes at most n characters of the host's text, so a host serial shorter than
    // m_text does not match.
    const size_t n = m_text.size();
    return disk.getOriginalNumber().compare(0, n, m_text) == 0 || disk.getSerialNumber().compare(0, n, m_text) == 0;
}

HDIdentification::HDIdentification(const uint8_t* hdInfo)
{
    m_text = boundedText(hdInfo + ql::hd_info::kSerial, ql::hd_info::kSerialLength);
}

VDIdentification::VDIdentification(uint8_t adapter, const uint8_t* ldInfo)
{
    m_text = ldInfo[ql::ld_info::kRAIDMode] == kSafeMode ? GetSerialNumOfSafeModeVD(adapter, ldInfo).substr(0, 20)
                                                         : GUIDtoSerial(ldInfo + 9);
}

std::string GUIDtoSerial(const uint8_t* guid8)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 8; ++i) {
        // The low half of each byte goes first: 0x1A is written as "a1".
        text.push_back(digits[guid8[i] & 0x0F]);
        text.push_back(digits[guid8[i] >> 4]);
    }
    return text;
}

std::string GetSerialNumOfSafeModeVD(uint8_t, const uint8_t* ldInfo)
{
    const uint8_t adapter = ldInfo[ql::ld_info::kAdapterID];
    // A stored count of 0 is read as 16, and the loop also stops at the size of the block id
    // table.
    const uint8_t count = ldInfo[19] ? ldInfo[19] : 16;
    std::vector<uint16_t> disks;
    for (uint8_t i = 0; i < count && i < ql::ld_info::kBlockIDCount; ++i) {
        const uint16_t block = u16le(ldInfo, ql::ld_info::kBlockIDs + 2u * i);
        // 0xFFFF entries are skipped without ending the loop, since later slots may still hold a
        // block.
        if (block == 0xFFFF)
            continue;
        std::vector<uint8_t> list = ql::singleList(block, ql::block_info::kSize);
        if (QL_BLK_GetInfo(adapter, list.data()) != ql::status::kSuccess || lh::returned(list.data()) == 0)
            return {};
        disks.push_back(u16le(list.data() + lh::kSize, ql::block_info::kPDID));
    }
    const size_t members = ldInfo[ql::ld_info::kPDCount];
    for (size_t i = 0; i < members && i < disks.size(); ++i) {
        std::vector<uint8_t> list = ql::singleList(disks[i], ql::hd_info::kSize);
        if (QL_PD_GetHDInfo_Ext(adapter, list.data()) != ql::status::kSuccess) {
            // The list is built afresh so that the fallback query does not start from what the
            // failed one left behind.
            list = ql::singleList(disks[i], ql::hd_info::kSize);
            if (QL_PD_GetHDInfo(adapter, list.data()) != ql::status::kSuccess)
                return {};
        }
        if (lh::returned(list.data()) == 0)
            return {};
        const uint8_t* record = list.data() + lh::kSize;
        if (record[ql::hd_info::kSolidState] == 0)
            return boundedText(record + ql::hd_info::kSerial, ql::hd_info::kSerialLength);
    }
    return {};
}
