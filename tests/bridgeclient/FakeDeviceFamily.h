#pragma once
// A scripted device family behind the universal facade, for tests of the gateway: the test keeps
// the family's state and reads what reached it.

#include <devices/core/AbstractBridgeWrapper.h>
#include <devices/core/UniversalAdapterWrapper.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bridgeclienttest {

struct FakeFamilyState {
    /** Serials of the adapters the family reports; each gets its index as "ID". */
    std::vector<std::string> serials;
    std::string version = "fake 1.0";
    int commandStatus = 0;
    /** Answers by request kind ("single PD", "array PD", "condition", "event"); none: no answer. */
    std::map<std::string, std::string> answers;
    /** Every request that reached the family, except the facade's own adapter refreshes. */
    std::vector<std::string> calls;
    /** "start" and "stop" of every family made over this state, in order. */
    std::vector<std::string> lifecycle;
};

/** Builds a facade over one fake family working on the state; each call starts a new family. */
std::unique_ptr<Kelvor::UniversalAdapterWrapper> makeFacade(std::shared_ptr<FakeFamilyState> state);

} // namespace bridgeclienttest
