// The copy of a checked firmware image that the bridge flashes by its path: its folder and its
// modes by the start, what the user may do to it on his behalf, and its removal.

#include "ActingAsUser.h"
#include "EnvOverride.h"
#include "SimulatedMachine.h"
#include "UpdatesTestSupport.h"

#include <platform/Paths.h>
#include <updates/FirmwareImageCopy.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kUser = 4242;
const QString kPrefix = QStringLiteral("kelvor.com.RAIDFirmware");

class FirmwareImageCopyTest : public ::testing::Test {
protected:
    tw::test::SimulatedMachine machine;
    const QByteArray image = updatestest::firmwareImage(4096, 3, 0x6320, {3, 2, 0, 42});

    void actOnUsersBehalf(bool elevated)
    {
        platform::sim::AccessState access = machine.world().access();
        access.realUid = elevated ? kUser : ::getuid();
        access.realGid = elevated ? kUser : ::getgid();
        access.effectiveUid = ::geteuid();
        machine.world().setAccess(access);
    }
    static uid_t ownerOf(const QString& path)
    {
        struct stat info {};
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_uid : static_cast<uid_t>(-1);
    }
};

TEST_F(FirmwareImageCopyTest, HoldsTheBytesWhereTheStartKeepsItAndGoesWithTheObject)
{
    struct Case {
        const char* name;
        bool elevated;
        std::string parent;
        int folderMode;
        int fileMode;
    };
    const Case cases[] = {
        {"the user's own start", false, platform::Paths::tempDir(), 0700, 0400},
        // The bridge reads it as the user: he may pass and read.
        {"on the user's behalf", true, platform::Paths::sharedTempDir(), 0711, 0444},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        actOnUsersBehalf(c.elevated);
        auto copy = FirmwareImageCopy::make(image, kPrefix);
        ASSERT_TRUE(copy);
        const QFileInfo file(copy->path());
        const QString folder = file.absolutePath();
        EXPECT_EQ(file.fileName(), QLatin1String(FirmwareImageCopy::kFileName));
        EXPECT_EQ(QFileInfo(folder).absolutePath(), QString::fromStdString(c.parent));
        EXPECT_TRUE(QFileInfo(folder).fileName().startsWith(kPrefix + QLatin1Char('-')));
        EXPECT_EQ(updatestest::modeOf(folder), c.folderMode);
        EXPECT_EQ(updatestest::modeOf(copy->path()), c.fileMode);
        EXPECT_EQ(ownerOf(folder), ::geteuid());
        EXPECT_EQ(ownerOf(copy->path()), ::geteuid());
        QFile read(copy->path());
        ASSERT_TRUE(read.open(QIODevice::ReadOnly));
        EXPECT_EQ(read.readAll(), image);

        // Each copy has a folder of its own.
        auto second = FirmwareImageCopy::make(image, kPrefix);
        ASSERT_TRUE(second);
        EXPECT_NE(QFileInfo(second->path()).absolutePath(), folder);
        copy.reset();
        EXPECT_FALSE(QFileInfo::exists(folder));
        EXPECT_TRUE(QFileInfo::exists(second->path()));
    }
}

// On the user's behalf the program's threads work in the file system as the user; the bridge's
// upload thread reads the copy so. He may read it and change nothing of it, so what is flashed is
// what was checked.
TEST_F(FirmwareImageCopyTest, OnTheUsersBehalfTheUserMayReadTheCopyAndNothingMore)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the user's identity needs the administrator's rights (CI runs as root)";
    const std::string shared = platform::Paths::sharedTempDir();
    tw::test::letUsersPassTo(shared);
    std::unique_ptr<FirmwareImageCopy> copy;
    // Made and removed by a thread that works as the user, as the window's thread does.
    ASSERT_TRUE(tw::test::asRealUser(kUser, [&] { copy = FirmwareImageCopy::make(image, kPrefix); }));
    ASSERT_TRUE(copy);
    const std::string file = QFile::encodeName(copy->path()).toStdString();
    const std::string folder = file.substr(0, file.rfind('/'));
    EXPECT_EQ(folder.substr(0, folder.rfind('/')), shared);
    EXPECT_EQ(ownerOf(copy->path()), 0u);
    EXPECT_EQ(ownerOf(QString::fromStdString(folder)), 0u);
    ASSERT_TRUE(tw::test::asRealUser(kUser, [&] {
        const auto read = platform::Paths::readBoundedFile(file, 1 << 20);
        ASSERT_TRUE(read);
        EXPECT_EQ(QByteArray::fromStdString(*read), image);
        errno = 0;
        EXPECT_LT(::open(file.c_str(), O_WRONLY | O_CLOEXEC), 0);
        EXPECT_EQ(errno, EACCES);
        EXPECT_NE(::unlink(file.c_str()), 0);
        EXPECT_NE(::rename(file.c_str(), (folder + "/moved").c_str()), 0);
        EXPECT_LT(::open((folder + "/planted").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600), 0);
        EXPECT_NE(::rename(folder.c_str(), (shared + "/moved").c_str()), 0);
        EXPECT_NE(::chmod(file.c_str(), 0666), 0);
        DIR* listing = ::opendir(folder.c_str());
        EXPECT_EQ(listing, nullptr) << "he cannot list it";
        if (listing)
            ::closedir(listing);
    }));
    QFile read(copy->path());
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), image);
    ASSERT_TRUE(tw::test::asRealUser(kUser, [&] { copy.reset(); }));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder)));
}

// The copy goes by its path: no copy is made where others could rename it or put theirs there.
TEST_F(FirmwareImageCopyTest, NoCopyIsMadeInAFolderWhereOthersMayRenameEntries)
{
    QTemporaryDir parent;
    const QString open = QDir(parent.path()).filePath(QStringLiteral("open"));
    const QString sticky = QDir(parent.path()).filePath(QStringLiteral("sticky"));
    ASSERT_TRUE(QDir().mkdir(open) && QDir().mkdir(sticky));
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(sticky).constData(), 01777), 0);
    for (bool elevated : {false, true}) {
        actOnUsersBehalf(elevated);
        const char* variable = elevated ? "TARNWELL_SHARED_TMP_DIR" : "TMPDIR";
        {
            const tw::test::EnvOverride temporary(variable, QFile::encodeName(open).constData());
            EXPECT_FALSE(FirmwareImageCopy::make(image, kPrefix)) << variable;
            EXPECT_TRUE(QDir(open).isEmpty()) << variable;
        }
        const tw::test::EnvOverride temporary(variable, QFile::encodeName(sticky).constData());
        const auto copy = FirmwareImageCopy::make(image, kPrefix);
        ASSERT_TRUE(copy) << variable;
        EXPECT_TRUE(copy->path().startsWith(sticky + QLatin1Char('/'))) << variable;
    }
}

} // namespace
