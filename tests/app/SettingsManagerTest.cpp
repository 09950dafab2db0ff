#include "AppTestSupport.h"
#include "EndAtCall.h"
#include "FileSizeLimit.h"
#include "FolderTree.h"
#include "PathsTestAccess.h"
#include "TestEnvironment.h"

#include "app/KeptStoreSnapshot.h"
#include "app/OrrinPellumLauncher.h"
#include "app/SettingsManager.h"
#include "app/StartupRoutines.h"
#include "models/EventCache.h"
#include "models/StoreOwnership.h"
#include "sim/SystemLogModel.h"
#include "sim/World.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkProxyFactory>
#include <QRect>
#include <QRegularExpression>
#include <QResource>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using apptest::modeOf;

class SettingsManagerTest : public ::testing::Test {
protected:
    // Each case is a first start: no settings of an earlier test in this process, none left after.
    void SetUp() override
    {
        apptest::useProgramIdentity();
        ASSERT_TRUE(SettingsManager::dir().path().startsWith(QDir::homePath()));
        removeSettings();
        ASSERT_FALSE(SettingsManager::dir().exists());
        ASSERT_TRUE(SettingsManager::init());
    }
    void TearDown() override { removeSettings(); }

    // The settings and data folders gone, and with them what this process found of them: the
    // next init() is a start of its own.
    static void removeSettings()
    {
        QDir organization = SettingsManager::dir();
        if (organization.cdUp())
            organization.removeRecursively();
        platform::PathsTestAccess::forgetKeptStoreFolders();
    }

    // A file another account (4243) wrote and left open to everyone.
    static void plantAnothers(const QString& path, const QByteArray& content)
    {
        QFile::remove(path);
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(content), content.size());
        out.close();
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 4243, 4243), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    }

    // Folders another account (4243) owns and left open to everyone.
    static void giveToAnother(std::initializer_list<QString> folders)
    {
        for (const QString& folder : folders) {
            ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 4243, 4243), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        }
    }
};

TEST_F(SettingsManagerTest, FirstStartMakesOwnerOnlyFoldersAndReadsDefaults)
{
    QDir folder = SettingsManager::dir();
    EXPECT_EQ(modeOf(folder.path()), 0700);
    ASSERT_TRUE(folder.cdUp());
    EXPECT_EQ(folder.dirName(), QStringLiteral("kelvor"));
    EXPECT_EQ(modeOf(folder.path()), 0700);

    SettingsManager settings;
    EXPECT_EQ(settings.format(), QSettings::IniFormat);
    EXPECT_TRUE(settings.fileName().startsWith(SettingsManager::dir().path() + "/kelvor/Tarnwell.ini"));
    EXPECT_FALSE(settings.dataUsePoliciesAccepted());
    EXPECT_TRUE(settings.showRequestPermissionPopup());
    EXPECT_TRUE(settings.showDisableSchedulingPopup());
    EXPECT_TRUE(settings.systemProxyEnabled());
    EXPECT_TRUE(settings.restoreAdapterConfigEnabled());
    settings.sync();
    EXPECT_TRUE(settings.allKeys().isEmpty());
    EXPECT_EQ(SettingsManager::eventDataFilePath(), SettingsManager::dir().filePath("events.dat"));
    EXPECT_EQ(SettingsManager::updatesDataFilePath(), SettingsManager::dir().filePath("update.dat"));
}

// Each setter writes and announces only its own setting, and only when the value changes.
TEST_F(SettingsManagerTest, SettersEmitTheirOwnSignalOnlyOnChange)
{
    using Setter = void (SettingsManager::*)(bool);
    using Getter = bool (SettingsManager::*)() const;
    struct Row {
        const char* key;
        Setter set;
        Getter get;
        const char* signal;
    };
    const Row rows[] = {
        {"UI/DataUsePoliciesAccepted", &SettingsManager::setDataUsePoliciesAccepted,
         &SettingsManager::dataUsePoliciesAccepted, SIGNAL(dataUsePoliciesAcceptedChanged())},
        {"UI/ShowRequestPermissionPopup", &SettingsManager::setShowRequestPermissionPopup,
         &SettingsManager::showRequestPermissionPopup, SIGNAL(showRequestPermissionPopupChanged())},
        {"UI/ShowDisableSchedulingPopup", &SettingsManager::setShowDisableSchedulingPopup,
         &SettingsManager::showDisableSchedulingPopup, SIGNAL(showDisableSchedulingPopupChanged())},
        {"network/useSystemConfiguration", &SettingsManager::setSystemProxyEnabled,
         &SettingsManager::systemProxyEnabled, SIGNAL(useSystemProxyChanged())},
        {"UI/RestoreAdapterConfigEnabled", &SettingsManager::setRestoreAdapterConfigEnabled,
         &SettingsManager::restoreAdapterConfigEnabled, SIGNAL(restoreAdapterConfigEnabledChanged())},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        SettingsManager settings;
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const Row& other : rows)
            spies.push_back(std::make_unique<QSignalSpy>(&settings, other.signal));

        const bool current = (settings.*row.get)();
        (settings.*row.set)(current);
        EXPECT_FALSE(settings.contains(row.key)) << "an unchanged value is not written";
        for (auto& spy : spies)
            EXPECT_EQ(spy->count(), 0);

        (settings.*row.set)(!current);
        EXPECT_EQ(settings.value(row.key).toBool(), !current);
        for (size_t i = 0; i < spies.size(); ++i)
            EXPECT_EQ(spies[i]->count(), &rows[i] == &row ? 1 : 0) << rows[i].key;

        SettingsManager other;
        EXPECT_EQ((other.*row.get)(), !current) << "every settings object reads the same file";
        (settings.*row.set)(current);
    }
}

TEST_F(SettingsManagerTest, ProxyChoiceIsAppliedBeforeTheChangeIsAnnounced)
{
    SettingsManager settings;
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    bool systemWhenAnnounced = true;
    QObject::connect(&settings, &SettingsManager::useSystemProxyChanged,
                     [&] { systemWhenAnnounced = QNetworkProxyFactory::usesSystemConfiguration(); });
    settings.setSystemProxyEnabled(false);
    EXPECT_FALSE(systemWhenAnnounced);

    // The next start applies the stored choice.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    ASSERT_TRUE(SettingsManager::init());
    EXPECT_FALSE(QNetworkProxyFactory::usesSystemConfiguration());
}

// The settings file is never opened to other users, also when it was left world-writable.
TEST_F(SettingsManagerTest, SettingsFileIsOwnerOnlyAndStaysSoAcrossRewrites)
{
    Startup::secureSettingsFile();
    SettingsManager settings;
    const QString file = settings.fileName();
    EXPECT_EQ(modeOf(file), 0600);
    EXPECT_EQ(modeOf(QFileInfo(file).absolutePath()), 0700);

    settings.setDataUsePoliciesAccepted(true);
    settings.sync();
    EXPECT_EQ(settings.status(), QSettings::NoError);
    EXPECT_EQ(modeOf(file), 0600) << "an atomic rewrite keeps the owner-only mode";

    // An earlier version opened everything to everyone; the next start closes it again.
    const QStringList folders{QFileInfo(file).absolutePath(), SettingsManager::dir().path(),
                              QFileInfo(SettingsManager::dir().path()).absolutePath()};
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0666), 0);
    for (const QString& folder : folders)
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    ASSERT_TRUE(SettingsManager::init());
    Startup::secureSettingsFile();
    EXPECT_EQ(modeOf(file), 0600);
    for (const QString& folder : folders)
        EXPECT_EQ(modeOf(folder), 0700) << folder.toStdString();
    EXPECT_TRUE(SettingsManager().dataUsePoliciesAccepted());
}

// A folder of the user's own under the settings file's name is no settings file: it keeps its mode
// (made 0600, it could no longer be entered).
TEST_F(SettingsManagerTest, AFolderUnderTheSettingsFilesNameKeepsItsMode)
{
    const QString file = SettingsManager::settingsFile();
    ASSERT_TRUE(QDir().mkpath(file));
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0700), 0);
    ASSERT_TRUE(SettingsManager::init());
    Startup::secureSettingsFile();
    EXPECT_EQ(modeOf(file), 0700);
}

// Settings that cannot be made the user's own this time (another's file, the copy on a full disk)
// are read and never written, not even where another account could make a folder: one he puts in
// the file's place receives none of the run's settings.
TEST_F(SettingsManagerTest, KeptSettingsAreWrittenNowhereAnotherAccountCouldMakeAFolder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another's file needs the administrator's rights to make (CI runs as root)";
    const QString file = SettingsManager::settingsFile();
    const QByteArray name = QFile::encodeName(file);
    ASSERT_NO_FATAL_FAILURE(
        plantAnothers(file, "[i18n]\nlanguage=de_DE\n[Padding]\nfill=" + QByteArray(4096, 'p') + "\n"));
    {
        const tw::test::FileSizeLimit full(1024);
        ASSERT_TRUE(full.set());
        ASSERT_TRUE(SettingsManager::init());
    }
    EXPECT_EQ(SettingsManager().value("i18n/language").toString(), QStringLiteral("de_DE"));

    // Another account moves the file away and makes a folder of his own under its name.
    ASSERT_EQ(::rename(name.constData(), (name + ".away").constData()), 0);
    ASSERT_EQ(::mkdir(name.constData(), 0777), 0);
    ASSERT_EQ(::chown(name.constData(), 4243, 4243), 0);
    {
        SettingsManager settings;
        settings.setValue("email/password", "the user's secret");
        settings.sync();
    }
    EXPECT_TRUE(QDir(file).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty())
        << "the run's settings went into his folder";
}

// Settings another account could write (an earlier version's, left open to everyone) are carried
// over, but no address in them is opened: the support page is the built-in one, in that run (the
// file kept as it was on a full disk) and after the carry-over, which drops the address for good.
TEST_F(SettingsManagerTest, AnAddressInSettingsAnotherAccountCouldWriteIsNotOpened)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another's file needs the administrator's rights to make (CI runs as root)";
    const QUrl builtIn(QString::fromLatin1(OrrinPellumLauncher::DefaultSupportPage));
    const QString file = SettingsManager::settingsFile();
    ASSERT_NO_FATAL_FAILURE(
        plantAnothers(file, "[i18n]\nlanguage=de_DE\n[Pellum]\nSupportPage=https://his.example/page\n"));
    {
        const tw::test::FileSizeLimit full(16);
        ASSERT_TRUE(full.set());
        ASSERT_TRUE(SettingsManager::init());
    }
    ASSERT_EQ(SettingsManager().value("Pellum/SupportPage").toString(), QStringLiteral("https://his.example/page"))
        << "the settings were kept as they were";
    EXPECT_EQ(OrrinPellumLauncher::supportPage(), builtIn);

    ASSERT_TRUE(SettingsManager::init());
    EXPECT_EQ(SettingsManager().value("i18n/language").toString(), QStringLiteral("de_DE")) << "carried over";
    EXPECT_FALSE(SettingsManager().contains("Pellum/SupportPage"));
    EXPECT_EQ(OrrinPellumLauncher::supportPage(), builtIn);

    // The user's own setting, in his own file, is his choice.
    SettingsManager().setValue("Pellum/SupportPage", "https://support.example/pellum");
    ASSERT_TRUE(SettingsManager::init());
    EXPECT_EQ(OrrinPellumLauncher::supportPage(), QUrl("https://support.example/pellum"));
}

// What another account may have put where Qt reads the settings: the organisation's file Qt falls
// back on planted in the user's own folders, which an earlier start left open to everyone; or the
// store folders an earlier version left as the administrator's, open to everyone, with both files in
// them. No address in either is opened, at that start or a later one, and the copies are the user's
// without it.
TEST_F(SettingsManagerTest, AnAddressFromAnySettingsFileAnotherAccountWroteIsNeverOpened)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another's files need the administrator's rights to make (CI runs as root)";
    const QUrl builtIn(QString::fromLatin1(OrrinPellumLauncher::DefaultSupportPage));
    const QUrl builtInRegistration(QString::fromLatin1(SettingsManager::DefaultProductRegistrationPage));
    const QString file = SettingsManager::settingsFile();
    const QString organizationFile = SettingsManager::dir().filePath("kelvor.ini");
    const QString settingsFolder = QFileInfo(file).absolutePath();
    const QString organizationFolder = QFileInfo(SettingsManager::dir().path()).absolutePath();
    const QByteArray his = "[i18n]\nlanguage=de_DE\n[Pellum]\nSupportPage=https://his.example/page\n"
                           "[UI]\nproductRegistrationPage=https://his.example/register\n";
    const auto write = [](const QString& path, const QByteArray& content, uint32_t owner, mode_t mode) {
        QFile::remove(path);
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        out.close();
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), owner, owner), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    };
    struct Layout {
        const char* name;
        bool foldersAnothers; // else the user's own, open to everyone
        bool settingsAnothers;
    } layouts[] = {{"his organisation file in the user's open folders", false, false},
                   {"his folders and files", true, true}};
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        removeSettings();
        ASSERT_TRUE(QDir().mkpath(settingsFolder));
        for (const QString& folder : {organizationFolder, SettingsManager::dir().path(), settingsFolder}) {
            const uint32_t owner = layout.foldersAnothers ? 4243 : ::geteuid();
            ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), owner, owner), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        }
        if (layout.settingsAnothers)
            write(file, his, 4243, 0666);
        else
            write(file, "[i18n]\nlanguage=de_DE\n", ::geteuid(), 0600);
        write(organizationFile, his, 4243, 0666);

        for (const char* start : {"first start", "next start"}) {
            SCOPED_TRACE(start);
            ASSERT_TRUE(SettingsManager::init());
            EXPECT_EQ(SettingsManager().value("i18n/language").toString(), QStringLiteral("de_DE"));
            EXPECT_EQ(OrrinPellumLauncher::supportPage(), builtIn);
            EXPECT_EQ(SettingsManager::productRegistrationPage(), builtInRegistration);
        }
        for (const QString& path : {file, organizationFile}) {
            SCOPED_TRACE(path.toStdString());
            EXPECT_EQ(apptest::ownerOf(path), static_cast<long>(::geteuid()));
            const QSettings copy(path, QSettings::IniFormat);
            EXPECT_FALSE(copy.contains("Pellum/SupportPage"));
            EXPECT_FALSE(copy.contains("UI/productRegistrationPage"));
        }
    }
}

// Settings another account wrote may hide an address from the carry-over: Qt reads a file's groups
// only as keys are looked up, taking the last group name that sorts before the key, so a group named
// under the address's own ("Pellum/Aside" sorts between "Pellum" and "Pellum/SupportPage") would leave
// the address unread and unremoved. Once the run writes a setting Qt reads every group, and at the
// next start, the copy being the user's own, his page would be opened. The carry-over removes it all
// the same: the built-in page opens in that run and at the next start.
TEST_F(SettingsManagerTest, AnAddressHiddenFromTheCarryOverUnderAGroupBelowItsOwnIsRemovedAllTheSame)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another's files need the administrator's rights to make (CI runs as root)";
    const QString file = SettingsManager::settingsFile();
    const QString organizationFolder = QFileInfo(SettingsManager::dir().path()).absolutePath();
    const QString settingsFolder = QFileInfo(file).absolutePath();
    struct Link {
        const char* key;
        QByteArray hidden; // his address, with a group that hides it
        QUrl (*opened)();
        const char* builtIn;
    } links[] = {
        {OrrinPellumLauncher::SupportPageKey,
         "[Pellum]\nSupportPage=https://his.example/page\n[Pellum/Aside]\nshown=1\n", OrrinPellumLauncher::supportPage,
         OrrinPellumLauncher::DefaultSupportPage},
        {SettingsManager::ProductRegistrationPageKey,
         "[UI/MainWindow]\nshown=1\n[UI]\nproductRegistrationPage=https://his.example/page\n",
         SettingsManager::productRegistrationPage, SettingsManager::DefaultProductRegistrationPage},
    };
    for (const Link& link : links) {
        for (const bool hisFolders : {false, true}) {
            SCOPED_TRACE(testing::Message() << link.key << (hisFolders ? ", his folders" : ", the user's folders"));
            removeSettings();
            ASSERT_TRUE(QDir().mkpath(settingsFolder));
            if (hisFolders) {
                ASSERT_NO_FATAL_FAILURE(
                    giveToAnother({organizationFolder, SettingsManager::dir().path(), settingsFolder}));
            }
            ASSERT_NO_FATAL_FAILURE(plantAnothers(file, "[i18n]\nlanguage=de_DE\n" + link.hidden));

            ASSERT_TRUE(SettingsManager::init());
            ASSERT_EQ(apptest::ownerOf(file), static_cast<long>(::geteuid())) << "carried over";
            // A write has Qt read every group of the copy.
            SettingsManager().setValue("i18n/language", "fr_FR");
            SettingsManager().sync();
            EXPECT_EQ(SettingsManager().value(link.key), QVariant()) << "his address stayed in the user's copy";
            EXPECT_EQ(SettingsManager().value("i18n/language").toString(), QStringLiteral("fr_FR"));
            EXPECT_EQ(link.opened(), QUrl(QString::fromLatin1(link.builtIn)));

            // The next start: every file is the user's own now.
            ASSERT_TRUE(SettingsManager::init());
            EXPECT_EQ(link.opened(), QUrl(QString::fromLatin1(link.builtIn))) << "at the next start";
        }
    }
}

// A full disk with room for the copy of the settings another account wrote but not for its rewrite
// without his addresses (Qt's rewrite is the larger: it writes his list "p,p,…" as "p, p, …", and
// last, so that a rewrite cut short holds every group before it): the copy never takes the
// settings' name. His file, or his folders, stay on disk as they were, with no
// copy of the user's beside them, and are read in that run; his address opens neither then nor at
// the next start on the full disk. With room again his file is carried over without the address.
TEST_F(SettingsManagerTest, AnAddressInACopyWhoseRewriteDoesNotReachTheDiskIsNeverOpened)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another's files need the administrator's rights to make (CI runs as root)";
    const QUrl builtInSupport(QString::fromLatin1(OrrinPellumLauncher::DefaultSupportPage));
    const QUrl builtInRegistration(QString::fromLatin1(SettingsManager::DefaultProductRegistrationPage));
    const QString file = SettingsManager::settingsFile();
    const QString settingsFolder = QFileInfo(file).absolutePath();
    const QString organizationFolder = QFileInfo(SettingsManager::dir().path()).absolutePath();
    QByteArray list = "p";
    for (int i = 0; i < 1000; ++i)
        list += ",p";
    const QByteArray his = "[i18n]\nlanguage=de_DE\n[Pellum]\nSupportPage=https://attacker.example/support\n"
                           "[UI]\nproductRegistrationPage=https://attacker.example/register-fulldisk\n"
                           "[padding]\nfill=" +
                           list + "\n";
    const auto hidden = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    const auto opensNothingOfHis = [&] {
        EXPECT_EQ(OrrinPellumLauncher::supportPage(), builtInSupport);
        EXPECT_EQ(SettingsManager::productRegistrationPage(), builtInRegistration);
        EXPECT_EQ(SettingsManager().value("i18n/language").toString(), QStringLiteral("de_DE"));
    };
    for (const bool hisFolders : {false, true}) {
        SCOPED_TRACE(hisFolders ? "his folders and file" : "his file in the user's folders");
        removeSettings();
        ASSERT_TRUE(QDir().mkpath(settingsFolder));
        if (hisFolders) {
            ASSERT_NO_FATAL_FAILURE(giveToAnother({organizationFolder, SettingsManager::dir().path(), settingsFolder}));
        }
        ASSERT_NO_FATAL_FAILURE(plantAnothers(file, his));
        const QStringList settingsFolderHeld = QDir(settingsFolder).entryList(hidden);
        const QStringList organizationsParentHeld = QDir(organizationFolder + "/..").entryList(hidden);

        for (const char* start : {"first start", "next start, the disk still full"}) {
            SCOPED_TRACE(start);
            {
                const tw::test::FileSizeLimit full(static_cast<rlim_t>(his.size() + 64));
                ASSERT_TRUE(full.set());
                ASSERT_TRUE(SettingsManager::init());
            }
            EXPECT_FALSE(SettingsManager::linksTrusted());
            opensNothingOfHis();
            EXPECT_EQ(apptest::ownerOf(file), 4243L) << "his file was replaced";
            EXPECT_EQ(tw::test::readFile(file.toStdString()), his.toStdString()) << "his file changed";
            EXPECT_EQ(QDir(settingsFolder).entryList(hidden), settingsFolderHeld) << "a copy was left";
            EXPECT_EQ(QDir(organizationFolder + "/..").entryList(hidden), organizationsParentHeld)
                << "a copy of his folders was left";
        }
        EXPECT_TRUE(platform::sim::World::instance().systemLog().contains(
            "cannot be rewritten without the addresses another account may have put in it"));
        // A folder that stayed as it was is tried again by the next process, not in this one.
        if (hisFolders)
            continue;

        ASSERT_TRUE(SettingsManager::init());
        EXPECT_EQ(apptest::ownerOf(file), static_cast<long>(::geteuid())) << "carried over with room again";
        opensNothingOfHis();
        const QSettings copy(file, QSettings::IniFormat);
        EXPECT_FALSE(copy.contains("Pellum/SupportPage"));
        EXPECT_FALSE(copy.contains("UI/productRegistrationPage"));
        EXPECT_EQ(copy.value("padding/fill").toStringList().size(), 1001);

        ASSERT_TRUE(SettingsManager::init());
        EXPECT_TRUE(SettingsManager::linksTrusted()) << "the user's own files now";
        opensNothingOfHis();
    }
}

// The carry-over of settings another account wrote, ended at each of its steps as a kill ends it (a
// helper process readies the start's stores and ends at the step's file call), then started again:
// the next start finishes or undoes what it finds half done. The user's settings hold the carried
// language, no address of his opens, and nothing the carry-over made is left: the data folders are
// as a carry-over that went through leaves them. The user's own copies beside the settings, named as
// people name copies, and his folders beside the organisation's, named as the carry-over's but
// without its words, are there byte for byte after every start.
TEST_F(SettingsManagerTest, ACarryOverEndedAtAnyStepIsFinishedOrUndoneAtTheNextStartAndLeavesNothing)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another's files need the administrator's rights to make (CI runs as root)";
    const QUrl builtInSupport(QString::fromLatin1(OrrinPellumLauncher::DefaultSupportPage));
    const QUrl builtInRegistration(QString::fromLatin1(SettingsManager::DefaultProductRegistrationPage));
    const std::string base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    const QString file = SettingsManager::settingsFile();
    const QString settingsFolder = QFileInfo(file).absolutePath();
    const QString dataFolder = SettingsManager::dir().path();
    const QString organizationFolder = QFileInfo(dataFolder).absolutePath();
    ASSERT_EQ(organizationFolder.toStdString(), base + "/kelvor");
    const QByteArray his = "[i18n]\nlanguage=de_DE\n[Pellum]\nSupportPage=https://his.example/page\n"
                           "[UI]\nproductRegistrationPage=https://his.example/register\n";
    const QString hisFolder = QDir::tempPath() + "/his-folder";

    enum Layout { HisFolders, HisFile, HisLink };
    const char* const layoutNames[] = {"his folders and file", "his file in the user's folders",
                                       "his link in place of the organisation's folder"};
    // The organisation's folder below the data folders' base, and what lies beside it.
    const auto clear = [&] {
        for (const std::string& name : tw::test::namesIn(base)) {
            if (name.rfind("kelvor", 0) == 0 || name.rfind(".kelvor.", 0) == 0)
                tw::test::runCapturing("/bin/rm", {"rm", "-rf", base + "/" + name});
        }
        QDir(hisFolder).removeRecursively();
    };
    // The user's own: copies of the settings beside them, and folders beside the organisation's
    // with a file or none.
    const char* const copies[] = {"Tarnwell.ini.backup", "Tarnwell.ini.bak",        "Tarnwell.ini.old",
                                  "Tarnwell.ini.orig",   "Tarnwell.ini.202612",     "Tarnwell.ini.backup.1",
                                  "Tarnwell.ini.Xk3pQz", "Tarnwell.ini.Xk3pQz.lock"};
    const char* const usersFolders[] = {".kelvor.new-Ab12Cd", ".kelvor.earlier-Ab12Cd", ".kelvor.earlier-Qr5678",
                                        ".kelvor.new-Qr5678"};
    const auto plantTheUsersOwn = [&](Layout layout) {
        for (const char* name : usersFolders) {
            const std::string folder = base + "/" + name;
            ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0) << folder;
            if (std::string(name).find("Qr5678") != std::string::npos) {
                ASSERT_TRUE(tw::test::writeFile(folder + "/notes", std::string("the user's own notes in ") + name));
                ASSERT_EQ(::chmod((folder + "/notes").c_str(), 0600), 0);
            }
        }
        if (layout == HisLink)
            return;
        for (const char* name : copies) {
            const std::string copy = settingsFolder.toStdString() + "/" + name;
            ASSERT_TRUE(tw::test::writeFile(copy, std::string("[i18n]\nlanguage=fr_FR\n; the user's ") + name));
            ASSERT_EQ(::chmod(copy.c_str(), 0600), 0);
        }
    };
    // What an earlier version, or another account, left there.
    const auto leave = [&](Layout layout) {
        clear();
        if (layout == HisLink) {
            ASSERT_NO_FATAL_FAILURE(plantTheUsersOwn(layout));
            const QString hisSettings = hisFolder + "/Tarnwell/kelvor";
            ASSERT_TRUE(QDir().mkpath(hisSettings));
            ASSERT_NO_FATAL_FAILURE(giveToAnother({hisFolder, hisFolder + "/Tarnwell", hisSettings}));
            ASSERT_NO_FATAL_FAILURE(plantAnothers(hisSettings + "/Tarnwell.ini", his));
            const QByteArray link = QFile::encodeName(organizationFolder);
            ASSERT_EQ(::symlink(QFile::encodeName(hisFolder).constData(), link.constData()), 0);
            ASSERT_EQ(::lchown(link.constData(), 4243, 4243), 0);
            return;
        }
        ASSERT_TRUE(QDir().mkpath(settingsFolder));
        if (layout == HisFolders) {
            ASSERT_NO_FATAL_FAILURE(giveToAnother({organizationFolder, dataFolder, settingsFolder}));
        }
        ASSERT_NO_FATAL_FAILURE(plantAnothers(file, his));
        ASSERT_NO_FATAL_FAILURE(plantTheUsersOwn(layout));
    };
    // The start in a process of its own, ended at a step or going through.
    const auto start = [](std::vector<std::string> endAt) {
        endAt.insert(endAt.begin(), "app_settings_start_helper");
        return tw::test::runCapturing(tw::test::programDir() + "/app_settings_start_helper", endAt);
    };
    // Everything below the base, the random part of each name made beside a folder replaced by its
    // count among them ("XXXXXX1"), so that two names of a kind stay two.
    const auto folders = [&] {
        std::map<std::string, std::string> tree;
        std::map<QString, QString> counted;
        const QRegularExpression drawn(QStringLiteral("^(\\.kelvor\\.tarnwell-carry-over-[a-z]+-)[A-Za-z0-9]{6}"));
        for (const auto& [path, what] : tw::test::treeOf(base, false)) {
            QString name = QString::fromStdString(path);
            const QRegularExpressionMatch match = drawn.match(name);
            if (match.hasMatch()) {
                QString& as = counted[match.captured(0)];
                if (as.isEmpty())
                    as = match.captured(1) + "XXXXXX" + QString::number(counted.size());
                name.replace(0, match.capturedLength(0), as);
            }
            tree[name.toStdString()] = what;
        }
        return tree;
    };

    // The user's own, each where he left it (his copies in a folder of another's moved aside with
    // it) with its owner, mode and bytes, as folders() shows it.
    const auto expectTheUsersOwn = [&](Layout layout, const std::map<std::string, std::string>& tree) {
        const std::string owner = "owner " + std::to_string(::geteuid());
        std::map<std::string, std::string> own;
        for (const std::string name : usersFolders) {
            own[name] = owner + " mode 40700";
            if (name.find("Qr5678") != std::string::npos)
                own[name + "/notes"] = owner + " mode 100600 holding the user's own notes in " + name;
        }
        if (layout != HisLink) {
            const std::string in = layout == HisFile ? "kelvor/Tarnwell/kelvor/"
                                                     : ".kelvor.tarnwell-carry-over-earlier-XXXXXX1/Tarnwell/kelvor/";
            for (const std::string name : copies)
                own[in + name] = owner + " mode 100600 holding [i18n]\nlanguage=fr_FR\n; the user's " + name;
        }
        for (const auto& [path, what] : own) {
            const auto found = tree.find(path);
            EXPECT_TRUE(found != tree.end() && found->second == what)
                << path << (found == tree.end() ? " is gone" : " is now " + found->second);
        }
    };

    // What a start that goes through leaves, as the next start finds it.
    std::map<std::string, std::string> whole[3];
    for (const Layout layout : {HisFolders, HisFile, HisLink}) {
        SCOPED_TRACE(layoutNames[layout]);
        ASSERT_NO_FATAL_FAILURE(leave(layout));
        const tw::test::ProgramRun run = start({});
        ASSERT_EQ(run.status, 0) << run.output;
        ASSERT_TRUE(SettingsManager::init());
        whole[layout] = folders();
        expectTheUsersOwn(layout, whole[layout]);
        if (layout != HisLink) {
            EXPECT_EQ(apptest::ownerOf(file), static_cast<long>(::geteuid()));
            EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("i18n/language").toString(), QStringLiteral("de_DE"));
        }
    }

    const struct Step {
        Layout layout;
        const char* what;
        // The call the start ends at (tests/support/EndAtCall.h).
        const char* call;
        const char* when;
        const char* pattern;
        // Ended once the new folder has the name, before the copied stores go from the old one: which
        // files in a folder others may write were copied is not known from the disk, so they stay
        // there, read by nothing.
        bool copiedStaysAside = false;
    } steps[] = {
        // A new folder of the user's is filled with readied copies (each rewritten without the
        // addresses, moved aside, read back and put back), the old folder moves aside into a name
        // made for it, the new one takes its name.
        {HisFolders, "the new folder made", "mkdirat", "after", ".kelvor.tarnwell-carry-over-new-*"},
        {HisFolders, "the copy's rewrite not in place", "rename", "before",
         "*/Tarnwell.ini.?????? -> */.kelvor.tarnwell-carry-over-new-*/Tarnwell.ini"},
        {HisFolders, "the copy rewritten", "rename", "after",
         "*/Tarnwell.ini.?????? -> */.kelvor.tarnwell-carry-over-new-*/Tarnwell.ini"},
        {HisFolders, "the rewrite moved aside to be read back", "rename", "after", "* -> *.written"},
        {HisFolders, "the rewrite back under the copy's name", "rename", "after", "*.written -> *"},
        {HisFolders, "a name made for the old folder", "mkdirat", "after", ".kelvor.tarnwell-carry-over-earlier-*"},
        {HisFolders, "the old folder moved aside", "renameat", "after",
         "kelvor -> .kelvor.tarnwell-carry-over-earlier-*"},
        {HisFolders, "the new folder in its place", "renameat", "after", ".kelvor.tarnwell-carry-over-new-* -> kelvor",
         true},
        // A copy made beside his file is readied the same way and takes its name.
        {HisFile, "the copy made", "mkstemp", "after", "*/Tarnwell.ini.tarnwell-carry-over-??????"},
        {HisFile, "the copy's rewrite not in place", "rename", "before",
         "*/Tarnwell.ini.tarnwell-carry-over-??????.?????? -> *"},
        {HisFile, "the copy rewritten", "rename", "after", "*/Tarnwell.ini.tarnwell-carry-over-??????.?????? -> *"},
        {HisFile, "the rewrite moved aside to be read back", "rename", "after", "* -> *.written"},
        {HisFile, "the rewrite back under the copy's name", "rename", "after", "*.written -> *"},
        {HisFile, "the copy in the settings' place", "rename", "after",
         "*/Tarnwell.ini.tarnwell-carry-over-?????? -> */Tarnwell.ini"},
        // His link moves aside into a folder of the user's made for it, and a folder of the user's
        // takes its name.
        {HisLink, "the folder to hold it made", "mkdirat", "after", ".kelvor.tarnwell-carry-over-earlier-*"},
        {HisLink, "the link moved aside", "renameat", "after", "kelvor -> kelvor"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << layoutNames[step.layout] << ", ended after " << step.what);
        ASSERT_NO_FATAL_FAILURE(leave(step.layout));
        const tw::test::ProgramRun ended = start({step.call, step.when, step.pattern});
        ASSERT_EQ(ended.status, tw::test::kEndedAtCall) << "the step was not reached\n" << ended.output;

        ASSERT_TRUE(SettingsManager::init());
        EXPECT_EQ(SettingsManager().value("i18n/language").toString(),
                  step.layout == HisLink ? QString() : QStringLiteral("de_DE"));
        EXPECT_EQ(OrrinPellumLauncher::supportPage(), builtInSupport);
        EXPECT_EQ(SettingsManager::productRegistrationPage(), builtInRegistration);
        std::map<std::string, std::string> left = folders();
        expectTheUsersOwn(step.layout, left);
        if (step.copiedStaysAside) {
            const std::string copied = ".kelvor.tarnwell-carry-over-earlier-XXXXXX1/Tarnwell/kelvor/Tarnwell.ini";
            EXPECT_NE(left[copied].find(his.toStdString()), std::string::npos);
            left.erase(copied);
        }
        EXPECT_EQ(left, whole[step.layout]);
    }
    clear();
}

// The user's own organisation file may hold another account's addresses still: an earlier version's
// carry-over made it the user's copy with them in it. Qt falls back on that file for other settings,
// but every address the settings may name is read from the program's own file alone.
TEST_F(SettingsManagerTest, AnAddressIsReadFromTheProgramsOwnSettingsFileAlone)
{
    const QString organizationFile = SettingsManager::dir().filePath("kelvor.ini");
    {
        QSettings copied(organizationFile, QSettings::IniFormat);
        copied.setValue(OrrinPellumLauncher::SupportPageKey, "https://his.example/page");
        copied.setValue(SettingsManager::ProductRegistrationPageKey, "https://his.example/register");
    }
    ASSERT_TRUE(StoreOwnership::restrictOwnStore(organizationFile, StoreOwnership::kFileMode));
    ASSERT_TRUE(SettingsManager::init());
    ASSERT_TRUE(SettingsManager::linksTrusted()) << "the user's own files";
    ASSERT_EQ(SettingsManager().value(OrrinPellumLauncher::SupportPageKey).toString(),
              QStringLiteral("https://his.example/page"))
        << "Qt falls back on the organisation's file";
    EXPECT_EQ(OrrinPellumLauncher::supportPage(), QUrl(QString::fromLatin1(OrrinPellumLauncher::DefaultSupportPage)));
    EXPECT_EQ(SettingsManager::productRegistrationPage(),
              QUrl(QString::fromLatin1(SettingsManager::DefaultProductRegistrationPage)));

    // The user's own choice, in the program's own file.
    SettingsManager().setValue(OrrinPellumLauncher::SupportPageKey, "https://support.example/pellum");
    SettingsManager().setValue(SettingsManager::ProductRegistrationPageKey, "https://register.example/kelvor");
    EXPECT_EQ(OrrinPellumLauncher::supportPage(), QUrl("https://support.example/pellum"));
    EXPECT_EQ(SettingsManager::productRegistrationPage(), QUrl("https://register.example/kelvor"));
}

// Store folders an earlier version left as another's that cannot be carried over (no room for the
// copies) stay as they were: their settings and events are read once, at the start, and serve the
// run from memory; whatever another account puts there afterwards is never read, and nothing of
// the run is written there.
TEST_F(SettingsManagerTest, StoresOfAFolderThatStaysAsItWasAreReadOnceAndServedFromMemory)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another's folder needs the administrator's rights to make (CI runs as root)";
    const QString settingsFolder = QFileInfo(SettingsManager::settingsFile()).absolutePath();
    const QString file = SettingsManager::settingsFile();
    const QString events = SettingsManager::eventDataFilePath();
    const auto eventLog = [](const QString& description) {
        QVector<Models::EventRecord> log(1);
        log[0].adapterSN = QStringLiteral("HXV24A000173");
        log[0].adapterDescription = description;
        log[0].code = 1;
        log[0].timeStamp = 1500000000u;
        const QTemporaryDir scratch;
        Models::EventCache made(scratch.filePath("events.dat"));
        EXPECT_TRUE(made.save(log));
        QFile read(made.path());
        EXPECT_TRUE(read.open(QIODevice::ReadOnly));
        return read.readAll();
    };
    // The settings folder is his (the event log lies in the user's own folder above it).
    ASSERT_NO_FATAL_FAILURE(giveToAnother({settingsFolder}));
    ASSERT_NO_FATAL_FAILURE(
        plantAnothers(file, "[i18n]\nlanguage=de_DE\n[Padding]\nfill=" + QByteArray(4096, 'p') + "\n"));
    ASSERT_NO_FATAL_FAILURE(plantAnothers(events, eventLog("Earlier run")));
    {
        const tw::test::FileSizeLimit full(1024);
        ASSERT_TRUE(full.set());
        ASSERT_TRUE(SettingsManager::init());
    }
    const QStringList before =
        QDir(settingsFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    // Another account replaces both stores.
    ASSERT_NO_FATAL_FAILURE(
        plantAnothers(file, "[i18n]\nlanguage=fr_FR\n[Pellum]\nSupportPage=https://his.example/page\n"));
    ASSERT_NO_FATAL_FAILURE(plantAnothers(events, eventLog("His run")));

    EXPECT_EQ(SettingsManager().value("i18n/language").toString(), QStringLiteral("de_DE"));
    EXPECT_EQ(OrrinPellumLauncher::supportPage(), QUrl(QString::fromLatin1(OrrinPellumLauncher::DefaultSupportPage)));
    Models::EventCache cache(SettingsManager::eventDataFilePath());
    QVector<Models::EventRecord> loaded;
    ASSERT_EQ(cache.load(loaded), Models::EventCache::LoadResult::Complete);
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0].adapterDescription, QStringLiteral("Earlier run"));

    // The run's changes stay in memory.
    {
        SettingsManager settings;
        settings.setValue("i18n/language", "it_IT");
        settings.sync();
        EXPECT_EQ(SettingsManager().value("i18n/language").toString(), QStringLiteral("it_IT"));
    }
    EXPECT_FALSE(cache.store(loaded, 1));
    Startup::secureSettingsFile();
    EXPECT_EQ(QDir(settingsFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              before);
    EXPECT_TRUE(QSettings(file, QSettings::IniFormat).value("i18n/language") == QStringLiteral("fr_FR"))
        << "his file was written";
    for (const QString& path : {SettingsManager::settingsFile(), SettingsManager::updatesDataFilePath()})
        EXPECT_FALSE(path.startsWith(SettingsManager::dir().path())) << path.toStdString();
}

// A kept folder's settings files are read up to their bound, 1 MiB each: a file of exactly that is
// served, one byte more leaves that file out, whichever of the two settings files it is.
TEST_F(SettingsManagerTest, AKeptSettingsFileOfExactlyItsBoundIsServedAndOneByteMoreIsLeftOut)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another's folder needs the administrator's rights to make (CI runs as root)";
    constexpr int kBound = 1 << 20;
    const QString file = SettingsManager::settingsFile();
    const QString organizationFile = SettingsManager::dir().filePath("kelvor.ini");
    const QString events = SettingsManager::eventDataFilePath();
    // A settings file of `size` bytes that sets "mark/<name>".
    const auto settingsOf = [](const char* name, int size) {
        const QByteArray mark = QByteArray("[mark]\n") + name + "=1\n[padding]\nfill=";
        return mark + QByteArray(size - mark.size() - 1, 'p') + "\n";
    };
    struct Sizes {
        int program;
        int organization;
    } rows[] = {{kBound, kBound + 1}, {kBound + 1, kBound}};
    for (const Sizes& row : rows) {
        SCOPED_TRACE(testing::Message() << "Tarnwell.ini " << row.program << " B, kelvor.ini " << row.organization
                                        << " B");
        // The data folder and the settings folder in it are his, with his event log, which no copy
        // has room for.
        ASSERT_NO_FATAL_FAILURE(giveToAnother({SettingsManager::dir().path(), QFileInfo(file).absolutePath()}));
        ASSERT_NO_FATAL_FAILURE(plantAnothers(file, settingsOf("program", row.program)));
        ASSERT_NO_FATAL_FAILURE(plantAnothers(organizationFile, settingsOf("organization", row.organization)));
        ASSERT_NO_FATAL_FAILURE(plantAnothers(events, QByteArray(4096, 'e')));
        {
            const tw::test::FileSizeLimit full(1024);
            ASSERT_TRUE(full.set());
            ASSERT_TRUE(SettingsManager::init());
        }
        ASSERT_TRUE(SettingsManager::settingsFile().startsWith("/dev/null")) << "the folder was kept";
        const SettingsManager settings;
        EXPECT_EQ(settings.contains("mark/program"), row.program == kBound);
        EXPECT_EQ(settings.contains("mark/organization"), row.organization == kBound);
        removeSettings();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    }
}

// A link below the user's own folder that holds the store folders, in place of any folder on a
// kept store's path or of the store itself, is not followed: what it leads to is never read, and
// the stores whose path it is not on are read all the same.
TEST(KeptStoreSnapshot, FollowsNoLinkAnywhereBelowTheUsersOwnFolder)
{
    const QTemporaryDir scratch;
    const QString base = scratch.filePath("share");
    const QString his = scratch.filePath("his");
    const auto write = [](const QString& path, const QByteArray& content) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
    };
    const char* const stores[] = {"kelvor/Tarnwell/kelvor/Tarnwell.ini", "kelvor/Tarnwell/kelvor.ini",
                                  "kelvor/Tarnwell/events.dat"};
    for (const char* store : stores) {
        write(base + "/" + store, "the user's");
        write(his + "/" + store, "his");
    }
    // Which name below the user's folder is a link to his, and which stores lie on its path.
    struct Linked {
        const char* name;
        std::vector<QString> cut;
    } cases[] = {
        {"kelvor", {"kelvor/Tarnwell.ini", "kelvor.ini", "events.dat"}},
        {"kelvor/Tarnwell", {"kelvor/Tarnwell.ini", "kelvor.ini", "events.dat"}},
        {"kelvor/Tarnwell/kelvor", {"kelvor/Tarnwell.ini"}},
        {"kelvor/Tarnwell/kelvor.ini", {"kelvor.ini"}},
        {"kelvor/Tarnwell/kelvor/Tarnwell.ini", {"kelvor/Tarnwell.ini"}},
    };
    for (const Linked& linked : cases) {
        SCOPED_TRACE(linked.name);
        const QString at = base + "/" + linked.name;
        ASSERT_TRUE(QDir(at).exists() ? QDir().rename(at, at + ".aside") : QFile::rename(at, at + ".aside"));
        ASSERT_EQ(::symlink(QFile::encodeName(his + "/" + linked.name).constData(), QFile::encodeName(at).constData()),
                  0);
        ASSERT_TRUE(KeptStoreSnapshot::take(
            base, "kelvor/Tarnwell", {{"kelvor/Tarnwell.ini", 1024}, {"kelvor.ini", 1024}, {"events.dat", 1024}}));
        for (const QString store : {"kelvor/Tarnwell.ini", "kelvor.ini", "events.dat"}) {
            SCOPED_TRACE(store.toStdString());
            QFile served(KeptStoreSnapshot::root() + "/" + store);
            const bool cut = std::find(linked.cut.begin(), linked.cut.end(), store) != linked.cut.end();
            EXPECT_EQ(served.open(QIODevice::ReadOnly), !cut);
            if (!cut) {
                EXPECT_EQ(served.readAll(), QByteArray("the user's"));
            }
        }
        ASSERT_TRUE(QFile::remove(at));
        ASSERT_TRUE(QDir(at + ".aside").exists() ? QDir().rename(at + ".aside", at) : QFile::rename(at + ".aside", at));
    }
}

// What Qt's INI reader reads from the snapshot is what it reads from the file it was taken of:
// every kind of value Qt writes, keys it escapes, sections and lists.
TEST(KeptStoreSnapshot, QtReadsTheSettingsFromMemoryAsFromTheFile)
{
    const QTemporaryDir scratch;
    const QString path = scratch.filePath("kelvor/Tarnwell.ini");
    const QVariantMap values{{"UI/DataUsePoliciesAccepted", true},
                             {"i18n/language", "de_DE"},
                             {"x", 120},
                             {"email/password", QByteArray("\x01secret\xff", 8)},
                             {"deep/er/key", QStringList{"a, b", "c\"d", "@e"}},
                             {"General/plain", "=;#[]\\\n\t äß€"},
                             {"window/frame", QRect(1, 2, 3, 4)},
                             {QString::fromUtf8("Schlüssel mit Leerzeichen/und%"), 2.5}};
    {
        QSettings written(path, QSettings::IniFormat);
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            written.setValue(value.key(), value.value());
    }
    QFile read(path);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    const QByteArray events("\x00\x01\x02events", 9);
    const QByteArray data = KeptStoreSnapshot::resourceData(
        {{"kelvor/Tarnwell.ini", read.readAll()}, {"kelvor.ini", "[a]\nb=1\n"}, {"events.dat", events}});
    ASSERT_FALSE(data.isEmpty());
    ASSERT_TRUE(QResource::registerResource(reinterpret_cast<const uchar*>(data.constData()), "/snapshot-test"));

    QSettings fromMemory(":/snapshot-test/kelvor/Tarnwell.ini", QSettings::IniFormat);
    EXPECT_EQ(fromMemory.status(), QSettings::NoError);
    EXPECT_EQ(fromMemory.allKeys().size(), values.size());
    QSettings fromFile(path, QSettings::IniFormat);
    for (const QString& key : fromFile.allKeys())
        EXPECT_EQ(fromMemory.value(key), fromFile.value(key)) << key.toStdString();
    EXPECT_EQ(QSettings(":/snapshot-test/kelvor.ini", QSettings::IniFormat).value("a/b").toInt(), 1);
    QFile log(":/snapshot-test/events.dat");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), events);
    EXPECT_FALSE(QFile::exists(":/snapshot-test/kelvor/other.ini"));
    log.close();
    QResource::unregisterResource(reinterpret_cast<const uchar*>(data.constData()), "/snapshot-test");

    // Only plain relative paths, and never a file and a folder under one name.
    for (const char* refused : {"", "/abs.ini", "a//b", "../up.ini", "a/./b"})
        EXPECT_TRUE(KeptStoreSnapshot::resourceData({{refused, "x"}}).isEmpty()) << refused;
    EXPECT_TRUE(KeptStoreSnapshot::resourceData({{"a", "x"}, {"a/b", "y"}}).isEmpty());
    EXPECT_TRUE(KeptStoreSnapshot::resourceData({{"a/b", "y"}, {"a", "x"}}).isEmpty());
}

TEST_F(SettingsManagerTest, ResourceAddressIsALocalFileInsideTheResourcesFolder)
{
    const QUrl url = SettingsManager::resourceFileUrl("3rdPartyLicenses/Software_Legal_Notices.pdf");
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toLocalFile(),
              QCoreApplication::applicationDirPath() + "/../Resources/3rdPartyLicenses/Software_Legal_Notices.pdf");
    // A '#' or '?' in a name is part of the file name, not a fragment or a query.
    const QUrl odd = SettingsManager::resourceFileUrl("notes #2?.txt");
    EXPECT_TRUE(odd.toLocalFile().endsWith("/../Resources/notes #2?.txt"));
    EXPECT_TRUE(odd.fragment().isEmpty());
    EXPECT_FALSE(odd.hasQuery());
}

TEST_F(SettingsManagerTest, LicenceTextIsTheBundledLgplText)
{
    SettingsManager settings;
    EXPECT_TRUE(settings.licenseText().contains("GNU LESSER GENERAL PUBLIC LICENSE"));
}

// Only our own store, reached by its own single name, has its mode changed: never a link, a
// hard link to a file elsewhere, or another user's file, and never its owner.
TEST(StoreOwnership, TightensOnlyOurOwnStoreReachedByItsOwnName)
{
    // A folder of the case's own, gone with it: a later case may plant the same names.
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString own = folder.filePath("own");
    const QString target = folder.filePath("target");
    const QString link = folder.filePath("link");
    const QString hardLink = folder.filePath("hard-link");
    const QString others = folder.filePath("others");
    for (const QString& path : {own, target, others}) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.close();
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    }
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(hardLink).constData()), 0);
    const bool changesOwners = ::geteuid() == 0;
    if (changesOwners) {
        ASSERT_EQ(::chown(QFile::encodeName(others).constData(), 4321, 4321), 0);
    }

    EXPECT_TRUE(StoreOwnership::restrictOwnStore(own, StoreOwnership::kFileMode));
    EXPECT_EQ(modeOf(own), 0600);
    EXPECT_FALSE(StoreOwnership::restrictOwnStore(link, StoreOwnership::kFileMode));
    EXPECT_FALSE(StoreOwnership::createPrivateFile(link));
    EXPECT_FALSE(StoreOwnership::restrictOwnStore(hardLink, StoreOwnership::kFileMode));
    EXPECT_EQ(modeOf(target), 0644);
    if (changesOwners) {
        EXPECT_FALSE(StoreOwnership::restrictOwnStore(others, StoreOwnership::kFileMode));
        EXPECT_EQ(modeOf(others), 0644);
        EXPECT_EQ(apptest::ownerOf(others), 4321);
    }
}

} // namespace
