#pragma once
// A scripted device family behind the real gateway and device facade, for tests of the layers
// above it: the test lists the adapters (each may refuse to be selected), the list answers and a
// function answering conditions, and reads every call that reached the family in order. The
// family keeps its own selection, as a real one does: a refused selection leaves it unchanged.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tw::test {

struct ScriptedAdapter {
    std::string serial;
    /** Elements inside the "Adapter" record besides ID, Serial and SubDevice. */
    std::string extra;
    int subDevice = 4;
    bool refusesSelection = false;
};

struct ScriptedFamilyState {
    std::vector<ScriptedAdapter> adapters;
    /** Answers of the list requests by type ("PackageVD", "PD", ...); none: no answer. */
    std::map<std::string, std::string> lists;
    /** Answers of the single requests by "type id"; none: no answer. */
    std::map<std::string, std::string> singles;
    /** The answer to a condition request; unset or empty: no answer. */
    std::function<std::string(const std::string& request)> conditions;
    int commandStatus = 0;
    /** The serial the family has selected. */
    std::string selected;
    /** "select S", "list T", "single T id", "condition <request>", "command S <request>" (rescans
     *  are not logged). */
    std::vector<std::string> calls;

    int count(const std::string& prefix) const;
    /** The calls so far, which are then forgotten. */
    std::vector<std::string> take();
};

/** The "Adapter" element of one scripted adapter. */
std::string adapterRecord(const ScriptedAdapter& adapter);

/** Makes a facade over one scripted family the gateway's device layer and starts it. */
void installScriptedFamily(const std::shared_ptr<ScriptedFamilyState>& state);

} // namespace tw::test
