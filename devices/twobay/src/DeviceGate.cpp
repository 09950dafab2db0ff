#include "DeviceGate.h"

namespace Kelvor {

bool DeviceGate::enter()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (closed_)
        return false;
    ++users_;
    return true;
}

void DeviceGate::leave()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (--users_ == 0)
        left_.notify_all();
}

void DeviceGate::close()
{
    std::unique_lock<std::mutex> lock(mutex_);
    closed_ = true;
    // Users are threads inside a transfer start or a lock poll, each bounded: no time-out here.
    left_.wait(lock, [this] { return users_ == 0; });
}

bool DeviceGate::isClosed() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return closed_;
}

} // namespace Kelvor
