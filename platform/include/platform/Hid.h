#pragma once
// HID devices: a device object made for a registry service of class "IOHIDDevice", opened
// shared or seized, exchanging feature reports, and delivering input reports through a
// callback on the run loop it is scheduled with.

#include "platform/PropertyValue.h"
#include "platform/Registry.h"
#include "platform/ReturnCode.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class RunLoop;

namespace hid {
constexpr uint32_t kOptionsNone = 0;
constexpr uint32_t kOptionsSeizeDevice = 1; // exclusive use: no other open while held
constexpr const char* kDeviceClass = "IOHIDDevice";

enum class ReportType : uint32_t { Input = 0, Output = 1, Feature = 2 };
} // namespace hid

class HidDevice {
public:
    /** (result, type, report id, the bytes in the registered buffer, their length) */
    using InputReportCallback =
        std::function<void(ReturnCode result, hid::ReportType type, uint32_t reportId, uint8_t* report, size_t length)>;

    /** A device object for the service; nullptr when the service is no HID device or the object
     *  cannot be made. The object keeps its own reference to the service. */
    static std::shared_ptr<HidDevice> create(RegistryEntryId service);
    ~HidDevice();
    HidDevice(const HidDevice&) = delete;
    HidDevice& operator=(const HidDevice&) = delete;

    /** The service the object was made for (not a new reference). */
    RegistryEntryId service() const;
    ReturnCode open(uint32_t options);
    ReturnCode close(uint32_t options);
    /** A property of the device; a None value when absent or once the device has gone. */
    PropertyValue property(const std::string& key) const;

    ReturnCode setReport(hid::ReportType type, uint32_t reportId, const uint8_t* data, size_t length);
    /** Reads a report into `buffer`; `length` gives its size and receives the bytes read. */
    ReturnCode getReport(hid::ReportType type, uint32_t reportId, uint8_t* buffer, size_t* length);

    /** Input reports are copied into `buffer` (at most `length` bytes) and handed to `callback`
     *  on the run loop the device is scheduled with. An empty callback unregisters. The buffer
     *  must live until the callback is unregistered. */
    void registerInputReportCallback(uint8_t* buffer, size_t length, InputReportCallback callback);
    void scheduleWithRunLoop(RunLoop& loop);
    void unscheduleFromRunLoop(RunLoop& loop);

    struct Private;

private:
    explicit HidDevice(std::unique_ptr<Private> d);
    std::unique_ptr<Private> d;
};

} // namespace platform
