// Kelvor Driver Installer: what it prints for each answer of the system, which request an
// argument makes, and what the request leaves in the system's extension list.

#include "SimulatedMachine.h"
#include "TestEnvironment.h"

#include "platform/Tools.h"
#include "sim/DriverModel.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using platform::sim::DriverModel;
using platform::sim::DriverState;

// Expected outputs are compared as whole strings, so this text has to stay byte for byte what the
// program prints, spelling and closing newline included.
const std::string kLaunched = "Call applicationDidFinishLaunching have processed succesfully\n";

// The two trailing flags default to false, so a call with two arguments gives a system with no
// approval pending that does not approve by itself. Fields not set here keep DriverState's own
// defaults.
DriverState driverWith(bool enabled, const std::string& version, bool waiting = false, bool autoApprove = false)
{
    DriverState state;
    state.dextEnabled = enabled;
    state.dextVersion = version;
    state.dextAwaitingApproval = waiting;
    state.autoApprove = autoApprove;
    return state;
}

class InstallerProgram : public ::testing::Test {
protected:
    tw::test::SimulatedMachine machine;
};

// Each row puts the simulated system into a chosen state, runs the program once and compares the
// exit status, the whole output and the state left behind. The status is 0 even where the request
// fails, so only the text and the system's state tell the outcomes apart.
TEST_F(InstallerProgram, PrintsTheSystemsAnswerAndAlwaysEndsWithStatusZero)
{
    struct Case {
        const char* name;
        DriverState before;
        std::vector<std::string> argv; // the whole argument vector, the program's name first
        std::string printed;
        bool enabledAfter;
        bool waitingAfter;
        // Deactivation clears the enabled flag but leaves the version in place, so the rows with
        // "delete" expect 1.11.20 here too.
        std::string versionAfter;
    };
    // The "Delete" row starts from 1.11.19 so that an activation shows: the replacement line is
    // printed and the version moves to 1.11.20, whereas a deactivation would leave the extension
    // disabled.
    const Case cases[] = {
        {"first activation waits for the user",
         driverWith(false, "1.11.20"),
         {"Kelvor Driver Installer"},
         kLaunched + "Request needs approval.\n",
         false,
         true,
         "1.11.20"},
        {"a system that asks nobody enables it",
         driverWith(false, "1.11.20", false, true),
         {"Kelvor Driver Installer"},
         kLaunched + "Request finished successfully\n",
         true,
         false,
         "1.11.20"},
        {"an older extension is replaced",
         driverWith(true, "1.11.19"),
         {"Kelvor Driver Installer"},
         kLaunched + "Request needs to replace the extension\nRequest finished successfully\n",
         true,
         false,
         "1.11.20"},
        {"still waiting: asked again",
         driverWith(false, "1.11.20", true),
         {"Kelvor Driver Installer"},
         kLaunched + "Request needs approval.\n",
         false,
         true,
         "1.11.20"},
        {"\"delete\" deactivates",
         driverWith(true, "1.11.20"),
         {"Kelvor Driver Installer", "delete"},
         kLaunched + "Request finished successfully\n",
         false,
         false,
         "1.11.20"},
        {"\"delete\" counts wherever it stands",
         driverWith(true, "1.11.20"),
         {"delete"},
         kLaunched + "Request finished successfully\n",
         false,
         false,
         "1.11.20"},
        {"\"Delete\" is no deactivation",
         driverWith(true, "1.11.19"),
         {"Kelvor Driver Installer", "Delete"},
         kLaunched + "Request needs to replace the extension\nRequest finished successfully\n",
         true,
         false,
         "1.11.20"},
        {"nothing to deactivate",
         driverWith(false, "1.11.20"),
         {"Kelvor Driver Installer", "x", "delete"},
         kLaunched + "Request failed. The system extension is not installed.\n",
         false,
         false,
         "1.11.20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One machine serves all rows in turn, so each row first overwrites what the row before it
        // left.
        ASSERT_TRUE(DriverModel::setState(c.before));
        const tw::test::ProgramRun run = tw::test::runCapturing(TW_INSTALLER_PROGRAM, c.argv);
        // A run that hung has no result worth comparing, so the test stops here and shows its
        // output.
        ASSERT_FALSE(run.hung) << run.output;
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output, c.printed);
        const DriverState after = DriverModel::state();
        EXPECT_EQ(after.dextEnabled, c.enabledAfter);
        EXPECT_EQ(after.dextAwaitingApproval, c.waitingAfter);
        EXPECT_EQ(after.dextVersion, c.versionAfter);
    }
}

TEST_F(InstallerProgram, OpenedFromTheProgramsBundleTheSystemListsTheOutcome)
{
    // As the driver loader starts it: "open" on the bundle, which returns once the installer
    // has ended, and the outcome read from the system's list of extensions. An installer that
    // never ends is killed and reported as a time-out.
    ASSERT_TRUE(DriverModel::setState(driverWith(false, "1.11.20")));
    platform::ToolResult opened;
    ASSERT_EQ(platform::Tools::run(platform::Tools::kOpen, {TW_INSTALLER_BUNDLE}, &opened,
                                   std::chrono::milliseconds(tw::test::kProgramLimitMs)),
              platform::ret::kSuccess)
        << opened.output;
    // The tool's success only means that the installer ran and ended: the extension is still
    // waiting for the user at this point.
    EXPECT_EQ(opened.output, kLaunched + "Request needs approval.\n");
    platform::ToolResult listed;
    ASSERT_EQ(platform::Tools::run(platform::Tools::kSystemExtensionsCtl, {"list"}, &listed), platform::ret::kSuccess);
    // The list puts the last part of the version behind a slash, so the state's 1.11.20 appears as
    // 1.11/20. Tabs separate the columns.
    EXPECT_NE(listed.output.find("com.kelvor.dext.qlumi (1.11/20)\tQuilletDriver\t[activated waiting for user]"),
              std::string::npos)
        << listed.output;

    // The approval alone moves the entry from waiting to enabled; the installer is not run again
    // between the two listings.
    ASSERT_TRUE(DriverModel::approve());
    ASSERT_EQ(platform::Tools::run(platform::Tools::kSystemExtensionsCtl, {"list"}, &listed), platform::ret::kSuccess);
    EXPECT_NE(listed.output.find("[activated enabled]"), std::string::npos) << listed.output;
}

} // namespace
