// The device lock file: its hash-derived name, its label, exclusion within a process and across
// processes, and opening it safely in a shared folder.

#include "ChildProcess.h"
#include "EnvOverride.h"
#include "FileBasedMutexTestAccess.h"
#include "ManualClockScope.h"
#include "TestEnvironment.h"
#include "devices/core/FileBasedMutex.h"
#include "os/CityHash64.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::vector<double> sleepsOf(tw::test::ManualClockScope& clock)
{
    auto sleeps = clock.sleepsMs();
    clock.clock().clearSleeps();
    return sleeps;
}

} // namespace

TEST(CityHash64Test, MatchesTheStringHashOfTheLlvmLibrary)
{
    // Reference values from std::hash<std::string> of libc++, one or more per length class.
    struct Case {
        std::string key;
        uint64_t hash;
    };
    std::string long200;
    for (int i = 0; i < 200; ++i)
        long200.push_back(static_cast<char>('A' + i % 26));
    const Case cases[] = {
        {"", 0x9ae16a3b2f90404fULL},
        {"a", 0x2420662cd003acfaULL},
        {"abc", 0x3a912f483a4ece31ULL},
        {"abcd", 0x7c9d3ea77898749fULL},
        {"\xff\xff\xff\xff\xff", 0x7bf904e3ef30c76bULL},
        {"abcdefgh", 0x87c69099911bab7eULL},
        {"KVH-0001", 0x1dab315c81ae3f03ULL},
        {"abcdefghi", 0x66c7fa4eb3fab8d1ULL},
        {"0123456789abcdef", 0x099d21e99dac3317ULL},
        {"0123456789abcdefg", 0x0affc467e579303aULL},
        {"S3R1ALNUMBER-0001-XYZ", 0x3686bbc7cee8a7e4ULL},
        {"0123456789abcdef0123456789abcdef", 0x186c0e3ffd9476f6ULL},
        {"0123456789abcdef0123456789abcdef0", 0x3ac347b355bc3c0cULL},
        {"The quick brown fox jumps over the lazy dog, again and again, 64+", 0x353090a7086b7045ULL},
        {"The quick brown fox jumps over the lazy dog, again and again and again, and once more to pass 128 "
         "bytes of text here.",
         0xbb270f8e7c0506daULL},
        {long200, 0xf2efdc8369535b43ULL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kelvor::cityHash64(c.key.data(), c.key.size()), c.hash) << c.key.size() << " bytes: " << c.key;
}

TEST(FileBasedMutexTest, TheLockFileIsNamedByTheHashAndLabelledOnce)
{
    // In the temporary folder every user shares, where every user's process finds it.
    const std::string folder = platform::Paths::sharedTempDir();
    EXPECT_EQ(FileBasedMutexTestAccess::pathForKey("S3R1ALNUMBER-0001-XYZ"), folder + "/3686bbc7cee8a7e4");
    EXPECT_EQ(FileBasedMutexTestAccess::pathForKey("0123456789abcdef"), folder + "/99d21e99dac3317");

    struct Case {
        const char* key;
        const char* before; // nullptr: no file yet
        std::string after;
    };
    const Case cases[] = {
        {"ABCD", nullptr, "default"},
        {"ABCDE", nullptr, "ABCDE"},
        {"WXYZ1", "abcd", "abcdWXYZ1"}, // 4 bytes or fewer: labelled after them
        {"VWXYZ", "12345", "12345"},    // 5 or more: left alone
    };
    const mode_t mask = umask(022);
    for (const Case& c : cases) {
        const std::string path = FileBasedMutexTestAccess::pathForKey(c.key);
        if (c.before) {
            ASSERT_TRUE(tw::test::writeFile(path, c.before));
        }
        {
            FileBasedMutex lock(c.key);
        }
        EXPECT_EQ(tw::test::readFile(path), c.after) << c.key;
        FileBasedMutex again(c.key); // a second object finds the label and adds nothing
        EXPECT_EQ(tw::test::readFile(path), c.after) << c.key;
    }
    // Any user may open a file it created, whatever the creation mask; the mask stays as it was.
    struct stat info {};
    ASSERT_EQ(stat(FileBasedMutexTestAccess::pathForKey("ABCD").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0777u);
    EXPECT_EQ(umask(mask), 022u);
}

TEST(FileBasedMutexTest, ASecondObjectWaitsOutItsTimeOutAndGetsTheLockOnceFreed)
{
    tw::test::ManualClockScope clock;
    FileBasedMutex first("KVH-LOCK-1");
    FileBasedMutex second("KVH-LOCK-1");
    FileBasedMutex other("KVH-LOCK-2");
    second.unlock(); // not held: nothing happens
    ASSERT_TRUE(first.tryLock(100));
    EXPECT_TRUE(sleepsOf(clock).empty());
    EXPECT_FALSE(second.tryLock(100));
    EXPECT_EQ(sleepsOf(clock), (std::vector<double>{20, 20, 20, 20, 20})); // polled every 20 ms
    EXPECT_TRUE(other.tryLock(100));                                       // another key, another file

    first.unlock();
    EXPECT_TRUE(second.tryLock(100));
    EXPECT_TRUE(sleepsOf(clock).empty()); // at its first attempt, within one poll

    second.unlock();
    EXPECT_FALSE(first.tryLock(0)); // no attempt at all, though the lock is free
    EXPECT_TRUE(sleepsOf(clock).empty());
}

TEST(FileBasedMutexTest, PlantedLinksAreNeitherFollowedNorWritten)
{
    tw::test::ManualClockScope clock;
    const std::string victim = platform::Paths::tempDir() + "/victim";
    ASSERT_TRUE(tw::test::writeFile(victim, ""));
    ASSERT_EQ(chmod(victim.c_str(), 0600), 0);

    // A symbolic link under the lock's name: not opened, so no lock and the target untouched.
    ASSERT_EQ(symlink(victim.c_str(), FileBasedMutexTestAccess::pathForKey("KVH-SYMLINK").c_str()), 0);
    {
        FileBasedMutex lock("KVH-SYMLINK");
        EXPECT_FALSE(lock.tryLock(40));
    }
    // A hard link: a regular file, usable as a lock, but not labelled.
    ASSERT_EQ(link(victim.c_str(), FileBasedMutexTestAccess::pathForKey("KVH-HARDLINK").c_str()), 0);
    {
        FileBasedMutex lock("KVH-HARDLINK");
        EXPECT_TRUE(lock.tryLock(40));
    }
    EXPECT_EQ(tw::test::readFile(victim), "");
    struct stat info {};
    ASSERT_EQ(stat(victim.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST(FileBasedMutexTest, TheLockExcludesAnotherProcess)
{
    tw::test::ManualClockScope clock;
    const std::string key = "KVH-CROSS-PROCESS";
    tw::test::ChildProcess holder(TW_DEVICE_IPC_HELPER, {"lock-hold", key});
    ASSERT_TRUE(holder.started());
    ASSERT_EQ(holder.readLine(), "locked");
    FileBasedMutex mine(key.c_str());
    EXPECT_FALSE(mine.tryLock(100));
    holder.closeInput();
    ASSERT_EQ(holder.readLine(), "released");
    EXPECT_TRUE(mine.tryLock(100));
    EXPECT_EQ(holder.wait(), 0);

    // And the other way round.
    EXPECT_EQ(tw::test::runHelper(TW_DEVICE_IPC_HELPER, {"lock-try", key, "100"}), 1);
    mine.unlock();
    EXPECT_EQ(tw::test::runHelper(TW_DEVICE_IPC_HELPER, {"lock-try", key, "100"}), 0);
}

// Each user may have a temporary folder of their own (TMPDIR): the lock is in the folder they
// all share, so two users' sessions with one device still exclude each other.
TEST(FileBasedMutexTest, ProcessesWithTheirOwnTemporaryFoldersShareTheLock)
{
    tw::test::ManualClockScope clock;
    const std::string key = "KVH-OWN-TMPDIR";
    const std::string theirTemp = platform::Paths::tempDir() + "/their-own";
    ASSERT_EQ(mkdir(theirTemp.c_str(), 0700), 0);
    std::unique_ptr<tw::test::ChildProcess> holder;
    {
        tw::test::EnvOverride tmpdir("TMPDIR", theirTemp.c_str());
        holder =
            std::make_unique<tw::test::ChildProcess>(TW_DEVICE_IPC_HELPER, std::vector<std::string>{"lock-hold", key});
    }
    ASSERT_TRUE(holder->started());
    ASSERT_EQ(holder->readLine(), "locked");
    FileBasedMutex mine(key.c_str());
    EXPECT_FALSE(mine.tryLock(100));
    holder->closeInput();
    ASSERT_EQ(holder->readLine(), "released");
    EXPECT_TRUE(mine.tryLock(100));
    EXPECT_EQ(holder->wait(), 0);
}

// The lock serialises every user's sessions with a device: a lock file another user made is used
// like our own (and not labelled again); something that is no file is refused, and every lock
// attempt then waits out its time-out, as with a file that cannot be opened at all.
TEST(FileBasedMutexTest, AnotherUsersLockFileIsSharedAndANonFileIsRefused)
{
    tw::test::ManualClockScope clock;
    struct Case {
        const char* name;
        std::function<bool(const std::string& path)> plant; // false: cannot be set up here
        bool usable;
    };
    const Case cases[] = {
        {"a file of another user",
         [](const std::string& path) {
             // Handing a file to another user needs the superuser, as CI has.
             return geteuid() == 0 && tw::test::writeFile(path, "theirs") && chmod(path.c_str(), 0777) == 0 &&
                    chown(path.c_str(), 4242, 4242) == 0;
         },
         true},
        {"a folder under the name", [](const std::string& path) { return mkdir(path.c_str(), 0700) == 0; }, false},
        {"a FIFO under the name", [](const std::string& path) { return mkfifo(path.c_str(), 0666) == 0; }, false},
        {"a link under the name",
         [](const std::string& path) { return symlink((path + ".elsewhere").c_str(), path.c_str()) == 0; }, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = "KVH-PLANTED-" + std::to_string(++n);
        const std::string path = FileBasedMutexTestAccess::pathForKey(key);
        if (!c.plant(path))
            continue;
        FileBasedMutex lock(key.c_str());
        clock.clock().clearSleeps();
        if (c.usable) {
            EXPECT_EQ(tw::test::readFile(path), "theirs") << "not labelled";
            // Their session holds the device: ours waits it out.
            tw::test::ChildProcess holder(TW_DEVICE_IPC_HELPER, {"lock-hold", key});
            ASSERT_TRUE(holder.started());
            ASSERT_EQ(holder.readLine(), "locked");
            EXPECT_FALSE(lock.tryLock(100));
            holder.closeInput();
            ASSERT_EQ(holder.readLine(), "released");
            EXPECT_TRUE(lock.tryLock(100));
            EXPECT_EQ(holder.wait(), 0);
        } else {
            EXPECT_FALSE(lock.tryLock(100));
            EXPECT_EQ(sleepsOf(clock), (std::vector<double>{20, 20, 20, 20, 20})) << "waited out, polling";
            EXPECT_FALSE(lock.tryLock(0));
            EXPECT_TRUE(sleepsOf(clock).empty());
        }
        lock.unlock();
    }
}
