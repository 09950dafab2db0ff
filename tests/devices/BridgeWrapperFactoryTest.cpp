#include "FakeFamily.h"

#include "devices/core/BridgeWrapperFactory.h"
#include "fake_qlbridge/FakeQlBridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <set>
#include <stdexcept>
#include <thread>

using namespace Kelvor;
using namespace devicestest;

namespace {

struct Families {
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::vector<std::shared_ptr<FakeFamilyState>> states;

    explicit Families(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto state = std::make_shared<FakeFamilyState>();
            state->name = "F" + std::to_string(i + 1);
            state->journal = journal;
            states.push_back(state);
        }
    }

    std::vector<BridgeWrapperFactory::Creator> creators() const
    {
        std::vector<BridgeWrapperFactory::Creator> list;
        for (const auto& state : states) {
            list.push_back(fakeFamilyCreator(state));
        }
        return list;
    }
};

std::vector<std::string> versionsOf(const std::vector<AbstractBridgeWrapper*>& wrappers)
{
    std::vector<std::string> versions;
    for (AbstractBridgeWrapper* wrapper : wrappers) {
        versions.push_back(wrapper->getBridgeVersion());
    }
    return versions;
}

TEST(BridgeWrapperFactory, ListsTheEightFamiliesInFactoryOrder)
{
    fakeqlbridge::reset();
    BridgeWrapperFactory factory;
    // The controller family is there once the factory is made; the others join as they start.
    ASSERT_FALSE(factory.all().empty());
    EXPECT_STREQ(factory.all()[0]->getBridgeVersion(), "1.0.0.38");
    factory.waitForAll();
    EXPECT_FALSE(factory.starting());
    ASSERT_EQ(factory.all().size(), 8u);
    // The controller family answers the library's version; the others their own.
    EXPECT_STREQ(factory.all()[0]->getBridgeVersion(), "1.0.0.38");
    for (std::size_t i = 1; i < 8; ++i) {
        EXPECT_STREQ(factory.all()[i]->getBridgeVersion(), "1.0.0.0") << i;
    }
    EXPECT_EQ(BridgeWrapperFactory::defaultCreators().size(), 8u);
}

TEST(BridgeWrapperFactory, KeepsFamiliesThatFailedToStartInTheirPlace)
{
    Families families(3);
    families.states[1]->startResult = false;
    BridgeWrapperFactory factory(families.creators());
    ASSERT_EQ(factory.all().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_STREQ(factory.all()[i]->getBridgeVersion(), families.states[i]->name.c_str());
    }
}

TEST(BridgeWrapperFactory, StopsEveryFamilyBeforeDeletingAnyThenDeletesLastToFirst)
{
    Families families(4);
    {
        BridgeWrapperFactory factory(families.creators());
        families.journal->lines.clear();
    }
    EXPECT_EQ(families.journal->snapshot(),
              (std::vector<std::string>{"stop F1", "stop F2", "stop F3", "stop F4", "delete F4", "delete F3",
                                        "delete F2", "delete F1"}));
}

// Every start() waits until all of them have begun: only parallel tasks get through.
TEST(BridgeWrapperFactory, StartsAllFamiliesInParallelAndWaitsForAll)
{
    constexpr int Count = 8;
    Families families(Count);
    std::mutex mutex;
    std::condition_variable allThere;
    int arrived = 0;
    std::set<std::thread::id> threads;
    bool everyoneMet = true;
    for (auto& state : families.states) {
        state->onStart = [&] {
            std::unique_lock<std::mutex> lock(mutex);
            threads.insert(std::this_thread::get_id());
            ++arrived;
            allThere.notify_all();
            // The bound only ends a broken (sequential) factory; a sound one never waits on it.
            if (!allThere.wait_for(lock, std::chrono::seconds(30), [&] { return arrived == Count; })) {
                everyoneMet = false;
            }
        };
    }
    BridgeWrapperFactory factory(families.creators());
    EXPECT_TRUE(everyoneMet);
    EXPECT_EQ(arrived, Count);
    EXPECT_EQ(threads.size(), static_cast<std::size_t>(Count));
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
    EXPECT_EQ(factory.all().size(), static_cast<std::size_t>(Count));
}

// Families that were not waited for join, in their places, once their start has ended; taking
// them in never waits for one, and the callback comes only once a family can be taken in.
TEST(BridgeWrapperFactory, FamiliesNotWaitedForJoinInTheirPlacesOnceStarted)
{
    Families families(4);
    Gate second;
    Gate third;
    Gate fourth;
    families.states[1]->onStart = [&] { second.wait(); };
    families.states[2]->onStart = [&] { third.wait(); };
    families.states[3]->onStart = [&] { fourth.wait(); };
    Counter told;
    // Once the factory is made, each family's callback waits here, so the test acts before it
    // returns; a factory that waited for it would hold the test until the short bound.
    Gate callbacks(std::chrono::seconds(10));
    std::atomic<bool> holdCallbacks{false};
    std::set<std::thread::id> callbackThreads;
    std::mutex callbackMutex;
    auto started = [&] {
        {
            std::lock_guard<std::mutex> lock(callbackMutex);
            callbackThreads.insert(std::this_thread::get_id());
        }
        told.add();
        if (holdCallbacks) {
            callbacks.wait();
        }
    };

    BridgeWrapperFactory factory(families.creators(), 1, started);
    holdCallbacks = true;
    EXPECT_EQ(versionsOf(factory.all()), (std::vector<std::string>{"F1"}));
    EXPECT_TRUE(factory.starting());
    EXPECT_TRUE(factory.takeStarted().empty());

    third.open();
    ASSERT_TRUE(told.reaches(2)) << "the third family never told that it had started";
    // Told while its callback has not returned: it can be taken in, without waiting for it.
    EXPECT_EQ(versionsOf(factory.takeStarted()), (std::vector<std::string>{"F3"}));
    EXPECT_EQ(versionsOf(factory.all()), (std::vector<std::string>{"F1", "F3"}));
    EXPECT_TRUE(factory.takeStarted().empty()) << "a family is taken in once";

    fourth.open();
    second.open();
    ASSERT_TRUE(told.reaches(4));
    EXPECT_EQ(versionsOf(factory.takeStarted()), (std::vector<std::string>{"F2", "F4"}));
    EXPECT_EQ(versionsOf(factory.all()), (std::vector<std::string>{"F1", "F2", "F3", "F4"}));
    EXPECT_FALSE(factory.starting());

    callbacks.open();
    factory.waitForAll();
    EXPECT_EQ(callbacks.waitsThatTimedOut(), 0) << "taking a family in waited for its callback";
    EXPECT_EQ(callbackThreads.size(), 4u);
    EXPECT_EQ(callbackThreads.count(std::this_thread::get_id()), 0u);
}

// A family still starting when the factory ends is waited for, then stopped and destroyed in order.
TEST(BridgeWrapperFactory, TheEndWaitsForFamiliesStillStarting)
{
    Families families(3);
    Gate second;
    families.states[1]->onStart = [&] { second.wait(); };
    auto factory = std::make_unique<BridgeWrapperFactory>(families.creators(), 1);
    std::atomic<bool> ends{false};
    std::thread ending([&] {
        ends = true;
        factory.reset();
    });
    // Let go once the end has begun: an end that did not wait would destroy the running start.
    while (!ends) {
        std::this_thread::yield();
    }
    second.open();
    ending.join();
    EXPECT_EQ(second.waitsThatTimedOut(), 0);
    std::vector<std::string> lines = families.journal->snapshot();
    const auto stops = std::find(lines.begin(), lines.end(), "stop F1");
    ASSERT_NE(stops, lines.end());
    EXPECT_EQ(std::vector<std::string>(stops, lines.end()),
              (std::vector<std::string>{"stop F1", "stop F2", "stop F3", "delete F3", "delete F2", "delete F1"}));
}

// A family that was not waited for and fails is left out; the others stay.
TEST(BridgeWrapperFactory, AFamilyNotWaitedForThatFailsIsLeftOut)
{
    Families families(3);
    families.states[1]->onStart = [] { throw std::runtime_error("enumeration failed"); };
    {
        BridgeWrapperFactory factory(families.creators(), 1);
        factory.waitForAll();
        EXPECT_EQ(versionsOf(factory.all()), (std::vector<std::string>{"F1", "F3"}));
    }
    const auto lines = families.journal->snapshot();
    std::multiset<std::string> seen(lines.begin(), lines.end());
    EXPECT_EQ(seen.count("delete F2"), 1u);
    EXPECT_EQ(seen.count("stop F2"), 0u);
    EXPECT_EQ(seen.count("stop F1") + seen.count("stop F3"), 2u);
}

TEST(BridgeWrapperFactory, AFailingFamilyEndsConstructionAndNoWrapperIsStopped)
{
    Families families(4);
    families.states[1]->onStart = [] { throw std::runtime_error("enumeration failed"); };
    try {
        BridgeWrapperFactory factory(families.creators());
        FAIL() << "the error must leave the constructor";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "enumeration failed");
    }
    const auto lines = families.journal->snapshot();
    std::multiset<std::string> seen(lines.begin(), lines.end());
    // Every family was started and every wrapper destroyed; none was stopped.
    for (const char* name : {"F1", "F2", "F3", "F4"}) {
        EXPECT_EQ(seen.count(std::string("start ") + name), 1u) << name;
        EXPECT_EQ(seen.count(std::string("delete ") + name), 1u) << name;
        EXPECT_EQ(seen.count(std::string("stop ") + name), 0u) << name;
    }
}

TEST(BridgeWrapperFactory, ACreatorThatThrowsEndsConstruction)
{
    Families families(2);
    auto creators = families.creators();
    creators.insert(creators.begin() + 1,
                    []() -> std::unique_ptr<AbstractBridgeWrapper> { throw std::runtime_error("no memory"); });
    EXPECT_THROW(BridgeWrapperFactory factory(creators), std::runtime_error);
    const auto lines = families.journal->snapshot();
    std::multiset<std::string> seen(lines.begin(), lines.end());
    EXPECT_EQ(seen.count("delete F1"), 1u);
    EXPECT_EQ(seen.count("delete F2"), 1u);
    EXPECT_EQ(seen.count("stop F1") + seen.count("stop F2"), 0u);
}

} // namespace
