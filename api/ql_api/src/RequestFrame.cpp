/*
 * Tests capability bits in an adapter record and runs list requests, whose buffer starts with a
 * counted header, through the adapter's data package. QL_ListExchange loads the package with
 * buffer, length and command block, and lets nothing go to the controller until the package has
 * accepted the size.
 */
#include "RequestFrame.h"

#include "DataPackage.h"
#include "ListHeader.h"
#include "platform/Bytes.h"
#include "ql_api/AdapterInfo.h"

bool QL_HasAdvancedFeature(const uint8_t* record, uint32_t mask)
{
    return record && (platform::bytes::u32le(record, ql::adapter_info::kAdvancedFeatures) & mask) != 0;
}

bool QL_HasAdvancedFeature2(const uint8_t* record, uint32_t mask)
{
    return record && (platform::bytes::u32le(record, ql::adapter_info::kAdvancedFeatures2) & mask) != 0;
}

uint8_t QL_ListExchange(AdapterData* adapter, uint8_t* buffer, uint16_t recordSize, uint8_t* block,
                        const std::function<void()>& premark)
{
    namespace lh = ql::list_header;
    DataPackage* package = adapter->package;
    if (!package || !buffer)
        return ql::status::kInvalidAdapter;
    lh::setReturned(buffer, 0);
    // Header plus one record per place asked for: ten 24-byte records need 240 + lh::kSize bytes.
    const uint32_t length = lh::requested(buffer) * static_cast<uint32_t>(recordSize) + lh::kSize;
    package->addData(package, buffer, length, block);
    const uint8_t fit = package->checkMemorySize(package, recordSize);
    if (fit != ql::status::kSuccess)
        return fit;
    // Runs after the size check, so a refused request leaves the caller's records as they were.
    if (premark)
        premark();
    if (adapter->needSendHeader(adapter) == 1)
        package->process(package, 0);  // its status is not looked at
    return package->process(package, 2);
}
