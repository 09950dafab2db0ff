// The device facade over the real bridge library and the simulated demo machine: the demo's
// controller enclosure is listed among every family's adapters and selected by its serial.

#include "Eventually.h"
#include "ManualClockScope.h"
#include "devices/core/BridgeWrapperFactory.h"
#include "devices/core/UniversalAdapterWrapper.h"
#include "ql_api/QlApi.h"
#include "sim/World.h"
#include "sim/devices/quillet/QuilletEnclosure.h"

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
    static size_t disksIn(const std::string& text)
    {
        size_t count = 0;
        for (size_t at = text.find("<PD>"); at != std::string::npos; at = text.find("<PD>", at + 1))
            ++count;
        return count;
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

// The controller family reads a controller that is not current on a thread of its own, a request
// at a time once the window has been quiet for a while, while the window's thread goes on asking
// the current one between them: each of the window's requests reaches the current controller (its
// eight disks, never the other's two), and the read finds the other's disks.
TEST_F(DeviceFacadeOverBridge, AReadAsideSharesTheLibraryWithTheWindowsRequests)
{
    tw::test::ManualClockScope time;
    auto demo = platform::sim::QuilletEnclosure::find("HXV24A000173");
    ASSERT_TRUE(demo);
    platform::sim::QuilletEnclosureConfig config;
    config.transport = demo->transport();
    config.adapter = demo->config().adapter;
    config.adapter.serial = "E2E0002";
    for (uint16_t id : {uint16_t(0), uint16_t(1)}) {
        platform::sim::QuilletDisk disk;
        disk.id = id;
        disk.port = static_cast<uint8_t>(id);
        disk.blocks = 7814037168ULL;
        config.model.disks.push_back(disk);
    }
    auto second = platform::sim::QuilletEnclosure::plug(config);

    // Every family started: reads aside wait for the families' joins.
    UniversalAdapterWrapper facade(Kelvor::BridgeWrapperFactory::defaultCreators());
    char* answer = nullptr;
    facade.GetArrayInfo("Adapter", &answer);
    ASSERT_NE(take(answer).find("<Serial>E2E0002</Serial>"), std::string::npos);
    ASSERT_TRUE(facade.SelectAdapter("HXV24A000173"));

    facade.ReadStorageAside("E2E0002");
    std::string storage;
    uint64_t number = 0;
    std::vector<size_t> windowDisks;
    const auto readEnded = [&] {
        answer = nullptr;
        if (facade.StorageReadAside("E2E0002", number, &answer))
            storage = take(answer);
        return !storage.empty();
    };
    for (int turn = 0; turn < 32 && !readEnded(); ++turn) {
        answer = nullptr;
        facade.GetArrayInfo("PD", &answer);
        windowDisks.push_back(disksIn(take(answer)));
        // The window quiet for as long as the reader waits after a listing: the reader's next
        // request, then the window's again.
        time.clock().advance(std::chrono::seconds(3));
        const size_t asked = second->controller().requestCount();
        ASSERT_TRUE(tw::test::eventually([&] { return second->controller().requestCount() > asked || readEnded(); }));
    }
    ASSERT_FALSE(storage.empty()) << "the read did not end";
    EXPECT_EQ(std::count(windowDisks.begin(), windowDisks.end(), 8u), static_cast<long>(windowDisks.size()));
    EXPECT_EQ(storage.rfind("<Storage><PackageVDs", 0), 0u) << storage;
    EXPECT_EQ(disksIn(storage), 2u) << storage;
    // Asked again with the number of the read it holds, the caller is copied nothing.
    answer = nullptr;
    const uint64_t held = number;
    EXPECT_NE(held, 0u);
    EXPECT_FALSE(facade.StorageReadAside("E2E0002", number, &answer));
    EXPECT_EQ(answer, nullptr);
    EXPECT_EQ(number, held);
    number = 0;
    EXPECT_FALSE(facade.StorageReadAside("HXV24A000173", number, &answer)) << "the current one is not read aside";
}
