// Taking over the store folders before any store in them is used: the user's own stay (made
// owner-only), missing ones are made, and another's folder (an earlier version made them as the
// administrator, open to every account) is carried over with its stores into one of the user's own,
// the old one moving aside without them; one that cannot be copied stays where it was, and a link
// in a folder's place moves aside unfollowed.
#include "ActingAsUser.h"
#include "AfterRename.h"
#include "EndAtCall.h"
#include "FileSizeLimit.h"
#include "FolderTree.h"
#include "SimulatedMachine.h"
#include "StorePrinters.h"
#include "TestEnvironment.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Named: the unity build may compile this file with others of its program.
namespace storefolders {

using Found = platform::Paths::StoreFound;

using tw::test::Start;

constexpr uid_t kUser = 4242;
constexpr uint64_t kFileLimit = 4096;

// The stores of the layout below, and names the carry-over looks for that hold no usable store.
const std::vector<platform::Paths::StoreName> kStores = {
    {"org/app/settings/app.ini", kFileLimit}, {"org/app/events.dat", kFileLimit}, {"org/app/link.dat", kFileLimit},
    {"org/app/fifo.dat", kFileLimit},         {"org/app/secret.dat", kFileLimit}, {"org/app/huge.dat", kFileLimit}};

struct Entry {
    bool exists = false;
    ino_t inode = 0;
    uid_t owner = 0;
    mode_t mode = 0; // the type bits too
};

Entry entryAt(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return {};
    return {true, info.st_ino, info.st_uid, static_cast<mode_t>(info.st_mode)};
}

using tw::test::namesIn;
using tw::test::treeOf;

// The user's home (his own folder) in a folder of the case's own; what an earlier version made there
// with the administrator's rights is root's and open to every account: folders 0777, files 0666.
class StoreFolderAdoption : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "another's folders and the user's identity need the administrator's rights "
                            "(CI runs as root)";
        // A parameterised case's name holds a slash.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        caseFolder = platform::Paths::tempDir() + "/" + name;
        ASSERT_EQ(::mkdir(caseFolder.c_str(), 0700), 0);
        home = caseFolder + "/home";
        ASSERT_EQ(::mkdir(home.c_str(), 0700), 0);
        ASSERT_EQ(::chown(home.c_str(), kUser, kUser), 0);
        elsewhere = caseFolder + "/elsewhere";
        ASSERT_EQ(::mkdir(elsewhere.c_str(), 0755), 0);
        tw::test::letUsersPassTo(caseFolder);
    }

    void TearDown() override
    {
        if (!caseFolder.empty())
            tw::test::runCapturing("/bin/rm", {"rm", "-rf", caseFolder});
    }

    static void folderOf(const std::string& path, uid_t owner, mode_t mode)
    {
        ASSERT_EQ(::mkdir(path.c_str(), mode), 0) << path;
        ASSERT_EQ(::chown(path.c_str(), owner, owner), 0);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    }

    static void fileOf(const std::string& path, const std::string& content, uid_t owner, mode_t mode)
    {
        ASSERT_TRUE(tw::test::writeFile(path, content)) << path;
        ASSERT_EQ(::chown(path.c_str(), owner, owner), 0);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    }

    // The layout an earlier version left: "org/app/settings", root's and open to every account.
    void leaveTheEarlierLayout()
    {
        folderOf(home + "/org", 0, 0777);
        folderOf(home + "/org/app", 0, 0777);
        folderOf(home + "/org/app/settings", 0, 0777);
        fileOf(home + "/org/app/settings/app.ini", "[UI]\nlanguage=de\n", 0, 0666);
        fileOf(home + "/org/app/events.dat", "the event log", 0, 0666);
        fileOf(home + "/org/other.dat", "another program's store", 0, 0666);
    }

    Found adoptAsTheUser(const std::string& relative = "org/app/settings", Start start = Start::Elevated,
                         const std::vector<platform::Paths::StoreName>& stores = kStores)
    {
        Found found = Found::Own;
        EXPECT_TRUE(tw::test::actingInStart(
            start, kUser, [&] { found = platform::Paths::adoptStoreFolders(home, relative, stores); }));
        return found;
    }

    // Each folder from the home down to `relative` is the user's own, and no one else may write in
    // it; with `mode`, each has that mode.
    void expectEveryFolderOnThePathTheUsersAlone(const std::string& relative, mode_t mode = 0)
    {
        std::string path = home;
        for (size_t start = 0; start <= relative.size();) {
            size_t end = relative.find('/', start);
            if (end == std::string::npos)
                end = relative.size();
            path += "/" + relative.substr(start, end - start);
            start = end + 1;
            SCOPED_TRACE(path);
            const Entry entry = entryAt(path);
            ASSERT_TRUE(S_ISDIR(entry.mode));
            EXPECT_EQ(entry.owner, kUser);
            EXPECT_EQ(entry.mode & (S_IWGRP | S_IWOTH), 0u);
            if (mode != 0) {
                EXPECT_EQ(entry.mode & 07777, mode);
            }
        }
    }

    // Another's folder "org/app" in the user's own "org", as an earlier version left it, with a file
    // of another account's besides the stores.
    void leaveAnothersFolderInTheUsers()
    {
        tw::test::runCapturing("/bin/rm", {"rm", "-rf", home + "/org"});
        folderOf(home + "/org", kUser, 0700);
        folderOf(home + "/org/app", 0, 0777);
        folderOf(home + "/org/app/settings", 0, 0777);
        fileOf(home + "/org/app/settings/app.ini", "[UI]\nlanguage=de\n", 0, 0666);
        fileOf(home + "/org/app/events.dat", "the event log", 0, 0666);
        fileOf(home + "/org/app/his.dat", "his own file", 1234, 0666);
    }

    // A start elevated on the user's behalf, in a process of its own, ended right after the file
    // call `call` on what `pattern` names (tests/support/EndAtCall.h), as a kill there ends it.
    void startEndedAfter(const char* call, const char* pattern)
    {
        std::vector<std::string> arguments{
            "platform_store_folder_start", home, "org/app/settings", std::to_string(kUser), call, "after", pattern};
        for (const platform::Paths::StoreName& store : kStores)
            arguments.push_back(store.relative);
        const tw::test::ProgramRun ended =
            tw::test::runCapturing(tw::test::programDir() + "/platform_store_folder_start", arguments);
        ASSERT_EQ(ended.status, tw::test::kEndedAtCall) << "the step was not reached\n" << ended.output;
    }

    // The names in "org" that start with `prefix`.
    std::vector<std::string> besideTheApp(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const std::string& name : namesIn(home + "/org"))
            if (name.rfind(prefix, 0) == 0)
                found.push_back(name);
        return found;
    }

    // The hidden names beside the stores' top folder that start with `prefix`.
    std::vector<std::string> besideTheTop(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const std::string& name : namesIn(home))
            if (name.rfind(prefix, 0) == 0)
                found.push_back(name);
        return found;
    }

    std::string caseFolder;
    std::string home;
    std::string elsewhere;
};

// The user's own folders stay, closed to others' writes where an earlier version (run as the user)
// opened them to everyone; missing ones are made owner-only.
TEST_F(StoreFolderAdoption, TheUsersOwnFoldersStayClosedToOthersAndMissingOnesAreMadeOwnerOnly)
{
    tw::test::SimulatedMachine machine;
    folderOf(home + "/org", kUser, 0777);
    folderOf(home + "/org/app", kUser, 0750);
    fileOf(home + "/org/other.dat", "another program's store", kUser, 0600);
    const Entry before = entryAt(home + "/org");

    EXPECT_EQ(adoptAsTheUser(), Found::Own);
    expectEveryFolderOnThePathTheUsersAlone("org/app/settings");
    EXPECT_EQ(entryAt(home + "/org").mode & 07777, 0755u);
    EXPECT_EQ(entryAt(home + "/org/app").mode & 07777, 0750u) << "the rest of the mode is the caller's";
    EXPECT_EQ(entryAt(home + "/org/app/settings").mode & 07777, 0700u);
    EXPECT_EQ(entryAt(home + "/org").inode, before.inode) << "the user's own folder is kept";
    EXPECT_EQ(namesIn(home), std::vector<std::string>{"org"});
    EXPECT_EQ(tw::test::readFile(home + "/org/other.dat"), "another program's store");
    EXPECT_EQ(machine.world().systemLog().entries().size(), 0u);
}

TEST_F(StoreFolderAdoption, AnothersFoldersAreCarriedOverWithTheirStoresAndTheOldOnesMoveAsideWithTheRest)
{
    tw::test::SimulatedMachine machine;
    leaveTheEarlierLayout();
    // What others may have put there meanwhile, and what the user may not read, under stores' names.
    fileOf(elsewhere + "/target", "not a store", 0, 0644);
    ASSERT_EQ(::symlink((elsewhere + "/target").c_str(), (home + "/org/app/link.dat").c_str()), 0);
    ASSERT_EQ(::mkfifo((home + "/org/app/fifo.dat").c_str(), 0666), 0);
    fileOf(home + "/org/app/secret.dat", "the administrator's", 0, 0600);
    fileOf(home + "/org/app/huge.dat", std::string(kFileLimit + 1, 'h'), 0, 0666);
    std::map<std::string, std::string> oldTree = treeOf(home + "/org");
    const Entry oldTop = entryAt(home + "/org");

    EXPECT_EQ(adoptAsTheUser(), Found::CarriedOver);

    expectEveryFolderOnThePathTheUsersAlone("org/app/settings", 0700);
    for (const auto& [file, content] : std::map<std::string, std::string>{
             {"org/app/settings/app.ini", "[UI]\nlanguage=de\n"}, {"org/app/events.dat", "the event log"}}) {
        SCOPED_TRACE(file);
        const Entry entry = entryAt(home + "/" + file);
        EXPECT_TRUE(S_ISREG(entry.mode));
        EXPECT_EQ(entry.owner, kUser);
        EXPECT_EQ(entry.mode & 07777, 0600u);
        EXPECT_EQ(tw::test::readFile(home + "/" + file), content);
    }
    EXPECT_EQ(namesIn(home + "/org"), std::vector<std::string>{"app"}) << "another program's store is not copied";
    EXPECT_EQ(namesIn(home + "/org/app"), (std::vector<std::string>{"events.dat", "settings"}))
        << "what cannot be copied stays in the old folder alone";

    // The old folder lies beside under a hidden name with all but the stores copied out of it.
    const std::vector<std::string> aside = besideTheTop(".org.tarnwell-carry-over-earlier-");
    ASSERT_EQ(aside.size(), 1u);
    const std::string old = home + "/" + aside.front();
    EXPECT_EQ(entryAt(old).inode, oldTop.inode);
    EXPECT_EQ(entryAt(old).owner, 0u);
    EXPECT_EQ(entryAt(old).mode & 07777, 0777u);
    oldTree.erase("app/settings/app.ini");
    oldTree.erase("app/events.dat");
    EXPECT_EQ(treeOf(old), oldTree);
    EXPECT_EQ(tw::test::readFile(elsewhere + "/target"), "not a store");
    EXPECT_TRUE(besideTheTop(".org.tarnwell-carry-over-new-").empty()) << "no half-made folder is left";
    EXPECT_TRUE(machine.world().systemLog().contains(aside.front())) << "the log says where the old folder went";
    EXPECT_TRUE(machine.world().systemLog().contains("secret.dat")) << "and what was left there alone";
    EXPECT_TRUE(machine.world().systemLog().contains("other.dat"));

    // Once carried over, the folders are the user's: a second start changes nothing.
    const std::map<std::string, std::string> carried = treeOf(home);
    EXPECT_EQ(adoptAsTheUser(), Found::Own);
    EXPECT_EQ(treeOf(home), carried);
}

// Another's folder deeper down the path, in the user's own: only it is carried over.
TEST_F(StoreFolderAdoption, AnothersFolderBelowTheUsersOwnIsCarriedOverInIt)
{
    tw::test::SimulatedMachine machine;
    folderOf(home + "/org", kUser, 0777);
    folderOf(home + "/org/app", kUser, 0700);
    folderOf(home + "/org/app/settings", 1234, 0777); // another user's, planted in the open folder
    fileOf(home + "/org/app/settings/app.ini", "[UI]\nlanguage=fr\n", 1234, 0666);

    EXPECT_EQ(adoptAsTheUser(), Found::CarriedOver);
    expectEveryFolderOnThePathTheUsersAlone("org/app/settings");
    EXPECT_EQ(tw::test::readFile(home + "/org/app/settings/app.ini"), "[UI]\nlanguage=fr\n");
    std::vector<std::string> aside;
    for (const std::string& name : namesIn(home + "/org/app"))
        if (name.rfind(".settings.tarnwell-carry-over-earlier-", 0) == 0)
            aside.push_back(name);
    EXPECT_EQ(aside.size(), 1u);
    EXPECT_EQ(namesIn(home), std::vector<std::string>{"org"});
}

// The old folder is open to everyone while it moves aside: between the copy of a store and its
// removal from there, another account may put a file of his under the store's name. Only the file
// that was copied goes; his stays, and the user's store holds what was copied.
TEST_F(StoreFolderAdoption, AFileSwappedInAfterTheCopyIsNotRemovedFromTheOldFolder)
{
    tw::test::SimulatedMachine machine;
    leaveTheEarlierLayout();
    fileOf(home + "/org/app/his.dat", "his own file", 1234, 0666);
    bool swapped = false;
    const tw::test::AfterRename swap([&](const char* from, const char* to) {
        // The new folder has taken the name: the old one lies aside, its stores copied.
        if (std::string(to) != "org" || std::string(from).rfind(".org.tarnwell-carry-over-new-", 0) != 0)
            return;
        const std::vector<std::string> aside = besideTheTop(".org.tarnwell-carry-over-earlier-");
        if (aside.size() != 1)
            return;
        const std::string app = home + "/" + aside.front() + "/app";
        swapped = ::rename((app + "/his.dat").c_str(), (app + "/events.dat").c_str()) == 0;
    });

    EXPECT_EQ(adoptAsTheUser(), Found::CarriedOver);
    ASSERT_TRUE(swapped) << "the carry-over went another way: nothing was swapped in";
    const std::vector<std::string> aside = besideTheTop(".org.tarnwell-carry-over-earlier-");
    ASSERT_EQ(aside.size(), 1u);
    const std::string old = home + "/" + aside.front();
    EXPECT_EQ(tw::test::readFile(old + "/app/events.dat"), "his own file") << "the file swapped in was removed";
    EXPECT_EQ(entryAt(old + "/app/events.dat").owner, 1234u);
    EXPECT_FALSE(entryAt(old + "/app/settings/app.ini").exists) << "the copied file that stayed in place goes";
    EXPECT_EQ(tw::test::readFile(home + "/org/app/events.dat"), "the event log");
}

// Only what a carry-over of the program's left is undone at the next start (see the next test).
// Anything else under the name of its new folder, in a folder of the user's that an earlier start
// left open to everyone (a folder of the user's own holding what a carry-over would have copied but
// no record of the program's, another's folder, one of the user's that others could fill, a link), is
// none of the carry-over's: nothing beside the folder is moved, removed or read, the folder under the
// old folder's name does not take the store folder's, and the missing folder is made anew. Folders of
// the user's own beside it under names like the carry-over's but without the program's words (the
// names a carry-over gave before them, typed by hand), empty or not, stay as they were in every case.
TEST_F(StoreFolderAdoption, OnlyAnUnfinishedCarryOverOfTheProgramsIsUndone)
{
    tw::test::SimulatedMachine machine;
    const std::string org = home + "/org";
    const std::string unfinished = org + "/.app.tarnwell-carry-over-new-AbC123";
    const std::string old = org + "/.app.tarnwell-carry-over-earlier-AbC123";
    folderOf(elsewhere + "/his", 1234, 0777);
    struct Case {
        const char* what;
        std::function<void()> plant; // at `unfinished`
    } cases[] = {
        {"the user's own, closed to others, without the program's record",
         [&] {
             folderOf(unfinished, kUser, 0700);
             folderOf(unfinished + "/settings", kUser, 0700);
             fileOf(unfinished + "/settings/app.ini", "[UI]\nlanguage=fr\n", kUser, 0600);
         }},
        {"another's",
         [&] {
             folderOf(unfinished, 1234, 0777);
             folderOf(unfinished + "/settings", 1234, 0777);
             fileOf(unfinished + "/settings/app.ini", "[UI]\nlanguage=fr\n", 1234, 0666);
         }},
        {"the user's own, open to others", [&] { folderOf(unfinished, kUser, 0777); }},
        {"a link to another's folder",
         [&] {
             ASSERT_EQ(::symlink((elsewhere + "/his").c_str(), unfinished.c_str()), 0);
             ASSERT_EQ(::lchown(unfinished.c_str(), kUser, kUser), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folderOf(org, kUser, 0777);
        c.plant();
        // The old folder as the carry-over moved it aside: another's, with his settings.
        folderOf(old, 0, 0777);
        folderOf(old + "/settings", 0, 0777);
        fileOf(old + "/settings/app.ini", "[UI]\nlanguage=de\n", 0, 0666);
        const Entry oldFolder = entryAt(old);
        // The user's own, closed to others as the carry-over's are.
        folderOf(org + "/.app.new-AbC123", kUser, 0700);
        fileOf(org + "/.app.new-AbC123/app.ini", "[UI]\nlanguage=it\n", kUser, 0600);
        folderOf(org + "/.app.earlier-AbC123", kUser, 0700);
        folderOf(org + "/.app.earlier-Xy9876", kUser, 0700);
        fileOf(org + "/.app.earlier-Xy9876/notes", "his notes", kUser, 0600);
        folderOf(org + "/.app.tarnwell-carry-over-new-AbC1234", kUser, 0700);
        fileOf(org + "/.app.tarnwell-carry-over-new-AbC1234/notes", "his notes", kUser, 0600);
        // Those folders and what they hold, as found below the organisation's folder.
        const auto usersOwn = [&org] {
            std::map<std::string, std::string> own;
            for (const auto& [path, what] : treeOf(org)) {
                const std::string top = path.substr(0, path.find('/'));
                if (top == ".app.new-AbC123" || top == ".app.earlier-AbC123" || top == ".app.earlier-Xy9876" ||
                    top == ".app.tarnwell-carry-over-new-AbC1234")
                    own[path] = what;
            }
            return own;
        };
        const std::map<std::string, std::string> usersBefore = usersOwn();
        ASSERT_EQ(usersBefore.size(), 7u);
        std::map<std::string, std::string> planted = treeOf(org);

        EXPECT_EQ(adoptAsTheUser(), Found::Own);
        expectEveryFolderOnThePathTheUsersAlone("org/app/settings");
        EXPECT_EQ(usersOwn(), usersBefore) << "the user's own folders beside it stay as they were";
        EXPECT_NE(entryAt(org + "/app").inode, oldFolder.inode) << "the old folder took the store folder's name";
        EXPECT_EQ(namesIn(org + "/app/settings"), std::vector<std::string>{});
        std::map<std::string, std::string> after = treeOf(org);
        for (auto* tree : {&planted, &after}) {
            tree->erase("app");
            tree->erase("app/settings");
        }
        EXPECT_EQ(after, planted);
        EXPECT_EQ(namesIn(elsewhere + "/his"), std::vector<std::string>{});
        tw::test::runCapturing("/bin/rm", {"rm", "-rf", org});
    }
}

// A carry-over ended at each of its steps, as a kill ends it, then started again: the next start
// undoes it and carries the old folder over again, or finishes it. The folders are then as a
// carry-over that went through leaves them, and the folder aside is the old one.
TEST_F(StoreFolderAdoption, ACarryOverEndedAtAnyStepIsUndoneOrFinishedAtTheNextStart)
{
    tw::test::SimulatedMachine machine;
    const std::string org = home + "/org";
    // What lies in the organisation's folder, the random part of each name made beside a folder
    // shown as "XXXXXX".
    const auto folders = [&] {
        std::map<std::string, std::string> tree;
        for (const auto& [found, what] : treeOf(org, false)) {
            std::string path = found;
            for (const std::string kind : {".app.tarnwell-carry-over-new-", ".app.tarnwell-carry-over-earlier-"}) {
                if (path.rfind(kind, 0) == 0)
                    path.replace(kind.size(), 6, "XXXXXX");
            }
            tree[path] = what;
        }
        return tree;
    };
    const std::string aside = ".app.tarnwell-carry-over-earlier-XXXXXX";

    ASSERT_NO_FATAL_FAILURE(leaveAnothersFolderInTheUsers());
    ASSERT_EQ(adoptAsTheUser(), Found::CarriedOver);
    const std::map<std::string, std::string> whole = folders();
    ASSERT_EQ(whole.count(aside + "/his.dat"), 1u);

    const struct Step {
        const char* what;
        const char* call;
        const char* pattern;
        Found found;
        // Ended once the new folder has the name, before the copied stores go from the old one:
        // which files in a folder others may write were copied is not known from the disk.
        bool copiedStaysAside = false;
    } steps[] = {
        {"the new folder made", "mkdirat", ".app.tarnwell-carry-over-new-*", Found::CarriedOver},
        {"a folder of the copy made", "mkdirat", "settings", Found::CarriedOver},
        {"a name made for the old folder", "mkdirat", ".app.tarnwell-carry-over-earlier-*", Found::CarriedOver},
        {"the old folder moved aside", "renameat", "app -> .app.tarnwell-carry-over-earlier-*", Found::CarriedOver},
        {"the new folder in its place", "renameat", ".app.tarnwell-carry-over-new-* -> app", Found::Own, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_NO_FATAL_FAILURE(leaveAnothersFolderInTheUsers());
        const ino_t oldFolder = entryAt(org + "/app").inode;
        ASSERT_NO_FATAL_FAILURE(startEndedAfter(step.call, step.pattern));

        EXPECT_EQ(adoptAsTheUser(), step.found);
        std::map<std::string, std::string> left = folders();
        if (step.copiedStaysAside) {
            for (const char* copied : {"/settings/app.ini", "/events.dat"})
                EXPECT_EQ(left.erase(aside + copied), 1u) << copied;
        }
        EXPECT_EQ(left, whole);
        const std::vector<std::string> old = besideTheApp(".app.tarnwell-carry-over-earlier-");
        ASSERT_EQ(old.size(), 1u);
        EXPECT_EQ(entryAt(org + "/" + old.front()).inode, oldFolder) << "another folder lies aside";
    }
}

// What the user, or another account, did between a carry-over cut short and the next start is not
// undone with it. In the user's data folder, which another account may write: a file the user put
// in the new folder stays there, byte for byte, while the old folder is carried over again; a folder
// of the user's renamed to the old folder's hidden name, the old folder moved off, stays as it was
// and never takes the store folder's name; the store folder, once it took its name and the old
// folder was being emptied, renamed to the new folder's hidden name, keeps the user's stores.
TEST_F(StoreFolderAdoption, OnlyWhatACarryOverCutShortMadeIsUndone)
{
    tw::test::SimulatedMachine machine;
    const struct Case {
        const char* what;
        const char* call; // the carry-over ends after it
        const char* pattern;
        // Given the hidden names of the new folder and of the old folder's place; answers the
        // user's file it leaves there, below the home.
        std::function<std::string(const std::string& made, const std::string& aside)> meanwhile;
        Found found;
    } cases[] = {
        {"the user's file in the new folder", "mkdirat", "settings",
         [&](const std::string& made, const std::string&) {
             const std::string notes = made + "/app/settings/notes";
             fileOf(home + "/" + notes, "the user's notes", kUser, 0600);
             return notes;
         },
         Found::CarriedOver},
        {"the user's folder under the old folder's name", "mkdirat", "settings",
         [&](const std::string&, const std::string& aside) {
             folderOf(home + "/music", kUser, 0700);
             fileOf(home + "/music/song.ogg", "a song", kUser, 0600);
             EXPECT_TRUE(tw::test::asUserHimself(1234, [&] {
                 EXPECT_EQ(::rename((home + "/org").c_str(), (home + "/org-his").c_str()), 0) << std::strerror(errno);
                 EXPECT_EQ(::rename((home + "/music").c_str(), (home + "/" + aside).c_str()), 0)
                     << std::strerror(errno);
             }));
             return aside + "/song.ogg";
         },
         Found::Own},
        {"the store folder under the new folder's name", "unlinkat", "app.ini",
         [&](const std::string& made, const std::string&) {
             EXPECT_TRUE(tw::test::asUserHimself(1234, [&] {
                 EXPECT_EQ(::rename((home + "/org").c_str(), (home + "/" + made).c_str()), 0) << std::strerror(errno);
             }));
             return made + "/app/settings/app.ini";
         },
         Found::Own},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(leaveTheEarlierLayout());
        ASSERT_EQ(::chmod(home.c_str(), 0777), 0);
        ASSERT_NO_FATAL_FAILURE(startEndedAfter(c.call, c.pattern));
        std::vector<std::string> made = besideTheTop(".org.tarnwell-carry-over-new-");
        if (made.empty())
            made = besideTheTop(".org.tarnwell-carry-over-earlier-");
        ASSERT_EQ(made.size(), 1u);
        const std::string drawn = made.front().substr(made.front().size() - 6);
        const std::string aside = ".org.tarnwell-carry-over-earlier-" + drawn;
        const std::string usersFile = c.meanwhile(".org.tarnwell-carry-over-new-" + drawn, aside);
        const std::map<std::string, std::string> before = treeOf(home);
        ASSERT_EQ(before.count(usersFile), 1u);

        EXPECT_EQ(adoptAsTheUser(), c.found);
        const std::map<std::string, std::string> after = treeOf(home);
        const auto kept = after.find(usersFile);
        EXPECT_TRUE(kept != after.end() && kept->second == before.at(usersFile))
            << usersFile << " did not stay as it was";
        EXPECT_NE(entryAt(home + "/org").inode, entryAt(home + "/" + aside).inode) << "the user's folder took the name";
        expectEveryFolderOnThePathTheUsersAlone("org/app/settings");
        if (c.found == Found::CarriedOver) {
            EXPECT_EQ(tw::test::readFile(home + "/org/app/settings/app.ini"), "[UI]\nlanguage=de\n");
        } else {
            EXPECT_EQ(namesIn(home + "/org/app/settings"), std::vector<std::string>{});
        }
        tw::test::runCapturing("/bin/rm", {"rm", "-rf", home});
        ASSERT_EQ(::mkdir(home.c_str(), 0700), 0);
        ASSERT_EQ(::chown(home.c_str(), kUser, kUser), 0);
    }
}

// A store of exactly its bound is copied whole; one byte more stays in the old folder. Bounds below
// one read of the copy and of several reads.
TEST_F(StoreFolderAdoption, AStoreOfExactlyItsBoundIsCopiedAndOneByteMoreStays)
{
    tw::test::SimulatedMachine machine;
    for (const uint64_t bound : {uint64_t{kFileLimit}, uint64_t{3} << 16}) {
        SCOPED_TRACE(bound);
        leaveTheEarlierLayout();
        const std::string full(bound, 'e');
        const std::string over(bound + 1, 's');
        fileOf(home + "/org/app/events.dat", full, 0, 0666);
        fileOf(home + "/org/app/settings/app.ini", over, 0, 0666);
        const std::vector<platform::Paths::StoreName> stores = {{"org/app/settings/app.ini", bound},
                                                                {"org/app/events.dat", bound}};

        EXPECT_EQ(adoptAsTheUser("org/app/settings", Start::Elevated, stores), Found::CarriedOver);
        const Entry copied = entryAt(home + "/org/app/events.dat");
        EXPECT_EQ(copied.owner, kUser);
        EXPECT_TRUE(tw::test::readFile(home + "/org/app/events.dat") == full)
            << "the store at its bound was not copied whole";
        EXPECT_FALSE(entryAt(home + "/org/app/settings/app.ini").exists) << "a store past its bound was copied";
        const std::vector<std::string> aside = besideTheTop(".org.tarnwell-carry-over-earlier-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(tw::test::readFile(home + "/" + aside.front() + "/app/settings/app.ini") == over);
        EXPECT_FALSE(entryAt(home + "/" + aside.front() + "/app/events.dat").exists);
        tw::test::runCapturing("/bin/rm", {"rm", "-rf", home});
        ASSERT_EQ(::mkdir(home.c_str(), 0700), 0);
        ASSERT_EQ(::chown(home.c_str(), kUser, kUser), 0);
    }
}

// A full disk: the copy cannot be written, so the old folder stays under its name with what it
// holds, and nothing made for the copy is left.
TEST_F(StoreFolderAdoption, AFolderWhoseCopyCannotBeWrittenStaysAsItWas)
{
    tw::test::SimulatedMachine machine;
    leaveTheEarlierLayout();
    fileOf(home + "/org/app/events.dat", std::string(2000, 'e'), 0, 0666);
    const std::map<std::string, std::string> before = treeOf(home);

    Found found = Found::Own;
    ASSERT_TRUE(tw::test::asRealUser(kUser, [&] {
        const tw::test::FileSizeLimit full(1000);
        ASSERT_TRUE(full.set());
        found = platform::Paths::adoptStoreFolders(home, "org/app/settings", kStores);
    }));
    EXPECT_EQ(found, Found::Kept);
    EXPECT_EQ(treeOf(home), before);
    EXPECT_EQ(machine.world().systemLog().count("it stays as it was"), 1u);

    // Asked again in the same run (the store's users ask often), it is not copied again.
    EXPECT_EQ(adoptAsTheUser(), Found::Kept);
    EXPECT_EQ(treeOf(home), before);
    EXPECT_EQ(machine.world().systemLog().count("it stays as it was"), 1u);
}

// What stands in a store folder's place and is no folder moves aside, as it is, into a folder of
// the user's own beside it, and a folder of his own takes the name; nothing goes through a link.
// Another's folder the user may not even open gives way to an empty one of his own.
TEST_F(StoreFolderAdoption, WhatIsNoFolderMovesAsideAndAClosedFolderGivesWay)
{
    tw::test::SimulatedMachine machine;
    folderOf(elsewhere + "/open", 0, 0777);
    struct Case {
        const char* what;
        std::function<void()> plant;
        Found found;
    } cases[] = {
        {"a link to another's open folder",
         [&] {
             ASSERT_EQ(::symlink((elsewhere + "/open").c_str(), (home + "/org").c_str()), 0);
             ASSERT_EQ(::lchown((home + "/org").c_str(), kUser, kUser), 0);
         },
         Found::GaveWay},
        {"a file", [&] { fileOf(home + "/org", "not a folder", kUser, 0600); }, Found::GaveWay},
        {"another's folder the user may not open",
         [&] {
             folderOf(home + "/org", 0, 0700);
             fileOf(home + "/org/sealed.dat", "the administrator's", 0, 0600);
         },
         Found::CarriedOver},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.plant();
        const Entry before = entryAt(home + "/org");
        EXPECT_EQ(adoptAsTheUser(), c.found);
        expectEveryFolderOnThePathTheUsersAlone("org/app/settings", 0700);
        const std::vector<std::string> aside = besideTheTop(".org.tarnwell-carry-over-earlier-");
        ASSERT_EQ(aside.size(), 1u);
        const std::string old = home + "/" + aside.front();
        if (c.found == Found::GaveWay) {
            const Entry holder = entryAt(old);
            EXPECT_EQ(holder.owner, kUser);
            EXPECT_EQ(holder.mode & 07777, 0700u);
            EXPECT_EQ(entryAt(old + "/org").inode, before.inode) << "what stood there lies in it as it was";
            EXPECT_EQ(namesIn(elsewhere + "/open"), std::vector<std::string>{});
        } else {
            EXPECT_EQ(entryAt(old).inode, before.inode);
            EXPECT_EQ(tw::test::readFile(old + "/sealed.dat"), "the administrator's");
        }
        tw::test::runCapturing("/bin/rm", {"rm", "-rf", home});
        ASSERT_EQ(::mkdir(home.c_str(), 0700), 0);
        ASSERT_EQ(::chown(home.c_str(), kUser, kUser), 0);
    }
}

// The layout an earlier version left, in a start by the user himself and in the start elevated on
// his behalf.
class StoreFolderCarryOver : public StoreFolderAdoption, public ::testing::WithParamInterface<Start> {
protected:
    // True when an account other than the user and the administrator could read or write the
    // entry at `path` below the home: every folder from the home down lets others through, and the
    // entry lets them read or write it.
    bool openToOthers(const std::string& path) const
    {
        for (std::string at = path.substr(0, path.rfind('/')); at.size() > home.size();
             at = at.substr(0, at.rfind('/'))) {
            if ((entryAt(at).mode & S_IXOTH) == 0) {
                return false;
            }
        }
        return (entryAt(path).mode & (S_IROTH | S_IWOTH)) != 0;
    }

    // Every regular file below the home, found without following a link.
    std::vector<std::string> filesBelow(const std::string& folder) const
    {
        std::vector<std::string> files;
        for (const std::string& name : namesIn(folder)) {
            const std::string path = folder + "/" + name;
            const Entry entry = entryAt(path);
            if (S_ISREG(entry.mode))
                files.push_back(path);
            else if (S_ISDIR(entry.mode)) {
                const std::vector<std::string> inner = filesBelow(path);
                files.insert(files.end(), inner.begin(), inner.end());
            }
        }
        return files;
    }
};

// Once a store is copied into the user's own folder, nothing of it is left where another account
// can read or write it: the mail password of the settings neither, though the old folder moves
// aside open to everyone.
TEST_P(StoreFolderCarryOver, NothingOfACarriedOverStoreStaysOpenToOthers)
{
    tw::test::SimulatedMachine machine;
    leaveTheEarlierLayout();
    fileOf(home + "/org/app/settings/app.ini", "[email]\npassword=the user's secret\n", 0, 0666);
    ASSERT_EQ(::chmod(home.c_str(), 0755), 0); // a home others may pass through

    EXPECT_EQ(adoptAsTheUser("org/app/settings", GetParam()), Found::CarriedOver);

    EXPECT_EQ(tw::test::readFile(home + "/org/app/settings/app.ini"), "[email]\npassword=the user's secret\n");
    EXPECT_EQ(tw::test::readFile(home + "/org/app/events.dat"), "the event log");
    for (const std::string& file : filesBelow(home)) {
        SCOPED_TRACE(file);
        const std::string content = tw::test::readFile(file);
        if (content.find("secret") != std::string::npos || content == "the event log") {
            EXPECT_FALSE(openToOthers(file)) << "a carried-over store is open to others";
        }
    }
    EXPECT_FALSE(machine.world().systemLog().contains("not removed"));
}

// A link another account put in place of a store folder, in the user's own folder that an earlier
// start left open to everyone: no store goes through it, it moves aside unfollowed, and a folder of
// the user's own takes its name. Where it cannot be moved, the folders are not to be used.
TEST_P(StoreFolderCarryOver, ALinkPlantedInPlaceOfAStoreFolderIsNeverFollowed)
{
    tw::test::SimulatedMachine machine;
    folderOf(home + "/org", kUser, 0777);
    folderOf(elsewhere + "/his", 1234, 0777);
    fileOf(elsewhere + "/his/events.dat", "his events", 1234, 0666);
    ASSERT_EQ(::symlink((elsewhere + "/his").c_str(), (home + "/org/app").c_str()), 0);
    ASSERT_EQ(::lchown((home + "/org/app").c_str(), 1234, 1234), 0);

    EXPECT_EQ(adoptAsTheUser("org/app/settings", GetParam()), Found::GaveWay);
    expectEveryFolderOnThePathTheUsersAlone("org/app/settings");
    EXPECT_EQ(namesIn(home + "/org/app"), std::vector<std::string>{"settings"});
    EXPECT_EQ(namesIn(elsewhere + "/his"), std::vector<std::string>{"events.dat"}) << "his folder received something";
    EXPECT_EQ(tw::test::readFile(elsewhere + "/his/events.dat"), "his events");
    std::vector<std::string> aside;
    for (const std::string& name : namesIn(home + "/org"))
        if (name.rfind(".app.tarnwell-carry-over-earlier-", 0) == 0)
            aside.push_back(name);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(S_ISLNK(entryAt(home + "/org/" + aside.front() + "/app").mode));
    EXPECT_TRUE(machine.world().systemLog().contains(aside.front()));

    // In a folder of the user's own that he may not write, the link cannot move: nothing is used.
    tw::test::runCapturing("/bin/rm", {"rm", "-rf", home + "/org"});
    folderOf(home + "/org", kUser, 0555);
    ASSERT_EQ(::symlink((elsewhere + "/his").c_str(), (home + "/org/app").c_str()), 0);
    EXPECT_EQ(adoptAsTheUser("org/app/settings", GetParam()), Found::Unusable);
    EXPECT_EQ(namesIn(elsewhere + "/his"), std::vector<std::string>{"events.dat"});
    EXPECT_TRUE(S_ISLNK(entryAt(home + "/org/app").mode));
}

// Another account may fill the old folders with any number of files of any size, under the
// stores' names too: only the stores are copied, each within its bound, so the carry-over writes
// little and ends soon whatever lies there.
TEST_P(StoreFolderCarryOver, OnlyTheStoresAreCopiedWithinTheirBounds)
{
    tw::test::SimulatedMachine machine;
    leaveTheEarlierLayout();
    constexpr int kPlanted = 12000;
    for (int i = 0; i < kPlanted; ++i) {
        const std::string name = home + "/org/app/planted-" + std::to_string(i);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    // Sparse files of a gigabyte each: nothing on the disk, a gigabyte of zeros to a reader.
    const auto sparse = [](const std::string& path) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, 1ll << 30), 0);
        ::close(fd);
    };
    sparse(home + "/org/app/sparse-1");
    sparse(home + "/org/app/settings/sparse-2");
    sparse(home + "/org/app/huge.dat"); // a store's name, larger than its bound

    // No file may grow past a store's bound: a copy of anything larger fails at once, as on a
    // full disk, and the carry-over would keep the old folder.
    Found found = Found::Own;
    ASSERT_TRUE(tw::test::actingInStart(GetParam(), kUser, [&] {
        const tw::test::FileSizeLimit bounded(kFileLimit);
        ASSERT_TRUE(bounded.set());
        found = platform::Paths::adoptStoreFolders(home, "org/app/settings", kStores);
    }));
    ASSERT_EQ(found, Found::CarriedOver) << "more than the stores was copied";

    const std::map<std::string, std::string> copied = treeOf(home + "/org");
    std::vector<std::string> names;
    for (const auto& entry : copied)
        names.push_back(entry.first);
    EXPECT_EQ(names, (std::vector<std::string>{"app", "app/events.dat", "app/settings", "app/settings/app.ini"}));
    struct stat info {};
    uint64_t written = 0;
    for (const char* file : {"/org/app/events.dat", "/org/app/settings/app.ini"}) {
        ASSERT_EQ(::lstat((home + file).c_str(), &info), 0);
        written += static_cast<uint64_t>(info.st_size);
    }
    EXPECT_LE(written, kStores.size() * kFileLimit);
    // The log names a few of what was left, not twelve thousand.
    ASSERT_FALSE(machine.world().systemLog().entries().empty());
    EXPECT_LT(machine.world().systemLog().entries().back().message.size(), 4096u);
}

// The user's data folder, which another account may write: that account renames two of the user's
// folders, one he may not even write in, to the names a carry-over of the store folder gives the
// folder it fills and the old folder it moves aside (the two sharing their random part), while no
// store folder lies there. The next start empties neither and takes neither for the store folder:
// no carry-over of this program made them.
TEST_P(StoreFolderCarryOver, TheUsersFoldersRenamedToACarryOversNamesStayAsTheyAre)
{
    tw::test::SimulatedMachine machine;
    ASSERT_EQ(::chmod(home.c_str(), 0777), 0);
    folderOf(home + "/photos", kUser, 0700);
    fileOf(home + "/photos/p1.jpg", "the first photo", kUser, 0600);
    folderOf(home + "/photos/2026", kUser, 0700);
    fileOf(home + "/photos/2026/p2.jpg", "the second photo", kUser, 0600);
    folderOf(home + "/music", kUser, 0755);
    fileOf(home + "/music/song.ogg", "a song", kUser, 0644);
    const std::map<std::string, std::string> photos = treeOf(home + "/photos");
    const std::map<std::string, std::string> music = treeOf(home + "/music");
    const Entry musicFolder = entryAt(home + "/music");

    const std::string fresh = home + "/.org.tarnwell-carry-over-new-AbC123";
    const std::string earlier = home + "/.org.tarnwell-carry-over-earlier-AbC123";
    ASSERT_TRUE(tw::test::asUserHimself(1234, [&] {
        ASSERT_EQ(::rename((home + "/photos").c_str(), fresh.c_str()), 0) << std::strerror(errno);
        ASSERT_EQ(::rename((home + "/music").c_str(), earlier.c_str()), 0) << std::strerror(errno);
    }));

    EXPECT_EQ(adoptAsTheUser("org/app/settings", GetParam()), Found::Own);
    EXPECT_EQ(treeOf(fresh), photos) << "the user's photos were touched";
    EXPECT_EQ(treeOf(earlier), music) << "the user's music was touched";
    EXPECT_NE(entryAt(home + "/org").inode, musicFolder.inode) << "the user's music became the store folder";
    expectEveryFolderOnThePathTheUsersAlone("org/app/settings", 0700);
    EXPECT_EQ(namesIn(home + "/org/app/settings"), std::vector<std::string>{});
    EXPECT_TRUE(machine.world().systemLog().contains(".org.tarnwell-carry-over-new-AbC123"))
        << "the log does not say what stays";
}

INSTANTIATE_TEST_SUITE_P(Starts, StoreFolderCarryOver, ::testing::Values(Start::AsTheUser, Start::Elevated),
                         [](const ::testing::TestParamInfo<Start>& info) { return tw::test::nameOf(info.param); });

} // namespace storefolders
