#include "readers/APIAdapterInfoData.h"

#include "platform/Bytes.h"

namespace bytes = platform::bytes;
namespace ai = ql::adapter_info;

_Adapter_Info* APIAdapterInfoData::getData(uint16_t key, bool& ok)
{
    clear();
    const uint8_t adapter = static_cast<uint8_t>(key);
    ok = false;
    // 255 makes the library fill a record of every adapter: room for one is all there is.
    if (adapter == kAllAdapters)
        return &m_record;
    uint8_t count = 0;
    ok = QL_Adapter_GetInfo(adapter, &count, &m_record) == ql::status::kSuccess;
    return &m_record;
}

void APIAdapterInfoData::read()
{
    clear();
    if (m_adapter == kAllAdapters) {
        m_lastStatus = ql::status::kInvalidAdapter;
        return;
    }
    uint8_t count = 0;
    m_lastStatus = QL_Adapter_GetInfo(m_adapter, &count, &m_record);
}

void APIAdapterInfoData::getRAIDSupportArray(uint8_t& count, uint16_t* array, uint8_t max) const
{
    // Bit order of the record, level codes of the RAID table.
    static constexpr struct {
        unsigned bit;
        uint16_t level;
    } kLevels[] = {{0, 0}, {1, 1}, {3, 17}, {4, 5}, {5, 6}, {2, 16}, {6, 80}, {8, 96}};
    count = 0;
    const uint16_t mode = bytes::u16le(m_record.raw, ai::kSupportRAIDMode);
    for (const auto& level : kLevels) {
        if (count >= max)
            break;
        if (mode & (1u << level.bit))
            array[count++] = level.level;
    }
}

void APIAdapterInfoData::getStripeSizeSupportArray(uint8_t& count, uint16_t* array, uint8_t max) const
{
    count = 0;
    const uint16_t sizes = bytes::u16le(m_record.raw, ai::kSupportStripeSize);
    if ((sizes & 0x7F) == 0)
        return;
    for (unsigned bit = 0; bit < max && bit < 16; ++bit) {
        // Bit 12 and above would be 64 MiB and more: not a 16-bit KiB value.
        if ((sizes & (1u << bit)) == 0 || bit + 4 >= 16)
            continue;
        array[count++] = static_cast<uint16_t>(1u << (bit + 4));
    }
}
