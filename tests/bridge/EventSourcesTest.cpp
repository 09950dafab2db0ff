// Event de-duplication per adapter serial: new and repeated sequence numbers, a restarted
// controller, new serials taking slots, a seventh serial taking over the least recently heard
// one, and serials that name no adapter.

#include "events/EventSources.h"
#include "log/Log.h"

#include "TestEnvironment.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

EventSources::Identity serial(const std::string& text)
{
    EventSources::Identity identity{};
    std::memcpy(identity.data(), text.data(), std::min(text.size(), identity.size()));
    return identity;
}

class EventDeduplication : public ::testing::Test {
protected:
    Log& log = Log::getLog();
    EventSources sources;
    ~EventDeduplication() override { Log::clear(); }
    bool admit(const std::string& adapter, uint32_t sequence) { return sources.admit(serial(adapter), sequence, log); }
};

TEST_F(EventDeduplication, SequenceNumbersPassOnlyOnceAndRestartAtZeroOrOne)
{
    EXPECT_TRUE(admit("A", 40)); // first event of an adapter passes whatever its number
    EXPECT_FALSE(admit("A", 40));
    EXPECT_FALSE(admit("A", 39));
    EXPECT_TRUE(admit("A", 41));
    EXPECT_TRUE(admit("A", 1)); // restarted controller
    EXPECT_EQ(sources.lastSequences()[0], 0u);
    EXPECT_TRUE(admit("A", 2));
    EXPECT_TRUE(admit("A", 3));
    EXPECT_FALSE(admit("A", 3));
    EXPECT_TRUE(admit("A", 0));
    EXPECT_TRUE(admit("A", 0));
}

TEST_F(EventDeduplication, EachSerialKeepsItsOwnNumbersInTheNextSlot)
{
    EXPECT_TRUE(admit("A", 10));
    EXPECT_TRUE(admit("B", 5));
    EXPECT_FALSE(admit("A", 9));
    EXPECT_TRUE(admit("B", 6));
    EXPECT_EQ(sources.identities()[0], serial("A"));
    EXPECT_EQ(sources.identities()[1], serial("B"));
    EXPECT_EQ(sources.lastSequences()[0], 10u);
    EXPECT_EQ(sources.lastSequences()[1], 6u);
    // Serials differ in any of their 20 bytes, not only up to a zero byte.
    EXPECT_TRUE(admit(std::string("A\0x", 3), 1));
    EXPECT_EQ(sources.identities()[2], serial(std::string("A\0x", 3)));
}

TEST_F(EventDeduplication, ASeventhSerialTakesOverTheLeastRecentlyHeardSlot)
{
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(admit("S" + std::to_string(i), 100));
    EXPECT_FALSE(admit("S0", 100)); // S0 heard again: S1 is now the least recent
    EXPECT_TRUE(admit("S6", 7));
    EXPECT_EQ(sources.identities()[1], serial("S6"));
    EXPECT_FALSE(admit("S6", 7));
    EXPECT_TRUE(admit("S6", 8));
    // The others kept their numbers.
    EXPECT_FALSE(admit("S0", 100));
    EXPECT_FALSE(admit("S5", 100));
    // S1 comes back: it takes the slot of S2, now the least recent, and passes.
    EXPECT_TRUE(admit("S1", 100));
    EXPECT_EQ(sources.identities()[2], serial("S1"));
}

TEST_F(EventDeduplication, ASerialStartingWithAZeroByteNamesNoAdapter)
{
    EXPECT_TRUE(admit("", 5));
    EXPECT_TRUE(admit("", 5));
    EXPECT_EQ(sources.identities()[0][0], 0);
    for (int i = 0; i < 6; ++i)
        admit("S" + std::to_string(i), 1);
    EXPECT_TRUE(admit("", 5)); // all slots full: still passes, and displaces nobody
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(sources.identities()[i], serial("S" + std::to_string(i)));
}

// What the table writes to the debug log with api_data on: "tag:(text)" of each line.
TEST(EventDeduplicationLog, EverySerialLogsItsSlotAndANamelessOneTheFirstEmptySlot)
{
    const std::string folder = platform::Paths::tempDir() + "/event-sources-log/";
    ASSERT_TRUE(platform::Paths::makeDirs(folder));
    unlink((folder + "bridge.log").c_str());
    ASSERT_TRUE(tw::test::writeFile(folder + "bridge.ini", "api_data=1\n"));
    ASSERT_EQ(chmod((folder + "bridge.ini").c_str(), 0600), 0);
    {
        Log log(folder);
        EventSources sources;
        sources.admit(serial("A"), 40, log);
        sources.admit(serial("A"), 41, log);
        sources.admit(serial(""), 7, log); // names no adapter: lands in the first empty slot, 1
        sources.admit(serial("B"), 3, log);
        sources.admit(serial(""), 8, log);
    }
    std::vector<std::string> entries;
    std::istringstream lines(tw::test::readFile(folder + "bridge.log"));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("  ", 0) == 0)
            entries.push_back(line.substr(2));
    EXPECT_EQ(entries, (std::vector<std::string>{"new seq:(adapter_count 0)", "memcmp seq:(evt seq 41, mem seq 40)",
                                                 "new seq:(adapter_count 1)", "new seq:(adapter_count 1)",
                                                 "new seq:(adapter_count 2)"}));
}

} // namespace
