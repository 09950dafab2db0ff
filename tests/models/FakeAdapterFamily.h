#pragma once
// A scripted device family behind the real gateway and device facade: the test sets which
// adapters are connected and what the list and single-adapter requests answer, and reads which
// adapters were selected and read.

#include <devices/core/UniversalAdapterWrapper.h>

#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace modelstest {

struct FakeAdapter {
    std::string serial;
    /** The adapter's element in the list answer. */
    std::string listXml;
    /** The single-adapter answer; empty: no answer. */
    std::string singleXml;
    /** The buzzer answer; empty: no answer. */
    std::string buzzerXml;
};

struct FakeAdapterState {
    std::vector<FakeAdapter> adapters;
    /** "select S", "single S" and "buzzer S", in order. */
    std::vector<std::string> log;
    /** The answers of the next event requests, first first; an empty queue answers nothing. */
    std::vector<std::string> eventAnswers;
    int eventRequests = 0;
    /** The "Schedule" list answer; empty: no answer. */
    std::string schedulesXml;
    int scheduleRequests = 0;
    /** The current device's arrays, id to name; they answer the array list, record and
     *  distribution requests. */
    std::map<int, std::string> arrays;
    /** Every command sent, as its request text. */
    std::vector<std::string> commands;
    /** What sendCommand answers. */
    int commandAnswer = 0;

    FakeAdapter* find(const std::string& serial);
    int count(const std::string& entry) const;
};

/** One "Adapter" element; the same text serves the list and the single answer. */
std::string adapterXml(const std::string& serial, int subDevice, int link = 1, const std::string& alias = "",
                       const std::string& extra = "");
FakeAdapter adapter(const std::string& serial, int subDevice, int link = 1, const std::string& alias = "");

/** The meta-types the program registers at start that these tests need. */
void registerModelTypes();

/** Installs a facade over one fake family on the state as the gateway's device layer. */
void installFakeFamily(std::shared_ptr<FakeAdapterState> state);

} // namespace modelstest
