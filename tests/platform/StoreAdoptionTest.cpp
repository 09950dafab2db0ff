// Taking over a store's name before the store is used: our own file stays as it is, another's
// readable file is carried over into one of our own without the old one being written, a store
// that cannot be copied stays as it was, and anything else gives way to a new store.
#include "ActingAsUser.h"
#include "AfterNewFile.h"
#include "FifoWatch.h"
#include "FileSizeLimit.h"
#include "FolderTree.h"
#include "SimulatedMachine.h"
#include "StorePrinters.h"
#include "TestEnvironment.h"
#include "platform/FileIdentity.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using Found = platform::Paths::StoreFound;

namespace {

constexpr uint64_t kLimit = 1024;

struct Entry {
    bool exists = false;
    ino_t inode = 0;
    uid_t owner = 0;
    mode_t mode = 0;
    nlink_t links = 0;
};

Entry entryAt(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return {};
    return {true, info.st_ino, info.st_uid, static_cast<mode_t>(info.st_mode & 07777), info.st_nlink};
}

class StoreAdoption : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Folders of each case's own, gone with it: a program may run its cases in one process.
        const std::string base =
            platform::Paths::tempDir() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        ASSERT_EQ(::mkdir(base.c_str(), 0700), 0);
        folder = base + "/stores";
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        store = folder + "/store.dat";
        elsewhere = base + "/elsewhere";
        ASSERT_EQ(::mkdir(elsewhere.c_str(), 0700), 0);
        caseFolder = base;
    }

    void TearDown() override
    {
        if (!caseFolder.empty())
            tw::test::runCapturing("/bin/rm", {"rm", "-rf", caseFolder});
    }

    void writeAs(const std::string& path, const std::string& content, uid_t owner, mode_t mode) const
    {
        ASSERT_TRUE(tw::test::writeFile(path, content));
        ASSERT_EQ(::chown(path.c_str(), owner, owner), 0);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    }

    // Nothing but the store's name may be left in its folder (no copy left half-made).
    void expectNothingElseInTheFolder() const
    {
        const std::string listed = tw::test::runCapturing("/bin/ls", {"ls", "-A", folder}).output;
        EXPECT_TRUE(listed.empty() || listed == "store.dat\n") << listed;
    }

    std::string caseFolder;
    std::string folder;
    std::string store;
    std::string elsewhere;
};

TEST_F(StoreAdoption, OurOwnFileStaysAndAMissingOneIsNotMade)
{
    EXPECT_EQ(platform::Paths::adoptStore(store, kLimit), Found::Missing);
    EXPECT_FALSE(entryAt(store).exists);
    ASSERT_TRUE(tw::test::writeFile(store, "ours"));
    ASSERT_EQ(::chmod(store.c_str(), 0600), 0);
    const Entry before = entryAt(store);
    EXPECT_EQ(platform::Paths::adoptStore(store, kLimit), Found::Own);
    EXPECT_EQ(entryAt(store).inode, before.inode);
    EXPECT_EQ(tw::test::readFile(store), "ours");
}

// What earlier versions left: made with the administrator's rights for every account (owner root,
// mode 0666) while the program now runs as the user; or a second name of a file elsewhere. Here
// the test is the administrator, so a file of user 4243 stands for another's.
TEST_F(StoreAdoption, AnothersReadableFileIsCarriedOverAndTheOldFileIsNeverWritten)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another's file needs the administrator's rights to make (CI runs as root)";
    const std::string known(700, 'h');
    struct Case {
        const char* what;
        bool secondName;
    } cases[] = {{"another's file, readable and writable by everyone", false},
                 {"a second name of our own file elsewhere", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string original = c.secondName ? elsewhere + "/original" : store;
        writeAs(original, known, c.secondName ? 0 : 4243, c.secondName ? 0644 : 0666);
        if (c.secondName) {
            ASSERT_EQ(::link(original.c_str(), store.c_str()), 0);
        }
        const int old = ::open(store.c_str(), O_RDONLY);
        ASSERT_GE(old, 0);
        const Entry before = entryAt(store);

        EXPECT_EQ(platform::Paths::adoptStore(store, kLimit), Found::CarriedOver);
        const Entry after = entryAt(store);
        EXPECT_NE(after.inode, before.inode) << "a new file takes the name";
        EXPECT_EQ(after.owner, 0u);
        EXPECT_EQ(after.mode, 0600u);
        EXPECT_EQ(after.links, 1u);
        EXPECT_EQ(tw::test::readFile(store), known);
        // The old file itself is as it was.
        struct stat info {};
        ASSERT_EQ(::fstat(old, &info), 0);
        EXPECT_EQ(info.st_uid, before.owner);
        EXPECT_EQ(info.st_mode & 07777, before.mode);
        EXPECT_EQ(static_cast<uint64_t>(info.st_size), known.size());
        ::close(old);
        if (c.secondName) {
            EXPECT_EQ(tw::test::readFile(original), known);
        }
        EXPECT_EQ(platform::Paths::adoptStore(store, kLimit), Found::Own) << "once carried over it is ours";
        expectNothingElseInTheFolder();
        ::unlink(store.c_str());
    }
}

TEST_F(StoreAdoption, WhatCannotBeCarriedOverGivesWayAndWhatItPointsAtStays)
{
    const std::string target = elsewhere + "/target";
    ASSERT_TRUE(tw::test::writeFile(target, "not a store"));
    struct Case {
        const char* what;
        std::function<void()> plant;
        Found found;
    } cases[] = {
        {"a link", [&] { ASSERT_EQ(::symlink(target.c_str(), store.c_str()), 0); }, Found::GaveWay},
        {"a FIFO, which must not hold the start", [&] { ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0); }, Found::GaveWay},
        {"a file larger than the bound",
         [&] {
             ASSERT_TRUE(tw::test::writeFile(store, std::string(kLimit + 1, 'x')));
             if (::geteuid() == 0)
                 ASSERT_EQ(::chown(store.c_str(), 4243, 4243), 0);
             else
                 ASSERT_EQ(::link(store.c_str(), (elsewhere + "/second").c_str()), 0);
         },
         Found::GaveWay},
        {"a folder", [&] { ASSERT_EQ(::mkdir(store.c_str(), 0700), 0); }, Found::Unusable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.plant();
        Found found = Found::Own;
        EXPECT_TRUE(tw::test::endsWithoutWaitingOn(store, [&] { found = platform::Paths::adoptStore(store, kLimit); }))
            << "the carry-over waited on what stands under the name";
        EXPECT_EQ(found, c.found);
        if (c.found == Found::GaveWay) {
            EXPECT_FALSE(entryAt(store).exists) << "the name is free for a new store";
        }
        EXPECT_EQ(tw::test::readFile(target), "not a store");
        ::rmdir(store.c_str());
        ::unlink(store.c_str());
        ::unlink((elsewhere + "/second").c_str());
    }
}

// Another's store of exactly its bound is carried over whole; one byte more gives way. Bounds below
// one read of the copy and of several reads.
TEST_F(StoreAdoption, AStoreOfExactlyItsBoundIsCarriedOverAndOneByteMoreGivesWay)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another's file needs the administrator's rights to make (CI runs as root)";
    for (const uint64_t bound : {kLimit, uint64_t{3} << 16}) {
        for (const uint64_t size : {bound, bound + 1}) {
            SCOPED_TRACE("a store of " + std::to_string(size) + " bytes, bound " + std::to_string(bound));
            const std::string content(size, 'b');
            writeAs(store, content, 4243, 0666);
            const Found expected = size == bound ? Found::CarriedOver : Found::GaveWay;
            EXPECT_EQ(platform::Paths::adoptStore(store, bound), expected);
            if (expected == Found::CarriedOver) {
                EXPECT_EQ(entryAt(store).owner, 0u);
                EXPECT_TRUE(tw::test::readFile(store) == content) << "not carried over whole";
            } else {
                EXPECT_FALSE(entryAt(store).exists);
            }
            expectNothingElseInTheFolder();
            ::unlink(store.c_str());
        }
    }
}

// Another's store that grows past the bound while it is copied gives way, as one that was too large
// from the start does: the copy, cut at the bound, never takes the store's name.
TEST_F(StoreAdoption, AStoreThatGrowsPastItsBoundWhileItIsCopiedGivesWay)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another's file needs the administrator's rights to make (CI runs as root)";
    writeAs(store, std::string(kLimit - 24, 'a'), 4243, 0666);
    bool grown = false;
    const tw::test::AfterNewFile grow([&](const char* name) {
        if (std::string(name).rfind(store + ".", 0) != 0)
            return;
        // Another process writes on at the store once its copy was begun.
        const int fd = ::open(store.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        grown = fd >= 0 && ::write(fd, std::string(48, 'g').data(), 48) == 48;
        ::close(fd);
    });
    EXPECT_EQ(platform::Paths::adoptStore(store, kLimit), Found::GaveWay);
    EXPECT_TRUE(grown) << "the copy was never begun";
    EXPECT_FALSE(entryAt(store).exists) << "a copy cut at the bound took the store's name";
    expectNothingElseInTheFolder();
}

// Read with the user's identity, the user's stores carry over only what he may read himself.
TEST_F(StoreAdoption, AFileTheUserCannotReadIsNotReadForHim)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as the user needs the administrator's rights (CI runs as root)";
    tw::test::SimulatedMachine machine;
    // The user's own folder, in which a file only the administrator may read carries the name.
    tw::test::letUsersPassTo(caseFolder);
    ASSERT_EQ(::chown(folder.c_str(), 4242, 4242), 0);
    const std::string secret = elsewhere + "/secret";
    writeAs(secret, "the administrator's", 0, 0600);
    ASSERT_EQ(::link(secret.c_str(), store.c_str()), 0);

    Found found = Found::Own;
    ASSERT_TRUE(tw::test::asRealUser(4242, [&] { found = platform::Paths::adoptStore(store, kLimit); }));
    EXPECT_EQ(found, Found::GaveWay);
    EXPECT_FALSE(entryAt(store).exists);
    EXPECT_EQ(tw::test::readFile(secret), "the administrator's");
    EXPECT_EQ(entryAt(secret).links, 1u);
    EXPECT_TRUE(machine.world().systemLog().contains("cannot be read"));
}

// A store that cannot be made ours this time keeps what it holds: nothing is unlinked, nothing is
// left beside it, and the log says it stays. The next start tries again.
TEST_F(StoreAdoption, AStoreThatCannotBeCopiedStaysAsItWas)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another's file and the user's identity need the administrator's rights (CI runs as root)";
    tw::test::SimulatedMachine machine;
    tw::test::letUsersPassTo(caseFolder);
    ASSERT_EQ(::chown(folder.c_str(), 4242, 4242), 0);
    const std::string known(700, 'k');
    struct Case {
        const char* what;
        uid_t owner;
        mode_t mode;
        rlim_t fileSizeLimit; // 0: none
    } cases[] = {
        {"another's readable file on a full disk", 4243, 0666, 100},
        {"the user's own file that he may not read", 4242, 0000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        machine.world().systemLog().reset();
        writeAs(store, known, c.owner, c.mode);
        const Entry before = entryAt(store);
        Found found = Found::Own;
        ASSERT_TRUE(tw::test::asRealUser(4242, [&] {
            if (c.fileSizeLimit == 0) {
                found = platform::Paths::adoptStore(store, kLimit);
                return;
            }
            const tw::test::FileSizeLimit full(c.fileSizeLimit);
            ASSERT_TRUE(full.set());
            found = platform::Paths::adoptStore(store, kLimit);
        }));
        EXPECT_EQ(found, Found::Kept);
        const Entry after = entryAt(store);
        EXPECT_TRUE(after.exists);
        EXPECT_EQ(after.inode, before.inode);
        EXPECT_EQ(after.owner, c.owner);
        EXPECT_EQ(after.mode, c.mode);
        EXPECT_EQ(tw::test::readFile(store), known);
        expectNothingElseInTheFolder();
        EXPECT_TRUE(machine.world().systemLog().contains("it stays as it was"));
        ::unlink(store.c_str());
    }
}

// What a carry-over of another's store left beside it when the process ended (the copy, under the
// store's name, the program's own words and six drawn letters, and what readying the copy made after
// the copy's name) goes before the store is carried over again. Only our own files with a single name
// count: another's file, a link or a second name of a file elsewhere under such a name stays. Every
// other name stays as it was, byte for byte: the user's own copies, named as people name them (six
// letters typed by hand among them; after the program's words, fewer or more than six letters and
// digits, or other characters), and what was named as copies were before the program's words.
// Beside our own store nothing goes: no carry-over of it was begun.
TEST_F(StoreAdoption, WhatAnUnfinishedCarryOverLeftBesideTheStoreGoesAndNothingElse)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another's file needs the administrator's rights to make (CI runs as root)";
    tw::test::SimulatedMachine machine;
    const std::string target = elsewhere + "/target";
    writeAs(target, "a file elsewhere", 0, 0644);
    const auto ours = [this](const std::string& path) { writeAs(path, "part of a copy", 0, 0600); };
    const auto usersCopy = [this](const std::string& path) { writeAs(path, "the user's own " + path, 0, 0600); };
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
        bool goes;
    } beside[] = {
        {"store.dat.tarnwell-carry-over-Ab12Cd", ours, true},
        {"store.dat.tarnwell-carry-over-Ab12Cd.lock", ours, true},
        {"store.dat.tarnwell-carry-over-Ab12Cd.written", ours, true},
        {"store.dat.tarnwell-carry-over-Ab12Cd.Xy98Zw", ours, true},
        {"store.dat.tarnwell-carry-over-Hi5His", [this](const std::string& path) { writeAs(path, "his", 4243, 0666); },
         false},
        {"store.dat.tarnwell-carry-over-Link00",
         [&](const std::string& path) { ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0); }, false},
        {"store.dat.tarnwell-carry-over-Second",
         [&](const std::string& path) { ASSERT_EQ(::link(target.c_str(), path.c_str()), 0); }, false},
        {"store.dat.tarnwell-carry-over-Ab12Cd9", usersCopy, false},
        {"store.dat.tarnwell-carry-over-Ab12Cd~", usersCopy, false},
        {"store.dat.tarnwell-carry-over-Ab12C", usersCopy, false},
        {"store.dat.tarnwell-carry-over-Ab12C~", usersCopy, false},
        {"store.dat.tarnwell-carry-over-Ab12C.", usersCopy, false},
        {"store.dat.tarnwell-carry-over-Ab-12C", usersCopy, false},
        {"store.dat.tarnwell-carry-over-Ab 12C", usersCopy, false},
        {"store.dat.tarnwell-carry-over-Ab12\xc3\xa9", usersCopy, false},
        {"store.dat.tarnwell-carry-over-", usersCopy, false},
        {"store.dat.backup", usersCopy, false},
        {"store.dat.bak", usersCopy, false},
        {"store.dat.old", usersCopy, false},
        {"store.dat.orig", usersCopy, false},
        {"store.dat.202612", usersCopy, false},
        {"store.dat.backup.1", usersCopy, false},
        {"store.dat.backup2", usersCopy, false},
        {"store.dat.Ab12Cd", usersCopy, false},
        {"store.dat.Ab12Cd.lock", usersCopy, false},
        {"store.dat.Ab12Cd.written", usersCopy, false},
    };
    for (const auto& entry : beside)
        ASSERT_NO_FATAL_FAILURE(entry.make(folder + "/" + entry.name));
    const std::map<std::string, std::string> planted = tw::test::treeOf(folder);
    writeAs(store, "his store", 4243, 0666);

    EXPECT_EQ(platform::Paths::adoptStore(store, kLimit), Found::CarriedOver);
    EXPECT_EQ(tw::test::readFile(store), "his store");
    std::map<std::string, std::string> staying = planted;
    for (const auto& entry : beside) {
        if (entry.goes)
            staying.erase(entry.name);
    }
    std::map<std::string, std::string> after = tw::test::treeOf(folder);
    after.erase("store.dat");
    EXPECT_EQ(after, staying) << "exactly what the carry-over made went, and every other name is as it was";
    EXPECT_EQ(tw::test::readFile(target), "a file elsewhere");
    EXPECT_EQ(entryAt(target).links, 2u);
    EXPECT_TRUE(machine.world().systemLog().contains("store.dat.tarnwell-carry-over-Ab12Cd.written"));

    for (const auto& entry : beside) {
        if (entry.goes)
            ours(folder + "/" + entry.name);
    }
    EXPECT_EQ(platform::Paths::adoptStore(store, kLimit), Found::Own);
    for (const auto& entry : beside) {
        SCOPED_TRACE(entry.name);
        EXPECT_TRUE(entryAt(folder + "/" + entry.name).exists) << "beside our own store";
    }
}

// A cache (the update description: a server's answer, naming what is later downloaded and run) is
// never carried over: only our own file that no one else could have written is read; anything
// else gives way and is fetched again. What a link points at stays.
TEST_F(StoreAdoption, OnlyACacheNoOneElseCouldHaveWrittenIsKept)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another's file needs the administrator's rights to make (CI runs as root)";
    tw::test::SimulatedMachine machine;
    const std::string target = elsewhere + "/target";
    writeAs(target, "not a cache", 0, 0600);
    struct Case {
        const char* what;
        std::function<void()> plant;
        Found found;
    } cases[] = {
        {"our own file, owner-only", [&] { writeAs(store, "{}", 0, 0600); }, Found::Own},
        {"our own file, readable by others", [&] { writeAs(store, "{}", 0, 0644); }, Found::Own},
        {"our own file others may write", [&] { writeAs(store, "{}", 0, 0666); }, Found::GaveWay},
        {"another's file", [&] { writeAs(store, "{}", 4243, 0644); }, Found::GaveWay},
        {"another's file everyone may write", [&] { writeAs(store, "{}", 4243, 0666); }, Found::GaveWay},
        {"a second name of our own file", [&] { ASSERT_EQ(::link(target.c_str(), store.c_str()), 0); }, Found::GaveWay},
        {"a link", [&] { ASSERT_EQ(::symlink(target.c_str(), store.c_str()), 0); }, Found::GaveWay},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0); }, Found::GaveWay},
        {"a folder", [&] { ASSERT_EQ(::mkdir(store.c_str(), 0700), 0); }, Found::Unusable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.plant();
        const Entry before = entryAt(store);
        Found found = Found::Missing;
        EXPECT_TRUE(tw::test::endsWithoutWaitingOn(store, [&] { found = platform::Paths::adoptCache(store); }));
        EXPECT_EQ(found, c.found);
        if (c.found == Found::GaveWay) {
            EXPECT_FALSE(entryAt(store).exists) << "the name is free for the next check's answer";
        } else {
            EXPECT_EQ(entryAt(store).inode, before.inode);
            EXPECT_EQ(entryAt(store).mode, before.mode);
        }
        EXPECT_EQ(tw::test::readFile(target), "not a cache");
        EXPECT_EQ(entryAt(target).mode, 0600u);
        expectNothingElseInTheFolder();
        ::rmdir(store.c_str());
        ::unlink(store.c_str());
    }
    EXPECT_EQ(platform::Paths::adoptCache(store), Found::Missing);
}

} // namespace
