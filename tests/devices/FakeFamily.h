#pragma once
// A scripted device family for tests of the facade, the factory and the universal wrapper. The
// test keeps the family's state; the wrapper that the factory owns reads and records through it.

#include "devices/core/AbstractBridgeWrapper.h"
#include "devices/core/BridgeWrapperFactory.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace devicestest {

struct FakeAdapter {
    std::string serial;
    std::string id;
    std::string subDevice;
};

/** What every fake family records, shared across families so that the order shows. */
struct Journal {
    std::mutex mutex;
    std::vector<std::string> lines;

    void add(const std::string& line);
    std::vector<std::string> snapshot();
};

struct FakeFamilyState {
    std::string name;
    std::vector<FakeAdapter> adapters;
    /** Raw answer to the "Adapter" list in place of the scripted adapters. */
    std::optional<std::string> adapterListOverride;
    /** Events per serial, answered while that serial is current; none: the answer is untouched. */
    std::map<std::string, std::string> events;
    std::string current;
    int commandStatus = 0;
    bool startResult = true;
    std::function<void()> onStart; // runs inside start(), on the factory's task
    std::shared_ptr<Journal> journal;
    std::vector<std::string> calls; // bridge calls made on this family, in order
};

/** Holds whoever waits on it until it is opened. The bound only ends a broken test: a sound one
 *  opens the gate; waits that reach the bound are counted. */
class Gate {
public:
    explicit Gate(std::chrono::seconds bound = std::chrono::seconds(60)) : m_bound(bound) {}
    void open();
    /** False when the bound ended the wait. */
    bool wait();
    int waitsThatTimedOut();

private:
    const std::chrono::seconds m_bound;
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
    int m_timedOut = 0;
};

/** Counts what happens on other threads and lets a test wait, with a bound, for a count. */
class Counter {
public:
    void add();
    /** True once the count has reached `count`; false when the bound ended the wait. */
    bool reaches(int count);

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_count = 0;
};

/** A facade over a fake private part that works on the given state. */
std::unique_ptr<Kelvor::AbstractBridgeWrapper> makeFakeFamily(std::shared_ptr<FakeFamilyState> state);
Kelvor::BridgeWrapperFactory::Creator fakeFamilyCreator(std::shared_ptr<FakeFamilyState> state);

} // namespace devicestest
