#include "devices/core/BridgeWrapperFactory.h"

#include "devices/core/Logging.h"
#include "devices/core/quillet/BridgeWrapper.h"
#include "devices/hid/CedarDCv2PID0x1101/BridgeWrapper.h"
#include "devices/hid/Diradov2/BridgeWrapper.h"
#include "devices/twobay/Alder/BridgeWrapper.h"
#include "devices/twobay/Birch/BridgeWrapper.h"
#include "devices/twobay/Hazel/BridgeWrapper.h"
#include "devices/twobay/Juniper/BridgeWrapper.h"
#include "devices/twobay/Rowan/BridgeWrapper.h"

#include <exception>
#include <future>

namespace Kelvor {

namespace {

template <typename Wrapper> BridgeWrapperFactory::Creator creator()
{
    return [] { return std::unique_ptr<AbstractBridgeWrapper>(new Wrapper()); };
}

} // namespace

std::vector<BridgeWrapperFactory::Creator> BridgeWrapperFactory::defaultCreators()
{
    return {creator<Quillet::BridgeWrapper>(),  creator<Alder::BridgeWrapper>(),
            creator<Birch::BridgeWrapper>(),    creator<Hazel::BridgeWrapper>(),
            creator<Juniper::BridgeWrapper>(),  creator<Rowan::BridgeWrapper>(),
            creator<Diradov2::BridgeWrapper>(), creator<CedarDCv2PID0x1101::BridgeWrapper>()};
}

BridgeWrapperFactory::BridgeWrapperFactory() : BridgeWrapperFactory(defaultCreators()) {}

BridgeWrapperFactory::BridgeWrapperFactory(std::vector<Creator> creators)
{
    // Enumeration takes time in every family, so all of them start at once, each on its own thread.
    std::vector<std::future<std::unique_ptr<AbstractBridgeWrapper>>> tasks;
    std::exception_ptr error;
    try {
        tasks.reserve(creators.size());
        for (const Creator& create : creators) {
            tasks.push_back(std::async(std::launch::async, [create] {
                std::unique_ptr<AbstractBridgeWrapper> wrapper = create();
                if (wrapper) {
                    wrapper->start();
                }
                return wrapper;
            }));
        }
    } catch (...) {
        error = std::current_exception();
    }

    // Collect in factory order. After a failure the remaining tasks are still waited for and
    // their wrappers destroyed (never stopped), so no family outlives the error.
    for (auto& task : tasks) {
        try {
            std::unique_ptr<AbstractBridgeWrapper> wrapper = task.get();
            if (wrapper && !error) {
                m_wrappers.push_back(std::move(wrapper));
            }
        } catch (...) {
            if (!error) {
                error = std::current_exception();
            }
        }
    }
    if (error) {
        destroyLastToFirst();
        std::rethrow_exception(error);
    }
}

BridgeWrapperFactory::~BridgeWrapperFactory()
{
    for (auto& wrapper : m_wrappers) {
        try {
            wrapper->stop();
        } catch (...) {
            // A family must not throw; if one does, the others are still stopped.
            Logging::error() << "BridgeWrapperFactory: a family failed to stop";
        }
    }
    destroyLastToFirst();
}

const std::vector<std::unique_ptr<AbstractBridgeWrapper>>& BridgeWrapperFactory::all() const
{
    return m_wrappers;
}

void BridgeWrapperFactory::destroyLastToFirst()
{
    while (!m_wrappers.empty()) {
        m_wrappers.pop_back();
    }
}

} // namespace Kelvor
