#pragma once
// A scripted device family for tests of the facade, the factory and the universal wrapper. The
// test keeps the family's state; the wrapper that the factory owns reads and records through it.

#include "devices/core/AbstractBridgeWrapper.h"
#include "devices/core/BridgeWrapperFactory.h"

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

/** A facade over a fake private part that works on the given state. */
std::unique_ptr<Kelvor::AbstractBridgeWrapper> makeFakeFamily(std::shared_ptr<FakeFamilyState> state);
Kelvor::BridgeWrapperFactory::Creator fakeFamilyCreator(std::shared_ptr<FakeFamilyState> state);

} // namespace devicestest
