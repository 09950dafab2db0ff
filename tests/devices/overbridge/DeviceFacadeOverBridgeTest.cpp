// The device facade over the real bridge library and the simulated demo machine: the demo's
// controller enclosure is listed among every family's adapters and selected by its serial.

#include "devices/core/UniversalAdapterWrapper.h"
#include "ql_api/QlApi.h"
#include "sim/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using Kelvor::UniversalAdapterWrapper;

namespace {

class DeviceFacadeOverBridge : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(platform::sim::World::instance().loadScenarioFile(TW_DEMO_MACHINE, &error)) << error;
        // The bridge library started the controller library when this program was loaded, on the
        // empty machine; the facade's refresh rescans.
        QL_API_RescanAdapter();
    }
    void TearDown() override { platform::sim::World::instance().reset(); }

    std::string take(char* answer)
    {
        const std::string text = answer ? answer : "";
        UniversalAdapterWrapper::FreeData(answer);
        return text;
    }
};

} // namespace

TEST_F(DeviceFacadeOverBridge, DemoEnclosureIsListedAndSelectedBySerial)
{
    UniversalAdapterWrapper facade;
    char* answer = nullptr;
    facade.GetArrayInfo("Adapter", &answer);
    const std::string adapters = take(answer);
    ASSERT_NE(adapters.find("<Serial>HXV24A000173</Serial>"), std::string::npos) << adapters;

    ASSERT_TRUE(facade.SelectAdapter("HXV24A000173"));
    EXPECT_STREQ(facade.GetSelectedAdapterSerial(), "HXV24A000173");
    answer = nullptr;
    ASSERT_TRUE(facade.GetSingleInfo("Adapter", "HXV24A000173", &answer));
    EXPECT_NE(take(answer).find("<Serial>HXV24A000173</Serial>"), std::string::npos);

    // Requests now reach the enclosure's controller: its disks come back.
    answer = nullptr;
    facade.GetArrayInfo("PD", &answer);
    const std::string disks = take(answer);
    size_t count = 0;
    for (size_t at = disks.find("<PD>"); at != std::string::npos; at = disks.find("<PD>", at + 1))
        ++count;
    EXPECT_EQ(count, 8u) << disks;

    EXPECT_FALSE(facade.SelectAdapter("NO-SUCH-SERIAL"));
}

// The facade returns once every family has started: its first refresh lists a device of each
// family of the demo machine, in factory order, and none of them makes a plug-in event.
TEST_F(DeviceFacadeOverBridge, TheFirstRefreshListsEveryFamilysDevices)
{
    UniversalAdapterWrapper facade;
    char* answer = nullptr;
    facade.GetArrayInfo("Adapter", &answer);
    const std::string adapters = take(answer);
    std::vector<size_t> places;
    // Controller, two-bay (Alder), LED controller (Rowan), HID enclosure (Diradov2).
    for (const char* serial : {"HXV24A000173", "ALD2B0004127", "RWN24B000042", "KLVHID004711"}) {
        places.push_back(adapters.find(std::string("<Serial>") + serial + "</Serial>"));
        EXPECT_NE(places.back(), std::string::npos) << serial << " in " << adapters;
    }
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end())) << adapters;
    answer = nullptr;
    facade.GetEvent(&answer);
    EXPECT_EQ(take(answer), "<Events/>");
}
