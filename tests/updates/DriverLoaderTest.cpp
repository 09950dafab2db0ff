// The driver loader over the simulated machine: what the probes answer and what the loader
// decides for each kind of machine, and how installation goes on from there (the driver extension
// through its installer and the user's approval; an already loaded kernel extension).

#include "DriverMachine.h"

#include "updates/DriverProbes.h"
#include "updates/QuilletDriverLoader.h"

#include "platform/Paths.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Kelvor;
using platform::sim::DriverModel;
using platform::sim::DriverRegistryEntry;
using platform::sim::DriverState;
using tw::test::DriverMachine;
using tw::test::LoaderProgress;
using Calls = std::vector<std::vector<std::string>>;

// Drives the loader and its probes on a simulated machine and checks what the probes read from the
// system tools, the start decisions drawn from it, and the signals, error texts and tool calls of
// an installation. An installation test sets the Darwin release and the driver state, makes a
// loader with a LoaderProgress attached, and reads the recorded events after each step. From
// Darwin 23 on the cases go through the driver extension and its installer, below it through the
// kernel extension. The driver state lives in the machine and not in the loaders, so tables of
// different machines reset it for each row.
const QString kMainBundle = QStringLiteral(TW_MAIN_BUNDLE);
const std::string kInstaller = TW_MAIN_BUNDLE "/Contents/Drivers/Kelvor Driver Installer.app";

// The fields not set here keep the defaults of DriverState, so no kernel extension is loaded. The
// waiting flag goes with enabled = false, as in dext(false, "1.11.20", true): the installer has
// asked, the user has not answered.
DriverState dext(bool enabled, const std::string& version, bool waiting = false)
{
    DriverState state;
    state.dextEnabled = enabled;
    state.dextVersion = version;
    state.dextAwaitingApproval = waiting;
    return state;
}

// Starts from noDriver() because a default DriverState has the extension enabled, which would
// leave two drivers on the machine. Only the loaded driver is set; its file on disk needs
// installKext() as well.
DriverState kextLoaded(const std::string& version)
{
    DriverState state = DriverMachine::noDriver();
    state.kextLoaded = true;
    state.kextVersion = version;
    return state;
}

// The machine forgets the cached Darwin release when it is made and when it goes, so no release
// passes from one test to the next.
class DriverLoader : public ::testing::Test {
protected:
    DriverMachine machine;
};

// The rows show two rules for the start. From Darwin 23 on, an enabled extension of at least
// 1.11.20 is enough: 1.11.21 passes, 1.11.19 does not. Below it the kernel extension must be
// loaded, its file must be found, and its version must suffice for the processor: 1.3.22 passes on
// Intel and fails on Apple silicon or under translation.
TEST_F(DriverLoader, EachMachineGivesItsProbesAndStartDecisions)
{
    struct Scenario {
        const char* name;
        const char* release;
        const char* cpu;
        bool translated;
        std::function<void(DriverMachine&)> setUp;
        // What the probes answer.
        bool kextLoaded;
        bool dextEnabled;
        // Read from the extension list whatever the release is, unlike dextEnabled: the row with
        // an unreadable release expects "1.11.20" here and false there.
        std::string dextVersion;
        std::string installedPath;
        // Falls back to the loaded driver's version when no file is found, so an empty
        // installedPath can go with "1.3.22".
        std::string installedVersion;
        // What the program decides before it starts.
        bool initialized;
        // False only from Darwin 23 on with no kernel extension left on disk. A leftover one makes
        // it true even when the program counts as initialised, and an unreadable release is
        // treated like an old one.
        bool needAdminRights;
    };
    // Both helpers return a closure with its own copy of the state, because the table is built
    // before the loop and a row's driver may be set only after the machine's reset.
    const auto driver = [](DriverState state) { return [state](DriverMachine& m) { m.setDriver(state); }; };
    const auto kextInstalled = [](DriverState state, const char* path, const char* version) {
        return [=](DriverMachine& m) {
            m.setDriver(state);
            m.installKext(path, version);
        };
    };
    // The closures of kextInstalled keep the bare pointer from c_str(), so this string must stay
    // alive and unchanged until the loop has run.
    const std::string extensions = "/Library/Extensions/KelvorQlumi.kext";
    const Scenario scenarios[] = {
        {"extension enabled", "23.4.0", "intel", false, driver(DriverState()), false, true, "1.11.20", "", "", true,
         false},
        {"a newer extension enabled", "23.4.0", "intel", false, driver(dext(true, "1.11.21")), false, true, "1.11.21",
         "", "", true, false},
        {"an older extension enabled", "24.0.0", "arm", false, driver(dext(true, "1.11.19")), false, true, "1.11.19",
         "", "", false, false},
        {"extension missing", "23.4.0", "intel", false, driver(DriverMachine::noDriver()), false, false, "", "", "",
         false, false},
        {"approval pending", "23.4.0", "arm", false, driver(dext(false, "1.11.20", true)), false, false, "", "", "",
         false, false},
        {"an old kernel extension still installed", "23.4.0", "intel", false,
         kextInstalled(DriverState(), extensions.c_str(), "1.3.21"), false, true, "1.11.20", extensions, "1.3.21", true,
         true},
        {"below Darwin 23, kernel extension 1.3.22 on Intel", "22.6.0", "intel", false,
         kextInstalled(kextLoaded("1.3.22"), extensions.c_str(), "1.3.22"), true, false, "", extensions, "1.3.22", true,
         true},
        {"below Darwin 23, kernel extension 1.3.22 on Apple silicon", "22.6.0", "arm", false,
         kextInstalled(kextLoaded("1.3.22"), extensions.c_str(), "1.3.22"), true, false, "", extensions, "1.3.22",
         false, true},
        {"below Darwin 23, translated", "21.6.0", "intel", true,
         kextInstalled(kextLoaded("1.3.22"), extensions.c_str(), "1.3.22"), true, false, "", extensions, "1.3.22",
         false, true},
        {"below Darwin 23, loaded but its file gone", "22.6.0", "intel", false, driver(kextLoaded("1.3.22")), true,
         false, "", "", "1.3.22", false, true},
        {"below Darwin 23, installed but not loaded", "22.6.0", "intel", false,
         kextInstalled(DriverMachine::noDriver(), extensions.c_str(), "1.3.21"), false, false, "", extensions, "1.3.21",
         false, true},
        {"below Darwin 23, no driver", "22.6.0", "intel", false, driver(DriverMachine::noDriver()), false, false, "",
         "", "", false, true},
        {"release unreadable", "", "intel", false, driver(DriverState()), false, false, "1.11.20", "", "", false, true},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        // The reset comes first, as it would undo a release and driver set before it. setOs() then
        // also forgets the cached release; without that the probes would go on with the release of
        // the row before.
        machine.world().reset();
        machine.setOs(s.release, s.cpu, s.translated);
        s.setUp(machine);
        EXPECT_EQ(DriverProbes::isKextLoaded(), s.kextLoaded);
        EXPECT_EQ(DriverProbes::isDextEnabled(), s.dextEnabled);
        EXPECT_EQ(DriverProbes::enabledDextVersion().toString().toStdString(), s.dextVersion);
        EXPECT_EQ(DriverProbes::findInstalledKext().filePath().toStdString(), s.installedPath);
        EXPECT_EQ(DriverProbes::installedKextVersion().toString().toStdString(), s.installedVersion);
        EXPECT_EQ(QuilletDriverLoader::isAlreadyInitialized(), s.initialized);
        EXPECT_EQ(QuilletDriverLoader::needAdminRights(), s.needAdminRights);
    }
}

// A wait for approval is reported as an unfinished start, code -100 with no error text. Each later
// poll announces the outcome anew, even after success; what happens once is the opening of the
// installer.
TEST_F(DriverLoader, MissingExtensionWaitsForTheUsersApprovalThenSucceedsOnce)
{
    machine.setOs("23.4.0");
    machine.setDriver(DriverMachine::noDriver());
    QuilletDriverLoader loader;
    // Attached before init(), because events are recorded only as they are emitted and these come
    // before init() returns.
    LoaderProgress progress(loader);

    loader.init();
    EXPECT_EQ(progress.take(), (std::vector<std::string>{"started", "completed false -100"}));
    EXPECT_EQ(loader.initError(), "");
    // The installer was opened once, without arguments, and asked the system for approval.
    EXPECT_EQ(machine.callsOf("open"), (Calls{{kInstaller}}));
    EXPECT_TRUE(machine.driver().dextAwaitingApproval);

    for (int poll = 0; poll < 3; ++poll)
        loader.tryContinueFromDEXTPermissionRequiredStep();
    // take() hands over the events and empties the record, so these three belong to the three
    // polls alone, and none of them sent another "started".
    EXPECT_EQ(progress.take(), (std::vector<std::string>(3, "completed false -100")));

    // The approval changes the simulated driver only; the loader learns of it at its next poll.
    ASSERT_TRUE(DriverModel::approve());
    loader.tryContinueFromDEXTPermissionRequiredStep();
    loader.tryContinueFromDEXTPermissionRequiredStep();
    EXPECT_EQ(progress.take(), (std::vector<std::string>{"completed true 0", "completed true 0"}));
    EXPECT_TRUE(QuilletDriverLoader::isAlreadyInitialized());
    EXPECT_EQ(machine.callsOf("open").size(), 1u);
}

TEST_F(DriverLoader, DriverExtensionOutcomes)
{
    struct Case {
        const char* name;
        DriverState before;
        std::vector<std::string> progress;
        // True just for the enabled older extension. A pending one is not enabled, so nothing is
        // removed before the installer is opened again.
        bool uninstalledFirst;
    };
    // With autoApprove the extension is enabled as soon as the installer asks, so init() itself
    // ends with code 0 and no poll is needed.
    DriverState autoApproving = DriverMachine::noDriver();
    autoApproving.autoApprove = true;
    const Case cases[] = {
        {"a system that approves at once", autoApproving, {"started", "completed true 0"}, false},
        {"approval still pending: asked again",
         dext(false, "1.11.20", true),
         {"started", "completed false -100"},
         false},
        // An enabled extension counts as a driver present: it is removed before the new one comes.
        {"an older extension", dext(true, "1.11.19"), {"started", "completed false -100"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.world().reset();
        machine.setOs("23.4.0");
        machine.setDriver(c.before);
        QuilletDriverLoader loader;
        LoaderProgress progress(loader);
        loader.init();
        EXPECT_EQ(progress.take(), c.progress);
        EXPECT_EQ(machine.callsOf("open"), (Calls{{kInstaller}}));
        // This one call is counted instead of comparing the whole record, because the probes call
        // the same tool with "list".
        const Calls uninstall{{"uninstall", "-", "com.kelvor.dext.qlumi"}};
        const Calls calls = machine.callsOf("systemextensionsctl");
        EXPECT_EQ(std::count(calls.begin(), calls.end(), uninstall[0]), c.uninstalledFirst ? 1 : 0);
    }
}

TEST_F(DriverLoader, OnlyExactlyTheRequiredExtensionEndsTheWait)
{
    machine.setOs("23.4.0");
    machine.setDriver(DriverMachine::noDriver());
    QuilletDriverLoader loader;
    LoaderProgress progress(loader);
    loader.init();
    // The poll below tests the wait only if the loader is really waiting, hence the assertion. The
    // take() after it drops the events of init().
    ASSERT_EQ(loader.initErrorCode(), -100);
    progress.take();

    // A newer extension counts as initialised at start, but never ends the wizard's wait.
    machine.setDriver(dext(true, "1.11.21"));
    loader.tryContinueFromDEXTPermissionRequiredStep();
    EXPECT_EQ(progress.take(), (std::vector<std::string>{"completed false -100"}));
    // The start check accepts 1.11.20 or later, the poll 1.11.20 alone, so the same machine gives
    // true here and false above.
    EXPECT_TRUE(QuilletDriverLoader::isAlreadyInitialized());
}

// The poll compares the loaded version with the one needed for the processor: 1.3.22 is enough on
// Intel, while Apple silicon needs 1.3.23 and ends with -1. Unlike isAlreadyInitialized(), it does
// not need the file on disk, so an Intel machine whose file is gone is accepted here though the
// start check refuses it.
TEST_F(DriverLoader, LoadedKernelExtensionIsAcceptedFromTheBundlesVersionOn)
{
    struct Case {
        const char* name;
        const char* cpu;
        // Decides the place named in the text: the path if the file is there, otherwise "memory"
        // on acceptance and an empty place on refusal.
        bool installed;
        // Filled on success too, with the reason for not loading again, so the outcome must be
        // taken from the result and the code and not from an empty text.
        std::string initError;
        std::string progress;
    };
    const Case cases[] = {
        {"Intel, installed", "intel", true,
         "Driver (v 1.3.22) is already loaded at /Library/Extensions/KelvorQlumi.kext. Skip reloading",
         "completed true 0"},
        {"Intel, its file gone", "intel", false, "Driver (v 1.3.22) is already loaded at memory. Skip reloading",
         "completed true 0"},
        {"Apple silicon, installed", "arm", true,
         "Driver (v 1.3.22) is already loaded at /Library/Extensions/KelvorQlumi.kext. But newly driver (v 1.3.23) "
         "required. Need to unload previously installed first!",
         "completed false -1"},
        {"Apple silicon, its file gone", "arm", false,
         "Driver (v 1.3.22) is already loaded at . But newly driver (v 1.3.23) required. Need to unload previously "
         "installed first!",
         "completed false -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.world().reset();
        machine.setOs("22.6.0", c.cpu);
        machine.setDriver(kextLoaded("1.3.22"));
        if (c.installed)
            machine.installKext("/Library/Extensions/KelvorQlumi.kext", "1.3.22");
        QuilletDriverLoader loader;
        LoaderProgress progress(loader);
        // The wizard's poll after the user allowed the kernel extension finds it loaded.
        loader.tryContinueFromPermissionRequiredStep();
        // No "started" comes first, because the poll was called without init().
        EXPECT_EQ(progress.take(), std::vector<std::string>{c.progress});
        EXPECT_EQ(loader.initError().toStdString(), c.initError);
        EXPECT_TRUE(machine.callsOf("kextload").empty());
    }
}

// Version 1.3.20 is older than the 1.3.22 accepted on Intel, so init() has to remove it first. The
// remaining registry entry makes the removal give up before kextunload is called, and init() stops
// there, before it copies or loads anything.
TEST_F(DriverLoader, AnOldDriverThatCannotBeRemovedStopsTheInstallation)
{
    machine.setOs("22.6.0");
    DriverState state = kextLoaded("1.3.20");
    // Its device is still connected: the registry keeps the driver's entry.
    state.registry = {DriverRegistryEntry{"com_kelvor_qlumi", {}}};
    machine.setDriver(state);
    QuilletDriverLoader loader;
    LoaderProgress progress(loader);
    loader.init();
    // The failed removal within init() sends no "removed" event. Its reason is found only in
    // deInitError() and its code, while initError() gives the general message.
    EXPECT_EQ(progress.take(), (std::vector<std::string>{"started", "completed false -1"}));
    EXPECT_EQ(loader.initError(), "Can't unload previously installed com.kelvor.driver.qlumi driver. Can't continue "
                                  "driver installation!");
    EXPECT_EQ(loader.deInitError(), "Driver com.kelvor.driver.qlumi unloading failed: retain count is more than 1 "
                                    "after disk ejecting! Driver will be unloaded after device unplug!");
    EXPECT_EQ(loader.deInitErrorCode(), -1);
    EXPECT_TRUE(machine.callsOf("cp").empty());
    EXPECT_TRUE(machine.callsOf("kextload").empty());
    EXPECT_TRUE(machine.callsOf("kextunload").empty());
}

TEST_F(DriverLoader, ABundleWithoutTheKernelExtension)
{
    machine.setOs("22.6.0");
    machine.setDriver(DriverMachine::noDriver());
    const QString empty = QString::fromStdString(platform::Paths::home()) + "/Empty.app";
    // The Drivers folder is there but empty, so init() fails for the missing kernel extension and
    // not for a missing folder.
    ASSERT_TRUE(QDir().mkpath(empty + "/Contents/Drivers"));
    // The bundle path is taken as it is given, with or without its final "/".
    for (const QString& bundle : {empty, empty + "/"}) {
        tw::test::BundleLoader loader(bundle);
        // The path is given although nothing exists there; it is init() that finds the file
        // missing and ends with -1.
        EXPECT_EQ(loader.getBundledDriverInfo().filePath(), empty + "/Contents/Drivers/KelvorQlumi.kext");
        LoaderProgress progress(loader);
        loader.init();
        EXPECT_EQ(progress.take(), (std::vector<std::string>{"started", "completed false -1"}));
        EXPECT_EQ(loader.initError(), "Driver loading failed: driverInfo not found!");
    }
    EXPECT_TRUE(machine.callsOf("cp").empty());
    // The program's own bundle holds the kernel extension of each processor family.
    EXPECT_EQ(QuilletDriverLoader().getBundledDriverInfo().filePath(),
              kMainBundle + "Contents/Drivers/KelvorQlumi.kext");
    EXPECT_TRUE(QuilletDriverLoader().getBundledDriverInfo().exists());
    // The file name depends on the processor, so only that changes here and the release stays
    // 22.6.0.
    machine.setOs("22.6.0", "arm");
    EXPECT_EQ(QuilletDriverLoader().getBundledDriverInfo().fileName(), "MultyKelvorQlumi.kext");
    EXPECT_TRUE(QuilletDriverLoader().getBundledDriverInfo().exists());
}

} // namespace
