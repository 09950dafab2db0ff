/*
 * Carries out the exchange step of a request and tidies what comes back. QL_ListExchange fits a
 * list to the controller through the adapter's data package, reads the answer and has
 * QL_RestoreListHeader repair the counts; QL_MapList can then filter the records in place.
 * QL_ExchangeRecord handles a single record and goes straight to the adapter, without a package.
 */
#include "RequestFrame.h"

#include "DataPackage.h"
#include "ListHeader.h"
#include "platform/Bytes.h"
#include "ql_api/AdapterInfo.h"

#include <cstring>

uint8_t QL_MissingArgument()
{
    return gAdapterManagement ? ql::status::kInvalidParameter : ql::status::kNotInitialized;
}

// A null record counts as lacking the feature, and a mask of several bits passes when one of them
// is set.
bool QL_HasAdvancedFeature(const uint8_t* record, uint32_t mask)
{
    return record && (platform::bytes::u32le(record, ql::adapter_info::kAdvancedFeatures) & mask) != 0;
}

bool QL_HasAdvancedFeature2(const uint8_t* record, uint32_t mask)
{
    return record && (platform::bytes::u32le(record, ql::adapter_info::kAdvancedFeatures2) & mask) != 0;
}

uint8_t QL_ListExchange(AdapterData* adapter, uint8_t* buffer, uint16_t recordSize, uint8_t* block,
                        const std::function<void()>& premark, ListCountAfter after, bool headerFirst)
{
    namespace lh = ql::list_header;
    DataPackage* package = adapter->package;
    if (!package || !buffer)
        return ql::status::kInvalidAdapter;
    lh::setReturned(buffer, 0);
    const uint16_t capacity = lh::requested(buffer);
    const uint32_t length = capacity * static_cast<uint32_t>(recordSize) + lh::kSize;
    package->addData(package, buffer, length, block);
    const uint8_t fit = package->checkMemorySize(package, recordSize);
    if (fit != ql::status::kSuccess)
        return fit;
    // Read again because checkMemorySize may have lowered the count; capacity keeps the caller's
    // figure for the restore.
    const uint16_t asked = lh::requested(buffer);
    if (premark)
        premark();
    if (headerFirst && adapter->needSendHeader(adapter) == 1)
        package->process(package, 0);  // its status is not looked at
    const uint8_t status = package->process(package, 2);
    QL_RestoreListHeader(buffer, after == ListCountAfter::Capacity ? capacity : asked, asked);
    return status;
}

void QL_RestoreListHeader(uint8_t* list, uint16_t requested, uint16_t asked)
{
    namespace lh = ql::list_header;
    // The answer overwrites the whole buffer, header included: the counts the device wrote
    // there are not trusted to say how much room the caller has.
    lh::setRequested(list, requested);
    // This only lowers the count: with asked at 40, an answer claiming 60 becomes 40, while 25
    // stays.
    if (lh::returned(list) > asked)
        lh::setReturned(list, asked);
}

// The callback sees each record in its original place, before it is moved. With four returned
// records, Drop on the second and Stop on the fourth, the third moves into slot 1 and the returned
// count becomes 2.
void QL_MapList(uint8_t* list, uint16_t recordSize, const std::function<ListEntry(uint8_t* record)>& map)
{
    namespace lh = ql::list_header;
    // A controller answer is outside input: it cannot make us walk past the caller's room.
    const uint16_t returned = lh::returned(list) < lh::requested(list) ? lh::returned(list) : lh::requested(list);
    uint8_t* records = list + lh::kSize;
    uint16_t kept = 0;
    for (uint16_t i = 0; i < returned; ++i) {
        uint8_t* record = records + static_cast<size_t>(i) * recordSize;
        const ListEntry entry = map(record);
        if (entry == ListEntry::Stop)
            break;
        if (entry == ListEntry::Drop)
            continue;
        if (kept != i)
            std::memmove(records + static_cast<size_t>(kept) * recordSize, record, recordSize);
        ++kept;
    }
    lh::setReturned(list, kept);
}

uint8_t QL_ExchangeRecord(AdapterData* adapter, const uint8_t* block, void* record, uint32_t length)
{
    if (adapter->needSendHeader(adapter) == 1)
        adapter->process(adapter, block, record, length, 0);
    return adapter->process(adapter, block, record, length, 2);
}
