/*
 * Checks how the factory starts, keeps, stops and deletes its device families, once with the
 * default set and otherwise with scripted ones. Families makes the scripted states and their
 * creators, and FamilyInjection builds a factory from those. The fakes write each start, stop and
 * deletion to one shared journal, which the tests hold on to and can therefore read after the
 * factory and its wrappers are gone. Starts run in parallel, so their order in the journal is not
 * fixed; exact order is compared only for the shutdown.
 */
#include "FakeFamily.h"
#include "FamilyInjection.h"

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

// Scripted families named F1, F2 and so on, all writing to the same journal. A test changes a
// state before it builds the factory, to make that family fail, throw or wait.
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

    // The creators come in the order of the states, so place i in the factory belongs to
    // states[i]. They share the states instead of copying them, so later changes to a state are
    // seen by its wrapper.
    std::vector<BridgeWrapperFactory::Creator> creators() const
    {
        std::vector<BridgeWrapperFactory::Creator> list;
        for (const auto& state : states) {
            list.push_back(fakeFamilyCreator(state));
        }
        return list;
    }
};

TEST(BridgeWrapperFactory, ListsTheEightFamiliesInFactoryOrder)
{
    fakeqlbridge::reset();
    BridgeWrapperFactory factory;
    // Every family is there, started, once the factory is made.
    ASSERT_EQ(factory.all().size(), 8u);
    // The controller family answers the library's version; the others their own.
    EXPECT_STREQ(factory.all()[0]->getBridgeVersion(), "1.0.0.38");
    for (std::size_t i = 1; i < 8; ++i) {
        EXPECT_STREQ(factory.all()[i]->getBridgeVersion(), "1.0.0.0") << i;
    }
    EXPECT_EQ(FamilyInjection::defaultCreators().size(), 8u);
}

TEST(BridgeWrapperFactory, KeepsFamiliesThatFailedToStartInTheirPlace)
{
    Families families(3);
    // A start that returns false is the mild failure: the wrapper stays in the list at its place.
    // A start that throws ends the construction instead.
    families.states[1]->startResult = false;
    const auto factory = FamilyInjection::factory(families.creators());
    ASSERT_EQ(factory->all().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_STREQ(factory->all()[i]->getBridgeVersion(), families.states[i]->name.c_str());
    }
}

TEST(BridgeWrapperFactory, StopsEveryFamilyBeforeDeletingAnyThenDeletesLastToFirst)
{
    Families families(4);
    {
        const auto factory = FamilyInjection::factory(families.creators());
        // Drops the start lines, whose order varies, so that only the shutdown is compared. Every
        // start has ended by now, so nothing else is writing to the list. The factory is destroyed
        // at the end of this block, before the journal is read.
        families.journal->lines.clear();
    }
    EXPECT_EQ(families.journal->snapshot(),
              (std::vector<std::string>{"stop F1", "stop F2", "stop F3", "stop F4", "delete F4", "delete F3",
                                        "delete F2", "delete F1"}));
}

// Every start() waits until all of them have begun: only parallel tasks get through. The factory
// is made once every start has ended.
TEST(BridgeWrapperFactory, StartsAllFamiliesInParallelAndWaitsForAll)
{
    constexpr int Count = 8;
    Families families(Count);
    std::mutex mutex;
    std::condition_variable allThere;
    int arrived = 0;
    std::atomic<int> finished{0};
    std::set<std::thread::id> threads;
    bool everyoneMet = true;
    for (auto& state : families.states) {
        // The lambda captures the test's locals by reference. They are declared before the
        // factory, so they outlive every task that runs it.
        state->onStart = [&] {
            std::unique_lock<std::mutex> lock(mutex);
            threads.insert(std::this_thread::get_id());
            ++arrived;
            allThere.notify_all();
            // The bound only ends a broken (sequential) factory; a sound one never waits on it.
            if (!allThere.wait_for(lock, std::chrono::seconds(30), [&] { return arrived == Count; })) {
                // The lock is held again after a timed-out wait, so this plain bool is written
                // under the mutex.
                everyoneMet = false;
            }
            lock.unlock();
            // Counted after the lock is released, hence the atomic. It is the last step of a
            // start, so a full count means that each one ran to its end.
            ++finished;
        };
    }
    const auto factory = FamilyInjection::factory(families.creators());
    EXPECT_EQ(finished, Count) << "the factory was made before every start had ended";
    EXPECT_TRUE(everyoneMet);
    EXPECT_EQ(arrived, Count);
    // No thread can leave before all eight have arrived, so all are alive together and no id can
    // be reused. Eight ids therefore mean one thread per start.
    EXPECT_EQ(threads.size(), static_cast<std::size_t>(Count));
    // The test's own thread must not have run any of the starts.
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
    EXPECT_EQ(factory->all().size(), static_cast<std::size_t>(Count));
}

TEST(BridgeWrapperFactory, AFailingFamilyEndsConstructionAndNoWrapperIsStopped)
{
    Families families(4);
    // Only the second family throws; the others start normally and must still be cleaned up.
    families.states[1]->onStart = [] { throw std::runtime_error("enumeration failed"); };
    try {
        const auto factory = FamilyInjection::factory(families.creators());
        FAIL() << "the error must leave the constructor";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "enumeration failed");
    }
    const auto lines = families.journal->snapshot();
    // Counting replaces comparing the order, which parallel work does not fix. A multiset keeps
    // duplicates, so a wrapper deleted twice would count 2 and fail.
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
    // Puts the throwing creator between F1 and F2, so there is one working family before it and
    // one after it.
    creators.insert(creators.begin() + 1,
                    []() -> std::unique_ptr<AbstractBridgeWrapper> { throw std::runtime_error("no memory"); });
    EXPECT_THROW(FamilyInjection::factory(creators), std::runtime_error);
    const auto lines = families.journal->snapshot();
    std::multiset<std::string> seen(lines.begin(), lines.end());
    EXPECT_EQ(seen.count("delete F1"), 1u);
    // F2 can be deleted only if it was made, so the creators behind the failing one still run.
    EXPECT_EQ(seen.count("delete F2"), 1u);
    EXPECT_EQ(seen.count("stop F1") + seen.count("stop F2"), 0u);
}

} // namespace
