/*
 * Builds two kinds of adapter object behind the same function pointers: a live one bound to a
 * device handle index, and a static null one whose functions answer 0, 255 or kInvalidAdapter, so
 * callers need not test which they hold. AdapterDataClass makes a live object, init reads its
 * record from the controller and picks its data package, and destructor releases both. Requests go
 * through process, which looks the handle up again each time and holds the adapter lock around the
 * exchange.
 */
#include "AdapterData.h"

#include "DataPackage.h"
#include "DeviceHandleManagement.h"
#include "QlLock.h"
#include "platform/Bytes.h"
#include "ql_api/AdapterInfo.h"
#include "ql_api/QlStatus.h"

#include <cstdlib>

namespace ai = ql::adapter_info;
using namespace ql::status;
using platform::bytes::u16le;
using platform::bytes::u8;

namespace {

AdapterData gNullAdapter;
// Gives the null adapter a readable record, so capability tests on it find no bit set and copies
// of it yield zeros.
uint8_t gNullRecord[ai::kSize];

uint8_t process(AdapterData* self, const uint8_t* block, void* buffer, uint32_t length, uint8_t direction)
{
    if (!self)
        return kNoDeviceHandle;
    FileHandle* handle = self->handleManagement
                             ? self->handleManagement->getFileHandle(self->handleManagement, self->handleIndex)
                             : nullptr;
    if (!self->record)
        return kNoDeviceHandle;
    // A controller without RAID functions refuses RAID-object and block requests.
    if (u16le(self->record, ai::kSupportRAIDMode) == 0 && (!block || block[0] == 0xF1 || block[0] == 0xF2))
        return kNotSupported;
    // Exchanges of all processes run one at a time; a lock that cannot be had is not looked at.
    if (self->lock)
        self->lock->lock(self->lock);
    // The status is kept in a local because the lock must be given back before returning, with or
    // without a handle.
    const uint8_t status = handle ? handle->process(handle, block, buffer, length, direction) : kNoDeviceHandle;
    if (self->lock)
        self->lock->unlock(self->lock);
    return status;
}

// Returns 1 only when the record was read and a package exists. On 0 the object is still
// allocated, and the caller has to destroy it.
uint8_t init(AdapterData* self)
{
    // At the first call the record is still all zero, so process sees no RAID support. Class F0
    // passes that gate, where F1, F2 or a missing block would be refused.
    const uint8_t block[16] = {0xF0, 0x01};
    const uint8_t status = self->process(self, block, self->record, ai::kSize, 1);
    if (self->package)
        self->package->destructor(self->package);
    // The choice uses the record as the controller sent it, before inner_MapAdapterInfo. A failed
    // read also gets a package, the predefined one. The adapter number is still 0 in a new object;
    // setDeviceID passes the final one on.
    self->package = (status == kSuccess && u16le(self->record, ai::kMaxTransferKB) > 0)
                        ? PageDataPackage(self->adapterNo)
                        : PredefineDataPackage(self->adapterNo);
    if (!self->package)
        return 0;
    if (status != kSuccess)
        return 0;
    inner_MapAdapterInfo(self->record);
    return 1;
}

// Takes the address of the caller's pointer so that it can be nulled. The handle manager is shared
// and is left alone.
void destructor(AdapterData** holder)
{
    if (!holder || !*holder)
        return;
    AdapterData* self = *holder;
    std::free(self->record);
    if (self->package)
        self->package->destructor(self->package);
    if (self->lock)
        self->lock->destructor(&self->lock);
    std::free(self);
    *holder = nullptr;
}

uint16_t recordU8(AdapterData* self, size_t offset) { return self->record ? u8(self->record, offset) : 0; }
uint16_t recordU16(AdapterData* self, size_t offset) { return self->record ? u16le(self->record, offset) : 0; }

uint16_t getMaxVD(AdapterData* self) { return recordU8(self, ai::kMaxVD); }
uint16_t getMaxDG(AdapterData* self) { return recordU8(self, ai::kMaxDG); }
uint16_t getMaxExp(AdapterData* self) { return recordU8(self, ai::kMaxExpander); }
uint16_t getMaxPM(AdapterData* self) { return recordU8(self, ai::kMaxPM); }
// The 16-bit limit wins over the 8-bit one: with kMaxPD at 240 this answers 240, although the
// mapping caps the kMaxHD byte at 128. The byte counts only when kMaxPD is 0.
uint16_t getMaxHD(AdapterData* self)
{
    const uint16_t maxPD = recordU16(self, ai::kMaxPD);
    return maxPD != 0 ? maxPD : recordU8(self, ai::kMaxHD);
}
// A nonzero extended limit replaces the byte, so 512 can be reported where the byte ends at 255.
uint16_t getMaxBlock(AdapterData* self)
{
    const uint16_t ext = recordU16(self, ai::kMaxBlockExt);
    return ext != 0 ? ext : recordU8(self, ai::kMaxBlock);
}
uint16_t getMaxPDPerVD(AdapterData* self)
{
    const uint16_t perVD = recordU8(self, ai::kMaxPDPerVD);
    return perVD != 0 ? perVD : getMaxHD(self);
}

uint8_t getDeviceID(AdapterData* self) { return self->adapterNo; }
// The package keeps its own copy of the number, so both must change together.
void setDeviceID(AdapterData* self, uint8_t adapterNo)
{
    self->adapterNo = adapterNo;
    if (self->package)
        self->package->adapterNo = adapterNo;
}
uint8_t needSendHeader(AdapterData* self)
{
    FileHandle* handle = self->handleManagement->getFileHandle(self->handleManagement, self->handleIndex);
    return handle ? handle->sendHeader : 0;
}

uint8_t nullInit(AdapterData*) { return 0; }
void nullDestructor(AdapterData**) {}
uint8_t nullProcess(AdapterData*, const uint8_t*, void*, uint32_t, uint8_t) { return kInvalidAdapter; }
uint16_t zero(AdapterData*) { return 0; }
uint8_t nullDeviceID(AdapterData*) { return 255; }
void nullSetDeviceID(AdapterData*, uint8_t) {}
uint8_t nullSendHeader(AdapterData*) { return 0; }

}  // namespace

// The object is zeroed, so package stays null until init has run. The record belongs to the
// object; handleManagement is borrowed.
AdapterData* AdapterDataClass(uint8_t handleIndex, DeviceHandleManagement* handleManagement)
{
    auto* self = static_cast<AdapterData*>(std::calloc(1, sizeof(AdapterData)));
    auto* record = static_cast<uint8_t*>(std::calloc(1, ai::kSize));
    if (!self || !record) {
        // Either allocation may have succeeded; free accepts null, so both are released without a
        // test.
        std::free(self);
        std::free(record);
        return nullptr;
    }
    self->handleManagement = handleManagement;
    self->record = record;
    self->init = init;
    self->destructor = destructor;
    self->process = process;
    self->getMaxBlock = getMaxBlock;
    self->getMaxHD = getMaxHD;
    self->getMaxPDPerVD = getMaxPDPerVD;
    self->getMaxVD = getMaxVD;
    self->getMaxDG = getMaxDG;
    self->getMaxPM = getMaxPM;
    self->getMaxExp = getMaxExp;
    self->getDeviceID = getDeviceID;
    self->setDeviceID = setDeviceID;
    self->needSendHeader = needSendHeader;
    self->handleIndex = handleIndex;
    self->lock = QL_LOCK_Class();
    if (self->lock)
        self->lock->initLock(self->lock, "adalock");
    return self;
}

void initAdapterDefaultData()
{
    gNullAdapter = AdapterData {};
    gNullAdapter.record = gNullRecord;
    gNullAdapter.init = nullInit;
    gNullAdapter.destructor = nullDestructor;
    gNullAdapter.process = nullProcess;
    gNullAdapter.getMaxBlock = zero;
    gNullAdapter.getMaxHD = zero;
    gNullAdapter.getMaxPDPerVD = zero;
    gNullAdapter.getMaxVD = zero;
    gNullAdapter.getMaxDG = zero;
    gNullAdapter.getMaxPM = zero;
    gNullAdapter.getMaxExp = zero;
    gNullAdapter.getDeviceID = nullDeviceID;
    gNullAdapter.setDeviceID = nullSetDeviceID;
    gNullAdapter.needSendHeader = nullSendHeader;
    gNullAdapter.package = getDefaultDataPackage();
    gNullAdapter.adapterNo = 255;
    gNullAdapter.handleIndex = 255;
}

AdapterData* AdapterDefaultDataClass()
{
    // The process pointer doubles as the set-up mark: the static object starts zeroed, and
    // initAdapterDefaultData fills it.
    if (!gNullAdapter.process)
        initAdapterDefaultData();
    return &gNullAdapter;
}
