// The names the program opens in the user's folders, as the program meets them at its start: a
// FIFO under any of them is refused at once, so the window shows.
#include "ProgramFixture.h"

#include <SQLiteCpp/Database.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using tw::test::instancePath;
using tw::test::Program;

struct Name {
    const char* label; // the test's name
    const char* path;  // below the home folder, or below the temporary folder with "TMP/"
    // Another account's organisation settings lie in the user's data folder with an address in
    // them, so that the start writes the user's copy without it.
    bool hisMakersSettings = false;
};

std::ostream& operator<<(std::ostream& out, const Name& name)
{
    return out << name.path;
}

const std::string kData = ".local/share/kelvor/Tarnwell";
const std::string kStore = "Library/Application Support/Pellum/Telemetry";

// A user who has started the program before: his settings (usage data off, so that the quit waits
// for no post), his usage-data store with rows in it, and the bridge's log switched on in the
// system's shared temporary folder.
class FifoUnderAName : public Program, public ::testing::WithParamInterface<Name> {
protected:
    std::string under(const std::string& path) const
    {
        if (path == std::string("TMP/<instance lock>"))
            return instancePath("-lockfile").toStdString();
        if (path.rfind("SHARED/", 0) == 0)
            return platform::Paths::sharedTempDir() + path.substr(6);
        return path.rfind("TMP/", 0) == 0 ? platform::Paths::tempDir() + path.substr(3)
                                          : platform::Paths::home() + "/" + path;
    }

    void SetUp() override
    {
        const std::string home = platform::Paths::home();
        ASSERT_TRUE(tw::test::writeFile(home + "/" + kData + "/kelvor/Tarnwell.ini",
                                        "[UI]\nDataUsePoliciesAccepted=true\nTelemetryWizardAccepted=true\n"
                                        "ShowDisableSchedulingPopup=false\nShowRequestPermissionPopup=false\n"
                                        "[TelemetrySettings]\nEnabled=false\n"));
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(home + "/" + kStore)));
        {
            SQLite::Database store(home + "/" + kStore + "/TWL.db", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            store.exec("CREATE TABLE earlier (mark TEXT); INSERT INTO earlier VALUES ('a row')");
        }
        ASSERT_TRUE(tw::test::writeFile(platform::Paths::sharedTempDir() + "/bridge.ini", "api_data=1\n"));
        ASSERT_EQ(::chmod((platform::Paths::sharedTempDir() + "/bridge.ini").c_str(), 0600), 0);
        if (GetParam().hisMakersSettings) {
            if (::geteuid() != 0)
                GTEST_SKIP() << "another's file needs the administrator's rights to make (CI runs as root)";
            const std::string his = home + "/" + kData + "/kelvor.ini";
            ASSERT_TRUE(tw::test::writeFile(his, "[Pellum]\nSupportPage=https://his.example/page\n"));
            ASSERT_EQ(::chown(his.c_str(), 4243, 4243), 0);
            ASSERT_EQ(::chmod(his.c_str(), 0666), 0);
        }
    }

    // What the case made goes with it: a later case of the same process would meet the FIFO.
    void TearDown() override
    {
        ::unlink(under(GetParam().path).c_str());
        const std::string home = platform::Paths::home();
        for (const std::string& folder :
             {home + "/.local/share/kelvor", home + "/Library", home + "/.config/QtProject"})
            QDir(QString::fromStdString(folder)).removeRecursively();
        for (const char* name : {"/bridge.ini", "/bridge.log"})
            ::unlink((platform::Paths::sharedTempDir() + name).c_str());
    }

    // Plants a FIFO under the name, in place of what stood there, in folders private to the user
    // (the single-instance lock's folder must be).
    void plantFifo(const std::string& path)
    {
        const QString folder = QFileInfo(QString::fromStdString(path)).absolutePath();
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
        ::unlink(path.c_str());
        ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0) << path;
    }

    void startPrinting()
    {
        printedFile = QString::fromStdString(platform::Paths::home() + "/printed.txt");
        channels = QProcess::ForwardedOutputChannel;
        process.setStandardErrorFile(printedFile);
        start(TW_DEMO_MACHINE);
    }

    QString printed() const { return QString::fromStdString(tw::test::readFile(printedFile.toStdString())); }

    // The program served, and once asked to close (which it takes from its event loop, so after its
    // main window was made) closed cleanly. Without a lock of its own it says so and runs on.
    ::testing::AssertionResult showsItsWindowAndCloses()
    {
        QLocalSocket socket;
        bool serving = false;
        for (int attempt = 0; attempt < 120 && !serving; ++attempt) {
            socket.connectToServer(instancePath());
            serving = socket.waitForConnected(250);
            if (!serving) {
                socket.abort();
                if (process.waitForFinished(250))
                    return ::testing::AssertionFailure() << "the program ended with " << process.exitCode() << ":\n"
                                                         << printed().right(2000).toStdString();
                if (printed().contains("no single-instance guard"))
                    return process.waitForFinished(3000) ? ::testing::AssertionFailure() << "the program ended"
                                                         : ::testing::AssertionSuccess();
            }
        }
        if (!serving)
            return ::testing::AssertionFailure() << "the program never served: its start waits";
        const QByteArray text("CloseInstanceCmd");
        QByteArray frame;
        QDataStream(&frame, QIODevice::WriteOnly).writeBytes(text.constData(), static_cast<uint>(text.size()));
        socket.write(frame);
        while (socket.bytesAvailable() < 3 && socket.waitForReadyRead(20000)) {
        }
        if (socket.read(3) != "ack")
            return ::testing::AssertionFailure() << "the program never answered: it waits before its window shows";
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return ::testing::AssertionFailure() << "the program did not close cleanly";
        return ::testing::AssertionSuccess();
    }

    QString printedFile;
};

TEST_P(FifoUnderAName, TheWindowShows)
{
    plantFifo(under(GetParam().path));
    startPrinting();
    EXPECT_TRUE(showsItsWindowAndCloses());
}

// Every name the program opens in the user's home and temporary folder on its way to the window:
// its own stores and their companions (Qt's lock files of the settings, SQLite's journals), the
// settings every program of the maker shares, the bridge's log and the single-instance lock file,
// and Qt's own logging rules.
const Name kNames[] = {
    {"Settings", ".local/share/kelvor/Tarnwell/kelvor/Tarnwell.ini"},
    {"SettingsLock", ".local/share/kelvor/Tarnwell/kelvor/Tarnwell.ini.lock"},
    {"MakersSettings", ".local/share/kelvor/Tarnwell/kelvor.ini"},
    {"MakersSettingsLock", ".local/share/kelvor/Tarnwell/kelvor.ini.lock", true},
    {"EventLog", ".local/share/kelvor/Tarnwell/events.dat"},
    {"UpdateDescription", ".local/share/kelvor/Tarnwell/update.dat"},
    {"UsageDataStore", "Library/Application Support/Pellum/Telemetry/TWL.db"},
    {"UsageDataJournal", "Library/Application Support/Pellum/Telemetry/TWL.db-journal"},
    {"UsageDataWriteAheadLog", "Library/Application Support/Pellum/Telemetry/TWL.db-wal"},
    {"UsageDataSharedMemory", "Library/Application Support/Pellum/Telemetry/TWL.db-shm"},
    {"BridgeSettings", "SHARED/bridge.ini"},
    {"BridgeLog", "SHARED/bridge.log"},
    {"InstanceLock", "TMP/<instance lock>"},
    {"QtLoggingRules", ".config/QtProject/qtlogging.ini"},
};

INSTANTIATE_TEST_SUITE_P(ProgramsNames, FifoUnderAName, ::testing::ValuesIn(kNames),
                         [](const ::testing::TestParamInfo<Name>& info) { return std::string(info.param.label); });

} // namespace
