/*
 * Checks how Paths turns environment variables into folders, and how it creates folders and reads
 * files that another user might have tampered with. The lookup tests set or clear variables and
 * compare the resulting text, so none of those folders has to exist. The folder and file tests
 * build real links, FIFOs and owners under the test's private temporary folder and look at the
 * file system afterwards. They rely on the launcher having set that folder, which the first test
 * confirms.
 */
#include "EnvOverride.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using platform::Paths;

using tw::test::EnvOverride;

TEST(Paths, LauncherGivesEachTestItsOwnFolders)
{
    // The launcher points every location into a private folder under /tmp.
    EXPECT_NE(Paths::home().find("/twtest."), std::string::npos);
    EXPECT_NE(Paths::tempDir().find("/twtest."), std::string::npos);
    EXPECT_NE(Paths::machineRoot().find("/twtest."), std::string::npos);
    EXPECT_NE(Paths::ipcKeyDir().find("/twtest."), std::string::npos);
    // The key folder ends in a slash, unlike the temporary folder and the machine root, so a file
    // name can be appended to it directly.
    EXPECT_EQ(Paths::ipcKeyDir().back(), '/');
    EXPECT_NE(Paths::sharedTempDir().find("/twtest."), std::string::npos);
    EXPECT_NE(Paths::sharedTempDir(), Paths::tempDir());
}

TEST(Paths, SystemLocationsMapUnderTheMachineRoot)
{
    // The trailing slash given here is dropped. Otherwise joining the root with "/etc/db.xml"
    // would give "/x/root//etc/db.xml".
    EnvOverride root("TARNWELL_MACHINE_ROOT", "/x/root/");
    EXPECT_EQ(Paths::machineRoot(), "/x/root");
    EXPECT_EQ(Paths::system("/etc/db.xml"), "/x/root/etc/db.xml");
    EXPECT_EQ(Paths::system("/twl/storage/qlcli.ini"), "/x/root/twl/storage/qlcli.ini");
    EXPECT_EQ(Paths::stateDir(), "/x/root/.state");
}

TEST(Paths, DefaultsWhenTheEnvironmentIsSilent)
{
    EnvOverride home("HOME", "/home/someone/");
    // A null value stands for a variable that is not set at all. HOME alone is given, and the
    // machine root is derived from it.
    EnvOverride tmp("TMPDIR", nullptr);
    EnvOverride root("TARNWELL_MACHINE_ROOT", nullptr);
    EnvOverride keys("TARNWELL_IPC_KEY_DIR", nullptr);
    EnvOverride shared("TARNWELL_SHARED_TMP_DIR", nullptr);
    EXPECT_EQ(Paths::home(), "/home/someone");
    EXPECT_EQ(Paths::tempDir(), "/tmp");
    EXPECT_EQ(Paths::machineRoot(), "/home/someone/.tarnwell/machine");
    EXPECT_EQ(Paths::ipcKeyDir(), "/tmp/");
    EXPECT_EQ(Paths::sharedTempDir(), "/tmp") << "never the per-user TMPDIR";
}

TEST(Paths, MakeDirsCreatesParentsOwnerOnly)
{
    const std::string dir = Paths::tempDir() + "/a/b/c";
    ASSERT_TRUE(Paths::makeDirs(dir));
    ASSERT_TRUE(Paths::makeDirs(dir));  // existing is fine
    struct stat info {};
    ASSERT_EQ(stat(dir.c_str(), &info), 0);
    // The mask removes the file-type bits that st_mode also carries and leaves the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// Inside the machine root no link is followed: a link planted there (as by another user with
// write access to a folder on the way) cannot send a folder's creation elsewhere.
TEST(Paths, MakeDirsFollowsNoLinkInsideTheMachineRoot)
{
    const std::string root = Paths::tempDir() + "/machine";
    EnvOverride machine("TARNWELL_MACHINE_ROOT", root.c_str());
    const std::string elsewhere = Paths::tempDir() + "/elsewhere";
    ASSERT_TRUE(Paths::makeDirs(root));
    ASSERT_TRUE(Paths::makeDirs(elsewhere));
    // The link sits where the "etc" folder of the machine root would be. If it were followed,
    // asking for /etc/store would create "store" in the other folder.
    ASSERT_EQ(symlink(elsewhere.c_str(), (root + "/etc").c_str()), 0);
    EXPECT_FALSE(Paths::makeDirs(Paths::system("/etc/store")));
    struct stat info {};
    // lstat must fail here: a false result from makeDirs would not be enough if the folder had
    // been made on the way.
    EXPECT_NE(lstat((elsewhere + "/store").c_str(), &info), 0);

    // Outside the machine root a link of our own is followed as before.
    ASSERT_EQ(symlink(elsewhere.c_str(), (Paths::tempDir() + "/mine").c_str()), 0);
    EXPECT_TRUE(Paths::makeDirs(Paths::tempDir() + "/mine/sub"));
    EXPECT_EQ(lstat((elsewhere + "/sub").c_str(), &info), 0);
}

TEST(Paths, MakeDirsRefusesAMachineRootOfAnotherUser)
{
    const std::string root = Paths::tempDir() + "/foreign";
    EnvOverride machine("TARNWELL_MACHINE_ROOT", root.c_str());
    ASSERT_TRUE(Paths::makeDirs(root));
    // The same request succeeds while the root is still ours, so the refusals below can come from
    // nothing but the change of owner.
    EXPECT_TRUE(Paths::makeDirs(Paths::system("/etc")));
    // Only the superuser can give a folder away. For other users the id stays their own, which
    // leads to the skip; the group argument of -1 leaves the group as it is.
    const uid_t stranger = geteuid() == 0 ? 4242 : geteuid();
    if (stranger == geteuid() || chown(root.c_str(), stranger, static_cast<gid_t>(-1)) != 0)
        GTEST_SKIP() << "changing a folder's owner needs the superuser";
    // The folder exists by now, yet the answer is false: the root's owner is checked even when
    // there is nothing left to create.
    EXPECT_FALSE(Paths::makeDirs(Paths::system("/etc")));
    EXPECT_FALSE(Paths::makeDirs(Paths::system("/Library/Logs")));
    struct stat info {};
    EXPECT_NE(lstat((root + "/Library").c_str(), &info), 0);
}

// Files others can plant are read whole up to a bound, and never through a link (symbolic, or a
// second name of a file elsewhere), from a folder or from a FIFO (which would block the reader).
TEST(Paths, ABoundedReadTakesOnlyARegularFileWithinItsBound)
{
    const std::string folder = Paths::tempDir() + "/bounded";
    ASSERT_TRUE(Paths::makeDirs(folder + "/folder"));
    // The ASSERT inside leaves this lambda, not the test. A file that could not be made shows up
    // as a failure here and the cases still run.
    const auto make = [&](const std::string& name, const std::string& text) {
        FILE* file = std::fopen((folder + "/" + name).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    };
    make("exact", std::string(8, 'x'));
    make("over", std::string(9, 'x'));
    make("empty", "");
    ASSERT_EQ(symlink((folder + "/exact").c_str(), (folder + "/link").c_str()), 0);
    make("named-twice", "x");
    // A hard link is a second name with equal standing, so the link count of both names becomes 2.
    // That is why "named-twice", made as an ordinary file, is refused as well.
    ASSERT_EQ(link((folder + "/named-twice").c_str(), (folder + "/hard-link").c_str()), 0);
    ASSERT_EQ(mkfifo((folder + "/fifo").c_str(), 0600), 0);

    struct Case {
        const char* name;
        std::optional<std::string> expected;
    };
    // With a bound of 8 bytes, a file of 8 is returned whole and one of 9 is refused rather than
    // cut. An empty file gives an empty text, which differs from the missing value of a refusal.
    const Case cases[] = {
        {"exact", std::string(8, 'x')}, {"empty", std::string()},    {"over", std::nullopt},
        {"missing", std::nullopt},      {"link", std::nullopt},      {"folder", std::nullopt},
        {"fifo", std::nullopt},         {"hard-link", std::nullopt}, {"named-twice", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Paths::readBoundedFile(folder + "/" + c.name, 8), c.expected) << c.name;
}
