// Command-line tools: started without a shell, answered by the simulated tool program through
// the machine's state folder, and what a successful run changes on the machine.

#include "SimulatedMachine.h"
#include "TestEnvironment.h"
#include "platform/MountTable.h"
#include "platform/Paths.h"
#include "platform/Tools.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <mutex>

using namespace platform;

namespace {

// The machine is declared before the tool state, so it is built first and destroyed last; the
// state is kept in that machine's folder.
class ToolsTest : public ::testing::Test {
protected:
    tw::test::SimulatedMachine machine;
    sim::ToolState diskutil{"diskutil"};
};

// Looks for the whole device path, such as "/dev/disk4s1", and reads the mount table afresh on
// each call, so the same question can be put before and after a tool has run.
bool mounted(const std::string& device)
{
    for (const MountEntry& entry : MountTable::entries()) {
        if (entry.device == device)
            return true;
    }
    return false;
}

} // namespace

TEST_F(ToolsTest, ArgumentsReachTheToolVerbatimAndAreRecorded)
{
    // Nothing here may be read as shell syntax.
    const std::vector<std::string> arguments{"info", "a b", "; touch /tmp/x", "$(id)", "`id`", "", "x > y"};
    ToolResult result;
    ASSERT_EQ(Tools::run(Tools::kDiskUtility, arguments, &result), ret::kSuccess);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.output, "");
    // The count is asserted because indexing an empty list of calls would be undefined. Comparing
    // the whole list then shows that the empty argument also arrives, as an element of its own.
    ASSERT_EQ(diskutil.calls().size(), 1u);
    EXPECT_EQ(diskutil.calls()[0], arguments);
}

// The answer is chosen by the first argument alone: what is scripted for "unmountDisk" also serves
// the call that adds "force" and the device.
TEST_F(ToolsTest, EachSubcommandGivesItsScriptedAnswer)
{
    ASSERT_TRUE(diskutil.setAnswer("list", {0, "/dev/disk4 (external):\n   1: disk4s1\n"}));
    ASSERT_TRUE(diskutil.setAnswer("unmountDisk", {1, "Unmount of disk4 failed: at least one volume could not be "
                                                      "unmounted\n"}));
    ToolResult listed, unmounted, other;
    ASSERT_EQ(Tools::run(Tools::kDiskUtility, {"list", "disk4"}, &listed), ret::kSuccess);
    // The return code and the exit status are separate: the run counts as a success because the
    // tool was started and ended, while the tool's own failure shows only as exit status 1.
    ASSERT_EQ(Tools::run(Tools::kDiskUtility, {"unmountDisk", "force", "/dev/disk4"}, &unmounted), ret::kSuccess);
    ASSERT_EQ(Tools::run(Tools::kDiskUtility, {"eraseDisk", "JHFS+", "Name", "disk4"}, &other), ret::kSuccess);
    EXPECT_EQ(listed.exitStatus, 0);
    EXPECT_EQ(listed.output, "/dev/disk4 (external):\n   1: disk4s1\n");
    EXPECT_EQ(unmounted.exitStatus, 1);
    EXPECT_NE(unmounted.output.find("failed"), std::string::npos);
    EXPECT_EQ(other.exitStatus, 0); // nothing scripted: success without output
    EXPECT_EQ(diskutil.calls().size(), 3u);

    // A damaged answer file is reported by the tool, not taken for an answer.
    ASSERT_TRUE(tw::test::writeFile(diskutil.folder() + "/answers/list.json", "{\"exitStatus\": \"zero\"}"));
    ToolResult damaged;
    ASSERT_EQ(Tools::run(Tools::kDiskUtility, {"list"}, &damaged), ret::kSuccess);
    EXPECT_NE(damaged.exitStatus, 0);
    EXPECT_NE(damaged.output.find("malformed answer file"), std::string::npos);
}

// Two ways of not being there give the same code: a path that is no known tool, and a known tool
// whose program file is missing.
TEST_F(ToolsTest, AToolThatIsNotThereIsNotStarted)
{
    ToolResult result;
    EXPECT_EQ(Tools::run("/sbin/halt", {"-h", "now"}, &result), ret::kNotFound);
    EXPECT_EQ(Tools::start("/sbin/halt", {}), ret::kNotFound);
    machine.world().tools().setProgram(Tools::kDiskUtility, Paths::tempDir() + "/no-such-program");
    EXPECT_EQ(Tools::run(Tools::kDiskUtility, {"list"}, &result), ret::kNotFound);
    // The program is still missing here, yet the answer is kBadArgument, so a null result is
    // turned down before the program is looked for.
    EXPECT_EQ(Tools::run(Tools::kDiskUtility, {"list"}, nullptr), ret::kBadArgument);
    EXPECT_EQ(Tools::start(Tools::kDiskUtility, {"list"}), ret::kNotFound);
    EXPECT_TRUE(diskutil.calls().empty());
}

TEST_F(ToolsTest, OnlyASuccessfulUnmountChangesTheMachine)
{
    sim::SimulatedDriveConfig config;
    config.bsdName = "disk4";
    config.partitions = {sim::SimulatedPartition{"Data"}, sim::SimulatedPartition{"Backup"}};
    machine.world().drives().plug(config);
    // Both volumes have to be mounted at the outset; otherwise the last check would pass without
    // any unmount having happened.
    ASSERT_TRUE(mounted("/dev/disk4s1") && mounted("/dev/disk4s2"));

    ToolResult result;
    diskutil.setAnswer("unmountDisk", {1, ""});
    ASSERT_EQ(Tools::run(Tools::kDiskUtility, {"unmountDisk", "force", "/dev/disk4"}, &result), ret::kSuccess);
    EXPECT_TRUE(mounted("/dev/disk4s1") && mounted("/dev/disk4s2"));

    diskutil.setAnswer("unmountDisk", {0, ""});
    ASSERT_EQ(Tools::run(Tools::kDiskUtility, {"unmountDisk", "force", "/dev/disk4"}, &result), ret::kSuccess);
    // Neither volume may be left: one unmount of the whole disk takes both partitions with it.
    // After the failed attempt above, both had to be still there.
    EXPECT_FALSE(mounted("/dev/disk4s1") || mounted("/dev/disk4s2"));
}

// The partition numbers tell old from new: "Old" is disk4s1 before the erase, and afterwards
// disk4s1 is the EFI partition and "Media" is disk4s2, a device that did not exist before.
TEST_F(ToolsTest, AnEraseGivesTheDiskANewVolumeThatTheNextListingShows)
{
    sim::SimulatedDriveConfig config;
    config.bsdName = "disk4";
    config.size = 4'000'000'000;
    config.partitions = {sim::SimulatedPartition{"Old"}};
    machine.world().drives().plug(config);
    ASSERT_TRUE(mounted("/dev/disk4s1"));

    ToolResult result;
    // A failed erase changes nothing.
    diskutil.setAnswer("eraseDisk", {1, "Error: -69877"});
    ASSERT_EQ(Tools::run(Tools::kDiskUtility, {"eraseDisk", "JHFS+", "Media", "disk4"}, &result), ret::kSuccess);
    EXPECT_TRUE(mounted("/dev/disk4s1"));
    // With nothing scripted for "list" and no erase done yet, the listing is empty. This is the
    // baseline for the same call after the successful erase.
    ASSERT_EQ(Tools::run(Tools::kDiskUtility, {"list", "disk4"}, &result), ret::kSuccess);
    EXPECT_EQ(result.output, "");

    diskutil.setAnswer("eraseDisk", {0, ""});
    ASSERT_EQ(Tools::run(Tools::kDiskUtility, {"eraseDisk", "JHFS+", "Media", "disk4"}, &result), ret::kSuccess);
    // The EFI partition stays unmounted; the new volume is mounted under its name, as a folder.
    EXPECT_FALSE(mounted("/dev/disk4s1"));
    EXPECT_TRUE(mounted("/dev/disk4s2"));
    EXPECT_EQ(machine.world().diskArbitration().mountPoint("disk4s2"), "/Volumes/Media");
    struct stat info {};
    EXPECT_EQ(::stat(Paths::system("/Volumes/Media").c_str(), &info), 0);
    // The description is asserted before it is dereferenced. The format given to the tool as
    // "JHFS+" shows up here as the volume kind "hfs".
    const auto description = DiskArbitration::copyDescription(std::make_shared<Disk>("disk4s2"));
    ASSERT_TRUE(description);
    EXPECT_EQ(*description->at(diskkey::kVolumeKind).toString(), "hfs");

    ASSERT_EQ(Tools::run(Tools::kDiskUtility, {"list", "disk4"}, &result), ret::kSuccess);
    EXPECT_NE(result.output.find("EFI"), std::string::npos);
    EXPECT_NE(result.output.find("Apple_HFS Media"), std::string::npos);
    EXPECT_NE(result.output.find("disk4s2"), std::string::npos);
    // Another disk has no listing of the machine's; a scripted answer comes before the machine's.
    ASSERT_EQ(Tools::run(Tools::kDiskUtility, {"list", "disk5"}, &result), ret::kSuccess);
    EXPECT_EQ(result.output, "");
    diskutil.setAnswer("list", {0, "/dev/disk4\n"});
    ASSERT_EQ(Tools::run(Tools::kDiskUtility, {"list", "disk4"}, &result), ret::kSuccess);
    EXPECT_EQ(result.output, "/dev/disk4\n");
}

// Starting returns a code but no output or exit status, so the record of calls is the only
// evidence that the tool ran and with which arguments.
TEST_F(ToolsTest, AStartedToolRunsOnItsOwnAndIsRecorded)
{
    const sim::ToolState open{"open"};
    const sim::ToolState shutdown{"shutdown"};
    ASSERT_EQ(Tools::start(Tools::kOpen, {"/Applications/Utilities/Disk Utility.app"}), ret::kSuccess);
    ASSERT_EQ(Tools::start(Tools::kShutdown, {"-r", "now"}), ret::kSuccess);
    // This wait must come before the calls are read: a started tool runs alongside the test and
    // may not have written its record yet.
    machine.world().tools().waitForStartedTools();
    EXPECT_EQ(open.calls(), (std::vector<std::vector<std::string>>{{"/Applications/Utilities/Disk Utility.app"}}));
    EXPECT_EQ(shutdown.calls(), (std::vector<std::vector<std::string>>{{"-r", "now"}}));
}

// The caller gets the output and exit status of the second tool. grep ends with 0 when a line
// matches and with 1 when none does, so the second pipe gives 1 although the pipe itself ran.
TEST_F(ToolsTest, APipeFeedsTheFirstToolsOutputToTheSecond)
{
    ToolResult result;
    ASSERT_EQ(Tools::runPipe(Tools::kSystemExtensionsCtl, {"list"}, Tools::kGrep, {"com.kelvor.dext.qlumi"}, &result),
              ret::kSuccess);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.output, "*\t*\t4K9A2QW8ZN\tcom.kelvor.dext.qlumi (1.11/20)\tQuilletDriver\t[activated enabled]\n");
    ASSERT_EQ(Tools::runPipe(Tools::kSystemExtensionsCtl, {"list"}, Tools::kGrep, {"no such line"}, &result),
              ret::kSuccess);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.output, "");

    // Neither starts unless both can.
    const sim::ToolState list{"systemextensionsctl"};
    // The two pipes above already left calls of this tool on record; without clearing them the
    // check for an empty list below would fail.
    list.clear();
    EXPECT_EQ(Tools::runPipe(Tools::kSystemExtensionsCtl, {"list"}, "/usr/bin/no-such-tool", {}, &result),
              ret::kNotFound);
    EXPECT_EQ(Tools::runPipe("/usr/bin/no-such-tool", {}, Tools::kGrep, {"x"}, &result), ret::kNotFound);
    EXPECT_TRUE(list.calls().empty());
    // The two calls are those of the working pipes. The last pipe also names grep, but adds no
    // third call because its first tool cannot be started.
    EXPECT_TRUE(sim::ToolState("grep").calls().size() == 2u);
}

namespace {

// Time stands still until the file at `marker` exists; from then on each look at the monotonic
// time finds ten seconds gone.
class RushingClock final : public Clock {
public:
    explicit RushingClock(std::string marker) : marker_(std::move(marker)) {}
    WallTime now() const override { return WallTime(); }
    // Before the marker exists this returns the same time at every look. Afterwards the looks give
    // 10, 20 and 30 seconds, so a limit of 30 seconds counted from zero is reached at the third.
    // The step is taken under the lock, so looks from several threads each count once.
    SteadyTime steadyNow() const override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (::access(marker_.c_str(), F_OK) == 0)
            steady_ += std::chrono::seconds(10);
        return steady_;
    }
    // Returns at once and moves no time, so a caller that sleeps between looks costs the test no
    // real waiting.
    void sleepFor(Duration) override {}

private:
    const std::string marker_;
    mutable std::mutex mutex_;
    mutable SteadyTime steady_;
};

} // namespace

TEST_F(ToolsTest, AToolStillRunningAtItsLimitIsStoppedWithWhatItWrote)
{
    machine.world().tools().setProgram(Tools::kKextStat, tw::test::programDir() + "/platform_blocking_tool");
    // The limit runs out only once the tool has written its line.
    const std::string marker = Paths::tempDir() + "/blocking-tool-started";
    // The clock is shared by the whole program, so the earlier one is kept and put back straight
    // after the run. No assertion may stand between the two, since a failing one would leave the
    // test with the rushing clock still installed.
    const auto previous = Clock::install(std::make_shared<RushingClock>(marker));
    ToolResult result;
    const ReturnCode code = Tools::run(Tools::kKextStat, {marker}, &result, std::chrono::seconds(30));
    Clock::install(previous);
    EXPECT_EQ(code, ret::kTimeout);
    EXPECT_EQ(result.output, "started\n");
    EXPECT_EQ(result.exitStatus, -1) << "killed";
}

// The tool prints its argument to standard output, a warning to error output, and exits with 3. A
// plain run keeps both streams together; runForStandardOutput leaves the warning out.
TEST_F(ToolsTest, AReaderOfStandardOutputKeepsThatAloneUpToItsLimitHoweverTheToolEnds)
{
    machine.world().tools().setProgram(Tools::kBless, tw::test::programDir() + "/platform_two_streams_tool");
    ToolResult both;
    ASSERT_EQ(Tools::run(Tools::kBless, {"/dev/disk3s5"}, &both), ret::kSuccess);
    EXPECT_EQ(both.exitStatus, 3);
    EXPECT_NE(both.output.find("warning: on the side"), std::string::npos);

    // The line is 13 bytes long with its newline. A limit of 13 therefore holds it whole and
    // nothing is cut, 5 keeps "/dev/", and 0 keeps nothing but still reports the cut.
    const struct {
        size_t limit;
        const char* kept;
        bool cut;
    } cases[] = {{1024, "/dev/disk3s5\n", false}, {13, "/dev/disk3s5\n", false}, {5, "/dev/", true}, {0, "", true}};
    for (const auto& c : cases) {
        ToolResult result;
        ASSERT_EQ(Tools::runForStandardOutput(Tools::kBless, {"/dev/disk3s5"}, c.limit, &result), ret::kSuccess);
        EXPECT_EQ(result.output, c.kept) << c.limit;
        EXPECT_EQ(result.outputCut, c.cut) << c.limit;
        // The tool's own exit status comes through even when its output was cut, so a caller has
        // to look at outputCut as well.
        EXPECT_EQ(result.exitStatus, 3);
    }
    ToolResult none;
    machine.world().tools().setProgram(Tools::kBless, "/nonexistent/bless");
    EXPECT_EQ(Tools::runForStandardOutput(Tools::kBless, {}, 1024, &none), ret::kNotFound);
}

TEST_F(ToolsTest, FileToolsChangeOnlyTheMachinesFiles)
{
    // System paths are the machine's, whatever steps they take.
    const std::string home = Paths::home() + "/keep";
    ASSERT_TRUE(tw::test::writeFile(home, "mine"));
    ASSERT_TRUE(tw::test::writeFile(Paths::system("/etc/old.conf"), "machine's"));
    ToolResult result;
    // The second path climbs above the root: "/Library/.." is already "/", further steps up stay
    // there, and the path ends at the machine's /etc/old.conf.
    ASSERT_EQ(Tools::run(Tools::kRemove, {"-rf", home, "/Library/../../../etc/old.conf"}, &result), ret::kSuccess);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(tw::test::readFile(home), "mine");
    EXPECT_FALSE(std::ifstream(Paths::system("/etc/old.conf")).good());

    // Nor the machine root itself.
    ASSERT_EQ(Tools::run(Tools::kRemove, {"-rf", "/", "/Library/.."}, &result), ret::kSuccess);
    EXPECT_EQ(result.exitStatus, 1);
    // This path leads back up to the machine root and down to the record of calls; that it still
    // opens shows the root was not emptied.
    EXPECT_TRUE(std::ifstream(Paths::system("/Library/Extensions/../../.state/tools/calls.jsonl")).good());

    // The program's bundle may be read from, never changed.
    const std::string drivers = Paths::mainBundle() + "Contents/Drivers";
    ASSERT_EQ(Tools::run(Tools::kRemove, {"-rf", drivers + "/KelvorQlumi.kext"}, &result), ret::kSuccess);
    EXPECT_EQ(result.exitStatus, 1);
    ASSERT_EQ(Tools::run(Tools::kChmod, {"-R", "755", drivers}, &result), ret::kSuccess);
    EXPECT_EQ(result.exitStatus, 1);
    // The trailing "/." copies what is in the folder, not the folder itself, so Info.plist lands
    // directly under Q.kext/Contents.
    ASSERT_EQ(Tools::run(Tools::kCopy, {"-a", drivers + "/KelvorQlumi.kext/.", "/Library/Extensions/Q.kext/"}, &result),
              ret::kSuccess);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_NE(tw::test::readFile(Paths::system("/Library/Extensions/Q.kext/Contents/Info.plist")).find("1.3.21"),
              std::string::npos);
    EXPECT_NE(tw::test::readFile(drivers + "/KelvorQlumi.kext/Contents/Info.plist").find("1.3.21"), std::string::npos);
    // The source is the copy just made and so does exist; the exit status of 1 comes from the
    // destination lying inside the bundle.
    ASSERT_EQ(Tools::run(Tools::kCopy, {"-a", "/Library/Extensions/Q.kext/.", drivers + "/X.kext/"}, &result),
              ret::kSuccess);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_FALSE(std::ifstream(drivers + "/X.kext/Contents/Info.plist").good());
}
