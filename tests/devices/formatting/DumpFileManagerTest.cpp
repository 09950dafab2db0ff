// The configuration dump file kept across a format: one backup in a private folder, restored
// read-only, never over an existing file and never through a link.

#include "FormattingTestSupport.h"
#include "devices/core/formatting/DumpFileManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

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

} // namespace
