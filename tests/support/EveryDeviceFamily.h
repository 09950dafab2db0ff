#pragma once
// The gateway's facade over every device family, for tests over a machine's devices: the families
// of paced devices end their first enumeration after the facade is made, and the program's window
// lets their devices join as they do; a test that reads the whole machine at once waits for them.

#include <bridgeclient/Bridge.h>
#include <devices/core/BridgeWrapperFactory.h>
#include <devices/core/UniversalAdapterWrapper.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace tw::test {

/** Makes the gateway's facade over every device family (Bridge::init with the default families)
 *  and waits until all of them have started; false when one has not within a bound that only a
 *  start that hangs reaches. */
inline bool initBridgeWithEveryFamily()
{
    struct Started {
        std::mutex mutex;
        std::condition_variable changed;
        std::size_t count = 0;
    };
    auto started = std::make_shared<Started>();
    Bridge::setWrapperMaker([started] {
        return Kelvor::UniversalAdapterWrapper::withDefaultFamilies([started] {
            {
                std::lock_guard<std::mutex> lock(started->mutex);
                ++started->count;
            }
            started->changed.notify_all();
        });
    });
    Bridge::init();
    Bridge::setWrapperMaker({});
    const std::size_t families = Kelvor::BridgeWrapperFactory::defaultCreators().size();
    std::unique_lock<std::mutex> lock(started->mutex);
    return started->changed.wait_for(lock, std::chrono::seconds(60),
                                     [&] { return started->count >= families; });
}

} // namespace tw::test
