// Hours of polling must not grow the process: the array list of the demo machine, thousands of
// times over, leaves the logs of the simulated machine at their bounds and resident memory flat.

#include "DemoMachineOverBridge.h"
#include "Sanitizers.h"
#include "qlbridge/QlBridge.h"

#include "ql_api/QlApi.h"
#include "sim/devices/quillet/QuilletEnclosure.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

using namespace platform::sim;

namespace {

#if defined(TW_ADDRESS_SANITIZER) || defined(TW_THREAD_SANITIZER)
// Their shadow memory and quarantine grow on their own, and they run many times slower: fewer
// calls, still past every log bound, and no figure to hold resident memory to.
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

void listArrays()
{
    char* out = nullptr;
    getArrayInfo("PackageVD", &out);
    ASSERT_NE(out, nullptr);
}

// What the program does every 5 seconds: a rescan, the adapter list, the events, the buzzer.
void pollAsTheProgramDoes()
{
    if (sendCommand("<Rescan/>") == 6) // the command not registered: its library call
        QL_API_RescanAdapter();
    char* out = nullptr;
    getArrayInfo("Adapter", &out);
    ASSERT_NE(out, nullptr);
    out = nullptr;
    getEvent(&out);
    out = nullptr;
    getArrayInfo("Buzzer", &out);
}

class MemoryOverTime : public tw::test::DemoMachineOverBridge {
protected:
    // Runs `call` past every bound first, then `times` more; checks the logs at their bounds
    // and resident memory flat over the second part.
    template <class Call> void expectFlat(const char* what, int times, Call call)
    {
        for (int i = 0; i < times; ++i)
            call();
        const size_t requestsBefore = enclosure->controller().requestCount();
        const long before = residentKiB();
        for (int i = 0; i < times; ++i)
            call();
        const long after = residentKiB();

        const size_t requests = enclosure->controller().requestCount() - requestsBefore;
        EXPECT_GE(requests, static_cast<size_t>(times)) << what; // every call asks the controller anew
        EXPECT_LE(enclosure->controller().requestLog().size(), 4096u) << what;
        EXPECT_LE(machine.world().scsi().log().size(), 4096u) << what;
        std::printf("%d x %s (%zu controller requests): resident memory %ld KiB -> %ld KiB\n", times, what, requests,
                    before, after);
        RecordProperty(std::string(what) + " growth KiB", std::to_string(after - before));
        if (!kSanitized) {
            EXPECT_LT(after - before, 2048) << "resident memory grew over " << times << " x " << what;
        }
    }
};

TEST_F(MemoryOverTime, ThousandsOfArrayListsStayFlat)
{
    expectFlat("array list", kSanitized ? 800 : 3000, listArrays);
}

TEST_F(MemoryOverTime, ThousandsOfFiveSecondPollsStayFlat)
{
    expectFlat("5-second poll", kSanitized ? 500 : 2000, pollAsTheProgramDoes);
}

} // namespace
