#pragma once
// Tells the HID families of HID devices that arrive (filtered by vendor and product) and of known
// HID devices that go away. Notifications run on an observer thread of the handler's own.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Kelvor {

class HIDHotPlugRemovalHandler {
public:
    using ArrivalHandler = std::function<void(const std::wstring& path, const std::wstring& serialNumber)>;
    using RemovalHandler = std::function<void(const std::wstring& path)>;

    HIDHotPlugRemovalHandler();
    /** Stops the observer. */
    ~HIDHotPlugRemovalHandler();
    HIDHotPlugRemovalHandler(HIDHotPlugRemovalHandler&&) noexcept;
    HIDHotPlugRemovalHandler& operator=(HIDHotPlugRemovalHandler&&) noexcept;
    HIDHotPlugRemovalHandler(const HIDHotPlugRemovalHandler&) = delete;
    HIDHotPlugRemovalHandler& operator=(const HIDHotPlugRemovalHandler&) = delete;

    /** Replaces the arrival filter and handler (ids of 0 match any), then starts the observer
     *  when it is not running; the observer's start result. Handlers run on the observer thread
     *  and must not register handlers themselves. */
    bool registerArrivalHandler(uint16_t vendorId, uint16_t productId, ArrivalHandler handler);
    bool registerRemovalHandler(RemovalHandler handler);

    class Data;

private:
    std::unique_ptr<Data> d;
};

} // namespace Kelvor
