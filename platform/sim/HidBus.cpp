/*
 * Keeps the simulated USB HID devices and the device objects made for them, and decides which
 * opens, closes and feature transfers succeed. plug() adds two registry entries and a device
 * record; attachObject() hands out the id that open(), close() and the transfers then use. One
 * mutex guards devices, objects and log; each endpoint has its own, taken second where both are
 * held. Responders and run loop signals are called with the bus's mutex free. Input goes from
 * injectInputReport() into the endpoints' queues, and deliver() later passes it to the callbacks.
 */
#include "HidBus.h"

#include "RegistryModel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace platform::sim {

void HidInputEndpoint::deliver()
{
    // Empties the whole queue in one call, so several reports may share one signal. Clearing the
    // callback ends the loop before the next report.
    for (;;) {
        std::vector<uint8_t> report;
        uint8_t* target = nullptr;
        size_t room = 0;
        HidDevice::InputReportCallback handler;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (pending.empty() || !callback)
                return;
            report = std::move(pending.front());
            pending.pop_front();
            // Counted until the handler returns, so that pendingInputReports() does not drop to 0
            // while a report is still being handled.
            ++delivering;
            target = buffer;
            room = length;
            // A copy lets the handler run without the mutex. It may register another callback or
            // buffer, which would deadlock if the lock were still held.
            handler = callback;
        }
        // A report longer than the buffer is cut: 64 bytes with room for 8 deliver 8, and the rest
        // is lost.
        const size_t copied = std::min(room, report.size());
        if (copied > 0)
            std::memcpy(target, report.data(), copied);
        // Read from the report and not from the buffer, so the id is right even when nothing was
        // copied.
        const uint32_t reportId = report.empty() ? 0 : report[0];
        handler(ret::kSuccess, hid::ReportType::Input, reportId, target, copied);
        // This lock ends with the loop's body, before the next pass takes the mutex again.
        std::lock_guard<std::mutex> lock(mutex);
        --delivering;
    }
}

HidBus::HidBus(RegistryModel& registry) : registry_(registry) {}

RegistryEntryId HidBus::plug(const HidDeviceConfig& config, std::shared_ptr<HidResponder> responder)
{
    // Room for the longest case: a 32-bit value has at most eight hex digits, plus the terminating
    // null.
    char location[16];
    std::snprintf(location, sizeof(location), "%x", config.locationId);
    auto number = [](uint32_t value) { return PropertyValue::number(value, 32); };

    RegistryEntryDescription usb;
    usb.className = "IOUSBHostDevice";
    // Without a product and with the default location 0x14100000 this gives "USB Device@14100000".
    usb.name = (config.product.empty() ? std::string("USB Device") : config.product) + "@" + location;
    usb.properties["idVendor"] = number(config.vendorId);
    usb.properties["idProduct"] = number(config.productId);
    usb.properties["locationID"] = number(config.locationId);
    if (!config.serialNumber.empty())
        usb.properties["USB Serial Number"] = config.serialNumber;
    if (!config.manufacturer.empty())
        usb.properties["USB Vendor Name"] = config.manufacturer;
    if (!config.product.empty())
        usb.properties["USB Product Name"] = config.product;

    RegistryEntryDescription hid;
    hid.className = "IOUSBHostHIDDevice";
    hid.superclasses = {"IOHIDDevice", "IOService"};
    hid.name = config.name.empty() ? std::string("IOUSBHostHIDDevice@") + location + ",0" : config.name;
    PropertyDictionary& p = hid.properties;
    p["VendorID"] = number(config.vendorId);
    p["ProductID"] = number(config.productId);
    p["VersionNumber"] = number(config.versionNumber);
    p["LocationID"] = number(config.locationId);
    p["PrimaryUsagePage"] = number(config.primaryUsagePage);
    p["PrimaryUsage"] = number(config.primaryUsage);
    if (config.maxInputReportSize)
        p["MaxInputReportSize"] = number(config.maxInputReportSize);
    if (config.maxOutputReportSize)
        p["MaxOutputReportSize"] = number(config.maxOutputReportSize);
    if (config.maxFeatureReportSize)
        p["MaxFeatureReportSize"] = number(config.maxFeatureReportSize);
    if (!config.serialNumber.empty())
        p["SerialNumber"] = config.serialNumber;
    if (!config.manufacturer.empty())
        p["Manufacturer"] = config.manufacturer;
    if (!config.product.empty())
        p["Product"] = config.product;
    if (!config.transport.empty())
        p["Transport"] = config.transport;
    // Copied last, so an extra property replaces a standard one of the same key.
    for (const auto& [key, value] : config.extraProperties)
        p[key] = value;

    // The bus's entry exists before the registry announces the device, so code that hears of
    // the arrival can open it at once.
    std::lock_guard<std::mutex> lock(mutex_);
    const RegistryEntryId usbDevice = registry_.add(0, std::move(usb));
    if (usbDevice == kNoRegistryEntry)
        return kNoRegistryEntry;
    Device device;
    device.usbDevice = usbDevice;
    device.responder = std::move(responder);
    // The id the registry will give the child is not known before add(): register after it,
    // still under the bus's lock, which backend calls need too.
    const RegistryEntryId service = registry_.add(usbDevice, std::move(hid));
    // The USB entry is already in the registry, so it is taken out again to leave no device
    // without its HID child.
    if (service == kNoRegistryEntry) {
        registry_.remove(usbDevice);
        return kNoRegistryEntry;
    }
    device.service = service;
    devices_[service] = std::move(device);
    return service;
}

void HidBus::unplug(RegistryEntryId service)
{
    RegistryEntryId usbDevice = kNoRegistryEntry;
    // An unplugged device answers nothing more: its model goes (after the lock, as its end may
    // take locks of its own) and the bus keeps only what tells the service apart.
    std::shared_ptr<HidResponder> gone;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Device* device = pluggedLocked(service);
        if (!device)
            return;
        // The record stays in devices_, so isHidService() still knows the service, while
        // pluggedLocked() no longer finds it. Surviving objects therefore get kNoDevice, and a
        // second unplug() returns early.
        device->plugged = false;
        // isSeized() and openCount() do not look at `plugged`, so the seizure and the open flags
        // must be cleared here.
        device->seizedBy = 0;
        gone = std::move(device->responder);
        usbDevice = device->usbDevice;
        for (auto& [id, object] : objects_) {
            if (object.service == service)
                object.open = false;
        }
    }
    // Done with the mutex free, so that whatever the removal sets off can call the bus without
    // deadlock.
    registry_.remove(usbDevice);
}

size_t HidBus::injectInputReport(RegistryEntryId service, const std::vector<uint8_t>& report)
{
    // Strong pointers keep the endpoints alive after the bus's lock is dropped, even if a device
    // object is destroyed meanwhile.
    std::vector<std::shared_ptr<HidInputEndpoint>> targets;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!pluggedLocked(service))
            return 0;
        for (auto& [id, object] : objects_) {
            if (object.service != service || !object.open)
                continue;
            if (auto endpoint = object.endpoint.lock())
                targets.push_back(endpoint);
        }
    }
    size_t queued = 0;
    for (auto& endpoint : targets) {
        std::shared_ptr<RunLoopSource> source;
        {
            std::lock_guard<std::mutex> lock(endpoint->mutex);
            // An object without a source or callback could not deliver the report. One with 1024
            // reports waiting loses this one, and it is not counted in the result.
            if (!endpoint->source || !endpoint->callback || endpoint->pending.size() >= kPendingInputLimit)
                continue;
            endpoint->pending.push_back(report);
            source = endpoint->source;
        }
        // Signalled after the endpoint's lock is released, since deliver() takes the same lock.
        source->signal();
        ++queued;
    }
    return queued;
}

std::shared_ptr<HidResponder> HidBus::responder(RegistryEntryId service) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = devices_.find(service);
    // Also null for an unplugged device, whose responder unplug() moved out.
    return it == devices_.end() ? nullptr : it->second.responder;
}

void HidBus::setResponder(RegistryEntryId service, std::shared_ptr<HidResponder> responder)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = devices_.find(service);
    // A transfer already admitted holds its own pointer and finishes with the former responder.
    if (it != devices_.end())
        it->second.responder = std::move(responder);
}

void HidBus::failNext(RegistryEntryId service, HidOperation operation, ReturnCode code, unsigned times)
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = devices_.find(service);
    if (it == devices_.end())
        return;
    auto& queue = it->second.failures[operation];
    // Codes add up over calls and are used in order. After two failures for Open, the third open
    // is judged normally. The bound covers the whole queue: asking for 5000 on an empty one stores
    // 4096.
    for (unsigned i = 0; i < times && queue.size() < kLogLimit; ++i)
        queue.push_back(code);
}

std::vector<HidExchange> HidBus::exchanges() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return {log_.begin(), log_.end()};
}

void HidBus::clearExchanges()
{
    std::lock_guard<std::mutex> lock(mutex_);
    log_.clear();
}

size_t HidBus::openCount(RegistryEntryId service) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(), [service](const auto& entry) {
        return entry.second.service == service && entry.second.open;
    }));
}

bool HidBus::isSeized(RegistryEntryId service) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = devices_.find(service);
    return it != devices_.end() && it->second.seizedBy != 0;
}

size_t HidBus::pendingInputReports(RegistryEntryId service) const
{
    std::vector<std::shared_ptr<HidInputEndpoint>> endpoints;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& [id, object] : objects_) {
            if (object.service == service)
                if (auto endpoint = object.endpoint.lock())
                    endpoints.push_back(endpoint);
        }
    }
    size_t pending = 0;
    for (auto& endpoint : endpoints) {
        std::lock_guard<std::mutex> lock(endpoint->mutex);
        // Two reports queued and one whose callback is still running count as 3.
        pending += endpoint->pending.size() + endpoint->delivering;
    }
    return pending;
}

size_t HidBus::liveObjects(RegistryEntryId service) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(),
                                             [service](const auto& entry) { return entry.second.service == service; }));
}

void HidBus::reset()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The registry entries go with the machine's registry; objects still alive fail from now on.
    devices_.clear();
    // The objects stay listed so that their owners can still detach them; with devices_ empty
    // their calls give kNoDevice. nextObject_ is not set back, so new ids cannot clash with these.
    for (auto& [id, object] : objects_)
        object.open = false;
    log_.clear();
}

bool HidBus::isHidService(RegistryEntryId service) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return devices_.count(service) > 0;
}

bool HidBus::isPlugged(RegistryEntryId service) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = devices_.find(service);
    return it != devices_.end() && it->second.plugged;
}

uint64_t HidBus::attachObject(RegistryEntryId service, std::shared_ptr<HidInputEndpoint> endpoint)
{
    std::lock_guard<std::mutex> lock(mutex_);
    Device* device = pluggedLocked(service);
    if (!device)
        return 0;
    HidExchange exchange;
    exchange.service = service;
    exchange.operation = HidOperation::Create;
    // A planned failure is logged as a Create exchange before 0 is returned. A service that is not
    // plugged gets 0 without a log entry.
    exchange.result = takeFailureLocked(*device, HidOperation::Create);
    logLocked(exchange);
    if (exchange.result != ret::kSuccess)
        return 0;
    // Ids start at 1, which leaves 0 free to mean a failed creation here and no holder in
    // seizedBy.
    const uint64_t id = nextObject_++;
    objects_[id] = Object{service, false, endpoint};
    return id;
}

void HidBus::detachObject(uint64_t object)
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = objects_.find(object);
    if (it == objects_.end())
        return;
    auto device = devices_.find(it->second.service);
    // Without this the device would stay seized by an id that no longer exists, and other objects
    // could not open it.
    if (device != devices_.end() && device->second.seizedBy == object)
        device->second.seizedBy = 0;
    objects_.erase(it);
}

ReturnCode HidBus::open(uint64_t object, uint32_t options)
{
    std::lock_guard<std::mutex> lock(mutex_);
    HidExchange exchange;
    exchange.operation = HidOperation::Open;
    exchange.options = options;
    Device* device = nullptr;
    Object* target = targetLocked(object, exchange, &device);
    if (!target)
        return exchange.result;
    // A planned failure is used up before the check for exclusive access, even if that check would
    // have refused the open. With the device gone, the kNoDevice set by targetLocked() stands.
    if (device && (exchange.result = takeFailureLocked(*device, HidOperation::Open)) == ret::kSuccess) {
        Device& d = *device;
        const bool seize = (options & hid::kOptionsSeizeDevice) != 0;
        const bool othersOpen = std::any_of(objects_.begin(), objects_.end(), [&](const auto& entry) {
            return entry.first != object && entry.second.service == d.service && entry.second.open;
        });
        // If A has the device open without seizing it, B may open it plainly but gets
        // kExclusiveAccess when it asks to seize. Once A has seized it, B is refused either way,
        // while A itself may open again.
        if ((d.seizedBy != 0 && d.seizedBy != object) || (seize && othersOpen)) {
            exchange.result = ret::kExclusiveAccess;
        } else {
            target->open = true;
            if (seize)
                d.seizedBy = object;
        }
    }
    logLocked(exchange);
    if (exchange.result == ret::kSuccess) {
        if (auto endpoint = target->endpoint.lock()) {
            // The endpoint's lock is taken inside the bus's. Code holding an endpoint's lock must
            // therefore not call into the bus, or two threads could deadlock.
            std::lock_guard<std::mutex> endpointLock(endpoint->mutex);
            endpoint->open = true;
        }
    }
    return exchange.result;
}

ReturnCode HidBus::close(uint64_t object, uint32_t options)
{
    std::lock_guard<std::mutex> lock(mutex_);
    HidExchange exchange;
    exchange.operation = HidOperation::Close;
    exchange.options = options;
    Device* device = nullptr;
    Object* target = targetLocked(object, exchange, &device);
    if (!target)
        return exchange.result;
    if (device) {
        // Checked before the planned failures, so closing an object that is not open leaves them
        // for a later close. A planned failure keeps the object open and its seizure in place.
        if (!target->open) {
            exchange.result = ret::kNotOpen;
        } else if ((exchange.result = takeFailureLocked(*device, HidOperation::Close)) == ret::kSuccess) {
            target->open = false;
            if (device->seizedBy == object)
                device->seizedBy = 0;
        }
    }
    logLocked(exchange);
    return exchange.result;
}

ReturnCode HidBus::setReport(uint64_t object, hid::ReportType type, uint32_t reportId, const uint8_t* data,
                             size_t length)
{
    HidExchange exchange;
    exchange.operation = HidOperation::SetReport;
    exchange.type = type;
    exchange.reportId = reportId;
    // Null data or a zero length is sent on as an empty report.
    if (data && length)
        exchange.bytes.assign(data, data + length);
    // The checks run under the lock and the responder after it, so a slow responder does not block
    // the bus. The shared pointer keeps it alive if the device is unplugged meanwhile.
    std::shared_ptr<HidResponder> responder = admitTransfer(object, exchange);
    if (!responder)
        return exchange.result;
    exchange.result = responder->setFeatureReport(reportId, exchange.bytes);
    // Logged once the answer is known, so transfers that overlap appear in the order they finish.
    std::lock_guard<std::mutex> lock(mutex_);
    logLocked(exchange);
    return exchange.result;
}

ReturnCode HidBus::getReport(uint64_t object, hid::ReportType type, uint32_t reportId, uint8_t* buffer, size_t* length)
{
    // A null buffer is accepted with a length of 0. These refusals come before the object is
    // looked up and are not logged.
    if (!length || (!buffer && *length))
        return ret::kBadArgument;
    HidExchange exchange;
    exchange.operation = HidOperation::GetReport;
    exchange.type = type;
    exchange.reportId = reportId;
    exchange.capacity = *length;
    std::shared_ptr<HidResponder> responder = admitTransfer(object, exchange);
    if (!responder)
        return exchange.result;
    std::vector<uint8_t> answer;
    exchange.result = responder->getFeatureReport(reportId, *length, &answer);
    if (exchange.result == ret::kSuccess) {
        // A responder cannot write past the caller's buffer, whatever it answered.
        const size_t n = std::min(answer.size(), *length);
        // With room for 16 bytes, an answer of 64 copies 16 and one of 4 copies 4; *length becomes
        // that number. When the responder fails, buffer and length stay as they were.
        if (n)
            std::memcpy(buffer, answer.data(), n);
        *length = n;
        exchange.bytes.assign(answer.begin(), answer.begin() + static_cast<std::ptrdiff_t>(n));
    }
    std::lock_guard<std::mutex> lock(mutex_);
    logLocked(exchange);
    return exchange.result;
}

std::shared_ptr<HidResponder> HidBus::admitTransfer(uint64_t object, HidExchange& exchange)
{
    std::lock_guard<std::mutex> lock(mutex_);
    Device* device = nullptr;
    Object* target = targetLocked(object, exchange, &device);
    if (!target)
        return nullptr;
    if (device) {
        // The order decides the answer: a closed object gets kNotOpen even for a report type that
        // is unsupported. A planned failure is used up just by a transfer that would otherwise go
        // through.
        if (!target->open)
            exchange.result = ret::kNotOpen;
        else if (exchange.type != hid::ReportType::Feature || !device->responder)
            exchange.result = ret::kUnsupported;
        else
            exchange.result = takeFailureLocked(*device, exchange.operation);
    }
    // Refusals are logged here, and admitted transfers by the caller once they have a result. A
    // missing device already carries kNoDevice, so the return below does not follow a null
    // pointer.
    if (exchange.result != ret::kSuccess) {
        logLocked(exchange);
        return nullptr;
    }
    return device->responder;
}

HidBus::Object* HidBus::targetLocked(uint64_t object, HidExchange& exchange, Device** device)
{
    *device = nullptr;
    auto it = objects_.find(object);
    if (it == objects_.end()) {
        // Callers return this without logging, as there is no service to log it under.
        exchange.result = ret::kBadArgument;
        return nullptr;
    }
    exchange.service = it->second.service;
    *device = pluggedLocked(it->second.service);
    // An object can outlive its device, so a valid object may come with a null device. Callers
    // must test both.
    exchange.result = *device ? ret::kSuccess : ret::kNoDevice;
    return &it->second;
}

HidBus::Device* HidBus::pluggedLocked(RegistryEntryId service)
{
    auto it = devices_.find(service);
    // The pointer leads into the map, so it holds while the caller keeps the mutex.
    return it != devices_.end() && it->second.plugged ? &it->second : nullptr;
}

ReturnCode HidBus::takeFailureLocked(Device& device, HidOperation operation)
{
    auto it = device.failures.find(operation);
    // kSuccess means that no failure is planned and the call may go on.
    if (it == device.failures.end() || it->second.empty())
        return ret::kSuccess;
    const ReturnCode code = it->second.front();
    it->second.pop_front();
    return code;
}

void HidBus::logLocked(HidExchange exchange)
{
    // At 512 entries the oldest goes first, so the log holds the latest exchanges.
    if (log_.size() >= kExchangeLogLimit)
        log_.pop_front();
    log_.push_back(std::move(exchange));
}

} // namespace platform::sim
