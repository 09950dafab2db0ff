/*
 * Feeds scripted adapters to the library by replacing the scan function of the device-handle
 * manager. A scan registers one handle per installed controller, with the raw controller pointer
 * as its context. Each request through such a handle is logged on that controller, then answered
 * from its record or by its responder. The controller list and the scan counter are shared by the
 * whole process: an install replaces the list, while the counter keeps growing.
 */
#include "ScriptedController.h"

#include "DeviceHandleManagement.h"
#include "platform/Bytes.h"
#include "ql_api/AdapterInfo.h"

#include <cstdlib>
#include <cstring>

namespace {

// These shared pointers keep the controllers alive for the raw context pointers in the handles,
// until the next install replaces the list.
std::vector<std::shared_ptr<ScriptedController>> gControllers;
int gScans = 0;

uint8_t identify(FileHandle*) { return 1; }
uint8_t order(FileHandle*) { return 255; }

uint8_t process(FileHandle* self, const uint8_t* block, void* buffer, uint32_t length, uint8_t direction)
{
    auto* controller = static_cast<ScriptedController*>(self->context);
    Exchange exchange {};
    if (block)
        std::memcpy(exchange.block, block, 16);
    exchange.length = length;
    exchange.direction = direction;
    if (buffer && length)
        exchange.data.assign(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + length);
    // Logged before the answer overwrites the buffer, so the entry holds what the caller sent;
    // refused requests are logged too.
    controller->log.push_back(exchange);
    if (block && block[0] == 0xF0 && block[1] == 0x01) {
        if (!controller->answersInfo)
            return 0x70;
        std::memcpy(buffer, controller->record, length < 304 ? length : 304);
        return 0;
    }
    return controller->responder ? controller->responder(block, static_cast<uint8_t*>(buffer), length, direction) : 0;
}

void destroy(FileHandle** holder)
{
    std::free(*holder);
    *holder = nullptr;
}

void scriptedScan(Scanner* scanner)
{
    ++gScans;
    for (const auto& controller : gControllers) {
        // Allocated with calloc because destroy releases it with free; members not set below start
        // as zero.
        auto* handle = static_cast<FileHandle*>(std::calloc(1, sizeof(FileHandle)));
        handle->identify = identify;
        handle->process = process;
        handle->destructor = destroy;
        handle->getOrder = order;
        handle->sendHeader = controller->sendHeader;
        handle->context = controller.get();
        scanner->owner->registerFileHandle(scanner->owner, handle);
    }
}

}  // namespace

ScriptedController::ScriptedController()
{
    setSupportRAIDMode(0x0117);
    setMaxTransferKB(64);
    platform::bytes::setU8(record, ql::adapter_info::kMaxVD, 16);
}

void ScriptedController::setMaxTransferKB(uint16_t kb) { platform::bytes::setU16le(record, ql::adapter_info::kMaxTransferKB, kb); }
void ScriptedController::setSupportRAIDMode(uint16_t mode)
{
    platform::bytes::setU16le(record, ql::adapter_info::kSupportRAIDMode, mode);
}
void ScriptedController::setSerial(const char* serial)
{
    // Clearing the whole field first keeps the tail of a longer earlier serial from showing behind
    // a shorter one.
    std::memset(record + ql::adapter_info::kSerial, 0, ql::adapter_info::kSerialLength);
    std::memcpy(record + ql::adapter_info::kSerial, serial, std::strlen(serial));
}

std::vector<Exchange> ScriptedController::requests() const
{
    std::vector<Exchange> result;
    for (const Exchange& e : log)
        if (!(e.block[0] == 0xF0 && e.block[1] == 0x01))
            result.push_back(e);
    return result;
}

void installScriptedControllers(const std::vector<std::shared_ptr<ScriptedController>>& controllers)
{
    gControllers = controllers;
    DeviceHandleManagement* handles = DeviceHandleManagementClass();
    handles->scanner->scan = scriptedScan;
}

int scriptedScanCount() { return gScans; }
