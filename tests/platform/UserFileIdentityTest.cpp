// The thread's file identity: an instance elevated on a user's behalf works in that user's
// folders as the user, judged by the kernel, and keeps the administrator's rights elsewhere.
#include "SimulatedMachine.h"
#include "platform/Paths.h"
#include "platform/UserFileIdentity.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <future>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using platform::UserFileIdentity;

namespace {

constexpr uint32_t kUser = 4242;

class UserFileIdentityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "the switch needs the administrator's rights (CI runs as root)";
        // A folder anyone may write, as the user's own folders are to him, and a file of root's.
        folder = platform::Paths::tempDir() + "/shared";
        ASSERT_EQ(::mkdir(folder.c_str(), 01777), 0);
        ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
        // The user may pass through the test's own folders to reach it.
        const std::string temp = platform::Paths::tempDir();
        ASSERT_EQ(::chmod(temp.substr(0, temp.rfind('/')).c_str(), 0711), 0);
        ASSERT_EQ(::chmod(temp.c_str(), 0711), 0);
        rootsFile = folder + "/roots";
        const int fd = ::open(rootsFile.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }

    void actFor(uint32_t uid)
    {
        platform::sim::AccessState access = machine.world().access();
        access.realUid = uid;
        access.realGid = uid;
        access.effectiveUid = 0;
        machine.world().setAccess(access);
    }

    // The owner of a file this thread creates now, or -1 when it cannot create one.
    long ownerOfNewFile(const std::string& name)
    {
        const std::string path = folder + "/" + name;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
        if (fd < 0)
            return -1;
        struct stat info {};
        ::fstat(fd, &info);
        ::close(fd);
        return static_cast<long>(info.st_uid);
    }

    bool mayWriteRootsFile() const
    {
        const int fd = ::open(rootsFile.c_str(), O_WRONLY | O_NOFOLLOW);
        if (fd >= 0)
            ::close(fd);
        return fd >= 0;
    }

    tw::test::SimulatedMachine machine;
    std::string folder;
    std::string rootsFile;
};

TEST_F(UserFileIdentityTest, ElevatedThreadWorksAsTheUserUntilTheScopeEndsAndOtherThreadsKeepTheRights)
{
    actFor(kUser);
    // A thread started before the scope: one started inside it would inherit the identity.
    std::promise<void> go;
    long otherThreadsOwner = -2;
    bool otherThreadMayWrite = false;
    std::thread other([&, started = go.get_future()] {
        started.wait();
        otherThreadsOwner = ownerOfNewFile("made-by-another-thread");
        otherThreadMayWrite = mayWriteRootsFile();
    });
    {
        UserFileIdentity identity;
        if (!identity.held()) {
            go.set_value();
            other.join();
            FAIL() << "the switch did not take";
        }
        EXPECT_TRUE(UserFileIdentity::active());
        EXPECT_EQ(UserFileIdentity::fileUser(), kUser);
        EXPECT_EQ(ownerOfNewFile("made-as-user"), kUser);
        EXPECT_FALSE(mayWriteRootsFile()) << "the kernel judges the user, not the administrator";
        EXPECT_NE(::chmod(rootsFile.c_str(), 0600), 0);

        go.set_value();
        other.join();
        EXPECT_EQ(otherThreadsOwner, 0) << "the identity is this thread's alone";
        EXPECT_TRUE(otherThreadMayWrite);

        {
            UserFileIdentity nested;
            EXPECT_TRUE(nested.held());
        }
        EXPECT_TRUE(UserFileIdentity::active()) << "the outermost scope restores";
        EXPECT_EQ(ownerOfNewFile("after-nested"), kUser);
    }
    EXPECT_FALSE(UserFileIdentity::active());
    EXPECT_EQ(UserFileIdentity::fileUser(), 0u);
    EXPECT_EQ(ownerOfNewFile("made-as-root"), 0);
    EXPECT_TRUE(mayWriteRootsFile());
    struct stat info {};
    ASSERT_EQ(::stat(rootsFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

// Running as oneself there is nothing to switch: the administrator working for himself, or a
// process without another user behind it.
TEST_F(UserFileIdentityTest, NothingChangesWhenTheProcessActsForNobodyElse)
{
    actFor(0);
    UserFileIdentity identity;
    EXPECT_TRUE(identity.held());
    EXPECT_FALSE(UserFileIdentity::active());
    EXPECT_EQ(ownerOfNewFile("as-ourselves"), 0);
    EXPECT_TRUE(mayWriteRootsFile());
}

// A user the thread cannot become (here the number no user may have) leaves the thread with
// the rights, and the scope says so, so the caller leaves the user's files alone.
TEST_F(UserFileIdentityTest, RefusesWhenTheSwitchDoesNotTake)
{
    actFor(static_cast<uint32_t>(-1));
    {
        UserFileIdentity identity;
        EXPECT_FALSE(identity.held());
        EXPECT_FALSE(UserFileIdentity::active());
        EXPECT_TRUE(machine.world().systemLog().contains("could not be taken"));
    }
    EXPECT_EQ(ownerOfNewFile("after-refusal"), 0) << "nothing half-switched is left behind";
    actFor(kUser);
    UserFileIdentity identity;
    EXPECT_TRUE(identity.held()) << "a later scope switches again";
    EXPECT_EQ(ownerOfNewFile("after-refusal-as-user"), kUser);
}

} // namespace
