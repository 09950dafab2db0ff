#include "devices/core/BridgeWrapperFactory.h"

#include "devices/core/quillet/BridgeWrapper.h"
#include "devices/hid/CedarDCv2PID0x1101/BridgeWrapper.h"
#include "devices/hid/Diradov2/BridgeWrapper.h"
#include "devices/twobay/Alder/BridgeWrapper.h"
#include "devices/twobay/Birch/BridgeWrapper.h"
#include "devices/twobay/Hazel/BridgeWrapper.h"
#include "devices/twobay/Juniper/BridgeWrapper.h"
#include "devices/twobay/Rowan/BridgeWrapper.h"

#include <future>
#include <utility>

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
    // A future of std::async waits for its task when it is destroyed: should a result throw, the
    // tasks not yet collected finish and their wrappers go with them (unstopped) before the error
    // leaves, and then the wrappers already collected go, unstopped too.
    std::vector<std::future<std::unique_ptr<AbstractBridgeWrapper>>> tasks;
    tasks.reserve(creators.size());
    for (Creator& create : creators) {
        tasks.push_back(std::async(std::launch::async, [create = std::move(create)] {
            std::unique_ptr<AbstractBridgeWrapper> wrapper = create();
            if (wrapper) {
                wrapper->start(); // a family that could not start is kept all the same
            }
            return wrapper;
        }));
    }
    for (auto& task : tasks) {
        m_wrappers.push_back(task.get());
        if (m_wrappers.back()) {
            m_all.push_back(m_wrappers.back().get());
        }
    }
}

BridgeWrapperFactory::~BridgeWrapperFactory()
{
    for (AbstractBridgeWrapper* wrapper : m_all) {
        wrapper->stop();
    }
    while (!m_wrappers.empty()) {
        m_wrappers.pop_back();
    }
}

const std::vector<AbstractBridgeWrapper*>& BridgeWrapperFactory::all() const
{
    return m_all;
}

} // namespace Kelvor
