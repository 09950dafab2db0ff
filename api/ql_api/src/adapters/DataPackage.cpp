/*
 * Builds the objects that carry a list request to an adapter. Callers go through a table of
 * function pointers, so the page, predefined and null kinds are interchangeable. The order
 * matters: addData stores the caller's pointers and length, checkMemorySize judges or shrinks what
 * was stored, and process sends it using getCDB, getRequest and getRequestLength. The page kind
 * passes the buffer whole with its list header; the predefined kind passes only the records and
 * fills in the header itself.
 */
#include "DataPackage.h"

#include "AdapterData.h"
#include "AdapterManagement.h"
#include "ListHeader.h"
#include "ql_api/AdapterInfo.h"
#include "ql_api/QlStatus.h"

#include <cstdlib>

namespace lh = ql::list_header;
using namespace ql::status;

namespace {

AdapterData* adapterOf(const DataPackage* self)
{
    AdapterManagement* manager = gAdapterManagement ? gAdapterManagement : DefaultAdapterManagementClass();
    return manager->getAdapter(manager, self->adapterNo);
}

// Refusals shared by both package kinds.
uint8_t checkCount(const DataPackage* self)
{
    if (!self->buffer || self->length < lh::kSize)
        return kInvalidListRequest;
    if (lh::requested(self->buffer) == 0)
        return kInvalidListRequest;
    if (lh::type(self->buffer) == lh::kTypeById && lh::requested(self->buffer) != 1)
        return kInvalidListRequest;
    return kSuccess;
}

void storeData(DataPackage* self, void* buffer, uint32_t length, uint8_t* block)
{
    self->buffer = static_cast<uint8_t*>(buffer);
    self->length = length;
    self->block = block;
}

void pageAddData(DataPackage* self, void* buffer, uint32_t length, uint8_t* block)
{
    storeData(self, buffer, length, block);
    if (block)
        block[15] = 1; // the data begins with the list header
}

// Shrinks an oversized request to what one transfer can hold instead of refusing it. It works on
// the stored buffer and length, so addData must have run. A reported maximum of 0 KB or a
// recordSize of 0 skips the fitting and leaves the count as asked.
uint8_t pageCheckMemorySize(DataPackage* self, uint16_t recordSize)
{
    AdapterData* adapter = adapterOf(self);
    const uint32_t maxTransferKB = platform::bytes::u16le(adapter->record, ql::adapter_info::kMaxTransferKB);
    const uint32_t limitBytes = maxTransferKB * 1024;
    if (limitBytes > 65 + lh::kSize && recordSize > 0) {
        // A reported maximum of 4 KB gives 4096 - 65 = 4031 bytes for header and records together.
        const uint32_t limit = limitBytes - 65;
        if (self->length > limit) {
            // The division drops a partial record. If not even one fits, the count becomes 0 and
            // checkCount refuses the request.
            const uint32_t largest = (limit - lh::kSize) / recordSize;
            if (lh::requested(self->buffer) > largest)
                lh::setRequested(self->buffer, static_cast<uint16_t>(largest));
            self->length = lh::requested(self->buffer) * static_cast<uint32_t>(recordSize) + lh::kSize;
        }
    }
    return checkCount(self);
}

void* pageGetRequest(DataPackage* self)
{
    return self->buffer;
}
uint32_t pageGetRequestLength(DataPackage* self)
{
    return self->length;
}
uint8_t* getCDB(DataPackage* self)
{
    return self->block;
}

// Holds a reference on the manager for the length of the exchange; if it is refused, nothing is
// sent. Once AddSelfRef succeeds, ReduceSelfRef must follow, so there can be no early return
// between them.
uint8_t pageProcess(DataPackage* self, uint8_t direction)
{
    AdapterManagement* manager = gAdapterManagement ? gAdapterManagement : DefaultAdapterManagementClass();
    AdapterData* adapter = manager->getAdapter(manager, self->adapterNo);
    if (!manager->AddSelfRef(manager))
        return kNotInitialized;
    const uint8_t status =
        adapter->process(adapter, self->getCDB(self), self->getRequest(self), self->getRequestLength(self), direction);
    manager->ReduceSelfRef(manager);
    return status;
}

void predefinedAddData(DataPackage* self, void* buffer, uint32_t length, uint8_t* block)
{
    storeData(self, buffer, length, block);
    // The header is not sent, so the start position travels in the request block: 255 lists from
    // the start, while another type sends the low byte of its start value, 5 for id 5.
    if (block && buffer)
        block[2] = lh::type(buffer) == lh::kTypeFromStart ? 255 : static_cast<uint8_t>(lh::start(buffer) & 0xFF);
}

uint8_t predefinedCheckMemorySize(DataPackage* self, uint16_t)
{
    const uint8_t status = checkCount(self);
    if (status != kSuccess)
        return status;
    // The controller can only list from the start.
    if (lh::type(self->buffer) == lh::kTypeFromStart && lh::start(self->buffer) != 0)
        return kInvalidRequest;
    return kSuccess;
}

// Skips the header, so the answer lands on the first record and the caller's header survives until
// predefinedProcess completes it.
void* predefinedGetRequest(DataPackage* self)
{
    return self->buffer ? self->buffer + lh::kSize : nullptr;
}
uint32_t predefinedGetRequestLength(DataPackage* self)
{
    return self->length > lh::kSize ? self->length - lh::kSize : 0;
}

uint8_t predefinedProcess(DataPackage* self, uint8_t direction)
{
    AdapterData* adapter = adapterOf(self);
    const uint8_t status =
        adapter->process(adapter, self->getCDB(self), self->getRequest(self), self->getRequestLength(self), direction);
    // The controller sends no header: the whole list came in one go.
    if (!self->buffer)
        return status;
    lh::setNextStart(self->buffer, lh::kEndOfList);
    lh::setReturned(self->buffer, lh::requested(self->buffer));
    return status;
}

void freePackage(DataPackage* self)
{
    std::free(self);
}

// Fails at the fitting step, so QL_ListExchange returns before it marks or sends anything.
uint8_t refuse(DataPackage*, uint16_t)
{
    return kInvalidAdapter;
}
uint8_t refuseProcess(DataPackage*, uint8_t)
{
    return kInvalidAdapter;
}
void nullAddData(DataPackage* self, void* buffer, uint32_t length, uint8_t* block)
{
    storeData(self, buffer, length, block);
}
void keepStatic(DataPackage*) {}

DataPackage gDefaultPackage;

DataPackage* makePackage(uint8_t adapterNo)
{
    // The zeroed memory leaves buffer and block null; the factories below must still set the five
    // function pointers not assigned here.
    auto* self = static_cast<DataPackage*>(std::calloc(1, sizeof(DataPackage)));
    if (!self)
        return nullptr;
    self->adapterNo = adapterNo;
    self->getCDB = getCDB;
    self->destructor = freePackage;
    return self;
}

} // namespace

DataPackage* PageDataPackage(uint8_t adapterNo)
{
    DataPackage* self = makePackage(adapterNo);
    if (!self)
        return nullptr;
    self->checkMemorySize = pageCheckMemorySize;
    self->addData = pageAddData;
    self->getRequest = pageGetRequest;
    self->process = pageProcess;
    self->getRequestLength = pageGetRequestLength;
    return self;
}

DataPackage* PredefineDataPackage(uint8_t adapterNo)
{
    DataPackage* self = makePackage(adapterNo);
    if (!self)
        return nullptr;
    self->checkMemorySize = predefinedCheckMemorySize;
    self->addData = predefinedAddData;
    self->getRequest = predefinedGetRequest;
    self->process = predefinedProcess;
    self->getRequestLength = predefinedGetRequestLength;
    return self;
}

void initDefaultDataPackage()
{
    gDefaultPackage = DataPackage{};
    gDefaultPackage.adapterNo = 255;
    gDefaultPackage.checkMemorySize = refuse;
    gDefaultPackage.addData = nullAddData;
    gDefaultPackage.getRequest = pageGetRequest;
    gDefaultPackage.getCDB = getCDB;
    gDefaultPackage.process = refuseProcess;
    gDefaultPackage.getRequestLength = pageGetRequestLength;
    // The package has static storage, so its destructor must not reach std::free.
    gDefaultPackage.destructor = keepStatic;
}

DataPackage* getDefaultDataPackage()
{
    // process stays null until the first set-up, so it doubles as the initialised flag.
    if (!gDefaultPackage.process)
        initDefaultDataPackage();
    return &gDefaultPackage;
}
