// platform::HidDevice served by the simulated machine's HID bus.
#include "HidBus.h"
#include "World.h"

#include "platform/Hid.h"
#include "platform/RunLoop.h"

namespace platform {

// The bus keeps just a weak pointer to the endpoint, so this shared one keeps it alive. `object`
// is the bus's id for this device object.
struct HidDevice::Private {
    RegistryEntryId service = kNoRegistryEntry;
    uint64_t object = 0;
    std::shared_ptr<sim::HidInputEndpoint> endpoint;
};

namespace {
sim::HidBus& bus()
{
    return sim::World::instance().hid();
}
} // namespace

std::shared_ptr<HidDevice> HidDevice::create(RegistryEntryId service)
{
    // An unplugged service still passes this check, because the bus remembers it; attachObject()
    // then refuses it with 0.
    if (service == kNoRegistryEntry || !bus().isHidService(service))
        return nullptr;
    auto d = std::make_unique<Private>();
    d->service = service;
    d->endpoint = std::make_shared<sim::HidInputEndpoint>();
    d->object = bus().attachObject(service, d->endpoint);
    if (d->object == 0)
        return nullptr;
    // Taken after the last failing return, so that the release in the destructor has exactly one
    // retain to match.
    Registry::retain(service);
    return std::shared_ptr<HidDevice>(new HidDevice(std::move(d)));
}

HidDevice::HidDevice(std::unique_ptr<Private> data) : d(std::move(data)) {}

HidDevice::~HidDevice()
{
    std::shared_ptr<RunLoopSource> source;
    {
        std::lock_guard<std::mutex> lock(d->endpoint->mutex);
        // Moved out under the lock and invalidated after it, so the run loop is not called with
        // the endpoint locked.
        source = std::move(d->endpoint->source);
        d->endpoint->callback = nullptr;
    }
    if (source)
        source->invalidate();
    // Also gives up a seizure this object still holds, so destroying it without close() does not
    // lock others out.
    bus().detachObject(d->object);
    Registry::release(d->service);
}

RegistryEntryId HidDevice::service() const
{
    return d->service;
}

ReturnCode HidDevice::open(uint32_t options)
{
    return bus().open(d->object, options);
}

ReturnCode HidDevice::close(uint32_t options)
{
    const ReturnCode result = bus().close(d->object, options);
    if (result == ret::kSuccess) {
        // The bus sets this flag in open() but leaves clearing it to this method. A refused close
        // keeps it set.
        std::lock_guard<std::mutex> lock(d->endpoint->mutex);
        d->endpoint->open = false;
    }
    return result;
}

PropertyValue HidDevice::property(const std::string& key) const
{
    // A device that has gone publishes nothing any more.
    if (!bus().isPlugged(d->service))
        return {};
    PropertyValue value;
    if (Registry::copyProperty(d->service, key, &value) != ret::kSuccess)
        return {};
    return value;
}

ReturnCode HidDevice::setReport(hid::ReportType type, uint32_t reportId, const uint8_t* data, size_t length)
{
    sim::World::instance().beforeExchange(sim::World::Exchange::HidReport);
    return bus().setReport(d->object, type, reportId, data, length);
}

ReturnCode HidDevice::getReport(hid::ReportType type, uint32_t reportId, uint8_t* buffer, size_t* length)
{
    sim::World::instance().beforeExchange(sim::World::Exchange::HidReport);
    return bus().getReport(d->object, type, reportId, buffer, length);
}

void HidDevice::registerInputReportCallback(uint8_t* buffer, size_t length, InputReportCallback callback)
{
    std::lock_guard<std::mutex> lock(d->endpoint->mutex);
    d->endpoint->buffer = buffer;
    // A null buffer forces the length to 0, so deliver() copies nothing into it, whatever length
    // was passed.
    d->endpoint->length = buffer ? length : 0;
    d->endpoint->callback = std::move(callback);
    // deliver() stops at once without a callback, so reports left here would stay counted as
    // pending.
    if (!d->endpoint->callback)
        d->endpoint->pending.clear();
}

void HidDevice::scheduleWithRunLoop(RunLoop& loop)
{
    std::shared_ptr<RunLoopSource> source;
    {
        std::lock_guard<std::mutex> lock(d->endpoint->mutex);
        if (!d->endpoint->source) {
            // The endpoint owns the source, so a strong capture would make a cycle and neither
            // would be freed.
            std::weak_ptr<sim::HidInputEndpoint> weak = d->endpoint;
            d->endpoint->source = std::make_shared<RunLoopSource>([weak] {
                if (auto endpoint = weak.lock())
                    endpoint->deliver();
            });
        }
        source = d->endpoint->source;
    }
    loop.addSource(source);
}

void HidDevice::unscheduleFromRunLoop(RunLoop& loop)
{
    std::shared_ptr<RunLoopSource> source;
    {
        std::lock_guard<std::mutex> lock(d->endpoint->mutex);
        // The source stays in the endpoint, and a later scheduleWithRunLoop() adds the same one
        // again.
        source = d->endpoint->source;
    }
    if (source)
        loop.removeSource(source);
}

} // namespace platform
