// The instance restarted with rights on a user's behalf, over the user's own folders: it is the
// user in the file system, whatever names the user planted there.
#include "ProgramFixture.h"

#include <models/EventCache.h>
#include <models/EventRecord.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QSettings>

#include <cstdint>
#include <thread>

namespace {

using tw::test::ElevatedInUsersFolders;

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
    writeUsersFile(journalPath, journal.toStdString());
    ASSERT_EQ(::chmod(journalPath.c_str(), 0), 0);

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
    // The event log: two events of the demo controller from long ago.
    const std::string events = dataFolder() + "/events.dat";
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
        const std::string made = platform::Paths::home() + "/events.dat";
        ASSERT_TRUE(Models::EventCache(QString::fromStdString(made)).save(history));
        leftByAnEarlierVersion(events, tw::test::readFile(made));
    }
    // The usage-data store, with a table of its own beside the store's.
    {
        const std::string made = platform::Paths::home() + "/TWL.db";
        SQLite::Database store(made, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        store.exec("CREATE TABLE earlier (mark TEXT); INSERT INTO earlier VALUES ('kept from an earlier run')");
        leftByAnEarlierVersion(storeFile(), tw::test::readFile(made));
    }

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
