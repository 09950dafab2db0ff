// The file-system identity of a program run on a user's behalf with the administrator's rights: the
// kernel judges it as the user, with the user's own groups, in every thread it starts, unless a
// step names its need for the administrator's rights. The user (4242) and the user's groups come
// from the account files of identity/ through the NSS wrapper this program runs under.
#include "EnvOverride.h"
#include "SimulatedMachine.h"
#include "Eventually.h"
#include "TestEnvironment.h"
#include "platform/Authorization.h"
#include "platform/FileIdentity.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <future>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

using platform::AdministratorFileRights;
using platform::FileIdentity;

namespace {

constexpr uint32_t kUser = 4242;
// A group the user belongs to (identity/group), and one of the administrator's that he does not.
constexpr gid_t kUsersGroup = 4343;
constexpr gid_t kAdministratorsGroup = 4545;

class FileIdentityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "the switch needs the administrator's rights (CI runs as root)";
        // The user may pass through the test's own folders to reach its shared one, as he may
        // reach his own folders.
        const std::string temp = platform::Paths::tempDir();
        ASSERT_EQ(::chmod(temp.substr(0, temp.rfind('/')).c_str(), 0711), 0);
        ASSERT_EQ(::chmod(temp.c_str(), 0711), 0);
        // A folder of each case's own, gone with it: the cases run in one process.
        folder = temp + "/shared-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        ASSERT_TRUE(makeFolder(folder, 0, 01777));
        rootsFile = folder + "/roots";
        const int fd = ::open(rootsFile.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }

    void TearDown() override
    {
        if (!folder.empty())
            tw::test::runCapturing("/bin/rm", {"rm", "-rf", folder});
    }

    static bool makeFolder(const std::string& path, gid_t group, mode_t mode)
    {
        return (::mkdir(path.c_str(), mode) == 0 || errno == EEXIST) && ::chown(path.c_str(), 0, group) == 0 &&
               ::chmod(path.c_str(), mode) == 0;
    }

    void actFor(uint32_t uid)
    {
        platform::sim::AccessState access = machine.world().access();
        access.realUid = uid;
        access.realGid = uid;
        access.effectiveUid = 0;
        machine.world().setAccess(access);
    }

    // Runs `body` on a thread of its own, whose identity ends with it.
    static void onOwnThread(const std::function<void()>& body) { std::thread(body).join(); }

    // The owner of a file this thread creates now in `where`, or -1 when it cannot create one.
    static long ownerOfNewFile(const std::string& where, const std::string& name)
    {
        const std::string path = where + "/" + name;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
        if (fd < 0)
            return -1;
        struct stat info {};
        ::fstat(fd, &info);
        ::close(fd);
        return static_cast<long>(info.st_uid);
    }
    long ownerOfNewFile(const std::string& name) const { return ownerOfNewFile(folder, name); }

    bool mayWriteRootsFile() const
    {
        const int fd = ::open(rootsFile.c_str(), O_WRONLY | O_NOFOLLOW);
        if (fd >= 0)
            ::close(fd);
        return fd >= 0;
    }

    // The calling thread's own supplementary groups, sorted.
    static std::vector<gid_t> threadGroups()
    {
        const int count = ::getgroups(0, nullptr);
        std::vector<gid_t> groups(static_cast<size_t>(std::max(count, 0)));
        if (count > 0)
            groups.resize(static_cast<size_t>(::getgroups(count, groups.data())));
        std::sort(groups.begin(), groups.end());
        return groups;
    }

    tw::test::SimulatedMachine machine;
    std::string folder;
    std::string rootsFile;
};

TEST_F(FileIdentityTest, AThreadActingAsTheUserIsJudgedAsTheUserAndSoAreTheThreadsItStarts)
{
    actFor(kUser);
    long startedThreadsOwner = -2;
    bool startedThreadActsAsUser = false;
    onOwnThread([&] {
        ASSERT_TRUE(FileIdentity::actAsRealUser());
        EXPECT_TRUE(FileIdentity::actsAsRealUser());
        EXPECT_EQ(FileIdentity::fileUser(), kUser);
        EXPECT_EQ(ownerOfNewFile("made-as-user"), static_cast<long>(kUser));
        EXPECT_FALSE(mayWriteRootsFile()) << "the kernel judges the user, not the administrator";
        EXPECT_NE(::chmod(rootsFile.c_str(), 0600), 0);
        std::thread([&] {
            startedThreadActsAsUser = FileIdentity::actsAsRealUser();
            startedThreadsOwner = ownerOfNewFile("made-by-a-thread-it-started");
        }).join();
    });
    EXPECT_TRUE(startedThreadActsAsUser) << "a thread inherits the identity of the thread that starts it";
    EXPECT_EQ(startedThreadsOwner, static_cast<long>(kUser));
    // The identity is the threads' own: this one, which never asked, keeps the rights.
    EXPECT_FALSE(FileIdentity::actsAsRealUser());
    EXPECT_EQ(ownerOfNewFile("made-as-root"), 0);
    EXPECT_TRUE(mayWriteRootsFile());
    struct stat info {};
    ASSERT_EQ(::stat(rootsFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

// The groups count as the user's own: a folder of a group he belongs to is his to write, those of
// the administrator's groups are not, whatever groups the administrator's process held.
TEST_F(FileIdentityTest, TheUsersOwnGroupsReplaceTheAdministratorsGroups)
{
    const std::string usersGroupFolder = folder + "/users-group";
    const std::string rootGroupFolder = folder + "/root-group";
    const std::string administratorsGroupFolder = folder + "/administrators-group";
    ASSERT_TRUE(makeFolder(usersGroupFolder, kUsersGroup, 0770));
    ASSERT_TRUE(makeFolder(rootGroupFolder, 0, 0770));
    ASSERT_TRUE(makeFolder(administratorsGroupFolder, kAdministratorsGroup, 0770));
    actFor(kUser);
    onOwnThread([&] {
        // The administrator's process in a group of its own beside root's: this thread alone.
        const gid_t administrators[] = {0, kAdministratorsGroup};
        ASSERT_EQ(::syscall(SYS_setgroups, 2, administrators), 0);
        ASSERT_TRUE(FileIdentity::actAsRealUser());
        EXPECT_EQ(threadGroups(), (std::vector<gid_t>{kUser, kUsersGroup}));
        EXPECT_EQ(ownerOfNewFile(usersGroupFolder, "in-the-users-group"), static_cast<long>(kUser));
        EXPECT_EQ(ownerOfNewFile(rootGroupFolder, "in-roots-group"), -1);
        EXPECT_EQ(ownerOfNewFile(administratorsGroupFolder, "in-the-administrators-group"), -1);
        {
            const AdministratorFileRights administrator;
            EXPECT_NE(threadGroups(), (std::vector<gid_t>{kUser, kUsersGroup})) << "the administrator's groups";
            EXPECT_EQ(ownerOfNewFile(administratorsGroupFolder, "with-the-rights"), 0);
        }
        EXPECT_EQ(threadGroups(), (std::vector<gid_t>{kUser, kUsersGroup})) << "the user's groups come back";
    });
}

// The identity is each thread's own, groups included: while one thread holds the administrator's
// rights, another working as the user keeps the user's groups (the C library's setgroups would
// hand the rights' groups to every thread of the process at once).
TEST_F(FileIdentityTest, AnotherThreadsScopeLeavesThisThreadTheUsersGroups)
{
    actFor(kUser);
    // In turn: this thread becomes the user, the other takes the rights, this one looks, the other
    // gives them back.
    std::promise<void> userTaken;
    std::promise<bool> scopeHeld;
    std::promise<void> looked;
    std::thread holder([&] {
        userTaken.get_future().wait();
        const bool asUser = FileIdentity::actAsRealUser();
        const AdministratorFileRights administrator;
        scopeHeld.set_value(asUser && !FileIdentity::actsAsRealUser());
        looked.get_future().wait();
    });
    bool asUser = false;
    bool held = false;
    std::vector<gid_t> before;
    std::vector<gid_t> meanwhile;
    bool actsAsUserMeanwhile = false;
    onOwnThread([&] {
        asUser = FileIdentity::actAsRealUser();
        before = threadGroups();
        userTaken.set_value();
        held = scopeHeld.get_future().get();
        meanwhile = threadGroups();
        actsAsUserMeanwhile = FileIdentity::actsAsRealUser();
        looked.set_value();
    });
    holder.join();
    ASSERT_TRUE(asUser);
    ASSERT_TRUE(held) << "the other thread holds the administrator's rights";
    EXPECT_EQ(before, (std::vector<gid_t>{kUser, kUsersGroup}));
    EXPECT_EQ(meanwhile, before) << "the other thread's scope changed this thread's groups";
    EXPECT_TRUE(actsAsUserMeanwhile);
}

TEST_F(FileIdentityTest, AStepNamesItsNeedForTheAdministratorsRightsAndGivesThemBack)
{
    actFor(kUser);
    onOwnThread([&] {
        ASSERT_TRUE(FileIdentity::actAsRealUser());
        EXPECT_FALSE(mayWriteRootsFile());
        {
            const AdministratorFileRights administrator;
            EXPECT_FALSE(FileIdentity::actsAsRealUser());
            EXPECT_EQ(ownerOfNewFile("made-with-the-rights"), 0);
            EXPECT_TRUE(mayWriteRootsFile());
            {
                const AdministratorFileRights nested;
                EXPECT_TRUE(mayWriteRootsFile());
            }
            EXPECT_TRUE(mayWriteRootsFile()) << "only the outermost scope gives the rights back";
        }
        EXPECT_TRUE(FileIdentity::actsAsRealUser());
        EXPECT_EQ(ownerOfNewFile("made-as-user-again"), static_cast<long>(kUser));
        EXPECT_FALSE(mayWriteRootsFile());
    });
    // A thread with the rights already keeps them: the scope changes nothing.
    {
        const AdministratorFileRights administrator;
        EXPECT_EQ(ownerOfNewFile("made-by-the-administrator"), 0);
    }
    EXPECT_EQ(ownerOfNewFile("still-the-administrator"), 0);
}

// Running as oneself there is nothing to switch: the administrator working for himself, or a
// process without another user behind it.
TEST_F(FileIdentityTest, NothingChangesWhenTheProcessActsForNobodyElse)
{
    actFor(0);
    onOwnThread([&] {
        EXPECT_TRUE(FileIdentity::actAsRealUser());
        EXPECT_FALSE(FileIdentity::actsAsRealUser());
        EXPECT_EQ(ownerOfNewFile("as-ourselves"), 0);
        EXPECT_TRUE(mayWriteRootsFile());
    });
}

// A user the thread cannot become (here the number no user may have) leaves the thread as it was,
// and says so.
TEST_F(FileIdentityTest, RefusesWhenTheSwitchDoesNotTake)
{
    actFor(static_cast<uint32_t>(-1));
    onOwnThread([&] {
        EXPECT_FALSE(FileIdentity::actAsRealUser());
        EXPECT_FALSE(FileIdentity::actsAsRealUser());
        EXPECT_EQ(ownerOfNewFile("after-refusal"), 0) << "nothing half-switched is left behind";
    });
    EXPECT_TRUE(machine.world().systemLog().contains("could not be taken"));
}

// As the program loads, a user it cannot become stops it, and the system log says so: started with
// the rights, its error output may reach no one.
TEST_F(FileIdentityTest, AUserTheProgramCannotBecomeAtLoadIsNamedInTheSystemLog)
{
    const std::string machineFile = platform::Paths::home() + "/unbecoming.json";
    ASSERT_TRUE(tw::test::writeFile(machineFile, R"({"user": {"realUid": 4294967295, "effectiveUid": 0}})"));
    const tw::test::EnvOverride onBehalfOfNobody("TARNWELL_MACHINE", machineFile.c_str());
    bool starts = true;
    bool actsAsUser = true;
    onOwnThread([&] {
        starts = FileIdentity::actAsRealUserAtLoad();
        actsAsUser = FileIdentity::actsAsRealUser();
    });
    EXPECT_FALSE(starts);
    EXPECT_FALSE(actsAsUser) << "nothing half-switched is left behind";
    EXPECT_TRUE(
        machine.world().systemLog().contains("cannot work as user 4294967295 in the file system; it does not start"));
}

// A program loaded on a user's behalf is the user before its main, in every thread it starts; one
// of the administrator's own tools keeps the rights; a program that cannot become the user does
// not start. The probe prints what it is judged as.
TEST_F(FileIdentityTest, AProgramRunOnAUsersBehalfIsTheUserFromItsStart)
{
    const std::string machineFile = platform::Paths::home() + "/elevated.json";
    const auto onBehalfOf = [&](long uid) {
        return tw::test::writeFile(machineFile,
                                   R"({"user": {"realUid": )" + std::to_string(uid) + R"(, "effectiveUid": 0}})");
    };
    struct Case {
        const char* probe;
        long uid;
        std::string judgedAs;
        std::string groups; // the user's, checked; the administrator's are the machine's own
    } cases[] = {
        {"platform_identity_probe", kUser, "main 4242 thread 4242 file 4242", "groups 4242,4343"},
        {"platform_identity_probe_tool", kUser, "main 0 thread 0 file 0", ""},
        {"platform_identity_probe", 0, "main 0 thread 0 file 0", ""},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.probe) + "-for-" + std::to_string(c.uid);
        SCOPED_TRACE(name);
        ASSERT_TRUE(onBehalfOf(c.uid));
        setenv("TARNWELL_MACHINE", machineFile.c_str(), 1);
        const tw::test::ProgramRun run =
            tw::test::runCapturing(tw::test::programDir() + "/" + c.probe, {c.probe, folder, name});
        unsetenv("TARNWELL_MACHINE");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.substr(0, run.output.find('\n')), c.judgedAs);
        if (!c.groups.empty()) {
            EXPECT_NE(run.output.find("\n" + c.groups + "\n"), std::string::npos) << run.output;
        }
    }
    // No user can be 4294967295: the program stops before its main.
    ASSERT_TRUE(onBehalfOf(4294967295L));
    setenv("TARNWELL_MACHINE", machineFile.c_str(), 1);
    const tw::test::ProgramRun refused = tw::test::runCapturing(tw::test::programDir() + "/platform_identity_probe",
                                                                {"platform_identity_probe", folder, "refused"});
    unsetenv("TARNWELL_MACHINE");
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.output.find("cannot work as user 4294967295 in the file system"), std::string::npos)
        << refused.output;
    EXPECT_EQ(refused.output.find("main "), std::string::npos) << "its main ran: " << refused.output;
}

// A program started as the real user, by a process that runs with the administrator's rights on his
// behalf, holds none of them: its real, effective, saved and file-system users and groups are his,
// and its groups his own, and nothing the process held open reaches it. Without another user behind the process it runs as the process does; a
// user it cannot become leaves it unstarted, and the system log says so. The program notes what the
// kernel holds for it.
TEST_F(FileIdentityTest, AProgramStartedAsTheRealUserHoldsNoneOfTheAdministratorsRights)
{
    const std::string program = folder + "/note-identity";
    ASSERT_TRUE(tw::test::writeFile(program, "#!/bin/sh\ngrep -E '^(Uid|Gid|Groups):' /proc/$$/status >\"$1.part\" "
                                             "&& { [ ! -e /proc/$$/fd/57 ] || echo 'Holds: 57' >>\"$1.part\"; } "
                                             "&& mv \"$1.part\" \"$1\"\n"));
    ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
    // A descriptor the process holds open, as one opened with the administrator's rights would be,
    // left open across a start by whoever opened it.
    const int opened = ::open(program.c_str(), O_RDONLY);
    ASSERT_GE(opened, 0);
    ASSERT_EQ(::dup2(opened, 57), 57);
    ::close(opened);
    // What the program noted, a line each, its words set apart by single blanks.
    const auto noted = [&](const std::string& name) {
        const std::string path = folder + "/" + name;
        EXPECT_TRUE(tw::test::eventually([&] { return ::access(path.c_str(), F_OK) == 0; })) << name;
        std::string words;
        bool blank = false;
        for (const char c : tw::test::readFile(path)) {
            if (c == ' ' || c == '\t') {
                blank = !words.empty() && words.back() != '\n';
                continue;
            }
            if (blank && c != '\n')
                words += ' ';
            blank = false;
            words += c;
        }
        return words;
    };

    actFor(kUser);
    ASSERT_TRUE(platform::Authorization::startAsRealUser(program, {folder + "/for-the-user"}));
    EXPECT_EQ(noted("for-the-user"), "Uid: 4242 4242 4242 4242\nGid: 4242 4242 4242 4242\nGroups: 4242 4343\n");

    actFor(0);
    ASSERT_TRUE(platform::Authorization::startAsRealUser(program, {folder + "/for-nobody-else"}));
    EXPECT_EQ(noted("for-nobody-else").substr(0, 17), "Uid: 0 0 0 0\nGid:");

    // The number no user may have, which the kernel takes for "unchanged", with the user's group.
    platform::sim::AccessState impossible = machine.world().access();
    impossible.realUid = static_cast<uint32_t>(-1);
    impossible.realGid = kUser;
    machine.world().setAccess(impossible);
    EXPECT_FALSE(platform::Authorization::startAsRealUser(program, {folder + "/for-an-impossible-user"}));
    EXPECT_TRUE(machine.world().systemLog().contains("was not started as user 4294967295"));
    EXPECT_NE(::access((folder + "/for-an-impossible-user").c_str(), F_OK), 0);
    EXPECT_NE(::access((folder + "/for-an-impossible-user.part").c_str(), F_OK), 0);

    actFor(kUser);
    EXPECT_FALSE(platform::Authorization::startAsRealUser(folder + "/no-such-program", {}));
    EXPECT_FALSE(platform::Authorization::startAsRealUser("note-identity", {folder + "/relative"}));
    ::close(57);
}

} // namespace
