/*
 * Checks the simulated machine that a process shares through World::instance(): its defaults, how
 * a JSON description changes them, and how a bad description is refused. Each test works on that
 * one instance, loads a scenario from text or a file, and reads the result back through World,
 * Sysctl, DriverModel or files under the test's folders. A load starts from a reset, so a
 * description states only how its machine differs from the default. The fixture resets again after
 * each test, which keeps one test's machine out of the next.
 */
#include "sim/World.h"

#include "TestEnvironment.h"
#include "platform/Paths.h"
#include "platform/Sysctl.h"

#include <gtest/gtest.h>

#include <cstdlib>

using platform::sim::World;

class WorldTest : public ::testing::Test {
protected:
    // googletest runs this after a failed ASSERT as well, so a test that stops halfway still hands
    // the default machine on.
    void TearDown() override { World::instance().reset(); }
};

TEST_F(WorldTest, EmptyDefaultMachine)
{
    World& world = World::instance();
    // These defaults are what the other tests fall back to: the refused descriptions further down
    // are checked against "intel" and an enabled dext.
    EXPECT_EQ(world.os().darwinRelease, "23.4.0");
    EXPECT_EQ(world.os().cpu, "intel");
    EXPECT_TRUE(world.driver().dextEnabled);
    EXPECT_EQ(world.driver().dextVersion, "1.11.20");
    // The path is set by loading a file, so it is empty on a machine that nobody has described.
    EXPECT_TRUE(world.scenarioPath().empty());
}

TEST_F(WorldTest, ScenarioFileDescribesTheMachine)
{
    const std::string path = platform::Paths::tempDir() + "/machine.json";
    ASSERT_TRUE(tw::test::writeFile(path, R"({"os": {"darwinRelease": "22.6.0", "cpu": "arm"},
                                              "driver": {"dextEnabled": false, "kextLoaded": true}})"));
    // The loader puts its reason here, and the streamed text shows it when the load fails.
    std::string error;
    ASSERT_TRUE(World::instance().loadScenarioFile(path, &error)) << error;
    EXPECT_EQ(World::instance().os().darwinRelease, "22.6.0");
    EXPECT_EQ(World::instance().os().cpu, "arm");
    EXPECT_FALSE(World::instance().driver().dextEnabled);
    EXPECT_TRUE(World::instance().driver().kextLoaded);
    EXPECT_EQ(World::instance().driver().dextVersion, "1.11.20"); // untouched keys keep defaults
    EXPECT_EQ(World::instance().scenarioPath(), path);
    // Sysctl answers follow the loaded machine and not the Mac that runs the test: "arm" in the
    // description shows up here as the CPU type.
    EXPECT_EQ(platform::Sysctl::readInt32("hw.cputype"), 0x0100000C);
    // The description has no "translated" key, so the default of 0 holds; the next test sets the
    // key and reads 1.
    EXPECT_EQ(platform::Sysctl::readInt32("sysctl.proc_translated"), 0);
}

TEST_F(WorldTest, ScenarioPutsTheDriverInPlaceWhereOtherProcessesSeeIt)
{
    std::string error;
    ASSERT_TRUE(World::instance().loadScenarioText(R"({"os": {"darwinRelease": "22.6.0", "translated": true},
        "driver": {"dextEnabled": false, "kextLoaded": true, "kextVersion": "1.3.22", "kextAllowed": false,
                   "installedKexts": [{"path": "/Library/Extensions/KelvorQlumi.kext", "version": "1.3.22"}],
                   "registry": [{"class": "com_kelvor_qlumi", "bsdNames": ["disk4", "disk4s1"]}]}})",
                                                   &error))
        << error;
    EXPECT_EQ(platform::Sysctl::readInt32("sysctl.proc_translated"), 1);
    // The driver is read from DriverModel here, not from World: the load has to carry the "driver"
    // part over to that model as well.
    const platform::sim::DriverState driver = platform::sim::DriverModel::state();
    EXPECT_FALSE(driver.dextEnabled);
    EXPECT_TRUE(driver.kextLoaded);
    EXPECT_EQ(driver.kextVersion, "1.3.22");
    EXPECT_FALSE(driver.kextAllowed);
    // An ASSERT, because the next check indexes the first entry and would read past an empty list.
    ASSERT_EQ(driver.registry.size(), 1u);
    EXPECT_EQ(driver.registry[0].bsdNames, (std::vector<std::string>{"disk4", "disk4s1"}));
    // Paths::system turns a path of the simulated machine into the real place of the file. The
    // load has written a plist there with the version from "installedKexts".
    const std::string plist = platform::Paths::system("/Library/Extensions/KelvorQlumi.kext/Contents/Info.plist");
    EXPECT_NE(tw::test::readFile(plist).find("<string>1.3.22</string>"), std::string::npos);

    // A new machine starts from the default driver, its files gone.
    World::instance().reset();
    EXPECT_TRUE(platform::sim::DriverModel::state().dextEnabled);
    // The same path gave the version text a moment ago, so an empty read shows that the reset took
    // the file away.
    EXPECT_EQ(tw::test::readFile(plist), "");
}

TEST_F(WorldTest, ShippedDemoMachineLoads)
{
    std::string error;
    EXPECT_TRUE(World::instance().loadScenarioFile(TW_DEMO_MACHINE, &error)) << error;
}

TEST_F(WorldTest, BadDescriptionsAreRefusedAndLeaveTheEmptyMachine)
{
    struct Case {
        // A std::string and not a literal, since some descriptions are put together at run time,
        // such as the 65 devices and the deep nesting.
        std::string json;
        const char* reason; // names the key and what it must hold
    };
    // One device more than the 64 allowed. The comma goes before every entry but the first, which
    // keeps the JSON well formed, so that the count is what gets refused.
    std::string devices65 = R"({"devices": [)";
    for (int i = 0; i < 65; ++i)
        devices65 += std::string(i ? "," : "") + R"({"kind": "quillet-enclosure"})";
    devices65 += "]}";
    const Case cases[] = {
        {"{", "malformed JSON"},
        {"[1, 2]", "must be a JSON object"},
        // Values of the wrong type once threw out of jsoncpp and aborted every program.
        {R"({"driver": {"dextEnabled": "yes"}})", "\"driver\": \"dextEnabled\" must be true or false"},
        {R"({"os": {"cpu": {}}})", "\"os\": \"cpu\" must be \"arm\" or \"intel\""},
        {R"({"os": {"darwinRelease": [1]}})", "\"os\": \"darwinRelease\" must be a version text"},
        {R"({"devices": [{"kind": []}]})", "\"devices\"[0] must be an object with a \"kind\" text"},
        // A typo at the top level once gave an empty machine without a word.
        {R"({"device": []})", "unknown key \"device\" at the top level"},
        {R"({"os": {"cpus": "arm"}})", "\"os\": unknown key \"cpus\""},
        {R"({"os": {"darwinRelease": "23..0"}})", "\"darwinRelease\" must be a version text"},
        {R"({"os": {"darwinRelease": "23.4.0.1"}})", "\"darwinRelease\" must be a version text"},
        {R"({"driver": {"kextLoaded": 1}})", "\"kextLoaded\" must be true or false"},
        {R"({"driver": {"dextVersion": 1.11}})", "\"dextVersion\" must be a version text"},
        {R"({"os": {"translated": 1}})", "\"os\": \"translated\" must be true or false"},
        {R"({"user": {"frontmost": "no"}})", "\"user\": \"frontmost\" must be true or false"},
        {R"({"user": {"frontmost": false}, "devices": [7]})", "\"devices\"[0] must be an object"},
        {R"({"driver": {"kextloadExit": 256}})", "\"kextloadExit\" must be an exit status from 0 to 255"},
        // Installed kernel extensions stay in the system's folders of the machine.
        {R"({"driver": {"installedKexts": [{"path": "/etc/x.kext", "version": "1.3"}]}})",
         "\"installedKexts\"[0]: \"path\" must be a path such as"},
        {R"({"driver": {"installedKexts": [{"path": "/Library/Extensions/../../x.kext", "version": "1.3"}]}})",
         "\"installedKexts\"[0]: \"path\" must be a path such as"},
        {R"({"driver": {"installedKexts": [{"path": "/tmp/x.kext"}]}})", "\"version\" is required"},
        {R"({"driver": {"registry": [{"class": "com kelvor"}]}})", "\"registry\"[0]: \"class\" must be a class name"},
        {R"({"driver": {"registry": [{"class": "c", "bsdNames": ["/dev/disk4"]}]}})",
         "\"bsdNames\" must hold disk names"},
        {R"({"os": 5})", "\"os\" must be an object"},
        {R"({"driver": []})", "\"driver\" must be an object"},
        {R"({"devices": {}})", "\"devices\" must be a list"},
        {devices65, "at most 64 devices"},
        {R"({"devices": [{"kind": "no-such-device"}]})", "\"devices\"[0]: unknown device kind \"no-such-device\""},
        {R"({"os": {"cpu": "arm"}, "devices": [7]})", "\"devices\"[0] must be an object"},
        // A device's own reader names the entry and the key within it.
        {R"({"devices": [{"kind": "quillet-enclosure", "disks": [{"id": 0}, {"id": "x"}]}]})",
         "\"devices\"[0] (quillet-enclosure): \"disks\"[1]: \"id\""},
        {R"({"devices": [{"kind": "quillet-enclosure", "adapter": {"maxPD": true}}]})",
         "\"adapter\": \"maxPD\" must be a number"},
        // A key given twice: the file says two things of one field.
        {R"({"os": {"cpu": "arm", "cpu": "intel"}})", "malformed JSON"},
        {R"({"user": {"realUid": 501}, "user": {"realUid": 0}})", "malformed JSON"},
        // Number texts are decimal, or hexadecimal after "0x", and nothing but digits.
        {R"({"user": {"realUid": "0x"}})", "\"realUid\""},
        {R"({"user": {"realUid": "64o"}})", "\"realUid\""},
        {R"({"user": {"realUid": "0xg1"}})", "\"realUid\""},
        {R"({"user": {"realUid": "+6400"}})", "\"realUid\""},
        // Nesting beyond the reader's limit throws inside jsoncpp.
        {std::string(200, '[') + std::string(200, ']'), "machine description"},
        {R"({"os": {"darwinRelease": )" + std::string(100, '[') + std::string(100, ']') + "}}", "machine description"},
    };
    // The cases follow one another without a reset in between, so each refused load must itself
    // leave the default machine behind.
    for (const Case& c : cases) {
        // A fresh text for each case, so that a reason left over from the case before cannot
        // satisfy the search below.
        std::string error;
        EXPECT_FALSE(World::instance().loadScenarioText(c.json, &error)) << c.json;
        // The reason is looked for as a part of the message, so the wording around it may change
        // without breaking the test.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " gave " << error;
        // Some cases change a value before the faulty part: {"os": {"cpu": "arm"}, "devices": [7]}
        // would leave "arm" here if a failed load kept what it had already read. The "frontmost":
        // false case does the same for the last check.
        EXPECT_EQ(World::instance().os().cpu, "intel") << c.json;
        EXPECT_TRUE(World::instance().driver().dextEnabled) << c.json;
        EXPECT_TRUE(World::instance().access().frontmost) << c.json;
    }
}

// A leading zero does not make a number text octal: "06400" is the user 6400, as "6400" and
// "0x1900" are.
TEST_F(WorldTest, NumberTextsAreDecimalOrHexadecimal)
{
    // In hexadecimal 0x1900 is 4096 + 2304 = 6400. Read as octal, "06400" would come out as 3328
    // and fail the checks.
    for (const char* text : {"6400", "06400", "0x1900", "0X1900"}) {
        std::string error;
        // The quotes make the value a JSON text. JSON numbers have neither a hexadecimal form nor
        // leading zeros, so these spellings can only arrive as texts.
        const std::string id = std::string("\"") + text + "\"";
        ASSERT_TRUE(World::instance().loadScenarioText(
            R"({"user": {"realUid": )" + id + R"(, "effectiveUid": )" + id + "}}", &error))
            << text << ": " << error;
        EXPECT_EQ(World::instance().access().realUid, 6400u) << text;
        EXPECT_EQ(World::instance().access().effectiveUid, 6400u) << text;
    }
}

TEST_F(WorldTest, MachineNamedAtStartIsReadWithoutAborting)
{
    // A second process reads TARNWELL_MACHINE as every program does when the libraries load.
    const std::string bad = platform::Paths::tempDir() + "/bad-machine.json";
    const std::string good = platform::Paths::tempDir() + "/good-machine.json";
    ASSERT_TRUE(tw::test::writeFile(bad, R"({"driver": {"dextEnabled": "yes"}})"));
    ASSERT_TRUE(tw::test::writeFile(good, R"({"driver": {"dextEnabled": false}})"));
    // Runs the helper with the given machine in its environment. The variable is set in this
    // process, inherited by the child, and removed again before returning, so that later helpers
    // do not start with it.
    const auto check = [](const std::string& path) {
        setenv("TARNWELL_MACHINE", path.c_str(), 1);
        const int status = tw::test::runHelper("../bin/tarnwell-machine-check", {});
        unsetenv("TARNWELL_MACHINE");
        return status;
    };
    // Exit status 1 is the helper's orderly answer to a refused description; a process ended by an
    // abort would not give it.
    EXPECT_EQ(check(bad), 1);
    EXPECT_EQ(check(good), 0);
    EXPECT_EQ(check(TW_DEMO_MACHINE), 0);
}

TEST_F(WorldTest, OversizedFileIsRefused)
{
    const std::string path = platform::Paths::tempDir() + "/big.json";
    // The padding alone is 1048576 bytes, and the 11 characters around it take the file just past
    // the limit. "pad" is no known key either, which is why the test looks for the size in the
    // message.
    ASSERT_TRUE(tw::test::writeFile(path, "{\"pad\": \"" + std::string(1 << 20, 'x') + "\"}"));
    std::string error;
    EXPECT_FALSE(World::instance().loadScenarioFile(path, &error));
    EXPECT_NE(error.find("1 MiB"), std::string::npos);
    // A file that does not exist is reported as a failed load too.
    EXPECT_FALSE(World::instance().loadScenarioFile(path + ".missing", &error));
}

TEST_F(WorldTest, DeviceKindsAndResetHooksAreCalled)
{
    // Both counters are locals that the two lambdas below hold by reference, so the registrations
    // must be replaced before this test returns.
    int attached = 0;
    int resets = 0;
    World::registerDeviceKind("test-probe", [&](World&, const Json::Value& entry, std::string* error) {
        // A missing member of a const Json::Value reads as null, which is not an int, so an entry
        // without "count" takes the error path.
        if (!entry["count"].isInt()) {
            *error = "count missing";
            return false;
        }
        attached += entry["count"].asInt();
        return true;
    });
    World::registerResetHook("test-probe", [&](World&) { ++resets; });
    std::string error;
    ASSERT_TRUE(World::instance().loadScenarioText(R"({"devices": [{"kind": "test-probe", "count": 2},
                                                                    {"kind": "test-probe", "count": 3}]})",
                                                   &error))
        << error;
    // The handler ran once for each entry: 2 + 3 = 5.
    EXPECT_EQ(attached, 5);
    EXPECT_FALSE(World::instance().loadScenarioText(R"({"devices": [{"kind": "test-probe"}]})", &error));
    EXPECT_NE(error.find("count missing"), std::string::npos);
    EXPECT_GE(resets, 3); // every load starts from a reset, and a failed one resets again
    // The registry outlives this test, and TearDown resets the World after the locals are gone.
    // Leaving the old hook in place would make that reset write to a dead counter, so an empty one
    // takes over.
    World::registerDeviceKind("test-probe", nullptr);
    World::registerResetHook("test-probe", [](World&) {});
}
