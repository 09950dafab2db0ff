// The file-system identity of a program run on a user's behalf with the administrator's rights: the
// kernel judges it as the user, with the user's own groups, in every thread it starts, unless a
// step names its need for the administrator's rights. The user (4242) and the user's groups come
// from the account files of identity/ through the NSS wrapper this program runs under.
#include "EnvOverride.h"
#include "SimulatedMachine.h"
#include "Eventually.h"
#include "TestEnvironment.h"
#include "platform/FileIdentity.h"
#include "platform/Paths.h"
#include "platform/Tools.h"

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

// A machine file that cannot say whom the program runs for is refused whole: started with the
// rights, the program does not start, rather than go on as the administrator working for himself
// (his identity in the user's folders, everything its starter handed on reaching its main).
TEST_F(FileIdentityTest, AMachineFileThatCannotSayWhomTheProgramRunsForStopsItAsItLoads)
{
    const std::string machineFile = platform::Paths::home() + "/machine.json";
    const std::string onBehalf = R"("realUid": 4242, "effectiveUid": 0)";
    const struct {
        const char* name;
        std::string json; // empty: no file at all
        std::string reason;
    } cases[] = {
        {"frontmost-text", R"({"user": {)" + onBehalf + R"(, "frontmost": "no"}})",
         R"("user": "frontmost" must be true or false)"},
        {"admin-number", R"({"user": {)" + onBehalf + R"(, "admin": 1}})", R"("user": "admin" must be true or false)"},
        {"authorization-flag", R"({"user": {)" + onBehalf + R"(, "authorization": true}})",
         R"("user": "authorization" must be "granted" or "refused")"},
        {"realUid-flag", R"({"user": {"realUid": true, "effectiveUid": 0}})", R"("user": "realUid" must be a number)"},
        {"realUid-negative", R"({"user": {"realUid": -4242, "effectiveUid": 0}})",
         R"("user": "realUid" must be a number)"},
        {"effectiveUid-object", R"({"user": {"realUid": 4242, "effectiveUid": {}}})",
         R"("user": "effectiveUid" must be a number)"},
        {"effectiveUid-too-big", R"({"user": {"realUid": 4242, "effectiveUid": 4294967296}})",
         R"("user": "effectiveUid" must be a number)"},
        {"misspelt-key", R"({"user": {"realUid": 4242, "effectiveUID": 0}})", R"("user": unknown key "effectiveUID")"},
        {"user-list", R"({"user": [4242, 0]})", R"("user" must be an object)"},
        {"not-json", R"({"user": {)" + onBehalf, "malformed JSON"},
        {"no-object", R"([{"user": {"realUid": 4242, "effectiveUid": 0}}])",
         "the machine description must be a JSON object"},
        {"no-file", "", "cannot open the file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::unlink(machineFile.c_str());
        if (!c.json.empty()) {
            ASSERT_TRUE(tw::test::writeFile(machineFile, c.json));
        }
        setenv("TARNWELL_MACHINE", machineFile.c_str(), 1);
        const tw::test::ProgramRun run = tw::test::runCapturing(tw::test::programDir() + "/platform_identity_probe",
                                                                {"platform_identity_probe", folder, c.name});
        unsetenv("TARNWELL_MACHINE");
        EXPECT_NE(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("tarnwell: machine file " + machineFile + " not used: " + c.reason),
                  std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("it does not start"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("main "), std::string::npos) << "its main ran: " << run.output;
        EXPECT_NE(::access((folder + "/" + c.name).c_str(), F_OK), 0) << "it made a file";
    }
}

// A program that took its users from the file as it loaded, on a user's behalf, does not run on
// when the rest of the file is refused: half as the file describes it, half on the empty machine.
// The check reads the machine as every program does when its libraries load.
TEST_F(FileIdentityTest, AProgramStartedOnAUsersBehalfStopsWhenTheRestOfItsMachineFileIsRefused)
{
    const std::string machineFile = platform::Paths::home() + "/machine.json";
    const auto check = [&](const std::string& json) {
        EXPECT_TRUE(tw::test::writeFile(machineFile, json));
        setenv("TARNWELL_MACHINE", machineFile.c_str(), 1);
        const tw::test::ProgramRun run = tw::test::runCapturing(
            tw::test::programDir() + "/../bin/tarnwell-machine-check", {"tarnwell-machine-check"});
        unsetenv("TARNWELL_MACHINE");
        return run;
    };
    const tw::test::ProgramRun halfWay =
        check(R"({"user": {"realUid": 4242, "effectiveUid": 0}, "driver": {"dextEnabled": "yes"}})");
    EXPECT_NE(halfWay.status, 0);
    EXPECT_NE(halfWay.output.find(R"(not used: "driver": "dextEnabled" must be true or false)"), std::string::npos)
        << halfWay.output;
    EXPECT_NE(halfWay.output.find("took its users from that file as it loaded; it does not start"), std::string::npos)
        << halfWay.output;
    // For itself, the program goes on over the empty machine, as with any refused file.
    const tw::test::ProgramRun itself = check(R"({"user": {"admin": true}, "driver": {"dextEnabled": "yes"}})");
    EXPECT_EQ(itself.output.find("does not start"), std::string::npos) << itself.output;
    // And a whole file on the user's behalf is used.
    const tw::test::ProgramRun used = check(R"({"user": {"realUid": 4242, "effectiveUid": 0}})");
    EXPECT_EQ(used.status, 0) << used.output;
}

// The instance's standard streams, as the test's own for a while: a file only the administrator
// may open, as the log or the input of an instance elevated on a user's behalf may be.
class StreamsOnFile {
public:
    explicit StreamsOnFile(const std::string& path)
    {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        for (int stream = 0; stream < 3; ++stream) {
            saved[stream] = ::fcntl(stream, F_DUPFD_CLOEXEC, 3);
            ::dup2(fd, stream);
        }
        ::close(fd);
    }
    ~StreamsOnFile()
    {
        for (int stream = 0; stream < 3; ++stream) {
            ::dup2(saved[stream], stream);
            ::close(saved[stream]);
        }
    }
    StreamsOnFile(const StreamsOnFile&) = delete;
    StreamsOnFile& operator=(const StreamsOnFile&) = delete;

private:
    int saved[3] = {-1, -1, -1};
};

// A tool started as the real user, by a process that runs with the administrator's rights on his
// behalf, holds none of them: its real, effective, saved and file-system users and groups are his,
// and its groups his own; nothing the process held open reaches it, and its standard streams are
// the null device, not the process's. Without another user behind the process it runs as the
// process does; a user it cannot become leaves it unstarted, and the system log says so. The tool
// (a program of the test's in the place of a system tool) notes what the kernel holds for it.
TEST_F(FileIdentityTest, AToolStartedAsTheRealUserHoldsNoneOfTheAdministratorsRightsOrFiles)
{
    const std::string program = folder + "/note-identity";
    ASSERT_TRUE(tw::test::writeFile(
        program,
        "#!/bin/sh\nstreams=\"$(readlink /proc/$$/fd/0) $(readlink /proc/$$/fd/1) $(readlink /proc/$$/fd/2)\"\n"
        "grep -E '^(Uid|Gid|Groups):' /proc/$$/status >\"$1.part\" "
        "&& { [ ! -e /proc/$$/fd/57 ] || echo 'Holds: 57' >>\"$1.part\"; } "
        "&& echo \"Streams: $streams\" >>\"$1.part\" && mv \"$1.part\" \"$1\"\n"));
    ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
    const std::string tool = "/usr/libexec/note-identity";
    machine.world().tools().setProgram(tool, program);
    const std::string administratorsFile = folder + "/administrators-streams";
    // A descriptor the process holds open, as one opened with the administrator's rights would be,
    // left open across a start by whoever opened it.
    const int opened = ::open(program.c_str(), O_RDONLY);
    ASSERT_GE(opened, 0);
    ASSERT_EQ(::dup2(opened, 57), 57);
    ::close(opened);
    // What the tool noted, a line each, its words set apart by single blanks.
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
    const auto start = [&](const std::string& path, const std::string& note) {
        const StreamsOnFile administrators(administratorsFile);
        return platform::Tools::startAsRealUser(path, {folder + "/" + note});
    };

    actFor(kUser);
    ASSERT_EQ(start(tool, "for-the-user"), platform::ret::kSuccess);
    EXPECT_EQ(noted("for-the-user"), "Uid: 4242 4242 4242 4242\nGid: 4242 4242 4242 4242\nGroups: 4242 4343\n"
                                     "Streams: /dev/null /dev/null /dev/null\n");

    actFor(0);
    ASSERT_EQ(start(tool, "for-nobody-else"), platform::ret::kSuccess);
    EXPECT_EQ(noted("for-nobody-else").substr(0, 17), "Uid: 0 0 0 0\nGid:");

    // The number no user may have, which the kernel takes for "unchanged", with the user's group.
    platform::sim::AccessState impossible = machine.world().access();
    impossible.realUid = static_cast<uint32_t>(-1);
    impossible.realGid = kUser;
    machine.world().setAccess(impossible);
    EXPECT_EQ(start(tool, "for-an-impossible-user"), platform::ret::kError);
    EXPECT_TRUE(machine.world().systemLog().contains("was not started as user 4294967295"));
    EXPECT_NE(::access((folder + "/for-an-impossible-user").c_str(), F_OK), 0);
    EXPECT_NE(::access((folder + "/for-an-impossible-user.part").c_str(), F_OK), 0);

    // A tool is named by its system path: no other name is looked up, whatever program stands there.
    actFor(kUser);
    machine.world().tools().setProgram("/usr/libexec/gone", folder + "/no-such-program");
    machine.world().tools().setProgram("note-identity", program);
    const struct {
        const char* path;
        platform::ReturnCode expected;
    } refused[] = {{"/usr/bin/no-such-tool", platform::ret::kNotFound},
                   {"/usr/libexec/gone", platform::ret::kNotFound},
                   {"note-identity", platform::ret::kBadArgument},
                   {"", platform::ret::kBadArgument}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(start(c.path, "relative"), c.expected);
    }
    EXPECT_NE(::access((folder + "/relative").c_str(), F_OK), 0);
    ::close(57);
}

// An instance elevated on the user's behalf may have been started with its standard streams closed,
// or hold a descriptor open across a start (3, the first after the streams): a tool it starts as
// the user gets the null device on each stream and none of its descriptors, and a tool that cannot
// start (a program in a folder the user may not enter) is answered as not started, with a
// system-log line, as with its streams open. The instance is a program of the test's, started on
// the user's behalf; the tool notes its streams and the descriptors it holds after them.
TEST_F(FileIdentityTest, AToolStartedByAnInstanceWithoutStandardStreamsGetsTheNullDeviceOrIsNotStarted)
{
    const std::string script = "#!/bin/sh\nheld=\nfor fd in 3 4 5 6 7 8 9; do [ -e /proc/$$/fd/$fd ] && "
                               "held=\"$held $fd\"; done\n"
                               "printf 'Streams: %s %s %s\\nHolds:%s\\n' \"$(readlink /proc/$$/fd/0)\" "
                               "\"$(readlink /proc/$$/fd/1)\" \"$(readlink /proc/$$/fd/2)\" \"$held\" "
                               ">\"$1.part\" && mv \"$1.part\" \"$1\"\n";
    const std::string program = folder + "/note-streams";
    const std::string rootsOnly = folder + "/roots-only";
    ASSERT_TRUE(makeFolder(rootsOnly, 0, 0700));
    for (const std::string& path : {program, rootsOnly + "/note-streams"}) {
        ASSERT_TRUE(tw::test::writeFile(path, script));
        ASSERT_EQ(::chmod(path.c_str(), 0755), 0);
    }
    const std::string machineFile = platform::Paths::home() + "/on-the-users-behalf.json";
    ASSERT_TRUE(tw::test::writeFile(machineFile, R"({"user": {"realUid": 4242, "effectiveUid": 0}})"));
    const std::string started = "answer " + std::to_string(platform::ret::kSuccess) + "\n";
    const std::string notStarted = "answer " + std::to_string(platform::ret::kError) + "\nlog " + rootsOnly +
                                   "/note-streams was not started as user 4242: Permission denied\n";
    const std::string nullStreams = "Streams: /dev/null /dev/null /dev/null\nHolds:\n";
    // A closed stream's number is the lowest free one, which the null device or an end of the report
    // pipe then takes: each must move above the streams all the same.
    const struct {
        const char* name;
        const char* closed; // the instance's standard streams that are closed
        const char* hold;
        std::string program;
        std::string answered;
        std::string noted; // empty: nothing, the tool never ran
    } cases[] = {
        {"streams-closed", "012", "-", program, started, nullStreams},
        {"streams-closed-3-held", "012", "hold-3", program, started, nullStreams},
        {"streams-open-3-held", "-", "hold-3", program, started, nullStreams},
        {"stream-0-closed", "0", "-", program, started, nullStreams},
        {"stream-1-closed", "1", "-", program, started, nullStreams},
        {"stream-2-closed", "2", "-", program, started, nullStreams},
        {"streams-closed-unreachable", "012", "-", rootsOnly + "/note-streams", notStarted, ""},
        {"streams-open-unreachable", "-", "-", rootsOnly + "/note-streams", notStarted, ""},
        // The report pipe's writing end takes descriptor 2: a failed start is reported all the same.
        {"streams-1-2-closed-unreachable", "12", "-", rootsOnly + "/note-streams", notStarted, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string note = folder + "/" + c.name;
        setenv("TARNWELL_MACHINE", machineFile.c_str(), 1);
        const tw::test::ProgramRun run = tw::test::runCapturing(
            tw::test::programDir() + "/platform_start_without_streams",
            {"platform_start_without_streams", c.closed, c.hold, "/usr/libexec/note-streams", c.program, note});
        unsetenv("TARNWELL_MACHINE");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output, c.answered);
        if (c.noted.empty()) {
            EXPECT_NE(::access(note.c_str(), F_OK), 0);
            EXPECT_NE(::access((note + ".part").c_str(), F_OK), 0);
            continue;
        }
        EXPECT_TRUE(tw::test::eventually([&] { return ::access(note.c_str(), F_OK) == 0; }));
        EXPECT_EQ(tw::test::readFile(note), c.noted);
    }
}

// The system's opener on the simulated machine, started for the user by a process elevated on his
// behalf: the simulated tool, as the user, records the address with whom it ran as and what its
// standard streams were, in a folder of his own the machine made for it; the machine's own state
// it may pass through and never read or change. Started by a process of the machine's own, it
// records in the machine's log as every tool does.
TEST_F(FileIdentityTest, TheSimulatedOpenerRecordsWhomItRanAsAndItsStreams)
{
    const platform::sim::ToolState open("open");
    const std::string address = "https://www.kelvor.com/support/twl?a=b c";
    actFor(kUser);
    {
        const StreamsOnFile administrators(folder + "/administrators-streams");
        ASSERT_EQ(platform::Tools::startAsRealUser(platform::Tools::kOpen, {address}), platform::ret::kSuccess);
    }
    ASSERT_TRUE(tw::test::eventually([&] { return !open.userCalls(kUser).empty(); }));
    const std::vector<platform::sim::ToolCall> calls = open.userCalls(kUser);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments, std::vector<std::string>{address});
    EXPECT_EQ(calls[0].realUid, kUser);
    EXPECT_EQ(calls[0].effectiveUid, kUser);
    EXPECT_EQ(calls[0].streams, std::vector<std::string>(3, "/dev/null"));
    EXPECT_TRUE(open.calls().empty());
    EXPECT_TRUE(platform::sim::ToolState::machineCalls().empty());

    struct stat info {};
    ASSERT_EQ(::lstat((open.folder() + "/users/4242").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kUser);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    for (std::string at = open.folder() + "/users"; at.size() >= platform::Paths::machineRoot().size();
         at = at.substr(0, at.rfind('/'))) {
        SCOPED_TRACE(at);
        ASSERT_EQ(::lstat(at.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, 0u);
        EXPECT_EQ(info.st_mode & 077, 011u);
    }

    actFor(0);
    ASSERT_EQ(platform::Tools::startAsRealUser(platform::Tools::kOpen, {"https://www.kelvor.com/register"}),
              platform::ret::kSuccess);
    EXPECT_TRUE(tw::test::eventually([&] { return !open.calls().empty(); }));
    EXPECT_EQ(open.calls(), (std::vector<std::vector<std::string>>{{"https://www.kelvor.com/register"}}));
    EXPECT_EQ(open.userCalls(kUser).size(), 1u);
}

} // namespace
