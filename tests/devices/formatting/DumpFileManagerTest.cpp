// The configuration dump file kept across a format: one backup in a private folder, restored
// read-only, never over an existing file and never through a link; for another user, with his own
// rights but for the new file on the new volume.

#include "ActingAsUser.h"
#include "EnvOverride.h"
#include "FormattingTestSupport.h"
#include "devices/core/formatting/DumpFileManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace tw::test;

namespace {

class DumpFileManagerTest : public ::testing::Test {
protected:
    DumpFileManagerTest()
    {
        for (const char* volume : {"/Volumes/Old", "/Volumes/New"})
            platform::Paths::makeDirs(platform::Paths::system(volume));
    }
    ~DumpFileManagerTest() override { removeVolumesAndBackup(); }

    const std::wstring oldVolume = L"/Volumes/Old";
    const std::wstring newVolume = L"/Volumes/New";
    const std::string backup = DumpFileManager::backupFilePath().toStdString();
};

TEST_F(DumpFileManagerTest, TheFileGoesFromOneVolumeToTheNextThroughAPrivateBackup)
{
    const QByteArray content("\x01\x00config\xff", 9);
    ASSERT_TRUE(writeFile(dumpFileOn("/Volumes/Old"), content));
    ASSERT_TRUE(DumpFileManager::backupConfigFile(oldVolume));

    // One backup, in a folder only the user can enter, not in the shared temporary folder.
    const QFileInfo info(QString::fromStdString(backup));
    EXPECT_EQ(info.fileName(), ".vaultline.config");
    EXPECT_FALSE(info.absoluteFilePath().startsWith(QDir::tempPath()));
    EXPECT_EQ(modeOf(info.path().toStdString()), 0700u);
    EXPECT_EQ(readFile(backup), content);

    ASSERT_TRUE(DumpFileManager::restoreConfigFile(newVolume));
    EXPECT_EQ(readFile(dumpFileOn("/Volumes/New")), content);
    EXPECT_EQ(modeOf(dumpFileOn("/Volumes/New")), 0444u);
    EXPECT_EQ(readFile(backup), content) << "the backup stays";

    DumpFileManager::deleteConfigFileBackup();
    EXPECT_EQ(::access(backup.c_str(), F_OK), -1);
    EXPECT_FALSE(DumpFileManager::restoreConfigFile(L"/Volumes/Old")) << "nothing to restore";
}

TEST_F(DumpFileManagerTest, ABackupReplacesAnOlderOneOnlyWhenTheVolumeHasTheFile)
{
    ASSERT_TRUE(writeFile(dumpFileOn("/Volumes/Old"), "first"));
    ASSERT_TRUE(DumpFileManager::backupConfigFile(oldVolume));
    ASSERT_EQ(::chmod(backup.c_str(), 0444), 0);

    EXPECT_FALSE(DumpFileManager::backupConfigFile(newVolume)) << "the volume has no file";
    EXPECT_EQ(readFile(backup), "first");

    ASSERT_TRUE(writeFile(dumpFileOn("/Volumes/New"), "second"));
    EXPECT_TRUE(DumpFileManager::backupConfigFile(newVolume)) << "a read-only backup is replaced";
    EXPECT_EQ(readFile(backup), "second");
}

TEST_F(DumpFileManagerTest, RestoringOntoAnExistingFileFailsAndLeavesItAlone)
{
    ASSERT_TRUE(writeFile(dumpFileOn("/Volumes/Old"), "saved"));
    ASSERT_TRUE(DumpFileManager::backupConfigFile(oldVolume));
    ASSERT_TRUE(writeFile(dumpFileOn("/Volumes/New"), "present"));
    EXPECT_FALSE(DumpFileManager::restoreConfigFile(newVolume));
    EXPECT_EQ(readFile(dumpFileOn("/Volumes/New")), "present");
    EXPECT_FALSE(DumpFileManager::restoreConfigFile(L"/Volumes/Missing")) << "no such volume";
}

TEST_F(DumpFileManagerTest, LinksAreNeverFollowed)
{
    const std::string outside = platform::Paths::tempDir() + "/outside.txt";
    ASSERT_TRUE(writeFile(outside, "secret"));

    // A link on the volume in place of the file is not backed up.
    ASSERT_EQ(::symlink(outside.c_str(), dumpFileOn("/Volumes/Old").c_str()), 0);
    EXPECT_FALSE(DumpFileManager::backupConfigFile(oldVolume));

    // A link planted where the file is restored is not written through.
    ASSERT_TRUE(writeFile(dumpFileOn("/Volumes/New"), "real"));
    ASSERT_TRUE(DumpFileManager::backupConfigFile(newVolume));
    ::unlink(dumpFileOn("/Volumes/New").c_str());
    ASSERT_EQ(::symlink(outside.c_str(), dumpFileOn("/Volumes/New").c_str()), 0);
    EXPECT_FALSE(DumpFileManager::restoreConfigFile(newVolume));
    EXPECT_EQ(readFile(outside), "secret");

    // The private folder replaced by a link is refused.
    const std::string folder = QFileInfo(QString::fromStdString(backup)).path().toStdString();
    DumpFileManager::deleteConfigFileBackup();
    ASSERT_EQ(::rmdir(folder.c_str()), 0);
    const std::string elsewhere = platform::Paths::tempDir() + "/elsewhere";
    ASSERT_EQ(::mkdir(elsewhere.c_str(), 0777), 0);
    ASSERT_EQ(::symlink(elsewhere.c_str(), folder.c_str()), 0);
    ::unlink(dumpFileOn("/Volumes/New").c_str());
    ASSERT_TRUE(writeFile(dumpFileOn("/Volumes/New"), "real"));
    EXPECT_FALSE(DumpFileManager::backupConfigFile(newVolume));
    EXPECT_EQ(::access((elsewhere + "/.vaultline.config").c_str(), F_OK), -1);
    ::unlink(folder.c_str());
}

// Run for another user by a program restarted with the administrator's rights, the backup and its
// restore are the user's own work: only what he may read himself is copied from his volume, a link
// he put among his folders steers none of the administrator's rights, and those rights make only
// the new file on the new volume.
class DumpFileManagerForAUser : public DumpFileManagerTest {
protected:
    static constexpr uint32_t kUser = 4242;

    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "acting as the user needs the administrator's rights (CI runs as root)";
        ASSERT_TRUE(makeFolder(folder, 0, 0755));
        ASSERT_TRUE(makeFolder(usersHome, kUser, 0700));
        ASSERT_TRUE(makeFolder(rootOnly, 0, 0700));
        ASSERT_TRUE(writeAs(rootOnly + "/.vaultline.config", "root's secret", 0, 0600));
        // The old volume is the user's; the new one, a new array's, is the system's.
        ASSERT_EQ(::chown(platform::Paths::system("/Volumes/Old").c_str(), kUser, kUser), 0);
        tw::test::letUsersPassTo(usersHome);
        tw::test::letUsersPassTo(platform::Paths::system("/Volumes/Old"));
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static bool makeFolder(const std::string& path, uint32_t owner, mode_t mode)
    {
        return ::mkdir(path.c_str(), mode) == 0 && ::chown(path.c_str(), owner, owner) == 0 &&
               ::chmod(path.c_str(), mode) == 0;
    }
    static bool writeAs(const std::string& path, const QByteArray& content, uint32_t owner, mode_t mode)
    {
        return writeFile(path, content) && ::chown(path.c_str(), owner, owner) == 0 && ::chmod(path.c_str(), mode) == 0;
    }

    // The backup lies in the user's data folder `data` (XDG_DATA_HOME) while `step` runs as him.
    bool asUser(const std::string& data, const std::function<void()>& step)
    {
        const EnvOverride dataHome("XDG_DATA_HOME", data.c_str());
        return tw::test::asRealUser(kUser, step);
    }

    const std::string folder = platform::Paths::tempDir() + "/for-a-user";
    const std::string usersHome = folder + "/home";
    const std::string usersData = usersHome + "/data";
    const std::string rootOnly = folder + "/root-only";
};

TEST_F(DumpFileManagerForAUser, TheFileGoesFromHisVolumeToTheNewOneThroughHisOwnBackup)
{
    ASSERT_TRUE(makeFolder(usersData, kUser, 0700));
    ASSERT_TRUE(writeAs(dumpFileOn("/Volumes/Old"), "his settings", kUser, 0644));
    bool backedUp = false;
    bool restored = false;
    ASSERT_TRUE(asUser(usersData, [&] {
        backedUp = DumpFileManager::backupConfigFile(oldVolume);
        restored = DumpFileManager::restoreConfigFile(newVolume);
    }));
    EXPECT_TRUE(backedUp);
    const std::string backup = usersData + "/Tarnwell/.vaultline.config";
    EXPECT_EQ(readFile(backup).toStdString(), "his settings");
    struct stat info {};
    ASSERT_EQ(::lstat(backup.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kUser) << "the backup is his";
    EXPECT_TRUE(restored) << "the new volume is the system's: the new file is made with the rights";
    EXPECT_EQ(readFile(dumpFileOn("/Volumes/New")).toStdString(), "his settings");
    EXPECT_EQ(modeOf(dumpFileOn("/Volumes/New")), 0444u);
}

// Whatever he put under the file's name on his volume, he gets no more than he may read himself;
// his earlier backup then stays as it was.
TEST_F(DumpFileManagerForAUser, TheBackupTakesOnlyWhatHeMayReadHimself)
{
    ASSERT_TRUE(makeFolder(usersData, kUser, 0700));
    const std::string readable = folder + "/readable";
    ASSERT_TRUE(writeAs(readable, "anyone's", 0, 0644));
    const std::string onVolume = dumpFileOn("/Volumes/Old");
    struct Case {
        const char* what;
        std::function<bool()> plant;
    };
    const Case cases[] = {
        {"a file only the administrator may read", [&] { return writeAs(onVolume, "root's own", 0, 0600); }},
        {"a second name of the administrator's secret",
         [&] { return ::link((rootOnly + "/.vaultline.config").c_str(), onVolume.c_str()) == 0; }},
        {"a second name of a file he may read", [&] { return ::link(readable.c_str(), onVolume.c_str()) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeAs(onVolume, "his earlier settings", kUser, 0644));
        bool backedUp = false;
        ASSERT_TRUE(asUser(usersData, [&] { backedUp = DumpFileManager::backupConfigFile(oldVolume); }));
        ASSERT_TRUE(backedUp);
        ASSERT_EQ(::unlink(onVolume.c_str()), 0);
        ASSERT_TRUE(c.plant());

        ASSERT_TRUE(asUser(usersData, [&] { backedUp = DumpFileManager::backupConfigFile(oldVolume); }));
        EXPECT_FALSE(backedUp);
        EXPECT_EQ(readFile(usersData + "/Tarnwell/.vaultline.config").toStdString(), "his earlier settings");
        ASSERT_EQ(::unlink(onVolume.c_str()), 0);
    }
    EXPECT_EQ(readFile(rootOnly + "/.vaultline.config").toStdString(), "root's secret");
    EXPECT_EQ(modeOf(rootOnly + "/.vaultline.config"), 0600u);
}

// A link in place of his data folder or of the backup's folder leads into folders only the
// administrator may enter: nothing is written there, and nothing read there reaches the new volume.
TEST_F(DumpFileManagerForAUser, ALinkAmongHisFoldersSteersNoneOfTheAdministratorsRights)
{
    ASSERT_TRUE(writeAs(dumpFileOn("/Volumes/Old"), "his settings", kUser, 0644));
    const std::string rootsFolder = folder + "/roots-folder";
    ASSERT_TRUE(makeFolder(rootsFolder, 0, 0755));
    ASSERT_EQ(::symlink(rootsFolder.c_str(), usersData.c_str()), 0);
    ASSERT_EQ(::lchown(usersData.c_str(), kUser, kUser), 0);
    bool backedUp = true;
    ASSERT_TRUE(asUser(usersData, [&] { backedUp = DumpFileManager::backupConfigFile(oldVolume); }));
    EXPECT_FALSE(backedUp);
    EXPECT_TRUE(std::filesystem::is_empty(rootsFolder)) << "nothing made in the administrator's folder";

    // The backup's folder a link to the folder of the administrator's secret.
    const std::string otherData = usersHome + "/other-data";
    ASSERT_TRUE(makeFolder(otherData, kUser, 0700));
    ASSERT_EQ(::symlink(rootOnly.c_str(), (otherData + "/Tarnwell").c_str()), 0);
    ASSERT_EQ(::lchown((otherData + "/Tarnwell").c_str(), kUser, kUser), 0);
    bool restored = true;
    ASSERT_TRUE(asUser(otherData, [&] { restored = DumpFileManager::restoreConfigFile(newVolume); }));
    EXPECT_FALSE(restored);
    EXPECT_EQ(::access(dumpFileOn("/Volumes/New").c_str(), F_OK), -1) << "the secret is not on the new volume";
}

} // namespace
