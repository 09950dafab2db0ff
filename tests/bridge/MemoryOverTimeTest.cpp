// Hours of polling must not grow the process: the array list of the demo machine, thousands of
// times over, leaves the logs of the simulated machine at their bounds and resident memory flat.

#include "ManualClockScope.h"
#include "SimulatedMachine.h"
#include "qlbridge/QlBridge.h"

#include "ql_api/QlApi.h"
#include "sim/devices/quillet/QuilletEnclosure.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

using namespace platform::sim;

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true; // their shadow memory and quarantine grow on their own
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

void listArrays(int times)
{
    for (int i = 0; i < times; ++i) {
        char* out = nullptr;
        getArrayInfo("PackageVD", &out);
        ASSERT_NE(out, nullptr);
    }
}

} // namespace

TEST(MemoryOverTime, ThousandsOfArrayListsStayFlat)
{
    tw::test::SimulatedMachine machine;
    tw::test::ManualClockScope time;
    std::string error;
    ASSERT_TRUE(machine.world().loadScenarioFile(TW_DEMO_MACHINE, &error)) << error;
    QL_API_RescanAdapter();
    ASSERT_EQ(QL_Adapter_GetCount(), 1);
    const auto enclosure = QuilletEnclosure::plugged().front();
    selectAdapter("0");

    // Past every bound first, so what follows measures the steady state.
    listArrays(2000);
    const size_t requestsBefore = enclosure->controller().requestCount();
    const long before = residentKiB();
    const int lists = 3000;
    listArrays(lists);
    const long after = residentKiB();

    const size_t requests = enclosure->controller().requestCount() - requestsBefore;
    EXPECT_GE(requests, static_cast<size_t>(lists)); // every list asks the controller anew
    EXPECT_LE(enclosure->controller().requestLog().size(), 4096u);
    EXPECT_LE(machine.world().scsi().log().size(), 4096u);
    EXPECT_GE(machine.world().scsi().commandCount(), requests);

    std::printf("%d array lists (%zu controller requests): resident memory %ld KiB -> %ld KiB\n", lists, requests,
                before, after);
    RecordProperty("residentGrowthKiB", std::to_string(after - before));
    if (!kSanitized) {
        EXPECT_LT(after - before, 2048) << "resident memory grew over " << lists << " array lists";
    }

    machine.world().reset();
    QL_API_RescanAdapter();
}
