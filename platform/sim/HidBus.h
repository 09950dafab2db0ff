#pragma once
// The simulated machine's HID bus behind platform::HidDevice. A plugged device is a USB device
// entry with an "IOHIDDevice" child in the registry and a responder that answers its feature
// reports; device models of the HID families plug in as responders. Tests plug and unplug
// devices, inject input reports and failures, and read the exchange log.

#include "platform/Hid.h"
#include "platform/Registry.h"
#include "platform/RunLoop.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform::sim {

class RegistryModel;

/** Answers the feature reports of one simulated HID device. Called without the bus's lock, from
 *  whatever thread makes the transfer. */
class HidResponder {
public:
    virtual ~HidResponder() = default;
    virtual ReturnCode setFeatureReport(uint32_t reportId, const std::vector<uint8_t>& data) = 0;
    /** Fills `answer` with at most `capacity` bytes. */
    virtual ReturnCode getFeatureReport(uint32_t reportId, size_t capacity, std::vector<uint8_t>* answer) = 0;
};

struct HidDeviceConfig {
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    uint16_t versionNumber = 0;
    uint16_t maxInputReportSize = 0; // 0: the property is absent
    uint16_t maxOutputReportSize = 0;
    uint16_t maxFeatureReportSize = 0;
    uint16_t primaryUsagePage = 0;
    uint16_t primaryUsage = 0;
    std::string serialNumber; // empty: the property is absent (on the USB device too)
    std::string manufacturer;
    std::string product;
    std::string transport = "USB"; // empty: no "Transport" property
    uint32_t locationId = 0x14100000;
    std::string name; // the HID entry's registry name; made from the location when empty
    PropertyDictionary extraProperties;
};

enum class HidOperation { Create, Open, Close, SetReport, GetReport };

struct HidExchange {
    RegistryEntryId service = 0;
    HidOperation operation = HidOperation::Open;
    uint32_t options = 0; // open and close
    hid::ReportType type = hid::ReportType::Feature;
    uint32_t reportId = 0;
    std::vector<uint8_t> bytes; // sent, or answered
    size_t capacity = 0;        // the buffer a report read offered
    ReturnCode result = ret::kSuccess;
};

/** One device object's receiving side: reports wait here until its run loop delivers them. */
struct HidInputEndpoint {
    std::mutex mutex;
    std::deque<std::vector<uint8_t>> pending;
    size_t delivering = 0; // taken from `pending`, callback not yet returned
    uint8_t* buffer = nullptr;
    size_t length = 0;
    HidDevice::InputReportCallback callback;
    std::shared_ptr<RunLoopSource> source;
    bool open = false;

    void deliver();
};

class HidBus {
public:
    explicit HidBus(RegistryModel& registry);

    // Test control.
    /** Plugs a device; returns its "IOHIDDevice" entry (the service the code finds). */
    RegistryEntryId plug(const HidDeviceConfig& config, std::shared_ptr<HidResponder> responder);
    /** Unplugs the device: its entries terminate and its device objects fail from now on. */
    void unplug(RegistryEntryId service);
    /** Queues an input report for every open, scheduled device object of the service; the
     *  number of objects it was queued for. */
    size_t injectInputReport(RegistryEntryId service, const std::vector<uint8_t>& report);
    /** The device's responder; null for a service the bus does not know. */
    std::shared_ptr<HidResponder> responder(RegistryEntryId service) const;
    /** Puts `responder` in the place of the device's own (a wrapper that changes its answers). */
    void setResponder(RegistryEntryId service, std::shared_ptr<HidResponder> responder);
    /** The next `times` calls of the operation on the service answer `code`. */
    void failNext(RegistryEntryId service, HidOperation operation, ReturnCode code, unsigned times = 1);
    std::vector<HidExchange> exchanges() const;
    void clearExchanges();
    /** Device objects that have the device open now, and whether one of them seized it. */
    size_t openCount(RegistryEntryId service) const;
    bool isSeized(RegistryEntryId service) const;
    /** Input reports queued for the service's device objects and not yet delivered. */
    size_t pendingInputReports(RegistryEntryId service) const;
    /** Device objects made for the service and not yet destroyed. */
    size_t liveObjects(RegistryEntryId service) const;
    void reset();

    // Backend of platform::HidDevice.
    bool isHidService(RegistryEntryId service) const;
    bool isPlugged(RegistryEntryId service) const;
    /** A new device object; 0 when creation fails. */
    uint64_t attachObject(RegistryEntryId service, std::shared_ptr<HidInputEndpoint> endpoint);
    void detachObject(uint64_t object);
    ReturnCode open(uint64_t object, uint32_t options);
    ReturnCode close(uint64_t object, uint32_t options);
    ReturnCode setReport(uint64_t object, hid::ReportType type, uint32_t reportId, const uint8_t* data, size_t length);
    ReturnCode getReport(uint64_t object, hid::ReportType type, uint32_t reportId, uint8_t* buffer, size_t* length);

    static constexpr size_t kLogLimit = 4096;
    /** Exchanges kept for tests: minutes of an enclosure's polling, so that a program that runs
     *  for hours reaches the bound soon and then stays flat. */
    static constexpr size_t kExchangeLogLimit = 512;
    static constexpr size_t kPendingInputLimit = 1024;

private:
    struct Device {
        RegistryEntryId service = 0;
        RegistryEntryId usbDevice = 0;
        std::shared_ptr<HidResponder> responder;
        bool plugged = true;
        uint64_t seizedBy = 0;
        std::map<HidOperation, std::deque<ReturnCode>> failures;
    };
    struct Object {
        RegistryEntryId service = 0;
        bool open = false;
        std::weak_ptr<HidInputEndpoint> endpoint;
    };
    /** The responder of a transfer the device takes now; null with the refusal in `exchange`
     *  (logged unless the object is unknown). */
    std::shared_ptr<HidResponder> admitTransfer(uint64_t object, HidExchange& exchange);
    /** The object an exchange goes to, with the exchange's service, and its device while plugged
     *  (else kNoDevice in `exchange`); null with kBadArgument for an unknown object. */
    Object* targetLocked(uint64_t object, HidExchange& exchange, Device** device);
    /** The device of `service` while it is plugged, else null. */
    Device* pluggedLocked(RegistryEntryId service);
    ReturnCode takeFailureLocked(Device& device, HidOperation operation);
    void logLocked(HidExchange exchange);

    RegistryModel& registry_;
    mutable std::mutex mutex_;
    std::map<RegistryEntryId, Device> devices_;
    std::map<uint64_t, Object> objects_;
    uint64_t nextObject_ = 1;
    std::deque<HidExchange> log_;
};

} // namespace platform::sim
