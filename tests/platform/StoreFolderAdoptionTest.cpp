// Taking over the store folders before any store in them is used: the user's own stay (made
// owner-only), missing ones are made, and another's folder (an earlier version made them as the
// administrator, open to every account) is carried over whole into one of the user's own, the old
// one moving aside as it was; one that cannot be copied stays where it was.
#include "ActingAsUser.h"
#include "FileSizeLimit.h"
#include "SimulatedMachine.h"
#include "StorePrinters.h"
#include "TestEnvironment.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <dirent.h>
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

constexpr uid_t kUser = 4242;
constexpr uint64_t kFileLimit = 4096;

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

// The names in a folder, hidden ones too.
std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* listing = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(listing)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(listing);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Everything below a folder, by path relative to it: what each entry is and holds.
std::map<std::string, std::string> treeOf(const std::string& folder, const std::string& prefix = "")
{
    std::map<std::string, std::string> tree;
    for (const std::string& name : namesIn(folder)) {
        const std::string path = folder + "/" + name;
        const Entry entry = entryAt(path);
        char description[64];
        std::snprintf(description, sizeof description, "inode %lu owner %u mode %o",
                      static_cast<unsigned long>(entry.inode), entry.owner, entry.mode);
        std::string what = description;
        if (S_ISREG(entry.mode))
            what += " holding " + tw::test::readFile(path);
        tree[prefix + name] = what;
        if (S_ISDIR(entry.mode))
            tree.merge(treeOf(path, prefix + name + "/"));
    }
    return tree;
}

// The user's home (his own folder) in a folder of the case's own; what an earlier version made there
// with the administrator's rights is root's and open to every account: folders 0777, files 0666.
class StoreFolderAdoption : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "another's folders and the user's identity need the administrator's rights "
                            "(CI runs as root)";
        caseFolder = platform::Paths::tempDir() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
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

    Found adoptAsTheUser(const std::string& relative = "org/app/settings")
    {
        Found found = Found::Own;
        EXPECT_TRUE(tw::test::asRealUser(
            kUser, [&] { found = platform::Paths::adoptStoreFolders(home, relative, kFileLimit); }));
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

TEST_F(StoreFolderAdoption, AnothersFoldersAreCarriedOverWholeAndTheOldOnesMoveAsideAsTheyWere)
{
    tw::test::SimulatedMachine machine;
    leaveTheEarlierLayout();
    // What others may have put there meanwhile, and what the user may not read.
    fileOf(elsewhere + "/target", "not a store", 0, 0644);
    ASSERT_EQ(::symlink((elsewhere + "/target").c_str(), (home + "/org/app/link.dat").c_str()), 0);
    ASSERT_EQ(::mkfifo((home + "/org/app/fifo.dat").c_str(), 0666), 0);
    fileOf(home + "/org/app/secret.dat", "the administrator's", 0, 0600);
    fileOf(home + "/org/app/huge.dat", std::string(kFileLimit + 1, 'h'), 0, 0666);
    const std::map<std::string, std::string> oldTree = treeOf(home + "/org");
    const Entry oldTop = entryAt(home + "/org");

    EXPECT_EQ(adoptAsTheUser(), Found::CarriedOver);

    expectEveryFolderOnThePathTheUsersAlone("org/app/settings", 0700);
    for (const auto& [file, content] :
         std::map<std::string, std::string>{{"org/app/settings/app.ini", "[UI]\nlanguage=de\n"},
                                            {"org/app/events.dat", "the event log"},
                                            {"org/other.dat", "another program's store"}}) {
        SCOPED_TRACE(file);
        const Entry entry = entryAt(home + "/" + file);
        EXPECT_TRUE(S_ISREG(entry.mode));
        EXPECT_EQ(entry.owner, kUser);
        EXPECT_EQ(entry.mode & 07777, 0600u);
        EXPECT_EQ(tw::test::readFile(home + "/" + file), content);
    }
    EXPECT_EQ(namesIn(home + "/org/app"), (std::vector<std::string>{"events.dat", "settings"}))
        << "what cannot be copied stays in the old folder alone";

    // The old folder, with everything in it, lies beside under a hidden name, unchanged.
    const std::vector<std::string> aside = besideTheTop(".org.earlier-");
    ASSERT_EQ(aside.size(), 1u);
    const std::string old = home + "/" + aside.front();
    EXPECT_EQ(entryAt(old).inode, oldTop.inode);
    EXPECT_EQ(entryAt(old).owner, 0u);
    EXPECT_EQ(entryAt(old).mode & 07777, 0777u);
    EXPECT_EQ(treeOf(old), oldTree);
    EXPECT_EQ(tw::test::readFile(elsewhere + "/target"), "not a store");
    EXPECT_TRUE(besideTheTop(".org.new-").empty()) << "no half-made folder is left";
    EXPECT_TRUE(machine.world().systemLog().contains(aside.front())) << "the log says where the old folder went";
    EXPECT_TRUE(machine.world().systemLog().contains("secret.dat")) << "and what was left there alone";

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
        if (name.rfind(".settings.earlier-", 0) == 0)
            aside.push_back(name);
    EXPECT_EQ(aside.size(), 1u);
    EXPECT_EQ(namesIn(home), std::vector<std::string>{"org"});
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
        found = platform::Paths::adoptStoreFolders(home, "org/app/settings", kFileLimit);
    }));
    EXPECT_EQ(found, Found::Kept);
    EXPECT_EQ(treeOf(home), before);
    EXPECT_EQ(machine.world().systemLog().count("it stays as it was"), 1u);

    // Asked again in the same run (the store's users ask often), it is not copied again.
    EXPECT_EQ(adoptAsTheUser(), Found::Kept);
    EXPECT_EQ(treeOf(home), before);
    EXPECT_EQ(machine.world().systemLog().count("it stays as it was"), 1u);
}

// What stands in a store folder's place and is no folder is left as it is, and so is what a link
// points at; another's folder the user may not even open gives way to an empty one of his own.
TEST_F(StoreFolderAdoption, WhatIsNoFolderOfItsOwnIsLeftAndAClosedFolderGivesWay)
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
         Found::Unusable},
        {"a file", [&] { fileOf(home + "/org", "not a folder", kUser, 0600); }, Found::Unusable},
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
        if (c.found == Found::Unusable) {
            EXPECT_EQ(entryAt(home + "/org").inode, before.inode);
            EXPECT_EQ(namesIn(elsewhere + "/open"), std::vector<std::string>{});
        } else {
            expectEveryFolderOnThePathTheUsersAlone("org/app/settings", 0700);
            const std::vector<std::string> aside = besideTheTop(".org.earlier-");
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(entryAt(home + "/" + aside.front()).inode, before.inode);
            EXPECT_EQ(tw::test::readFile(home + "/" + aside.front() + "/sealed.dat"), "the administrator's");
        }
        tw::test::runCapturing("/bin/rm", {"rm", "-rf", home});
        ASSERT_EQ(::mkdir(home.c_str(), 0700), 0);
        ASSERT_EQ(::chown(home.c_str(), kUser, kUser), 0);
    }
}

} // namespace storefolders
