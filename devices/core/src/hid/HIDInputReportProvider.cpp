/*
 * Collects the input reports of a HID device on an observer thread and lets callers fetch them
 * from a queue. Starting opens the device, reads its report sizes and starts the reader, whose run
 * loop delivers each report to a callback that stamps, copies and enqueues it. Callers poll for
 * reports, and can also push their own into the same queue. Stopping ends the reader first and
 * then lets go of the device.
 */
#include "devices/core/HIDInputReportProvider.h"

#include "HIDProviderData.h"
#include "devices/core/IOKitUtilities.h"
#include "devices/core/Logging.h"
#include "platform/Clock.h"

namespace Kelvor {

namespace {
// A starting size, not a limit: enqueue fails only when the queue cannot grow.
constexpr size_t kInitialQueueCapacity = 192;
} // namespace

HIDInputReportProvider::Data::Data(std::wstring devicePath, IEntryPoint::AccessMode access,
                                   IEntryPoint::ShareMode share)
    : HandleContainer(std::move(devicePath), access, share), queue(kInitialQueueCapacity)
{
}

bool HIDInputReportProvider::Data::start()
{
    if (holdsDevice())
        return true;
    if (!openDevice())
        return false;
    const IOHIDDevicePtr device = deviceNow();
    // Both sizes are read before the reader starts, because the reader takes the length of its
    // receive buffer from maxInputReportSize.
    maxInputReportSize = IOKitUtilities::get_max_report_length(device.get());
    maxOutputReportSize = IOKitUtilities::get_max_output_length(device.get());
    return startReadInputReportsAsync();
}

bool HIDInputReportProvider::Data::startReadInputReportsAsync()
{
    if (observer.isRunning())
        return true;
    // The reader works on its own reference to the device, so releasing the provider's cannot
    // pull the device away under it.
    IOHIDDevicePtr readerDevice = deviceNow();
    const size_t receiveLength = maxInputReportSize;
    auto setUp = [this, readerDevice, receiveLength](platform::RunLoop& loop) {
        if (!readerDevice) {
            Logging::error() << "Error. Invoked with a NULL dev";
            return false;
        }
        // The device is given the address of this buffer, so it gets its full size before the
        // registration and must not be resized until tearDown has run.
        receiveBuffer.assign(receiveLength, 0);
        readerDevice->registerInputReportCallback(receiveBuffer.data(), receiveBuffer.size(),
                                                  [this](platform::ReturnCode, platform::hid::ReportType, uint32_t,
                                                         uint8_t* report,
                                                         size_t length) { hidInputReportCallback(report, length); });
        readerDevice->scheduleWithRunLoop(loop);
        return true;
    };
    auto tearDown = [this, readerDevice](platform::RunLoop& loop) {
        // The order matters: the callback goes first, then the run loop source, and the buffer
        // last, so that no report can arrive in memory already given up.
        readerDevice->registerInputReportCallback(receiveBuffer.data(), receiveBuffer.size(), nullptr);
        readerDevice->unscheduleFromRunLoop(loop);
        receiveBuffer.clear();
    };
    return observer.start(setUp, tearDown);
}

bool HIDInputReportProvider::Data::stopReadInputReportsAsync()
{
    if (!observer.isRunning())
        return true;
    Logging::info() << "HIDEntryPointBase: Waiting for observer thread stopped!";
    observer.stop();
    Logging::info() << "HIDEntryPointBase: observer thread stopped!";
    return true;
}

void HIDInputReportProvider::Data::hidInputReportCallback(const uint8_t* report, size_t length)
{
    if (length == 0 || !report)
        return;
    // The bytes are copied because the receive buffer is used again for the next report. The stamp
    // is steady time, so a change of the wall clock does not disturb the order of the stamps.
    InputReport entry{platform::Clock::current().steadyNow(), std::vector<uint8_t>(report, report + length)};
    {
        // The block ends the log line before the entry is moved into the queue. The cast sends
        // each byte as a number and not as a character.
        auto line = Logging::debug();
        line << "Start: ";
        for (uint8_t byte : entry.second)
            line << static_cast<unsigned>(byte) << ' ';
    }
    enqueue(std::move(entry)); // a report that finds no memory is dropped
}

bool HIDInputReportProvider::Data::enqueue(InputReport&& report)
{
    return queue.enqueue(std::move(report));
}

bool HIDInputReportProvider::Data::dequeue(InputReport& report)
{
    return queue.try_dequeue(report);
}

HIDInputReportProvider::HIDInputReportProvider(const std::wstring& path, IEntryPoint::AccessMode accessMode,
                                               IEntryPoint::ShareMode shareMode)
    : d(std::make_unique<Data>(path, accessMode, shareMode))
{
}

HIDInputReportProvider::~HIDInputReportProvider()
{
    // A provider that was moved from has no Data left to stop.
    if (d)
        d->stopReadInputReportsAsync();
}

HIDInputReportProvider::HIDInputReportProvider(HIDInputReportProvider&&) noexcept = default;

HIDInputReportProvider& HIDInputReportProvider::operator=(HIDInputReportProvider&& other) noexcept
{
    if (this != &other) {
        // The reader's callbacks point into the old Data, so the reader is stopped before the
        // assignment destroys it. The reader of the other provider keeps running, as its Data does
        // not change address.
        if (d)
            d->stopReadInputReportsAsync();
        d = std::move(other.d);
    }
    return *this;
}

bool HIDInputReportProvider::start() const
{
    return d->start();
}

bool HIDInputReportProvider::stop() const
{
    // The reader must end before the device is dropped. Reports already queued stay there and can
    // still be fetched after the stop.
    d->stopReadInputReportsAsync();
    d->dropDevice();
    return true;
}

bool HIDInputReportProvider::containsInputReports() const
{
    // The count is approximate while the reader adds reports, so the result of getInputReport is
    // the one to rely on.
    return d->queue.size_approx() > 0;
}

bool HIDInputReportProvider::getInputReport(InputReport& report) const
{
    return d->dequeue(report);
}

bool HIDInputReportProvider::pushInputReport(InputReport&& report) const
{
    return d->enqueue(std::move(report));
}

} // namespace Kelvor
