#pragma once
// Lets threads use a device's handles until the device is closed: close() stops new users and
// waits for those inside, so a handle is never released under a transfer that is being started.

#include <condition_variable>
#include <mutex>

namespace Kelvor {

class DeviceGate {
public:
    /** False once closed. */
    bool enter();
    void leave();
    /** Refuses new users and waits until the current ones have left. */
    void close();
    bool isClosed() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable left_;
    unsigned users_ = 0;
    bool closed_ = false;
};

/** One use of the gate for the life of the object; test it before using the device. */
class DeviceUse {
public:
    explicit DeviceUse(DeviceGate& gate) : gate_(gate), entered_(gate.enter()) {}
    ~DeviceUse()
    {
        if (entered_)
            gate_.leave();
    }
    DeviceUse(const DeviceUse&) = delete;
    DeviceUse& operator=(const DeviceUse&) = delete;
    explicit operator bool() const { return entered_; }

private:
    DeviceGate& gate_;
    bool entered_;
};

} // namespace Kelvor
