// Administrator authentication over the simulated machine: the prompt answered by the machine's
// user, rights kept by the reference, tools run with rights, a failed run logged with the system's
// own status, the program taken back to the front as it was before a run, and processes found and
// signalled by their exact executable name without a shell.

#include "DeviceInterface/mac/BLAuthentication.h"
#include "KitTestSupport.h"
#include "platform/Tools.h"
#include "sim/SystemLogModel.h"
#include "sim/ToolsModel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

using platform::sim::ToolAnswer;
using platform::sim::ToolState;

namespace {

// Each callback adds one message, so a test can check both the exact sequence and, through the
// last entry, the outcome of the latest call.
struct RecordingDelegate : BLAuthenticationDelegate {
    std::vector<std::string> messages;
    void authenticationDidAuthorize(BLAuthentication*) override { messages.push_back("authorize"); }
    void authenticationDidDeauthorize(BLAuthentication*) override { messages.push_back("deauthorize"); }
    void authenticationDidExecute(BLAuthentication*) override { messages.push_back("execute"); }
    void authenticationFailedExecute(BLAuthentication*) override { messages.push_back("execute failed"); }
    void authenticationDidKill(BLAuthentication*) override { messages.push_back("kill"); }
    void authenticationFailedKill(BLAuthentication*) override { messages.push_back("kill failed"); }
};

class BLAuthenticationTest : public ::testing::Test {
protected:
    void SetUp() override { auth.setDelegate(&delegate); }
    // The delegate is a plain pointer to a fixture member, so it is detached before the members
    // are destroyed.
    void TearDown() override { auth.setDelegate(nullptr); }

    void userAnswers(bool grant)
    {
        // The access settings are read, changed in one field and written back whole, which leaves
        // the other fields as they were. Refusing affects later prompts only: a right already held
        // by the reference stays.
        auto access = machine.world().access();
        access.authorizationGranted = grant;
        machine.world().setAccess(access);
    }
    void programIsFrontmost(bool frontmost)
    {
        auto access = machine.world().access();
        access.frontmost = frontmost;
        machine.world().setAccess(access);
    }
    /** The system log's messages, oldest first. */
    std::vector<std::string> systemLog()
    {
        std::vector<std::string> messages;
        for (const platform::sim::SystemLogEntry& entry : machine.world().systemLog().entries())
            messages.push_back(entry.message);
        return messages;
    }
    static std::string ownExecutable()
    {
        // The kernel lists the arguments separated by null characters, so reading up to the first
        // one gives the program as it was started, possibly without any directory.
        std::ifstream in("/proc/self/cmdline");
        std::string first;
        std::getline(in, first, '\0');
        return first;
    }

    // Members are destroyed in reverse order, so the machine and the delegate both outlive the
    // authentication object that uses them.
    tw::test::SimulatedMachine machine;
    tw::test::KitLogCapture log;
    RecordingDelegate delegate;
    BLAuthentication auth;
};

TEST_F(BLAuthenticationTest, ARightGrantedAtThePromptStaysWithTheReferenceUntilDeauthenticated)
{
    EXPECT_FALSE(auth.isAuthenticated(platform::Tools::kDiskUtility)); // never prompts
    EXPECT_TRUE(auth.authenticate(platform::Tools::kDiskUtility));
    userAnswers(false);
    // The user would refuse by now, so success can come only from the right granted earlier.
    EXPECT_TRUE(auth.authenticate(platform::Tools::kDiskUtility)); // no second prompt
    EXPECT_FALSE(auth.authenticate("/bin/kill"));                  // another tool asks again
    auth.deauthenticate();
    auth.deauthenticate(); // nothing left to free: no message
    EXPECT_FALSE(auth.isAuthenticated(platform::Tools::kDiskUtility));
    // Two successful calls gave a single "authorize", since the second found the right in place.
    // The refused tool and the repeated deauthentication added nothing.
    EXPECT_EQ(delegate.messages, (std::vector<std::string>{"authorize", "deauthorize"}));
    EXPECT_FALSE(auth.authenticate(std::string(BLAuthentication::kMaxPathLength + 1, 'x')));
}

TEST_F(BLAuthenticationTest, ARefusedPromptFailsEveryExecution)
{
    userAnswers(false);
    // The old text shows that a synced run clears the caller's output even when it is refused
    // before the tool starts.
    std::string output = "left over";
    EXPECT_FALSE(auth.authenticate(platform::Tools::kDiskUtility));
    EXPECT_FALSE(auth.executeCommand(platform::Tools::kDiskUtility, {"list"}));
    EXPECT_FALSE(auth.executeCommandSynced(platform::Tools::kDiskUtility, {"list"}, &output));
    EXPECT_EQ(output, "");
    const std::string self = ownExecutable();
    // Finding a process needs no rights. Checking this first makes sure that the failed kill below
    // is due to the refusal and not to a missing process.
    ASSERT_GT(auth.getPID(self.substr(self.rfind('/') + 1)), 0);
    EXPECT_FALSE(auth.killProcess(self.substr(self.rfind('/') + 1), 15)); // found, but no right to signal
    EXPECT_EQ(delegate.messages.back(), "kill failed");
    EXPECT_TRUE(ToolState("diskutil").calls().empty());
    // Neither the tool's own record nor the machine's list of privileged starts has an entry, so
    // nothing ran, diskutil or kill.
    EXPECT_EQ(tw::test::privilegedStarts(), "");
}

TEST_F(BLAuthenticationTest, SyncedExecutionCollectsTheOutputAndPassesAtMostNineteenArguments)
{
    // The scripted answer is chosen by the tool's first argument, so "info" and "repairDisk" can
    // end differently.
    ToolState("diskutil").setAnswer("info", ToolAnswer{0, "Device Identifier: disk4\n"});
    std::string output;
    int exitStatus = -1;
    // No authenticate call comes first: the run obtains the right itself.
    ASSERT_TRUE(auth.executeCommandSynced(platform::Tools::kDiskUtility, {"info", "disk4"}, &output, &exitStatus));
    EXPECT_EQ(output, "Device Identifier: disk4\n");
    EXPECT_EQ(exitStatus, 0);
    // Both the output and the exit status may be left out by a caller who needs only to know that
    // the tool ran.
    EXPECT_TRUE(auth.executeCommandSynced(platform::Tools::kDiskUtility, {"info", "disk4"}, nullptr));

    ToolState("diskutil").setAnswer("repairDisk", ToolAnswer{1, "failed\n"});
    ASSERT_TRUE(
        auth.executeCommandSynced(platform::Tools::kDiskUtility, {"repairDisk", "disk4"}, &output, &exitStatus));
    EXPECT_EQ(exitStatus, 1); // it ran: its failure is the caller's to judge

    // The list holds 25 arguments, "list" and a1 to a24. The first 19 are passed, "list" and a1 to
    // a18, and the rest are dropped without failing the run. The tool's path is not part of the
    // count.
    std::vector<std::string> many{"list"};
    for (int i = 1; i < 25; ++i)
        many.push_back("a" + std::to_string(i));
    EXPECT_TRUE(auth.executeCommand(platform::Tools::kDiskUtility, many));
    const auto calls = ToolState("diskutil").calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().size(), BLAuthentication::kMaxArguments);
    EXPECT_EQ(calls.back().back(), "a18");
    EXPECT_EQ(delegate.messages.back(), "execute");
}

TEST_F(BLAuthenticationTest, AFailedRunLogsTheSystemsOwnStatus)
{
    // Both tools are authorised in advance, so every failure below comes from the run and not from
    // the prompt. A relative path can be granted a right although it cannot be started.
    ASSERT_TRUE(auth.authenticate(platform::Tools::kDiskUtility));
    ASSERT_TRUE(auth.authenticate("relative/diskutil"));
    const struct {
        const char* tool;
        int32_t scripted; // 0: the machine's own answer
        int expected;
    } cases[] = {
        {platform::Tools::kDiskUtility, -60031, -60031}, // could not be started
        {platform::Tools::kDiskUtility, -60005, -60005}, // denied
        {platform::Tools::kDiskUtility, -60006, -60006}, // cancelled
        {platform::Tools::kDiskUtility, -60008, -60008}, // internal
        {platform::Tools::kDiskUtility, -1, -1},         {"relative/diskutil", 0, -60031},
    };
    for (const bool synced : {false, true}) {
        for (const auto& c : cases) {
            const std::string where = std::string(synced ? "synced " : "") + std::to_string(c.expected);
            // The scripted failure covers one run only, so it is set again for each case. The
            // relative path needs none, as the machine itself answers -60031.
            if (c.scripted)
                machine.world().authorization().failNextRun(c.scripted);
            const size_t before = systemLog().size();
            const bool ran =
                synced ? auth.executeCommandSynced(c.tool, {"list"}, nullptr) : auth.executeCommand(c.tool, {"list"});
            EXPECT_FALSE(ran) << where;
            const auto lines = systemLog();
            // Comparing with the size before the run shows that each failure logs exactly one
            // line, whichever way the tool was run.
            ASSERT_EQ(lines.size(), before + 1) << where;
            EXPECT_EQ(lines.back(), "Error " + std::to_string(c.expected) + " in AuthorizationExecuteWithPrivileges")
                << where;
            EXPECT_EQ(delegate.messages.back(), "execute failed") << where;
        }
    }
    EXPECT_TRUE(ToolState("diskutil").calls().empty());
    EXPECT_TRUE(log.taken().empty()) << "the system log, not the kit's";
}

TEST_F(BLAuthenticationTest, ARunReturnsTheProgramToTheFrontAsItWasBefore)
{
    // Fails means the right is held but the tool does not start; Refused means that the right
    // itself is denied inside the run. The two differ in how often the front is handed back.
    enum Outcome { Runs, Fails, Refused };
    const struct {
        const char* what;
        bool synced;
        bool frontmost;
        Outcome outcome;
        // The number of returns expected from the run alone. A synced run adds one if the program
        // was in front, a prompt inside it adds one in any case: refused while in front gives 1 +
        // 1 = 2, refused from behind 0 + 1 = 1. The unsynced run gives 1 even from behind.
        uint64_t returns;
    } cases[] = {
        {"synced, frontmost", true, true, Runs, 1},
        {"synced, behind", true, false, Runs, 0},
        {"synced, frontmost, fails", true, true, Fails, 1},
        {"synced, behind, fails", true, false, Fails, 0},
        // The prompt itself always hands the front back; the run adds its own when it had it.
        {"synced, frontmost, refused", true, true, Refused, 2},
        {"synced, behind, refused", true, false, Refused, 1},
        {"unsynced, behind", false, false, Runs, 1},
    };
    for (const auto& c : cases) {
        // The right from the round before would let the run skip its prompt and spoil the count
        // for the refused cases.
        auth.deauthenticate();
        userAnswers(true);
        // Authenticating here keeps that prompt's return to the front out of the count, which is
        // read only later. In the refused cases the prompt has to happen within the run, so no
        // right is asked for yet.
        if (c.outcome != Refused)
            ASSERT_TRUE(auth.authenticate(platform::Tools::kDiskUtility)) << c.what;
        else
            userAnswers(false);
        if (c.outcome == Fails)
            machine.world().authorization().failNextRun(platform::Authorization::kToolExecuteFailure);
        // Set after any prompt above, so that this is the state the run finds.
        programIsFrontmost(c.frontmost);
        // The machine's counter runs on over all the cases, so each case is judged by the
        // difference.
        const uint64_t before = machine.world().returnsToFront();
        const bool ran = c.synced ? auth.executeCommandSynced(platform::Tools::kDiskUtility, {"list"}, nullptr)
                                  : auth.executeCommand(platform::Tools::kDiskUtility, {"list"});
        EXPECT_EQ(ran, c.outcome == Runs) << c.what;
        EXPECT_EQ(machine.world().returnsToFront() - before, c.returns) << c.what;
    }
}

TEST_F(BLAuthenticationTest, ProcessesAreFoundByTheirExactExecutableNameOnly)
{
    const std::string executable = ownExecutable();
    // Without a slash rfind returns npos, and adding 1 wraps it to 0, so the whole text is taken
    // as the name.
    const std::string name = executable.substr(executable.rfind('/') + 1);
    ASSERT_GT(name.size(), 3u);
    const int pid = auth.getPID(name);
    ASSERT_GT(pid, 0);
    // This process bears the name too, so the lowest matching pid can be lower than its own but
    // never higher.
    EXPECT_LE(pid, ::getpid()); // the lowest of the processes so named
    std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline");
    std::string found;
    // Another test process of this program may have ended since: then there is nothing to read.
    if (std::getline(in, found, '\0')) {
        EXPECT_EQ(found.substr(found.rfind('/') + 1), name);
    }
    // When the program was started with a path, that path finds a process as well as the bare name
    // does.
    if (executable.find('/') != std::string::npos) {
        EXPECT_GT(auth.getPID(executable), 0);
    }

    const std::string misses[] = {
        name.substr(0, name.size() - 1), // a prefix
        name.substr(1),                  // a substring
        name + "\" ; echo \"",           // shell text is just a name that matches nothing
        "",
    };
    for (const std::string& miss : misses)
        EXPECT_EQ(auth.getPID(miss), 0) << miss;
}

TEST_F(BLAuthenticationTest, KillDeliversTheSignalThroughArgumentsWithRights)
{
    const std::string executable = ownExecutable();
    const std::string name = executable.substr(executable.rfind('/') + 1);
    ASSERT_GT(auth.getPID(name), 0);
    ASSERT_TRUE(auth.killProcess(name, 15));
    // Recorded by the machine with rights, never run: this process is still here. Other test
    // processes of the same program may run beside it, so the pid is any process of that name.
    const std::string starts = tw::test::privilegedStarts();
    const std::string prefix = "/bin/kill\t-15\t";
    const size_t at = starts.find(prefix);
    ASSERT_NE(at, std::string::npos);
    // The pid runs from the end of the prefix to the end of the line. With the record
    // "/bin/kill\t-15\t4321" at position 0, the prefix takes 14 characters and the line ends at
    // 18, so 18 - 0 - 14 = 4 characters are cut out: "4321".
    const std::string pidText = starts.substr(at + prefix.size(), starts.find('\n', at) - at - prefix.size());
    ASSERT_FALSE(pidText.empty());
    EXPECT_EQ(pidText.find_first_not_of("0123456789"), std::string::npos);
    // Digits alone would still allow 0, which kill takes as the caller's whole process group and
    // not as one process.
    EXPECT_GT(std::stoi(pidText), 0);
    EXPECT_EQ(delegate.messages.back(), "kill");

    EXPECT_FALSE(auth.killProcess("no-such-process-name", 9));
    EXPECT_EQ(delegate.messages.back(), "kill failed");
    const auto lines = systemLog();
    // A name without a process ends before any signal is sent, and the reason goes to the system
    // log with the name in it. The line is looked for anywhere in the log, whatever else was
    // logged.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Error killing process no-such-process-name, invalid PID."),
              lines.end());
}

} // namespace
