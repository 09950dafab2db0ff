/*
 * Checks how the settings file becomes a device filter, how the library writes that file, and how
 * the sleep checker learns whether the firmware is ready. Most tests write a file through
 * readFilter, which then builds a GlobalSetting from it, and compare the type and id lists.
 * Building one can also change the file, since a missing filter section is added. The fixture
 * removes the file around each test, so no test sees another's settings.
 */
#include "ManualClockScope.h"
#include "SimulatedMachine.h"
#include "TestEnvironment.h"

#include "ConfigFile.h"
#include "GlobalSetting.h"
#include "SleepCheck.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string settingsPath()
{
    return platform::Paths::system(std::string(kConfigFileFolder) + kConfigFileName);
}

struct SettingsDeleter {
    // The destructor wants the address of a pointer. It gets that of this parameter, so the
    // unique_ptr's own copy is not changed.
    void operator()(GlobalSetting* settings) const { settings->destructor(&settings); }
};

// Replaces the whole settings file on each call, so the file on disk belongs to the latest call.
std::unique_ptr<GlobalSetting, SettingsDeleter> readFilter(const std::string& contents)
{
    EXPECT_TRUE(tw::test::writeFile(settingsPath(), contents));
    return std::unique_ptr<GlobalSetting, SettingsDeleter>(GlobalSettingClass());
}

// The braces hold two pointers, which select the vector's range constructor, so only the first
// vendorCount entries are copied.
std::vector<uint16_t> vendors(const GlobalSetting& s) { return {s.vendorIds, s.vendorIds + s.vendorCount}; }
std::vector<uint16_t> devices(const GlobalSetting& s) { return {s.deviceIds, s.deviceIds + s.deviceCount}; }

// Each test starts without settings and leaves none: the library's discovery reads them too.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { removeSettings(); }
    void TearDown() override { removeSettings(); }
    // Results are ignored because most of these files are usually absent. Removing a link at the
    // settings path leaves its target, which is why elsewhere.ini is removed by name.
    static void removeSettings()
    {
        ::unlink(settingsPath().c_str());
        ::unlink((settingsPath() + ".new").c_str());
        ::unlink(platform::Paths::system("/twl/storage").c_str());  // a file planted for its folder
        ::unlink((platform::Paths::tempDir() + "/elsewhere.ini").c_str());
    }
};

TEST_F(SettingsTest, FilterSectionGivesTypeAndIds)
{
    // Covers the spellings a value may have: padding after the equals sign, mixed case, a 0x
    // prefix after a space, and quotes.
    auto filter = readFilter("[Filter-]\nType=         2\nVendor=1a2B, 0x3c\nDevice=\"6320\"\n");
    EXPECT_EQ(filter->filterType, 2);
    EXPECT_EQ(vendors(*filter), (std::vector<uint16_t> {0x1A2B, 0x3C}));
    EXPECT_EQ(devices(*filter), (std::vector<uint16_t> {0x6320}));

    struct Case {
        const char* contents;
        int32_t type;
        std::vector<uint16_t> vendorIds;
    };
    // A type other than 1 or 2 counts as no filter, as the 3 shows. The list of seventeen ids
    // loses its last, 0x11, because sixteen are kept. In the list starting with zz the empty piece
    // vanishes and 12345 keeps its low 16 bits, 0x2345.
    const Case cases[] = {
        {"", 0, {}},
        {"[Filter-]\nType=0\nVendor=1D7A\n", 0, {}},  // without a filter the lists are not read
        {"[Filter-]\nType=3\nVendor=1D7A\n", 0, {}},
        {"[Filter-]\r\nType=1\r\nVendor=1D7A\r\n", 1, {0x1D7A}},
        {"[Filter]\nType=1\nVendor=1D7A\n", 0, {}},  // the section is named with its hyphen
        {"Type=1\n[Filter-]\nVendor=1D7A\n", 0, {}},  // keys before the section are not seen
        {"[Filter-]\n[Other-]\nType=1\nVendor=BEEF\n", 1, {0xBEEF}},  // the search runs to the end of the file
        {"[Filter-]\nType=1\nVendor=1,2,3,4,5,6,7,8,9,a,b,c,d,e,f,10,11\n", 1,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 0xA, 0xB, 0xC, 0xD, 0xE, 0xF, 0x10}},
        // Each non-empty piece is read as far as it is hexadecimal (no digits: 0), kept to 16 bits.
        {"[Filter-]\nType=1\nVendor=zz,,12345,-1,1D7Ag,1D7A\n", 1, {0, 0x2345, 0xFFFF, 0x1D7A, 0x1D7A}},
        {"[Filter-]\nType=1\nVendor\n", 1, {}},
    };
    for (const Case& c : cases) {
        auto settings = readFilter(c.contents);
        EXPECT_EQ(settings->filterType, c.type) << c.contents;
        EXPECT_EQ(vendors(*settings), c.vendorIds) << c.contents;
    }
}

TEST_F(SettingsTest, FilterPassesListedIds)
{
    // A bare structure that borrows only the pass function from a real one, so the lists can be
    // set directly without a file for each case.
    GlobalSetting settings {};
    auto owned = readFilter("");
    settings.pass = owned->pass;
    struct Case {
        int32_t type;
        std::vector<uint16_t> vendorIds;
        std::vector<uint16_t> deviceIds;
        uint16_t vendor;
        uint16_t device;
        uint8_t passes;
    };
    // Type 1 asks for a match in each list that is not empty, so 1D7A:6300 fails on its device.
    // Type 2 refuses on a match in either list, so 1234:6320 fails although its vendor is not
    // listed. Type 0 lets a device through whatever is listed.
    const Case cases[] = {
        {0, {0x1D7A}, {}, 0x1234, 1, 1},
        {1, {0x1D7A}, {}, 0x1D7A, 7, 1},
        {1, {0x1D7A}, {}, 0x1234, 7, 0},
        {1, {0x1D7A}, {0x6320}, 0x1D7A, 0x6320, 1},
        {1, {0x1D7A}, {0x6320}, 0x1D7A, 0x6300, 0},
        {1, {}, {0x6320}, 0x9999, 0x6320, 1},
        {2, {0x1D7A}, {0x6320}, 0x1D7A, 1, 0},
        {2, {0x1D7A}, {0x6320}, 0x1234, 0x6320, 0},
        {2, {0x1D7A}, {0x6320}, 0x1234, 0x6300, 1},
    };
    for (const Case& c : cases) {
        settings.filterType = c.type;
        settings.vendorCount = static_cast<uint8_t>(c.vendorIds.size());
        settings.deviceCount = static_cast<uint8_t>(c.deviceIds.size());
        // Older entries are not cleared. The case with no vendors still has 0x1D7A in the array,
        // and only the count of 0 keeps it from being used.
        std::copy(c.vendorIds.begin(), c.vendorIds.end(), settings.vendorIds);
        std::copy(c.deviceIds.begin(), c.deviceIds.end(), settings.deviceIds);
        EXPECT_EQ(settings.pass(&settings, c.vendor, c.device), c.passes)
            << c.type << " " << std::hex << c.vendor << ":" << c.device;
    }
}

TEST_F(SettingsTest, MissingSectionIsAddedAndKeysAreWrittenWhole)
{
    // On an empty file the section header is the first line.
    auto empty = readFilter("");
    EXPECT_EQ(tw::test::readFile(settingsPath()), "[Filter-]");
    auto other = readFilter("[Other-]\nA=1");
    EXPECT_EQ(tw::test::readFile(settingsPath()), "[Other-]\nA=1\n\n[Filter-]");

    struct stat info {};
    ASSERT_EQ(stat(settingsPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);  // the library's own file

    ConfigFile* config = ConfigFileClass();
    ASSERT_NE(config, nullptr);
    // The section name comes in two parts that are joined by a hyphen, so an empty second part
    // gives [Filter-].
    config->GotoSection(config, "Filter", "");
    config->SetKeyInt(config, "Type", 2);
    config->SetKeyInt(config, "Type", 1);  // rewritten in place, not added twice
    int32_t type = 0;
    EXPECT_EQ(config->GetKeyInt(config, "Type", &type), 1);
    EXPECT_EQ(type, 1);
    // Starts with junk to show that a missing key empties the buffer as well as returning 0.
    char text[8] = "junk";
    EXPECT_EQ(config->GetKeyStr(config, "Device", text, sizeof(text)), 0);
    EXPECT_STREQ(text, "");
    config->destructor(&config);
    EXPECT_EQ(config, nullptr);
    // One Type line with the later value, padded with spaces, and the foreign section above it
    // untouched.
    EXPECT_EQ(tw::test::readFile(settingsPath()), "[Other-]\nA=1\n\n[Filter-]\nType=         1");
    EXPECT_NE(access((settingsPath() + ".new").c_str(), F_OK), 0);
}

TEST_F(SettingsTest, UnreadableSettingsGiveTheDefaults)
{
    // A link in place of the file is not followed.
    const std::string target = platform::Paths::tempDir() + "/elsewhere.ini";
    ASSERT_TRUE(tw::test::writeFile(target, "[Filter-]\nType=1\nVendor=ABCD\n"));
    ASSERT_TRUE(platform::Paths::makeDirs(platform::Paths::system("/twl/storage")));
    ASSERT_EQ(symlink(target.c_str(), settingsPath().c_str()), 0);
    {
        // The target asks for type 1 with one vendor, so type 0 and no vendors show that it was
        // not read through the link.
        std::unique_ptr<GlobalSetting, SettingsDeleter> settings(GlobalSettingClass());
        EXPECT_EQ(settings->filterType, 0);
        EXPECT_EQ(settings->vendorCount, 0);
    }
    EXPECT_EQ(tw::test::readFile(target), "[Filter-]\nType=1\nVendor=ABCD\n");

    // A line longer than a read, and a file that is no settings file at all.
    ASSERT_EQ(unlink(settingsPath().c_str()), 0);
    auto longLine = readFilter("[Filter-]\nType=1\nVendor=" + std::string(600, 'A') + "\n");
    EXPECT_EQ(longLine->filterType, 1);
    // A line cut into several reads would give more than one id, and keeping the last four digits
    // would give 0xAAAA.
    EXPECT_EQ(vendors(*longLine), std::vector<uint16_t> {0xFFFF});  // one piece, out of range
    // The length is given because the text starts with a zero byte; without it the string would be
    // empty.
    auto binary = readFilter(std::string("\0\xff[\n=\n", 6));
    EXPECT_EQ(binary->filterType, 0);

    // Without its folder there is no file; every key is missing.
    unlink(settingsPath().c_str());
    // rmdir needs an empty folder, so the settings file had to go first.
    ASSERT_EQ(rmdir(platform::Paths::system("/twl/storage").c_str()), 0);
    // A file under the folder's name keeps the library from creating the folder again.
    // removeSettings takes it away afterwards.
    ASSERT_TRUE(tw::test::writeFile(platform::Paths::system("/twl/storage"), "a file, not a folder"));
    std::unique_ptr<GlobalSetting, SettingsDeleter> settings(GlobalSettingClass());
    EXPECT_EQ(settings->filterType, 0);
}

TEST_F(SettingsTest, SleepCheckerReadsTheFirmwareReadyValue)
{
    tw::test::SimulatedMachine machine;
    SleepChecker* checker = CreateSleepChecker(0x1D7A);
    ASSERT_NE(checker, nullptr);
    EXPECT_STREQ(checker->name, "debug.1D7A.qlumi.isfwready");
    EXPECT_EQ(checker->driverTest, 0);  // no such value (DriverKit): always ready
    EXPECT_EQ(checker->isInSleep(checker), 0);

    machine.world().setSysctl("debug.ABCD.qlumi.isfwready", platform::sim::SysctlValue::int32(1));
    // Set after the value exists, because choosing the id builds the name, in upper-case
    // hexadecimal, and looks for the value at once.
    checker->setSubVenID(checker, 0xabcd);
    EXPECT_STREQ(checker->name, "debug.ABCD.qlumi.isfwready");
    EXPECT_EQ(checker->driverTest, 1);
    EXPECT_EQ(checker->isInSleep(checker), 0);
    machine.world().setSysctl("debug.ABCD.qlumi.isfwready", platform::sim::SysctlValue::int32(0));
    EXPECT_EQ(checker->isInSleep(checker), 1);
    // Anything but 0 counts as ready, not just 1.
    machine.world().setSysctl("debug.ABCD.qlumi.isfwready", platform::sim::SysctlValue::int32(7));
    EXPECT_EQ(checker->isInSleep(checker), 0);

    // The value is still 7, so this sleep comes from the power message alone. The call is given no
    // checker, yet the checker sees the change: the two share state inside the library.
    QLSleepCallBack(nullptr, 0, ql::power_message::kSystemWillSleep, 0);
    EXPECT_EQ(checker->isInSleep(checker), 1);
    QLSleepCallBack(nullptr, 0, 0xE0000999u, 0);  // other messages change nothing
    EXPECT_EQ(checker->isInSleep(checker), 1);
    // Also puts the shared state back, so that it does not reach later tests as asleep.
    QLSleepCallBack(nullptr, 0, ql::power_message::kSystemHasPoweredOn, 0);
    EXPECT_EQ(checker->isInSleep(checker), 0);
    checker->destructor(&checker);
    EXPECT_EQ(checker, nullptr);
}

}  // namespace
