// The kernel-extension pipeline below Darwin 23 and the removal of the driver: which tools run in
// which order with which arguments, what the loader reports when one fails, the launch daemon's
// property list byte for byte, and the disks taken away before the driver goes.

#include "DriverMachine.h"
#include "ManualClockScope.h"
#include "MessageCapture.h"

#include "updates/DriverProbes.h"
#include "updates/LaunchDaemonPlist.h"
#include "updates/QuilletDriverLoader.h"

#include "platform/DiskArbitration.h"
#include "platform/ObserverThread.h"
#include "platform/Paths.h"
#include "platform/Tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace Kelvor;
using bridgeclienttest::MessageCapture;
using platform::sim::DriverModel;
using platform::sim::DriverRegistryEntry;
using platform::sim::DriverState;
using platform::sim::ToolState;
using tw::test::DriverMachine;
using tw::test::LoaderProgress;
using Calls = std::vector<std::vector<std::string>>;

const QString kMainBundle = QStringLiteral(TW_MAIN_BUNDLE);
// The one place the bundled driver is copied to, whichever bundle it came from. It is a path as
// the system writes it, so file checks must go through machineFile() or machineFileExists() to
// reach the test machine's copy.
const std::string kKext = "/Library/Extensions/KelvorQlumi.kext";
// The file name is the daemon's label plus ".plist", and the label is also the driver's bundle
// identifier passed to kextunload.
const std::string kPlist = "/Library/LaunchDaemons/com.kelvor.driver.qlumi.plist";

// The calls of the tools that change the system, in order; the probes' tools left out.
Calls changes()
{
    // These tools only query the system. How often they run depends on the loader's checks, so
    // keeping them out lets the tests compare whole call lists. A new probe tool has to be added
    // here or the exact lists below stop matching.
    static const std::set<std::string> probes{"kextstat", "grep", "systemextensionsctl", "kextfind", "ioreg"};
    Calls calls;
    for (const auto& call : DriverMachine::toolCalls()) {
        // The first element of a call is the tool's name; its arguments follow.
        if (!probes.count(call.front()))
            calls.push_back(call);
    }
    return calls;
}

// Called after a preparing step, so that changes() afterwards lists just what the step under test
// did.
void forgetCalls()
{
    platform::sim::World::instance().tools().reset();
}

std::string machineFile(const std::string& systemPath)
{
    // Paths::system() turns a system path into the place the test machine keeps it, so the real
    // system folders are not read.
    return tw::test::readFile(platform::Paths::system(systemPath));
}

bool machineFileExists(const std::string& systemPath)
{
    return QFileInfo::exists(QString::fromStdString(platform::Paths::system(systemPath)));
}

// An approval session of another program, on a thread of its own, that refuses every unmount.
class BusyDiskUser {
public:
    // The session is created, scheduled and torn down in the observer's two callbacks, so that it
    // belongs to that thread's run loop and can answer while the test's own thread is blocked in
    // the loader's wait.
    BusyDiskUser()
    {
        m_observer.start(
            [this](platform::RunLoop& loop) {
                m_session = platform::DiskSession::createApproval();
                // The refusal is registered before the session is scheduled, so no unmount request
                // can reach the session while it has no answer to give. Each request gets the
                // dissenter kBusy, whatever the disk.
                m_session->registerUnmountApproval([](const platform::DiskRef&) {
                    return platform::DiskArbitration::createDissenter(platform::da::kBusy, "in use");
                });
                m_session->scheduleWithRunLoop(loop);
                return true;
            },
            [this](platform::RunLoop& loop) {
                // Unscheduled first and destroyed second, because the run loop must not keep a
                // session that no longer exists.
                m_session->unscheduleFromRunLoop(loop);
                m_session.reset();
            });
    }
    // Stopped in the destructor's body, while m_session still exists, because the second callback
    // uses it.
    ~BusyDiskUser() { m_observer.stop(); }

private:
    std::unique_ptr<platform::DiskSession> m_session;
    platform::ObserverThread m_observer;
};

// Every test starts on Darwin 22.6.0 without a driver. Darwin 22 is below 23, so the loader takes
// the kernel-extension path; tests of the driver extension switch the version themselves.
class KextPipeline : public ::testing::Test {
protected:
    void SetUp() override
    {
        machine.setOs("22.6.0");
        machine.setDriver(DriverMachine::noDriver());
    }
    /** The driver as a first installation leaves it, with the calls forgotten. */
    void install()
    {
        // Runs the real pipeline instead of setting the state by hand, so the copied bundle, the
        // property list and the registered daemon all exist together. The loader is local: later
        // steps use a fresh one that knows nothing of this run.
        QuilletDriverLoader loader;
        loader.init();
        ASSERT_EQ(loader.initErrorCode(), 0) << loader.initError().toStdString();
        forgetCalls();
    }
    /** Drive "disk4" with one volume, attached through the driver. */
    void plugDisk(std::vector<DriverRegistryEntry> registry)
    {
        platform::sim::SimulatedDriveConfig config;
        config.bsdName = "disk4";
        // The single partition of disk4 appears as the volume disk4s1, which the tests look up by
        // that name.
        config.partitions = {platform::sim::SimulatedPartition{"Media"}};
        machine.world().drives().plug(config);
        // The state is read, changed in one field and written back, so a driver put there by
        // install() stays loaded. That is why install() comes first in the tests that need both.
        DriverState state = machine.driver();
        state.registry = std::move(registry);
        machine.setDriver(state);
    }

    DriverMachine machine;
};

TEST_F(KextPipeline, LaunchDaemonPropertyListIsByteExact)
{
    const QString layout = LaunchDaemonPlist::templateText();
    // The size is checked on the template, before label and path are filled in. 21 line feeds make
    // 22 lines because the last line has none after it.
    EXPECT_EQ(layout.size(), 796);
    EXPECT_EQ(layout.count('\n'), 21) << "22 lines";
    EXPECT_FALSE(layout.endsWith('\n'));
    // Only the label and the path of the kernel extension vary. The comparison covers the
    // indentation by eight spaces and the missing final line feed too, so any edit of the template
    // shows up here.
    EXPECT_EQ(LaunchDaemonPlist::text("com.kelvor.driver.qlumi", "/Library/Extensions/KelvorQlumi.kext").toStdString(),
              "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
              "<plist version=\"1.0\">\n"
              "        <dict>\n"
              "                <key>KeepAlive</key>\n"
              "                <true/>\n"
              "                <key>Label</key>\n"
              "                <string>com.kelvor.driver.qlumi</string>\n"
              "                <key>ProgramArguments</key>\n"
              "                <array>\n"
              "                        <string>/sbin/kextload</string>\n"
              "                        <string>/Library/Extensions/KelvorQlumi.kext</string>\n"
              "                </array>\n"
              "                <key>RunAtLoad</key>\n"
              "                <true/>\n"
              "                <key>StandardErrorPath</key>\n"
              "                <string>/dev/null</string>\n"
              "                <key>StandardOutPath</key>\n"
              "                <string>/dev/null</string>\n"
              "                <key>UserName</key>\n"
              "                <string>root</string>\n"
              "        </dict>\n"
              "</plist>");
}

TEST_F(KextPipeline, FirstInstallationCopiesLoadsAndRegistersTheBundlesKext)
{
    // The bundled name and version depend on the processor: "intel" copies KelvorQlumi.kext
    // 1.3.21, "arm" copies MultyKelvorQlumi.kext 1.3.23.
    struct Case {
        const char* cpu;
        std::string bundled;
        std::string version;
    };
    // The destination keeps one name whatever the processor.
    const Case cases[] = {{"intel", "KelvorQlumi.kext", "1.3.21"}, {"arm", "MultyKelvorQlumi.kext", "1.3.23"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cpu);
        // Each case needs an empty machine: the driver left by the one before would make the
        // loader skip the copy. The reset also drops the system version and the driver's state, so
        // both are set again.
        machine.world().reset();
        machine.setOs("22.6.0", c.cpu);
        machine.setDriver(DriverMachine::noDriver());
        QuilletDriverLoader loader;
        LoaderProgress progress(loader);
        loader.init();

        // The texts are the loader's signals in order: "completed" carries the success flag and
        // then the error code.
        EXPECT_EQ(progress.take(), (std::vector<std::string>{"started", "completed true 0"}));
        // The source ends in "/.", so cp copies the contents of the bundle into the destination
        // folder rather than the folder itself; this is how MultyKelvorQlumi.kext ends up under
        // the name KelvorQlumi.kext. Mode and owner are set before kextload, which comes before
        // the daemon is registered.
        EXPECT_EQ(changes(), (Calls{{"cp", "-a", TW_MAIN_BUNDLE "Contents/Drivers/" + c.bundled + "/.", kKext + "/"},
                                    {"sync"},
                                    {"chmod", "-R", "755", kKext},
                                    {"sync"},
                                    {"chown", "-R", "root:wheel", kKext},
                                    {"sync"},
                                    {"kextload", kKext, "-v", "6"},
                                    {"launchctl", "load", "-w", kPlist}}));
        // initError() holds the text of the last step even on success, so a text there is no sign
        // of failure; the code decides.
        EXPECT_EQ(loader.initError().toStdString(),
                  "Driver loading pipeline: /bin/launchctl load -w " + kPlist + " successfully finished");
        EXPECT_EQ(machineFile(kPlist),
                  LaunchDaemonPlist::text("com.kelvor.driver.qlumi", QString::fromStdString(kKext)).toStdString());
        // The destination's name is the same for both processors, so only the version in the
        // copied Info.plist shows which bundle was taken.
        EXPECT_NE(machineFile(kKext + "/Contents/Info.plist").find("<string>" + c.version + "</string>"),
                  std::string::npos);
        const DriverState after = machine.driver();
        EXPECT_TRUE(after.kextLoaded);
        EXPECT_EQ(after.kextVersion, c.version);
        EXPECT_EQ(after.launchDaemons, std::vector<std::string>{"com.kelvor.driver.qlumi"});
        EXPECT_TRUE(QuilletDriverLoader::isAlreadyInitialized());
    }
}

TEST_F(KextPipeline, AFailingStepEndsThePipelineWithItsCodeAndText)
{
    // The progress, the text and the last tool are checked together, because the text alone may
    // still read as a success while the code says failure.
    struct Case {
        const char* name;
        // Applied after the machine is set up and before the loader exists, so the loader meets
        // the fault in its first run.
        std::function<void(DriverMachine&)> fault;
        std::string progress;
        std::string initError;
        std::string lastTool; // the last tool that ran
    };
    // Makes a fault out of a change to the driver's state. The state is read when the fault is
    // applied, not when the table is built, so it changes the freshly reset machine.
    const auto driver = [](std::function<void(DriverState&)> change) {
        return [change](DriverMachine& m) {
            DriverState state = m.driver();
            change(state);
            m.setDriver(state);
        };
    };
    const std::string bundled = TW_MAIN_BUNDLE "Contents/Drivers/KelvorQlumi.kext";
    // A tool that ran and failed passes on its own exit code, such as 27, 71 or 1. The code is -1
    // when there is none to report: kextload returned 0 but no driver is loaded, the property list
    // could not be written, or the tool did not start.
    const Case cases[] = {
        {"kextload blocked by the system policy", driver([](DriverState& s) { s.kextAllowed = false; }),
         "completed false 27", "Driver loading pipeline: /sbin/kextload " + kKext + " -v 6; return code is: 27",
         "kextload"},
        {"kextload asks for a restart", driver([](DriverState& s) { s.kextloadExit = 71; }), "completed false 71",
         "Driver loading pipeline: /sbin/kextload " + kKext + " -v 6; return code is: 71", "kextload"},
        {"kextload succeeds but loads nothing", driver([](DriverState& s) { s.kextloadExit = 0; }),
         "completed false -1", "Driver loading pipeline: /sbin/kextload " + kKext + " -v 6 successfully finished",
         "kextload"},
        {"the launch daemon cannot be written",
         [](DriverMachine&) {
             // Without the folder the property list has nowhere to go. kextload has run by then,
             // so it stays the last tool and the text is still its success; launchctl is not
             // reached.
             QDir(QString::fromStdString(platform::Paths::system("/Library/LaunchDaemons"))).removeRecursively();
         },
         "completed false -1", "Driver loading pipeline: /sbin/kextload " + kKext + " -v 6 successfully finished",
         "kextload"},
        {"the copy fails",
         [](DriverMachine&) {
             // The answer is an exit code and an output, given to cp when it is called with "-a".
             ToolState("cp").setAnswer("-a", {1, "cp: no space\n"});
         },
         "completed false 1", "Driver loading pipeline: /bin/cp -a " + bundled + "/. " + kKext + "/; return code is: 1",
         "cp"},
        // A tool that never started must not count as one that succeeded: chmod never ran.
        {"a tool that cannot be started",
         [](DriverMachine& m) { m.world().tools().setProgram(platform::Tools::kChmod, "/nonexistent/chmod"); },
         "completed false -1", "Driver loading pipeline: /bin/chmod -R 755 " + kKext + "; return code is: -1", "sync"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.world().reset();
        machine.setOs("22.6.0");
        machine.setDriver(DriverMachine::noDriver());
        c.fault(machine);
        QuilletDriverLoader loader;
        LoaderProgress progress(loader);
        loader.init();
        EXPECT_EQ(progress.take(), (std::vector<std::string>{"started", c.progress}));
        EXPECT_EQ(loader.initError().toStdString(), c.initError);
        const Calls calls = changes();
        ASSERT_FALSE(calls.empty());
        // The last recorded tool shows that the pipeline stopped there. For the tool that could
        // not be started it is the sync before it, as the failed start leaves no call.
        EXPECT_EQ(calls.back().front(), c.lastTool);
    }
}

TEST_F(KextPipeline, AllowedAfterTheUserAgreedTheDriverLoadsWithoutAnotherCopy)
{
    DriverState blocked = machine.driver();
    blocked.kextAllowed = false;
    machine.setDriver(blocked);
    QuilletDriverLoader loader;
    LoaderProgress progress(loader);
    loader.init();
    // Still blocked: the retry reports the same code again, and without a second "started", which
    // belongs to init().
    loader.tryContinueFromPermissionRequiredStep();
    EXPECT_EQ(progress.take(), (std::vector<std::string>{"started", "completed false 27", "completed false 27"}));

    ASSERT_TRUE(DriverModel::approve());
    // Drops the calls of the two refused attempts, so the list below starts at the approval.
    forgetCalls();
    loader.tryContinueFromPermissionRequiredStep();
    // The loading succeeded, but no step sets the code back: the next poll finds the driver loaded.
    loader.tryContinueFromPermissionRequiredStep();
    EXPECT_EQ(progress.take(), (std::vector<std::string>{"completed true 27", "completed true 0"}));
    // No cp, chmod or chown: the bundle copied by init() is still in place, so the retry goes on
    // from kextload. The second poll adds nothing, since it finds the driver loaded and leaves its
    // "Skip reloading" text.
    EXPECT_EQ(changes(), (Calls{{"kextload", kKext, "-v", "6"}, {"launchctl", "load", "-w", kPlist}}));
    EXPECT_EQ(loader.initError().toStdString(), "Driver (v 1.3.21) is already loaded at " + kKext + ". Skip reloading");
}

// The new driver goes where kextfind finds the installed one (here inside another bundle of the
// system's folder), and to the default place, said in the log, when there is none.
TEST_F(KextPipeline, TheDestinationIsTheInstalledDriverElseTheDefaultPlace)
{
    QuilletDriverLoader loader;
    {
        // Captured in a block of its own, so the warning of the default place cannot be counted in
        // the second half, which expects none.
        MessageCapture messages;
        EXPECT_EQ(loader.findDestinationKextFile().filePath().toStdString(), kKext);
        EXPECT_EQ(messages.warnings, QStringList{"Previously installed path not found, use /Library/Extensions"});
    }
    const std::string nested = "/Library/Extensions/Vendor.kext/Contents/PlugIns/KelvorQlumi.kext";
    machine.installKext(nested, "1.3.19");
    // The answer ends in a line feed, as the tool prints it; the loader has to strip it to get the
    // path compared below.
    ASSERT_TRUE(ToolState("kextfind").setAnswer("-search-item", {0, nested + "\n"}));
    MessageCapture messages;
    EXPECT_EQ(loader.findDestinationKextFile().filePath().toStdString(), nested);
    EXPECT_TRUE(messages.warnings.isEmpty()) << messages.warnings.join(", ").toStdString();
}

// A kernel extension of a newer version that somebody else could have put or changed: it must
// neither pass for the installed driver (which would let an outdated loaded one count as current
// and ask for administrator rights) nor be removed or written into with those rights.
class PlantedKext : public KextPipeline {
protected:
    // The file on the test machine behind a system path, for calls such as chmod and symlink that
    // bypass the simulated tools.
    static std::string local(const std::string& systemPath) { return platform::Paths::system(systemPath); }
    // Sets what kextfind reports, for bundles lying where the simulated search would not be sure
    // to name them, or named by a path other than their own.
    static void kextfindAnswers(const std::string& path)
    {
        ASSERT_TRUE(ToolState("kextfind").setAnswer("-search-item", {0, path + "\n"}));
    }
    /** An outdated driver loaded, and a bundle of version 9.9.9 at `planted`. */
    void plant(const std::string& planted)
    {
        // Starts from an empty machine, so bundles, links and modes left by the previous case
        // cannot affect this one.
        machine.world().reset();
        machine.setOs("22.6.0");
        DriverState outdated = DriverMachine::noDriver();
        outdated.kextLoaded = true;
        // The loaded 1.3.19 is older than the bundled 1.3.21, and the planted 9.9.9 newer than
        // both. If the planted one were believed, the driver would look current; ignored, it
        // leaves 1.3.19 and an update still to do.
        outdated.kextVersion = "1.3.19";
        machine.setDriver(outdated);
        ASSERT_TRUE(DriverModel::installKext(planted, "9.9.9"));
    }
    void expectNeitherBelievedNorRemoved(const std::string& planted)
    {
        EXPECT_EQ(DriverProbes::findInstalledKext().filePath().toStdString(), "");
        // With no installed bundle accepted, the version falls back to that of the loaded driver.
        EXPECT_EQ(DriverProbes::installedKextVersion().toString().toStdString(), "1.3.19")
            << "the loaded driver's version";
        EXPECT_FALSE(QuilletDriverLoader::isAlreadyInitialized());
        // needAdminRights() is asked as on Darwin 23, then the version goes back, because the
        // removal below must go through the kernel-extension pipeline.
        machine.setOs("23.4.0");
        EXPECT_FALSE(QuilletDriverLoader::needAdminRights());
        machine.setOs("22.6.0");

        // The installation removes the outdated driver, and puts the bundle's in the default place.
        QuilletDriverLoader loader;
        EXPECT_EQ(loader.findDestinationKextFile().filePath().toStdString(), kKext);
        EXPECT_TRUE(loader.unload()) << loader.deInitError().toStdString();
        // changes() leaves out kextfind, so a planted path may be found but must not be handed to
        // a tool that changes the system, as an argument or as part of one.
        for (const auto& call : changes()) {
            for (const std::string& argument : call)
                EXPECT_EQ(argument.find("Planted"), std::string::npos) << call.front() << " " << argument;
        }
        // The planted bundle is still there with its version unchanged, so it was neither removed
        // nor overwritten.
        EXPECT_NE(machineFile(planted + "/Contents/Info.plist").find("9.9.9"), std::string::npos);
    }
};

TEST_F(PlantedKext, OneThatOthersMayWriteOrThatLiesElsewhereIsNeitherBelievedNorRemoved)
{
    // `planted` is where the bundle really lies, which for the link and the climbing path differs
    // from the path kextfind reports; `then` adds what makes it unacceptable.
    struct Case {
        const char* name;
        std::string planted;
        std::function<void()> then;
    };
    // The two chmod cases differ in level: 0775 lets the group write the bundle itself, while 0777
    // on the folder lets others replace a bundle whose own mode is fine. The last path starts with
    // the system's folder as text, but "/Library/Extensions/../../tmp" leads to "/tmp".
    const Case cases[] = {
        // As a search of "/tmp" too would report it.
        {"in /tmp, where anybody may write", "/tmp/Planted.kext", [] { kextfindAnswers("/tmp/Planted.kext"); }},
        {"in the system's folder, writable by its group", "/Library/Extensions/Planted.kext",
         [] { ::chmod(local("/Library/Extensions/Planted.kext").c_str(), 0775); }},
        {"in the system's folder while others may write that", "/Library/Extensions/Planted.kext",
         [] { ::chmod(local("/Library/Extensions").c_str(), 0777); }},
        {"a link in the system's folder to one in /tmp", "/tmp/Planted.kext",
         [] {
             ASSERT_EQ(::symlink(local("/tmp/Planted.kext").c_str(), local("/Library/Extensions/Planted.kext").c_str()),
                       0);
             kextfindAnswers("/Library/Extensions/Planted.kext");
         }},
        {"a path that climbs out of the system's folder", "/tmp/Planted.kext",
         [] { kextfindAnswers("/Library/Extensions/../../tmp/Planted.kext"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // plant() resets the world, so it has to come before `then`, which also needs the bundle
        // to exist.
        plant(c.planted);
        c.then();
        expectNeitherBelievedNorRemoved(c.planted);
    }
}

TEST_F(PlantedKext, OneOwnedByAnotherUserIsNeitherBelievedNorRemoved)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file away needs the superuser";
    plant("/Library/Extensions/Planted.kext");
    // Only the bundle's folder changes hands, not what is inside it, and that alone must be enough
    // to refuse it.
    ASSERT_EQ(::lchown(local("/Library/Extensions/Planted.kext").c_str(), 4242, 4242), 0);
    expectNeitherBelievedNorRemoved("/Library/Extensions/Planted.kext");
}

TEST_F(PlantedKext, AVersionFileThatOthersMayWriteGivesNoVersion)
{
    // Planted under the driver's own name in the default place, so nothing but the mode of
    // Info.plist can make a difference.
    plant("/Library/Extensions/KelvorQlumi.kext");
    // Checked before the chmod to show that 9.9.9 is read at all; otherwise the fallback below
    // would prove nothing.
    EXPECT_EQ(DriverProbes::installedKextVersion().toString().toStdString(), "9.9.9")
        << "the superuser's own bundle counts";
    ::chmod(local("/Library/Extensions/KelvorQlumi.kext/Contents/Info.plist").c_str(), 0666);
    // The bundle itself is still accepted, as only the file inside is writable by others. Its
    // version is what no longer counts, so the loaded driver's 1.3.19 is used instead.
    EXPECT_EQ(DriverProbes::findInstalledKext().filePath().toStdString(), "/Library/Extensions/KelvorQlumi.kext");
    EXPECT_EQ(DriverProbes::installedKextVersion().toString().toStdString(), "1.3.19");
    EXPECT_FALSE(QuilletDriverLoader::isAlreadyInitialized());
}

TEST_F(KextPipeline, AKernelExtensionIsRemovedByItsPathAndNoPathRemovesNothing)
{
    QuilletDriverLoader loader;
    {
        MessageCapture messages;
        // An empty path is turned away before any step runs: the error goes to the log only, and
        // rm is not called.
        EXPECT_FALSE(loader.unload_removeKext(QString()));
        EXPECT_EQ(messages.criticals, QStringList{"Driver unloading failed: driver path not found!"});
        EXPECT_EQ(loader.deInitErrorCode(), 0) << "the fields are left as they were";
        EXPECT_TRUE(loader.deInitError().isEmpty());
    }
    EXPECT_TRUE(ToolState("rm").calls().empty());

    machine.installKext("/Library/Extensions/Old.kext", "1.3.19");
    EXPECT_TRUE(loader.unload_removeKext(QStringLiteral("/Library/Extensions/Old.kext")));
    // ToolState lists the calls of one tool by their arguments alone, while changes() puts the
    // tool's name in front.
    EXPECT_EQ(ToolState("rm").calls(), (Calls{{"-rf", "/Library/Extensions/Old.kext"}}));
    EXPECT_FALSE(machineFileExists("/Library/Extensions/Old.kext"));
    EXPECT_EQ(loader.deInitError().toStdString(),
              "Driver unloading pipeline: /bin/rm -rf /Library/Extensions/Old.kext successfully finished");
}

// Only a driver whose folder's path starts with the system's folder of extensions comes back at
// every start; one found elsewhere is loaded alone.
TEST_F(KextPipeline, TheLaunchDaemonIsWrittenForADriverWhoseFolderStartsWithTheSystemsFolder)
{
    struct Case {
        std::string kext;
        bool daemon;
    };
    // The test is a plain, case-sensitive comparison of how the folder's path begins, so
    // "/Library/Extensions.old" passes and "/library/extensions" does not.
    // "/Library/Extensions/../KelvorQlumi.kext" fails because its folder comes out as "/Library".
    const Case cases[] = {
        {"/Library/Extensions/KelvorQlumi.kext", true},     {"/Library/Extensions/Vendor/KelvorQlumi.kext", true},
        {"/Library/Extensions.old/KelvorQlumi.kext", true}, {"/tmp/KelvorQlumi.kext", false},
        {"/library/extensions/KelvorQlumi.kext", false},    {"/Library/Extensions/../KelvorQlumi.kext", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kext);
        machine.world().reset();
        machine.setOs("22.6.0");
        machine.setDriver(DriverMachine::noDriver());
        machine.installKext(c.kext, "1.3.21");
        QuilletDriverLoader loader;
        // The step succeeds in every case: doing without the daemon is not an error, it only means
        // that no property list is written and launchctl is not called.
        EXPECT_TRUE(loader.loadFromKExtStep(SystemFileInfo(QString::fromStdString(c.kext))));
        EXPECT_TRUE(machine.driver().kextLoaded);
        EXPECT_EQ(machineFileExists(kPlist), c.daemon);
        EXPECT_EQ(ToolState("launchctl").calls().size(), c.daemon ? 1u : 0u);
        EXPECT_EQ(machine.driver().launchDaemons.size(), c.daemon ? 1u : 0u);
    }
}

TEST_F(KextPipeline, RemovalTakesEverythingOutAndNothingIsNoFailure)
{
    QuilletDriverLoader loader;
    LoaderProgress progress(loader);
    // With nothing installed the removal still counts as done. The two syncs belong to the steps
    // that found nothing to do.
    loader.deInit();
    EXPECT_EQ(progress.take(), (std::vector<std::string>{"removed true"}));
    EXPECT_EQ(changes(), (Calls{{"sync"}, {"sync"}}));

    install();
    loader.deInit();
    EXPECT_EQ(progress.take(), (std::vector<std::string>{"removed true"}));
    // The daemon goes first: its KeepAlive would have launchd run kextload again after the driver
    // was unloaded. The first sync closes that step and the second follows the detaching of disks.
    // The bundle is deleted only after kextunload, which addresses the driver by identifier.
    EXPECT_EQ(changes(), (Calls{{"launchctl", "list"},
                                {"launchctl", "unload", "-wF", kPlist},
                                {"sync"},
                                {"sync"},
                                {"kextunload", "-b", "com.kelvor.driver.qlumi", "-v", "6"},
                                {"rm", "-rf", kKext},
                                {"sync"}}));
    EXPECT_EQ(loader.deInitError().toStdString(),
              "Driver unloading pipeline: /bin/rm -rf " + kKext + " successfully finished");
    EXPECT_FALSE(machineFileExists(kPlist));
    EXPECT_FALSE(machineFileExists(kKext));
    EXPECT_FALSE(machine.driver().kextLoaded);
    EXPECT_TRUE(machine.driver().launchDaemons.empty());
}

TEST_F(KextPipeline, TheDriversDisksAreUnmountedAndEjectedFirst)
{
    install();
    // Both classes list the disk: it is detached once for each.
    plugDisk({DriverRegistryEntry{"com_kelvor_qlumi", {"disk4", "disk4s1"}},
              DriverRegistryEntry{"IOUserSCSIParallelInterfaceController", {"disk4"}}});
    // Makes sure the volume was mounted to begin with, so that the check after the removal means
    // something.
    ASSERT_TRUE(machine.world().diskArbitration().isMounted("disk4s1"));
    QuilletDriverLoader loader;
    LoaderProgress progress(loader);
    MessageCapture messages;
    loader.deInit();

    EXPECT_FALSE(machine.world().diskArbitration().isMounted("disk4s1"));
    QStringList detach;
    // Keeps the lines about detaching and drops the other warnings, whose number and wording are
    // not under test.
    for (const QString& line : messages.warnings) {
        if (line.startsWith("Will detach") || line.contains(" clb") || line.contains(": OK"))
            detach << line;
    }
    const QString once = "unmount_done clb|unmount: OK|eject_done clb|eject: OK";
    // Only the whole disk is taken from the entries: disk4s1 is left out of the list, yet it is
    // unmounted along with disk4. The repeated round on a disk already ejected must report OK as
    // well.
    EXPECT_EQ(detach.join('|'), "Will detach drives: (disk4, disk4)|" + once + "|" + once);
    // The registry keeps the driver's entries until the device is unplugged.
    EXPECT_EQ(progress.take(), (std::vector<std::string>{"removed false"}));
    EXPECT_EQ(loader.deInitError(), "Driver com.kelvor.driver.qlumi unloading failed: retain count is more than 1 "
                                    "after disk ejecting! Driver will be unloaded after device unplug!");
    EXPECT_EQ(loader.deInitErrorCode(), -1);
    // The remaining entries stop the removal before kextunload, so the driver stays loaded
    // although its disks are gone.
    EXPECT_TRUE(ToolState("kextunload").calls().empty());
    EXPECT_TRUE(machine.driver().kextLoaded);
}

TEST_F(KextPipeline, AnyControllerEntryOfTheDriverExtensionsClassStopsTheRemoval)
{
    // Another maker's driver extension has one too.
    plugDisk({DriverRegistryEntry{"IOUserSCSIParallelInterfaceController", {}}});
    // The entry lists no disks, so there is nothing to detach and the entry alone makes unload()
    // fail.
    QuilletDriverLoader loader;
    EXPECT_FALSE(loader.unload());
    EXPECT_EQ(loader.deInitErrorCode(), -1);
    EXPECT_TRUE(loader.deInitError().contains("retain count is more than 1"));
}

TEST_F(KextPipeline, ABusyDiskEndsTheRemovalAtOnce)
{
    install();
    plugDisk({DriverRegistryEntry{"com_kelvor_qlumi", {"disk4"}}});
    // Declared before the loader and alive to the end of the test, so its refusal is in force for
    // the whole removal.
    BusyDiskUser user;
    QuilletDriverLoader loader;
    MessageCapture messages;
    EXPECT_FALSE(loader.unload());
    EXPECT_TRUE(messages.warnings.contains("unmount found dissenter: NOK"));
    // The refused unmount leaves the volume as it was; nothing is forced.
    EXPECT_TRUE(machine.world().diskArbitration().isMounted("disk4s1"));
    // No later step ran; the text is the launch daemon's last.
    EXPECT_EQ(changes(), (Calls{{"launchctl", "list"}, {"launchctl", "unload", "-wF", kPlist}, {"sync"}}));
    EXPECT_EQ(loader.deInitError().toStdString(), "Driver unloading pipeline: " + kPlist + " removed");
}

TEST_F(KextPipeline, ADiskThatNeverAnswersIsGivenUpAfterThirtySeconds)
{
    plugDisk({DriverRegistryEntry{"com_kelvor_qlumi", {"disk4"}}});
    machine.world().diskArbitration().setSilent("disk4", true);
    // Waiting advances this clock and is recorded, so the thirty seconds cost the test no real
    // time.
    tw::test::ManualClockScope time;
    QuilletDriverLoader loader;
    EXPECT_FALSE(loader.unload_detachDiskAndVolumes());
    double waited = 0;
    // The wait is made of many short sleeps, so their sum is what has to reach 30000 ms, give or
    // take one.
    for (double sleep : time.sleepsMs())
        waited += sleep;
    EXPECT_NEAR(waited, 30000.0, 1.0);
}

// The window stays answering while a disk is awaited: the wait runs the thread's events between its
// slices, the wizard's polls of the loader among them.
TEST_F(KextPipeline, WhileADiskIsAwaitedTheThreadsEventsAreServed)
{
    int argc = 1;
    char name[] = "updates_driver_tests";
    char* argv[] = {name, nullptr};
    // Queued calls need an application object for their delivery. It keeps references to argc and
    // argv, so these must outlive it.
    QCoreApplication application(argc, argv);
    install();
    plugDisk({DriverRegistryEntry{"com_kelvor_qlumi", {"disk4"}}});
    machine.world().diskArbitration().setSilent("disk4", true);
    tw::test::ManualClockScope time;
    QuilletDriverLoader loader;
    LoaderProgress progress(loader);

    // Only posted here, not run. deInit() does not return until the removal is over, so the poll
    // can run before "removed" only if the wait itself handles the thread's events.
    QMetaObject::invokeMethod(&loader, "tryContinueFromPermissionRequiredStep", Qt::QueuedConnection);
    loader.deInit();
    const std::vector<std::string> reported = progress.take();
    ASSERT_EQ(reported.size(), 2u);
    // Only the start of the text is checked, since the outcome of the poll is not the point. Its
    // place before "removed" shows that it ran during the wait.
    EXPECT_EQ(reported[0].rfind("completed ", 0), 0u) << reported[0] << ": the poll ran during the wait";
    EXPECT_EQ(reported[1], "removed false");
}

TEST_F(KextPipeline, DriverExtensionIsUninstalledFromDarwin23On)
{
    machine.setOs("23.4.0");
    // A default DriverState has the driver extension enabled, as the check after the refused
    // removal shows.
    machine.setDriver(DriverState());
    QuilletDriverLoader loader;
    LoaderProgress progress(loader);
    ToolState("systemextensionsctl").setAnswer("uninstall", {1, "not permitted\n"});
    loader.deInit();
    EXPECT_EQ(progress.take(), (std::vector<std::string>{"removed false"}));
    EXPECT_TRUE(machine.driver().dextEnabled);

    // Takes the refusal back, so the same loader can try again; the one uninstall call expected
    // below is that of the second attempt.
    ToolState("systemextensionsctl").clear();
    loader.deInit();
    EXPECT_EQ(progress.take(), (std::vector<std::string>{"removed true"}));
    const Calls calls = ToolState("systemextensionsctl").calls();
    EXPECT_EQ(
        std::count(calls.begin(), calls.end(), std::vector<std::string>{"uninstall", "-", "com.kelvor.dext.qlumi"}), 1);
    EXPECT_FALSE(machine.driver().dextEnabled);
}

} // namespace
