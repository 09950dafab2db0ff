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

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

namespace Kelvor {

namespace {

template <typename Wrapper> BridgeWrapperFactory::Creator creator()
{
    return [] { return std::unique_ptr<AbstractBridgeWrapper>(new Wrapper()); };
}

} // namespace

// One family's start. The family's thread fills it, sets `finished`, calls the started callback
// and sets `done`; everything else is the factory's own, on the thread that uses the wrappers.
struct BridgeWrapperFactory::Start {
    std::mutex mutex;
    std::condition_variable finishedCondition;
    bool finished = false;
    bool done = false;
    std::unique_ptr<AbstractBridgeWrapper> wrapper;
    std::exception_ptr error;

    std::thread thread;
    bool takenIn = false;
    /** Serials the family reported as there at its start but listed late; under `mutex`. */
    std::vector<std::string> lateSerials;

    bool hasFinished()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return finished;
    }
    bool isDone()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return done;
    }
    void markDone()
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    void join()
    {
        if (thread.joinable()) {
            thread.join();
        }
    }
    void waitUntilFinished()
    {
        std::unique_lock<std::mutex> lock(mutex);
        finishedCondition.wait(lock, [this] { return finished; });
    }
    void addLate(const std::string& serial)
    {
        std::lock_guard<std::mutex> lock(mutex);
        lateSerials.push_back(serial);
    }
    std::vector<std::string> takeLate()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return std::exchange(lateSerials, {});
    }
    void finish(std::unique_ptr<AbstractBridgeWrapper> made, std::exception_ptr failure)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            wrapper = std::move(made);
            error = failure;
            finished = true;
        }
        finishedCondition.notify_all();
    }
};

std::vector<BridgeWrapperFactory::Creator> BridgeWrapperFactory::defaultCreators()
{
    return {creator<Quillet::BridgeWrapper>(),  creator<Alder::BridgeWrapper>(),
            creator<Birch::BridgeWrapper>(),    creator<Hazel::BridgeWrapper>(),
            creator<Juniper::BridgeWrapper>(),  creator<Rowan::BridgeWrapper>(),
            creator<Diradov2::BridgeWrapper>(), creator<CedarDCv2PID0x1101::BridgeWrapper>()};
}

BridgeWrapperFactory::BridgeWrapperFactory() : BridgeWrapperFactory(defaultCreators(), kControllerFamilies) {}

BridgeWrapperFactory::BridgeWrapperFactory(std::vector<Creator> creators, std::size_t waitedFor,
                                           StartedCallback started)
    : m_onStarted(std::move(started))
{
    std::exception_ptr error;
    m_starts.reserve(creators.size());
    for (Creator& create : creators) {
        m_starts.push_back(std::make_unique<Start>());
        Start& start = *m_starts.back();
        try {
            start.thread = std::thread([this, &start, create = std::move(create)] { run(start, create, m_onStarted); });
        } catch (...) {
            // A family that cannot be started fails the factory like one whose start throws.
            start.finish(nullptr, std::current_exception());
            error = start.error;
            break;
        }
    }

    for (std::size_t i = 0; i < m_starts.size() && i < waitedFor && !error; ++i) {
        Start& start = *m_starts[i];
        start.waitUntilFinished();
        error = start.error;
    }
    if (error) {
        abandon();
        std::rethrow_exception(error);
    }
    takeStarted();
}

BridgeWrapperFactory::~BridgeWrapperFactory()
{
    waitForAll();
    for (AbstractBridgeWrapper* wrapper : m_all) {
        try {
            wrapper->stop();
        } catch (...) {
            // A family must not throw; if one does, the others are still stopped.
            Logging::error() << "BridgeWrapperFactory: a family failed to stop";
        }
    }
    destroyLastToFirst();
}

void BridgeWrapperFactory::run(Start& start, const Creator& create, const StartedCallback& started)
{
    std::unique_ptr<AbstractBridgeWrapper> wrapper;
    std::exception_ptr error;
    try {
        std::unique_ptr<AbstractBridgeWrapper> made = create();
        if (made) {
            // Reports come from the family's threads until it is stopped, which is before the
            // factory goes.
            made->setLateStartAdapterCallback([&start, started](const std::string& serial) {
                start.addLate(serial);
                if (started) {
                    started();
                }
            });
            made->start();
        }
        wrapper = std::move(made);
    } catch (...) {
        // A wrapper whose start failed is destroyed here, without stop().
        error = std::current_exception();
    }
    start.finish(std::move(wrapper), error);
    if (started) {
        started();
    }
    start.markDone();
}

std::vector<AbstractBridgeWrapper*> BridgeWrapperFactory::takeStarted()
{
    std::vector<AbstractBridgeWrapper*> joined;
    for (auto& start : m_starts) {
        // A thread is joined once it has told, so that taking a family in never waits for it.
        if (start->isDone()) {
            start->join();
        }
        if (start->takenIn || !start->hasFinished()) {
            continue;
        }
        start->takenIn = true;
        // What it reported before it was taken in is listed with the rest of its adapters.
        start->takeLate();
        if (start->error) {
            try {
                std::rethrow_exception(start->error);
            } catch (const std::exception& failure) {
                Logging::error() << "BridgeWrapperFactory: a device family failed to start: " << failure.what();
            } catch (...) {
                Logging::error() << "BridgeWrapperFactory: a device family failed to start";
            }
        } else if (start->wrapper) {
            joined.push_back(start->wrapper.get());
        }
    }
    if (!joined.empty()) {
        m_all.clear();
        for (const auto& start : m_starts) {
            if (start->takenIn && start->wrapper) {
                m_all.push_back(start->wrapper.get());
            }
        }
    }
    return joined;
}

std::vector<std::pair<AbstractBridgeWrapper*, std::string>> BridgeWrapperFactory::takeLateStartAdapters()
{
    std::vector<std::pair<AbstractBridgeWrapper*, std::string>> reported;
    for (auto& start : m_starts) {
        if (!start->takenIn || !start->wrapper) {
            continue;
        }
        for (std::string& serial : start->takeLate()) {
            reported.emplace_back(start->wrapper.get(), std::move(serial));
        }
    }
    return reported;
}

const std::vector<AbstractBridgeWrapper*>& BridgeWrapperFactory::all() const
{
    return m_all;
}

bool BridgeWrapperFactory::starting() const
{
    return std::any_of(m_starts.begin(), m_starts.end(), [](const auto& start) { return !start->takenIn; });
}

std::vector<AbstractBridgeWrapper*> BridgeWrapperFactory::waitForAll()
{
    for (auto& start : m_starts) {
        start->join();
    }
    return takeStarted();
}

void BridgeWrapperFactory::abandon()
{
    for (auto& start : m_starts) {
        start->join();
    }
    m_all.clear();
    destroyLastToFirst();
}

void BridgeWrapperFactory::destroyLastToFirst()
{
    for (auto start = m_starts.rbegin(); start != m_starts.rend(); ++start) {
        (*start)->wrapper.reset();
    }
}

} // namespace Kelvor
