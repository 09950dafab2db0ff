// The device handles of the three device kinds and of the flash path.
#include "MacFileHandle.h"

#include "DeviceIdentification.h"
#include "GlobalSetting.h"
#include "QuilletIdentity.h"
#include "SleepCheck.h"
#include "platform/Clock.h"
#include "ql_api/QlStatus.h"

#include <cstdlib>
#include <mutex>

namespace {

using namespace ql::status;

// Status of a command given up because the firmware stays asleep or not ready: the target is
// busy.
constexpr uint8_t kTargetBusy = 31;
// The checker is asked at most four times, with three waits between, so a command is given up
// after about 6 seconds.
constexpr int kReadyWaits = 3;
constexpr uint32_t kReadyWaitMs = 2000;

uint8_t anyOrder(FileHandle*) { return 255; }
uint8_t alwaysController(FileHandle*) { return 1; }

// Waits for the firmware before sending the 16-byte request block as the SCSI command itself.
// Without a sleep checker the command goes out at once.
uint8_t driverProcess(FileHandle* self, const uint8_t* block, void* buffer, uint32_t length, uint8_t direction)
{
    if (self->sleepChecker) {
        uint8_t asleep = self->sleepChecker->isInSleep(self->sleepChecker);
        for (int waits = 0; asleep && waits < kReadyWaits; ++waits) {
            platform::Clock::sleepMs(kReadyWaitMs);
            asleep = self->sleepChecker->isInSleep(self->sleepChecker);
        }
        if (asleep)
            return kTargetBusy;
    }
    if (!block)
        return kFailed;
    return MacSCSI_process(self, block, 16, buffer, length, direction);
}

// The same command as driverProcess without the firmware wait.
uint8_t scsiFileProcess(FileHandle* self, const uint8_t* block, void* buffer, uint32_t length, uint8_t direction)
{
    if (!block)
        return kFailed;
    return MacSCSI_process(self, block, 16, buffer, length, direction);
}

// The handle owns its service: destroying it gives the registry reference back.
void ownerDestructor(FileHandle** holder)
{
    if (!holder || !*holder)
        return;
    FileHandle* self = *holder;
    // The checker goes first, while the handle that points to it still exists.
    if (self->sleepChecker)
        self->sleepChecker->destructor(&self->sleepChecker);
    if (self->service != platform::kNoRegistryEntry)
        platform::Registry::release(self->service);
    std::free(self);
    *holder = nullptr;
}

// The flash path's handle borrows its creator's service.
void borrowerDestructor(FileHandle** holder)
{
    if (!holder || !*holder)
        return;
    std::free(*holder);
    *holder = nullptr;
}

// calloc leaves sleepChecker, sendHeader and context at zero, so a constructor sets only what
// differs. On nullptr the service has not been taken and the caller still has to release it.
FileHandle* newHandle(platform::RegistryEntryId service, uint8_t kind, uint8_t (*identify)(FileHandle*),
                      uint8_t (*process)(FileHandle*, const uint8_t*, void*, uint32_t, uint8_t),
                      void (*destructor)(FileHandle**))
{
    auto* self = static_cast<FileHandle*>(std::calloc(1, sizeof(FileHandle)));
    if (!self)
        return nullptr;
    self->service = service;
    self->identify = identify;
    self->process = process;
    self->destructor = destructor;
    self->kind = kind;
    self->getOrder = anyOrder;
    return self;
}

}  // namespace

// The settings are read once per process, so later changes to them do not alter the result.
// Without settings, or with an empty vendor list, the PCI vendor id stays in place.
uint16_t fillSubVenID()
{
    static std::once_flag once;
    static uint16_t subVendorId = ql::identity::kPciVendorId;
    // call_once makes other threads wait until the first one has finished, so they see the final
    // value.
    std::call_once(once, [] {
        GlobalSetting* settings = GlobalSettingClass();
        if (!settings)
            return;
        if (settings->vendorCount > 0)
            subVendorId = settings->vendorIds[0];
        // The id has been copied by now, so the settings need not outlive the call.
        settings->destructor(&settings);
    });
    return subVendorId;
}

FileHandle* MacDriverHandleClass(platform::RegistryEntryId service)
{
    FileHandle* self = newHandle(service, ql::handle_kind::kDriver, IdentifyByInquiry, driverProcess, ownerDestructor);
    // The checker exists only on driver handles; if it is null, driverProcess skips the wait.
    if (self)
        self->sleepChecker = CreateSleepChecker(fillSubVenID());
    return self;
}

FileHandle* MacDeviceHandleClass(platform::RegistryEntryId service)
{
    return newHandle(service, ql::handle_kind::kAtapi, IdentifyByInquiry, ATAPIFileHandle_process, ownerDestructor);
}

// Differs from the ATAPI handle only in its kind, by which MacSCSI_process chooses the multimedia
// client instead of the task client.
FileHandle* MacCDROMHandleClass(platform::RegistryEntryId service)
{
    return newHandle(service, ql::handle_kind::kCdrom, IdentifyByInquiry, ATAPIFileHandle_process, ownerDestructor);
}

// identify answers 1 without asking the device, so the creator must already know what it is. The
// destructor does not release the service; the creator must keep it valid for as long as the
// handle is used.
FileHandle* SCSIFileHandleClass(platform::RegistryEntryId service, uint8_t kind)
{
    return newHandle(service, kind, alwaysController, scsiFileProcess, borrowerDestructor);
}
