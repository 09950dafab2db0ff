// Administrator authentication over the simulated machine: the prompt answered by the machine's
// user, rights kept by the reference, tools run with rights, and processes found and signalled
// by their exact executable name without a shell.

#include "DeviceInterface/mac/BLAuthentication.h"
#include "KitTestSupport.h"
#include "platform/Tools.h"
#include "sim/ToolsModel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

using platform::sim::ToolAnswer;
using platform::sim::ToolState;

namespace {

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
    void TearDown() override { auth.setDelegate(nullptr); }

    void userAnswers(bool grant)
    {
        auto access = machine.world().access();
        access.authorizationGranted = grant;
        machine.world().setAccess(access);
    }
    static std::string ownExecutable()
    {
        std::ifstream in("/proc/self/cmdline");
        std::string first;
        std::getline(in, first, '\0');
        return first;
    }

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
    EXPECT_TRUE(auth.authenticate(platform::Tools::kDiskUtility)); // no second prompt
    EXPECT_FALSE(auth.authenticate("/bin/kill"));                  // another tool asks again
    auth.deauthenticate();
    auth.deauthenticate(); // nothing left to free: no message
    EXPECT_FALSE(auth.isAuthenticated(platform::Tools::kDiskUtility));
    EXPECT_EQ(delegate.messages, (std::vector<std::string>{"authorize", "deauthorize"}));
    EXPECT_FALSE(auth.authenticate(std::string(BLAuthentication::kMaxPathLength + 1, 'x')));
}

TEST_F(BLAuthenticationTest, ARefusedPromptFailsEveryExecution)
{
    userAnswers(false);
    std::string output = "left over";
    EXPECT_FALSE(auth.authenticate(platform::Tools::kDiskUtility));
    EXPECT_FALSE(auth.executeCommand(platform::Tools::kDiskUtility, {"list"}));
    EXPECT_FALSE(auth.executeCommandSynced(platform::Tools::kDiskUtility, {"list"}, &output));
    EXPECT_EQ(output, "");
    const std::string self = ownExecutable();
    ASSERT_GT(auth.getPID(self.substr(self.rfind('/') + 1)), 0);
    EXPECT_FALSE(auth.killProcess(self.substr(self.rfind('/') + 1), 15)); // found, but no right to signal
    EXPECT_EQ(delegate.messages.back(), "kill failed");
    EXPECT_TRUE(ToolState("diskutil").calls().empty());
    EXPECT_EQ(tw::test::privilegedStarts(), "");
}

TEST_F(BLAuthenticationTest, SyncedExecutionCollectsTheOutputAndPassesAtMostNineteenArguments)
{
    ToolState("diskutil").setAnswer("info", ToolAnswer{0, "Device Identifier: disk4\n"});
    std::string output;
    int exitStatus = -1;
    ASSERT_TRUE(auth.executeCommandSynced(platform::Tools::kDiskUtility, {"info", "disk4"}, &output, &exitStatus));
    EXPECT_EQ(output, "Device Identifier: disk4\n");
    EXPECT_EQ(exitStatus, 0);
    EXPECT_TRUE(auth.executeCommandSynced(platform::Tools::kDiskUtility, {"info", "disk4"}, nullptr));

    ToolState("diskutil").setAnswer("repairDisk", ToolAnswer{1, "failed\n"});
    ASSERT_TRUE(
        auth.executeCommandSynced(platform::Tools::kDiskUtility, {"repairDisk", "disk4"}, &output, &exitStatus));
    EXPECT_EQ(exitStatus, 1); // it ran: its failure is the caller's to judge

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

TEST_F(BLAuthenticationTest, ProcessesAreFoundByTheirExactExecutableNameOnly)
{
    const std::string executable = ownExecutable();
    const std::string name = executable.substr(executable.rfind('/') + 1);
    ASSERT_GT(name.size(), 3u);
    const int pid = auth.getPID(name);
    ASSERT_GT(pid, 0);
    EXPECT_LE(pid, ::getpid()); // the lowest of the processes so named
    std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline");
    std::string found;
    // Another test process of this program may have ended since: then there is nothing to read.
    if (std::getline(in, found, '\0')) {
        EXPECT_EQ(found.substr(found.rfind('/') + 1), name);
    }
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
    const std::string pidText = starts.substr(at + prefix.size(), starts.find('\n', at) - at - prefix.size());
    ASSERT_FALSE(pidText.empty());
    EXPECT_EQ(pidText.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_GT(std::stoi(pidText), 0);
    EXPECT_EQ(delegate.messages.back(), "kill");

    EXPECT_FALSE(auth.killProcess("no-such-process-name", 9));
    EXPECT_EQ(delegate.messages.back(), "kill failed");
    const auto lines = log.taken();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Error killing process no-such-process-name, invalid PID.\n"),
              lines.end());
}

} // namespace
