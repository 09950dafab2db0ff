// The instance restarted with rights on a user's behalf, over the user's own folders: it is the
// user in the file system, whatever names the user planted there.
#include "ProgramFixture.h"

#include <models/EventCache.h>
#include <models/EventRecord.h>

#include "sim/ToolsModel.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <map>
#include <ostream>
#include <thread>
#include <tuple>

namespace {

using tw::test::ElevatedInUsersFolders;

// What an earlier version's event log held: two events of the demo controller from long ago. Made
// in a folder of its own, so that no case finds another's file.
std::string earlierEventLog()
{
    QVector<Models::EventRecord> history(2);
    for (int i = 0; i < history.size(); ++i) {
        history[i].adapterSN = QStringLiteral("HXV24A000173");
        history[i].adapterDescription = QStringLiteral("Earlier run");
        history[i].evtClass = EnumTypes::EvtClassType::EvtClass_HD;
        history[i].evtSeverity = EnumTypes::EvtSeverityType::EvtSeverity_Info;
        history[i].code = 1;
        history[i].deviceID = i + 1;
        history[i].timeStamp = 1500000000u + static_cast<quint64>(i);
    }
    const QTemporaryDir scratch;
    const QString made = scratch.filePath(QStringLiteral("events.dat"));
    EXPECT_TRUE(Models::EventCache(made).save(history));
    return tw::test::readFile(made.toStdString());
}

// What an earlier version's usage-data store held: a table of its own beside the store's.
std::string earlierUsageStore()
{
    const QTemporaryDir scratch;
    const std::string made = scratch.filePath(QStringLiteral("TWL.db")).toStdString();
    {
        SQLite::Database store(made, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        store.exec("CREATE TABLE earlier (mark TEXT); INSERT INTO earlier VALUES ('kept from an earlier run')");
    }
    return tw::test::readFile(made);
}

TEST_F(ElevatedInUsersFolders, HardLinksUnderTheStoresNamesLeaveRootsFilesAsTheyWere)
{
    const std::string pellum = userHome + "/Library/Application Support/Pellum";
    const std::string data = userHome + "/.local/share/kelvor/Tarnwell";
    hardLinkRootsFile("TWL.db", pellum + "/Telemetry/TWL.db");
    hardLinkRootsFile("qlapilib.log", pellum + "/Log/qlapilib.log");
    hardLinkRootsFile("events.dat", data + "/events.dat");
    hardLinkRootsFile("Tarnwell.ini", data + "/kelvor/Tarnwell.ini");
    hardLinkRootsFile("lockfile", lockName().toStdString() + "-lockfile");
    ASSERT_EQ(::chmod(lockFolder().toLocal8Bit().constData(), 0700), 0);
    startElevated();
    EXPECT_TRUE(runThenEnd()) << printed().right(4000).toStdString();
    expectRootsThingsUntouched();
    // The stores' names now hold the user's own files; the lock file is refused with a log line.
    for (const std::string& store :
         {data + "/events.dat", data + "/kelvor/Tarnwell.ini", pellum + "/Telemetry/TWL.db"}) {
        struct stat info {};
        ASSERT_EQ(::lstat(store.c_str(), &info), 0) << store;
        EXPECT_EQ(info.st_uid, kUser) << store;
        EXPECT_EQ(info.st_nlink, 1u) << store;
    }
    const QString said = printed();
    EXPECT_TRUE(said.contains("lockfile cannot be opened; no single-instance guard")) << said.right(4000).toStdString();
}

TEST_F(ElevatedInUsersFolders, LinksInTheStoresParentFoldersLeaveRootsFoldersEmpty)
{
    linkToRootOnlyFolder("share", userHome + "/.local/share");
    linkToRootOnlyFolder("pellum", userHome + "/Library/Application Support/Pellum");
    linkToRootOnlyFolder("cache", userHome + "/.cache");
    linkToRootOnlyFolder("lock", lockFolder().toStdString());
    startElevated();
    // Without a lock folder of its own the instance starts unguarded, saying so.
    EXPECT_TRUE(runThenEnd()) << printed().right(4000).toStdString();
    EXPECT_TRUE(printed().contains("no single-instance guard")) << printed().right(4000).toStdString();
    expectRootsThingsUntouched();
}

// Every file call the program makes in the user's home and temporary folder, from its start over
// the demo machine with usage data on, through its polls and stores, to its quit, is judged as the
// user's: the threads of its libraries and of Qt, SQLite's journals and the quit's last writes.
TEST_F(ElevatedInUsersFolders, EveryFileCallOfTheProgramInTheUsersFoldersIsTheUsers)
{
    writeUsersSettings(true);
    startElevated(watchFileCalls());
    EXPECT_TRUE(runThenEnd()) << printed().right(4000).toStdString();
    expectEveryWatchedCallTheUsers();
    const QString calls = watchedCalls().join('\n');
    for (const std::string& store : {dataFolder() + "/events.dat", settingsFile(), storeFile()})
        EXPECT_TRUE(calls.contains(QString::fromStdString(store))) << "never reached: " << store;
}

// The same for what a user (here an administrator, who needs no sign-in) does in the window: a device chosen in the
// device menu, the language and usage data switched in the application settings, a new event, Notifications' log
// download with Qt's own file dialog opened and closed (which keeps its history in the user's configuration), a log
// saved and one the user may not write where he chose named in the window, and the window closed, which ends the
// program along its own path.
TEST_F(ElevatedInUsersFolders, EveryFileCallOfAUsersStepsInTheWindowIsTheUsers)
{
    program = TW_WINDOW_DRIVER;
    startElevated(watchFileCalls(true));
    ASSERT_TRUE(process.waitForFinished(150000)) << printed().right(4000).toStdString();
    EXPECT_EQ(process.exitCode(), 0) << printed().right(4000).toStdString();
    EXPECT_TRUE(printed().contains("done: the window is closed")) << printed().right(4000).toStdString();
    expectEveryWatchedCallTheUsers();
    const QString calls = watchedCalls().join('\n');
    for (const std::string& file : {userHome + "/.config/QtProject.conf", userHome + "/events.log"}) {
        EXPECT_TRUE(calls.contains(QString::fromStdString(file))) << "never reached: " << file;
        struct stat info {};
        ASSERT_EQ(::lstat(file.c_str(), &info), 0) << file;
        EXPECT_EQ(info.st_uid, kUser) << file;
    }
    // Beside his home, in a folder only the administrator may write: the log was not saved there.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(userHome + "/../not-his.log")));
}

// A rollback journal the user plants beside the usage-data store, naming a file only the
// administrator may reach as its super-journal: SQLite plays a hot journal back before each
// transaction and deletes the super-journal it names, with the rights of the thread that asks. At
// quit the store is flushed whatever the usage-data setting; the administrator's file stays.
TEST_F(ElevatedInUsersFolders, AJournalTheUserPlantsCannotHaveTheAdministratorDeleteAFile)
{
    const std::string closed = rootOnly + "/closed";
    ASSERT_TRUE(makeFolder(closed, 0, 0700));
    const std::string victim = closed + "/victim";
    ASSERT_TRUE(tw::test::writeFile(victim, "the administrator's"));
    ASSERT_EQ(::chmod(victim.c_str(), 0600), 0);
    writeUsersSettings(true);
    startElevated();
    for (int waited = 0; waited < 300 && !QFileInfo::exists(QString::fromStdString(storeFile())); ++waited)
        process.waitForFinished(100);
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(storeFile()))) << printed().right(4000).toStdString();

    // The journal's last bytes name the super-journal: its name, its length, a checksum of its
    // bytes and the journal's magic. A mode of 000 keeps it from every thread but one with the
    // administrator's rights.
    const QByteArray magic = QByteArray::fromHex("d9d505f920a163d7");
    const QByteArray name = QByteArray::fromStdString(victim);
    quint32 checksum = 0;
    for (const char byte : name)
        checksum += static_cast<quint8>(byte);
    QByteArray journal = magic + QByteArray::fromHex("00040001") + name;
    QDataStream(&journal, QIODevice::Append) << static_cast<quint32>(name.size()) << checksum;
    journal += magic;
    const std::string journalPath = storeFile() + "-journal";
    // A transaction of the program's own under way deletes its journal as it ends, the one planted
    // over it too: it is planted again.
    const auto plant = [&] {
        return tw::test::writeFile(journalPath, journal.toStdString()) &&
               ::chown(journalPath.c_str(), kUser, kUser) == 0 && ::chmod(journalPath.c_str(), 0) == 0;
    };
    bool planted = false;
    for (int attempt = 0; attempt < 100 && !planted; ++attempt)
        planted = plant();
    ASSERT_TRUE(planted) << journalPath;

    EXPECT_TRUE(runThenEnd()) << printed().right(4000).toStdString();
    EXPECT_EQ(tw::test::readFile(victim), "the administrator's") << "the administrator's file was deleted";
}

// Earlier versions made the stores in the user's folders with the administrator's rights, for
// every account to read and write (owner root, mode 0666). A start as the user carries what each
// holds over into a file of the user's own, owner-only: nothing is lost, and the old file is not
// written.
TEST_F(ElevatedInUsersFolders, StoresAnEarlierVersionLeftAreCarriedOverIntoTheUsersOwn)
{
    const auto leftByAnEarlierVersion = [&](const std::string& path, const std::string& content) {
        writeUsersFile(path, content);
        ASSERT_EQ(::chown(path.c_str(), 0, 0), 0);
        ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    };
    // The settings: the user's language among the answers of earlier starts.
    writeUsersSettings(false);
    std::string settings = tw::test::readFile(settingsFile());
    settings += "[i18n]\nlanguage=de_DE\n";
    leftByAnEarlierVersion(settingsFile(), settings);
    const std::string events = dataFolder() + "/events.dat";
    leftByAnEarlierVersion(events, earlierEventLog());
    leftByAnEarlierVersion(storeFile(), earlierUsageStore());

    startElevated();
    EXPECT_TRUE(runThenEnd()) << printed().right(4000).toStdString();

    for (const std::string& store : {settingsFile(), events, storeFile()}) {
        SCOPED_TRACE(store);
        struct stat info {};
        ASSERT_EQ(::lstat(store.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, kUser);
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        EXPECT_EQ(info.st_nlink, 1u);
    }
    EXPECT_EQ(QSettings(QString::fromStdString(settingsFile()), QSettings::IniFormat).value("i18n/language"),
              QStringLiteral("de_DE"));
    QVector<Models::EventRecord> loaded;
    Models::EventCache(QString::fromStdString(events)).load(loaded);
    int kept = 0;
    for (const Models::EventRecord& record : loaded)
        kept += record.adapterDescription == QLatin1String("Earlier run") ? 1 : 0;
    EXPECT_EQ(kept, 2) << "of " << loaded.size() << " events in the log";
    SQLite::Database store(storeFile(), SQLite::OPEN_READONLY);
    SQLite::Statement mark(store, "SELECT mark FROM earlier");
    ASSERT_TRUE(mark.executeStep());
    EXPECT_EQ(mark.getColumn(0).getString(), "kept from an earlier run");
}

} // namespace

namespace {

using tw::test::ElevatedInUsersFolders;

// The stores the layout below holds, each checked by a case of its own.
enum class Store { Settings, EventLog, UsageData };

std::ostream& operator<<(std::ostream& out, Store store)
{
    return out << (store == Store::Settings   ? "the settings"
                   : store == Store::EventLog ? "the event log"
                                              : "usage data");
}

// The layout an earlier version left in the user's folders when it ran with the administrator's
// rights (after a first start that installed the driver): the store folders root's and open to
// every account (0777), the stores root's and readable and writable by everyone (0666). A start
// on the user's behalf carries the folders over: each store keeps what it holds, is the user's
// alone, no folder on its path is another's, and usage data is stored again.
class EarlierRootLayout : public ElevatedInUsersFolders, public ::testing::WithParamInterface<Store> {
protected:
    void SetUp() override
    {
        ElevatedInUsersFolders::SetUp();
        if (IsSkipped())
            return;
        // The user's own folders above the store folders.
        for (const std::string& folder : {userHome + "/.local/share", userHome + "/Library/Application Support"})
            ASSERT_NO_FATAL_FAILURE(makeUsersParents(folder + "/x"));
        for (const std::string& relative :
             {std::string("/.local/share/kelvor"), std::string("/.local/share/kelvor/Tarnwell"),
              std::string("/.local/share/kelvor/Tarnwell/kelvor"), std::string("/Library/Application Support/Pellum"),
              std::string("/Library/Application Support/Pellum/Telemetry")})
            ASSERT_TRUE(makeFolder(userHome + relative, 0, 0777)) << relative;
        leftByTheAdministrator(settingsFile(), "[UI]\nDataUsePoliciesAccepted=true\nTelemetryWizardAccepted=true\n"
                                               "ShowDisableSchedulingPopup=false\nShowRequestPermissionPopup=false\n"
                                               "[TelemetrySettings]\nEnabled=false\n[i18n]\nlanguage=de_DE\n");
        leftByTheAdministrator(eventLog(), earlierEventLog());
        leftByTheAdministrator(storeFile(), earlierUsageStore());
    }

    static void leftByTheAdministrator(const std::string& path, const std::string& content)
    {
        ASSERT_TRUE(tw::test::writeFile(path, content)) << path;
        ASSERT_EQ(::chown(path.c_str(), 0, 0), 0);
        ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    }

    std::string eventLog() const { return dataFolder() + "/events.dat"; }

    std::string storeOf(Store store) const
    {
        return store == Store::Settings ? settingsFile() : store == Store::EventLog ? eventLog() : storeFile();
    }

    // From the user's home down to the store: every folder is the user's and no one else may write
    // in it; the store is the user's alone.
    void expectTheStoreAndItsPathTheUsers(const std::string& store)
    {
        for (std::string at = store.substr(0, store.rfind('/')); at.size() > userHome.size();
             at = at.substr(0, at.rfind('/'))) {
            SCOPED_TRACE(at);
            struct stat info {};
            ASSERT_EQ(::lstat(at.c_str(), &info), 0);
            EXPECT_TRUE(S_ISDIR(info.st_mode));
            EXPECT_EQ(info.st_uid, kUser) << "another's folder on the store's path";
            EXPECT_EQ(info.st_mode & (S_IWGRP | S_IWOTH), 0u) << "others may write in a folder on the store's path";
        }
        struct stat info {};
        ASSERT_EQ(::lstat(store.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, kUser);
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        EXPECT_EQ(info.st_nlink, 1u);
    }
};

TEST_P(EarlierRootLayout, EachStoreIsCarriedOverWithItsFoldersIntoTheUsersOwn)
{
    if (GetParam() == Store::UsageData) {
        // A user's steps in the window that record usage data: he switches it on in the settings.
        program = TW_WINDOW_DRIVER;
        startElevated(administratorsAccounts());
        ASSERT_TRUE(process.waitForFinished(150000)) << printed().right(4000).toStdString();
        EXPECT_EQ(process.exitCode(), 0) << printed().right(4000).toStdString();
    } else {
        startElevated();
        EXPECT_TRUE(runThenEnd()) << printed().right(4000).toStdString();
    }
    const std::string store = storeOf(GetParam());
    expectTheStoreAndItsPathTheUsers(store);
    switch (GetParam()) {
    case Store::Settings:
        EXPECT_EQ(QSettings(QString::fromStdString(store), QSettings::IniFormat).value("i18n/language"),
                  QStringLiteral("de_DE"));
        break;
    case Store::EventLog: {
        QVector<Models::EventRecord> loaded;
        Models::EventCache(QString::fromStdString(store)).load(loaded);
        int kept = 0;
        for (const Models::EventRecord& record : loaded)
            kept += record.adapterDescription == QLatin1String("Earlier run") ? 1 : 0;
        EXPECT_EQ(kept, 2) << "of " << loaded.size() << " events in the log";
        break;
    }
    case Store::UsageData: {
        EXPECT_FALSE(printed().contains("not set up")) << printed().right(4000).toStdString();
        SQLite::Database database(store, SQLite::OPEN_READONLY);
        SQLite::Statement mark(database, "SELECT mark FROM earlier");
        ASSERT_TRUE(mark.executeStep());
        EXPECT_EQ(mark.getColumn(0).getString(), "kept from an earlier run");
        SQLite::Statement recorded(database, "SELECT COUNT(*) FROM KinesisTelemetryEvent WHERE payload LIKE "
                                             "'%telemetry_enabled%'");
        ASSERT_TRUE(recorded.executeStep());
        EXPECT_EQ(recorded.getColumn(0).getInt(), 1) << "the switch of this run is stored";
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, EarlierRootLayout,
                         ::testing::Values(Store::Settings, Store::EventLog, Store::UsageData),
                         [](const ::testing::TestParamInfo<Store>& info) {
                             return info.param == Store::Settings   ? std::string("Settings")
                                    : info.param == Store::EventLog ? std::string("EventLog")
                                                                    : std::string("UsageData");
                         });

// The old folders are moved aside beside the new ones, as they were but for the stores copied out
// of them, which go as a carried-over store file goes; what was no store stays there.
TEST_F(EarlierRootLayout, TheOldFoldersLieAsideWithoutTheStoresCopiedOutOfThem)
{
    const std::string leftThere = dataFolder() + "/notes.txt";
    leftByTheAdministrator(leftThere, "no store of the program's");
    startElevated();
    EXPECT_TRUE(runThenEnd()) << printed().right(4000).toStdString();
    struct Aside {
        std::string parent;
        std::string prefix;
        std::string store; // below the old folder
    } asides[] = {
        {userHome + "/.local/share", ".kelvor.tarnwell-carry-over-earlier-", "/Tarnwell/kelvor/Tarnwell.ini"},
        {userHome + "/Library/Application Support", ".Pellum.tarnwell-carry-over-earlier-", "/Telemetry/TWL.db"}};
    for (const Aside& aside : asides) {
        SCOPED_TRACE(aside.prefix);
        const QStringList found = QDir(QString::fromStdString(aside.parent))
                                      .entryList({QString::fromStdString(aside.prefix) + "*"},
                                                 QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        ASSERT_EQ(found.size(), 1) << found.join(' ').toStdString();
        const std::string old = aside.parent + "/" + found.front().toStdString();
        struct stat info {};
        ASSERT_EQ(::lstat(old.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, 0u);
        EXPECT_EQ(info.st_mode & 07777, 0777u);
        EXPECT_NE(::lstat((old + aside.store).c_str(), &info), 0) << "the copied store is still there";
    }
    const QStringList old =
        QDir(QString::fromStdString(userHome + "/.local/share"))
            .entryList({".kelvor.tarnwell-carry-over-earlier-*"}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    ASSERT_EQ(old.size(), 1);
    EXPECT_EQ(tw::test::readFile(userHome + "/.local/share/" + old.front().toStdString() + "/Tarnwell/notes.txt"),
              "no store of the program's");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(leftThere))) << "what is no store was copied";
}

// Once the stores are carried over, nothing of them is left where another account can read or
// write it, in a home others may pass through: not the mail password of the old settings (which
// the program takes out of the live ones), not the event log, not the usage records.
TEST_F(EarlierRootLayout, NoOtherAccountCanReadAnyCarriedOverStoreUnderTheHome)
{
    leftByTheAdministrator(settingsFile(),
                           tw::test::readFile(settingsFile()) + "[email]\nenabled=false\npassword=the user's secret\n");
    ASSERT_EQ(::chmod(userHome.c_str(), 0755), 0);
    startElevated();
    EXPECT_TRUE(runThenEnd()) << printed().right(4000).toStdString();

    const QStringList stores{"Tarnwell.ini", "events.dat", "TWL.db"};
    int seen = 0;
    QDirIterator files(QString::fromStdString(userHome), QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const std::string file = files.next().toStdString();
        if (!stores.contains(files.fileName()) &&
            tw::test::readFile(file).find("the user's secret") == std::string::npos)
            continue;
        ++seen;
        // Open to others: every folder from the home down lets them through, and the file lets
        // them read or write.
        bool open = true;
        for (std::string at = file.substr(0, file.rfind('/')); open && at.size() >= userHome.size();
             at = at.substr(0, at.rfind('/'))) {
            struct stat info {};
            open = ::lstat(at.c_str(), &info) == 0 && (info.st_mode & S_IXOTH) != 0;
        }
        struct stat info {};
        ASSERT_EQ(::lstat(file.c_str(), &info), 0);
        EXPECT_FALSE(open && (info.st_mode & (S_IROTH | S_IWOTH)) != 0) << file << " is open to other accounts";
    }
    EXPECT_GE(seen, 3) << "the carried-over stores were not found";
}

// An update description another account put in the earlier version's folder, open to everyone,
// is not carried over into the user's own cache: what it names is never downloaded or run.
TEST_F(EarlierRootLayout, APlantedUpdateDescriptionIsNotCarriedOver)
{
    const std::string planted =
        QJsonDocument(QJsonObject{{"DownloadedJSONData",
                                   R"({"TarnwellMac_10.15+": "99.0", "TarnwellLinkMac_10.15+": "https://h/his.zip",
                                   "TarnwellMD5Mac_10.15+": "ff66"})"},
                                  {"LastCheckDateTime", "Thu Jan 1 10:00:00 2026"}})
            .toJson()
            .toStdString();
    const std::string cache = dataFolder() + "/update.dat";
    ASSERT_TRUE(tw::test::writeFile(cache, planted));
    ASSERT_EQ(::chown(cache.c_str(), 1234, 1234), 0);
    ASSERT_EQ(::chmod(cache.c_str(), 0666), 0);
    startElevated();
    EXPECT_TRUE(runThenEnd()) << printed().right(4000).toStdString();
    struct stat info {};
    if (::lstat(cache.c_str(), &info) == 0) {
        EXPECT_EQ(info.st_uid, kUser);
        EXPECT_EQ(tw::test::readFile(cache).find("his.zip"), std::string::npos) << "the planted cache was taken over";
    }
}

// A link another account put in place of the data folder, in the user's own folder that an
// earlier start left open to everyone: the program writes nothing into the folder it points at
// and reads none of his settings; the user's stores are his own.
TEST_F(ElevatedInUsersFolders, ALinkPlantedInPlaceOfTheDataFolderReceivesNothing)
{
    const std::string organization = userHome + "/.local/share/kelvor";
    ASSERT_NO_FATAL_FAILURE(makeUsersParents(organization + "/x"));
    ASSERT_EQ(::chmod(organization.c_str(), 0777), 0);
    const std::string his = userHome.substr(0, userHome.rfind('/')) + "/his-folder";
    ASSERT_TRUE(makeCaseFolder(his, 0777));
    ASSERT_TRUE(makeFolder(his + "/kelvor", 1234, 0777));
    ASSERT_TRUE(tw::test::writeFile(his + "/kelvor/Tarnwell.ini", "[i18n]\nlanguage=fr_FR\n"));
    ASSERT_EQ(::chown(his.c_str(), 1234, 1234), 0);
    ASSERT_EQ(::chown((his + "/kelvor/Tarnwell.ini").c_str(), 1234, 1234), 0);
    ASSERT_EQ(::symlink(his.c_str(), dataFolder().c_str()), 0);
    ASSERT_EQ(::lchown(dataFolder().c_str(), 1234, 1234), 0);

    startElevated();
    EXPECT_TRUE(runThenEnd()) << printed().right(4000).toStdString();

    EXPECT_EQ(QDir(QString::fromStdString(his))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"kelvor"});
    EXPECT_EQ(QDir(QString::fromStdString(his + "/kelvor"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"Tarnwell.ini"});
    EXPECT_EQ(tw::test::readFile(his + "/kelvor/Tarnwell.ini"), "[i18n]\nlanguage=fr_FR\n");
    struct stat info {};
    ASSERT_EQ(::lstat(dataFolder().c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_uid, kUser);
    if (::lstat(settingsFile().c_str(), &info) == 0) {
        EXPECT_EQ(info.st_uid, kUser);
        EXPECT_NE(QSettings(QString::fromStdString(settingsFile()), QSettings::IniFormat).value("i18n/language"),
                  QVariant(QStringLiteral("fr_FR")))
            << "his settings were read as the user's";
    }
}

// Every entry below `folder`, found without following a link: what it is, its inode, size and
// time of change, and what a file holds.
std::map<std::string, std::string> treeOf(const std::string& folder)
{
    std::map<std::string, std::string> tree;
    QDirIterator entries(QString::fromStdString(folder),
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const std::string path = entries.next().toStdString();
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0)
            continue;
        std::string what = std::to_string(info.st_mode) + " inode " + std::to_string(info.st_ino) + " size " +
                           std::to_string(info.st_size) + " changed " + std::to_string(info.st_mtim.tv_sec) + "." +
                           std::to_string(info.st_mtim.tv_nsec);
        if (S_ISREG(info.st_mode))
            what += " holding " + tw::test::readFile(path);
        tree[path.substr(folder.size())] = what;
    }
    return tree;
}

// A store folder whose place another account filled with a link, in a folder of the user's that
// he may not write, so that the link cannot be moved aside: the folder is not to be used.
struct UnmovableLink {
    const char* name;
    const char* parent; // below the user's home
    const char* folder; // the store folder's name in it
    bool usageData;     // the user's settings switch usage data on; else his folder holds settings
    bool hisStores;     // his folder holds stores under the names the program would use there
};

std::ostream& operator<<(std::ostream& out, const UnmovableLink& link)
{
    return out << link.name;
}

class UnmovableLinkInPlaceOfAStoreFolder : public ElevatedInUsersFolders,
                                           public ::testing::WithParamInterface<UnmovableLink> {};

// The program starts and runs through its polls and stores to its quit, and reads and writes
// nothing through the link: his folder and what it holds stay as they were, and no file call of
// the program goes below the link or into his folder.
TEST_P(UnmovableLinkInPlaceOfAStoreFolder, NothingIsReadOrWrittenThroughIt)
{
    const UnmovableLink& c = GetParam();
    // What he put where the link points: nothing, or stores under the names the program would use.
    std::map<std::string, std::string> hisFiles;
    if (c.hisStores && c.usageData)
        hisFiles = {{"Telemetry/TWL.db", earlierUsageStore()}};
    else if (c.hisStores)
        hisFiles = {{"Tarnwell/kelvor/Tarnwell.ini", "[i18n]\nlanguage=fr_FR\n"},
                    {"Tarnwell/kelvor/kelvor.ini", "[i18n]\nlanguage=fr_FR\n"},
                    {"Tarnwell/events.dat", earlierEventLog()}};
    if (c.usageData)
        writeUsersSettings(true);
    const std::string his = userHome.substr(0, userHome.rfind('/')) + "/his-folder";
    ASSERT_TRUE(makeCaseFolder(his, 0777));
    for (const auto& [file, content] : hisFiles) {
        const std::string path = his + "/" + file;
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path.substr(0, path.rfind('/')))));
        ASSERT_TRUE(tw::test::writeFile(path, content)) << path;
    }
    for (const auto& entry : treeOf(his)) {
        const std::string path = his + entry.first;
        struct stat info {};
        ASSERT_EQ(::lstat(path.c_str(), &info), 0) << path;
        ASSERT_EQ(::chown(path.c_str(), 1234, 1234), 0) << path;
        ASSERT_EQ(::chmod(path.c_str(), S_ISDIR(info.st_mode) ? 0777 : 0666), 0) << path;
    }
    ASSERT_EQ(::chown(his.c_str(), 1234, 1234), 0);
    const std::string parent = userHome + "/" + c.parent;
    const std::string link = parent + "/" + c.folder;
    ASSERT_NO_FATAL_FAILURE(makeUsersParents(link));
    ASSERT_EQ(::symlink(his.c_str(), link.c_str()), 0);
    ASSERT_EQ(::lchown(link.c_str(), 1234, 1234), 0);
    ASSERT_EQ(::chmod(parent.c_str(), 0555), 0);
    const std::map<std::string, std::string> before = treeOf(his);

    QStringList environment = watchFileCalls();
    environment << "TW_WATCH_ROOTS=" + QString::fromStdString(userHome + ":" + userTemp + ":" + his);
    startElevated(environment);
    const bool ran = runThenEnd();
    ::chmod(parent.c_str(), 0755);
    EXPECT_TRUE(ran) << printed().right(4000).toStdString();

    struct stat info {};
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    ASSERT_TRUE(S_ISLNK(info.st_mode)) << "the link was moved aside: the folder was usable after all";
    EXPECT_EQ(treeOf(his), before) << "his folder changed";
    const QString below = "^\\d+ \\S+ (" + QRegularExpression::escape(QString::fromStdString(link)) + "|" +
                          QRegularExpression::escape(QString::fromStdString(his)) + ")/";
    const QStringList through = watchedCalls().filter(QRegularExpression(below));
    EXPECT_TRUE(through.isEmpty()) << through.size() << " file calls through the link:\n"
                                   << through.mid(0, 20).join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Stores, UnmovableLinkInPlaceOfAStoreFolder,
    ::testing::Values(UnmovableLink{"SettingsAndEventLog", ".local/share", "kelvor", false, true},
                      UnmovableLink{"SettingsAndEventLogIntoAnEmptyFolder", ".local/share", "kelvor", false, false},
                      UnmovableLink{"UsageData", "Library/Application Support", "Pellum", true, true},
                      UnmovableLink{"UsageDataIntoAnEmptyFolder", "Library/Application Support", "Pellum", true,
                                    false}),
    [](const ::testing::TestParamInfo<UnmovableLink>& info) { return std::string(info.param.name); });

// A full disk under the data folder: the copy of the settings an earlier version left cannot be
// written, so they stay under their name as they were; the start goes on with what it read.
TEST_F(ElevatedInUsersFolders, SettingsThatCannotBeCopiedOnAFullDiskStayAsTheyWere)
{
    // Larger than any other file the start writes, so that only the copy meets the limit.
    const std::string settings = "[UI]\nDataUsePoliciesAccepted=true\nTelemetryWizardAccepted=true\n"
                                 "ShowDisableSchedulingPopup=false\nShowRequestPermissionPopup=false\n"
                                 "[TelemetrySettings]\nEnabled=false\n[i18n]\nlanguage=de_DE\n[Padding]\nfill=" +
                                 std::string(512 * 1024, 'p') + "\n";
    writeUsersFile(settingsFile(), settings);
    ASSERT_EQ(::chown(settingsFile().c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(settingsFile().c_str(), 0666), 0);
    struct stat before {};
    ASSERT_EQ(::lstat(settingsFile().c_str(), &before), 0);

    // The limit, and the signal a write past it would send ignored, reach the program through the
    // system's own tool.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    program = "/usr/bin/prlimit";
    startElevated({}, {"--fsize=262144", TW_TARNWELL_PROGRAM});
    const bool ran = runThenEnd();
    std::signal(SIGXFSZ, previous);
    EXPECT_TRUE(ran) << printed().right(4000).toStdString();

    struct stat after {};
    ASSERT_EQ(::lstat(settingsFile().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the settings were replaced";
    EXPECT_EQ(after.st_uid, 0u);
    EXPECT_TRUE(tw::test::readFile(settingsFile()) == settings) << "the settings changed";
}

} // namespace

namespace {

using tw::test::ElevatedInUsersFolders;

// An address the window opens: how the window driver opens it (its "--open" name) and what the
// opener is to be given. Those the settings may name have their key, under which another account
// plants his own.
struct Address {
    const char* name;
    const char* opened;
    const char* section = nullptr;
    const char* key = nullptr;
};

std::ostream& operator<<(std::ostream& out, const Address& address)
{
    return out << address.name;
}

// Every address the window opens. Two are the settings' to name (the support page and the
// registration page); the rest are the program's own, the legal notices a file beside it.
const Address kNamedBySettings[] = {
    {"support-page", "https://www.kelvor.com/gb/en/support/software/pellum/#", "Pellum", "SupportPage"},
    {"registration-page", "https://www.kelvor.com/consumer-identity/product-reg/product-reg-base.jsp", "UI", "productRegistrationPage"},
};
const Address kProgramsOwn[] = {
    {"user-manual", "https://www.kelvor.com/support/twl"},
    {"low-power-manual", "https://www.kelvor.com/support/manuals/multibay/power-saving"},
    {"terms-and-conditions", "https://www.kelvor.com/legal/terms-and-conditions"},
    {"licence-agreement", "https://www.kelvor.com/legal/eula"},
    {"privacy-statement", "https://www.kelvor.com/legal/privacy-policy"},
    {"software-legal-notices", nullptr},
};

// The user, an administrator who needs no sign-in, opens an address in the window of the instance
// elevated on his behalf, an instance whose standard input and error output are files only the
// administrator may open. The system's opener is the simulated machine's, which records each call
// with whom it ran as and what its standard streams were.
class OpeningInTheWindow : public ElevatedInUsersFolders {
protected:
    void SetUp() override
    {
        ElevatedInUsersFolders::SetUp();
        if (IsSkipped())
            return;
        administratorsInput = rootOnly + "/input";
        ASSERT_TRUE(tw::test::writeFile(administratorsInput, "the administrator's own input\n"));
        ASSERT_EQ(::chmod(administratorsInput.c_str(), 0600), 0);
    }

    // The demo machine with its two-bay enclosure locked and its controller enclosure idle.
    void useChangedDemoMachine()
    {
        QFile demo(TW_DEMO_MACHINE);
        ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
        QJsonObject machine = QJsonDocument::fromJson(demo.readAll()).object();
        QJsonArray devices = machine.value("devices").toArray();
        for (int i = 0; i < devices.size(); ++i) {
            QJsonObject device = devices[i].toObject();
            if (device.value("kind") == "quillet-enclosure")
                device.insert("lowPower", true);
            if (device.value("kind") == "twobay-enclosure") {
                QJsonArray bays = device.value("bays").toArray();
                QJsonObject bay = bays[0].toObject();
                bay.insert("state", 5);
                bays[0] = bay;
                device.insert("bays", bays);
            }
            devices[i] = device;
        }
        machine.insert("devices", devices);
        machineFile = QString::fromStdString(platform::Paths::home() + "/changed.json");
        ASSERT_TRUE(tw::test::writeFile(machineFile.toStdString(), QJsonDocument(machine).toJson().toStdString()));
    }

    // The user's steps in the window up to the opener's start; what the opener recorded, a line a
    // call: "<real user> <effective user> <stdin> <stdout> <stderr> <arguments>", or "machine
    // <arguments>" for a call it received as the machine's own, with the administrator's rights.
    std::string openInTheWindow(const Address& address)
    {
        const platform::sim::ToolState opener("open");
        opener.clear();
        program = TW_WINDOW_DRIVER;
        process.setStandardInputFile(QString::fromStdString(administratorsInput));
        startElevated(administratorsAccounts()
                          // The program drops a platform it is given; the driver takes the
                          // system's own as it does.
                          << "QT_QPA_PLATFORM=xcb",
                      {"--open", address.name});
        EXPECT_TRUE(process.waitForFinished(150000)) << printed().right(4000).toStdString();
        EXPECT_EQ(process.exitCode(), 0) << printed().right(4000).toStdString();
        std::string recorded;
        for (const platform::sim::ToolCall& call : opener.userCalls(kUser)) {
            recorded += std::to_string(call.realUid) + " " + std::to_string(call.effectiveUid);
            for (const std::string& word : call.streams)
                recorded += " " + word;
            for (const std::string& word : call.arguments)
                recorded += " " + word;
            recorded += "\n";
        }
        for (const std::vector<std::string>& call : opener.calls()) {
            recorded += "machine";
            for (const std::string& word : call)
                recorded += " " + word;
            recorded += "\n";
        }
        return recorded;
    }

    // What the opener is to record for `address`: started once, as the user, with the address and
    // the null device for each standard stream.
    static std::string openedAsTheUser(const Address& address)
    {
        std::string opened = address.opened ? address.opened : "";
        if (!address.opened) {
            // The notices beside the program (the driver stands in for it), as a local file.
            const QString beside = QFileInfo(QStringLiteral(TW_WINDOW_DRIVER)).canonicalPath();
            opened = QUrl::fromLocalFile(beside + "/../Resources/3rdPartyLicenses/Software_Legal_Notices.pdf")
                         .toEncoded()
                         .toStdString();
        }
        return std::to_string(kUser) + " " + std::to_string(kUser) + " /dev/null /dev/null /dev/null " + opened + "\n";
    }

    std::string administratorsInput;
};

// Each address of the program's own is handed to the system's opener, started as the user, never
// with the administrator's rights or any of the instance's standard streams.
class AddressOfTheWindow : public OpeningInTheWindow, public ::testing::WithParamInterface<Address> {};

TEST_P(AddressOfTheWindow, IsOpenedAsTheUser)
{
    writeUsersSettings(false);
    ASSERT_NO_FATAL_FAILURE(useChangedDemoMachine());
    EXPECT_EQ(openInTheWindow(GetParam()), openedAsTheUser(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(ProgramsOwn, AddressOfTheWindow, ::testing::ValuesIn(kProgramsOwn),
                         [](const ::testing::TestParamInfo<Address>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// Where another account could have put an address for the program to open.
enum class Planted {
    RootEraLayout,    // an earlier version's store folders and settings, the administrator's and open to everyone
    UsersOpenFolders, // the organisation's settings file, in the user's own folders an earlier start left open
    UsersOwnCopy,     // the user's own organisation file, holding the address as an earlier carry-over left it
};

std::string nameOf(Planted planted)
{
    switch (planted) {
    case Planted::RootEraLayout:
        return "RootEraLayout";
    case Planted::UsersOpenFolders:
        return "UsersOpenFolders";
    case Planted::UsersOwnCopy:
        return "UsersOwnCopy";
    }
    return "";
}

// Another account named his own page for an address the settings may name, in settings the program
// reads: the built-in page opens all the same, as the user, at the first start and the next.
class AddressAnotherNamed : public OpeningInTheWindow,
                            public ::testing::WithParamInterface<std::tuple<Planted, Address>> {
protected:
    void SetUp() override
    {
        OpeningInTheWindow::SetUp();
        if (IsSkipped())
            return;
        const auto& [planted, address] = GetParam();
        const std::string his =
            std::string("[") + address.section + "]\n" + address.key + "=https://his.example/" + address.name + "\n";
        const std::string organizationFile = dataFolder() + "/kelvor.ini";
        if (planted == Planted::RootEraLayout) {
            for (const std::string& folder : {userHome + "/.local/share"})
                ASSERT_NO_FATAL_FAILURE(makeUsersParents(folder + "/x"));
            for (const std::string& relative :
                 {std::string("/.local/share/kelvor"), std::string("/.local/share/kelvor/Tarnwell"),
                  std::string("/.local/share/kelvor/Tarnwell/kelvor")})
                ASSERT_TRUE(makeFolder(userHome + relative, 0, 0777)) << relative;
            ASSERT_NO_FATAL_FAILURE(plant(settingsFile(), usersAnswers() + his, 0, 0666));
            ASSERT_NO_FATAL_FAILURE(plant(organizationFile, his, 0, 0666));
        } else if (planted == Planted::UsersOpenFolders) {
            writeUsersSettings(false);
            for (const std::string& folder :
                 {userHome + "/.local/share/kelvor", dataFolder(), dataFolder() + "/kelvor"})
                ASSERT_EQ(::chmod(folder.c_str(), 0777), 0) << folder;
            ASSERT_NO_FATAL_FAILURE(plant(organizationFile, his, 1234, 0666));
        } else {
            writeUsersSettings(false);
            ASSERT_NO_FATAL_FAILURE(plant(organizationFile, his, kUser, 0600));
        }
        ASSERT_NO_FATAL_FAILURE(useChangedDemoMachine());
    }

    static std::string usersAnswers()
    {
        return "[UI]\nDataUsePoliciesAccepted=true\nTelemetryWizardAccepted=true\n"
               "ShowDisableSchedulingPopup=false\nShowRequestPermissionPopup=false\n"
               "[TelemetrySettings]\nEnabled=false\n";
    }

    void plant(const std::string& path, const std::string& content, uint32_t owner, mode_t mode)
    {
        ASSERT_TRUE(tw::test::writeFile(path, content)) << path;
        ASSERT_EQ(::chown(path.c_str(), owner, owner), 0);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    }
};

TEST_P(AddressAnotherNamed, TheBuiltInAddressOpensAsTheUserAtEveryStart)
{
    const Address& address = std::get<1>(GetParam());
    for (const char* start : {"first start", "next start"}) {
        SCOPED_TRACE(start);
        EXPECT_EQ(openInTheWindow(address), openedAsTheUser(address));
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, AddressAnotherNamed,
                         ::testing::Combine(::testing::Values(Planted::RootEraLayout, Planted::UsersOpenFolders,
                                                              Planted::UsersOwnCopy),
                                            ::testing::ValuesIn(kNamedBySettings)),
                         [](const ::testing::TestParamInfo<std::tuple<Planted, Address>>& info) {
                             std::string name = nameOf(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
