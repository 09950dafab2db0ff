// The program itself, started as a second process over the simulated machine.
#include <platform/Paths.h>
#include <TestEnvironment.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QLocalSocket>

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Where the program's single instance listens and keeps its lock, in this user's private folder.
QString instancePath(const QString& suffix = QString())
{
    return QDir::tempPath() + "/qtsingleapplication-u" + QString::number(::getuid()) + "/qtsingleapplication-kv-" +
           QString::number(qChecksum("Tarnwell", 8), 16) + suffix;
}

class Program : public ::testing::Test {
protected:
    void start(const QString& machine, const QStringList& arguments = {}, const QStringList& extraEnvironment = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& entry : extraEnvironment)
            env.insert(entry.section('=', 0, 0), entry.section('=', 1));
        env.insert("TARNWELL_MACHINE", machine);
        // Under the sanitizers the program inherits the test's leak options, made for a window on
        // the offscreen platform.
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(channels);
        process.start(TW_TARNWELL_PROGRAM, arguments);
        ASSERT_TRUE(process.waitForStarted(10000));
    }

    QString scenario(const std::string& json)
    {
        const std::string path = platform::Paths::home() + "/machine.json";
        EXPECT_TRUE(tw::test::writeFile(path, json));
        return QString::fromStdString(path);
    }

    ~Program() override
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
        // What the started programs leave for the next test: the instance lock folders (a killed
        // instance keeps its socket and lock file) and the record of privileged starts.
        QDir temp(QDir::tempPath());
        for (const QString& folder : temp.entryList({"qtsingleapplication-u*"}, QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(temp.filePath(folder)).removeRecursively();
        for (const char* record : {"/privileged-starts", "/privileged-environments"})
            QFile::remove(QString::fromStdString(platform::Paths::stateDir() + record));
    }

    // A home and temporary folder of user `uid` (when the test may give folders away), as the
    // environment of an instance elevated on that user's behalf names them.
    QStringList foldersOfUser(uint32_t uid)
    {
        // The launcher's own folders are root's; the user passes through them to his own.
        const std::string base = platform::Paths::home().substr(0, platform::Paths::home().rfind('/'));
        userHome = base + "/user-home";
        userTemp = base + "/user-tmp";
        const bool givesAway = ::geteuid() == 0;
        EXPECT_TRUE(!givesAway || ::chmod(base.c_str(), 0711) == 0);
        for (const std::string& folder : {userHome, userTemp}) {
            EXPECT_EQ(::mkdir(folder.c_str(), 0700), 0) << folder;
            EXPECT_TRUE(!givesAway || ::chown(folder.c_str(), uid, uid) == 0) << folder;
        }
        return {"HOME=" + QString::fromStdString(userHome),
                "TMPDIR=" + QString::fromStdString(userTemp),
                "XDG_RUNTIME_DIR=",
                "XDG_DATA_HOME=",
                "XDG_CONFIG_HOME=",
                "XDG_CACHE_HOME="};
    }

    QProcess process;
    QProcess::ProcessChannelMode channels = QProcess::ForwardedChannels;
    std::string userHome;
    std::string userTemp;
};

TEST_F(Program, StartsOverTheDemoMachineServesAndQuitsCleanlyWhenAskedToClose)
{
    start(TW_DEMO_MACHINE);
    // The program listens once its application object exists; until then connections are refused.
    QLocalSocket socket;
    bool connected = false;
    for (int attempt = 0; attempt < 300 && !connected; ++attempt) {
        socket.connectToServer(instancePath());
        connected = socket.waitForConnected(1000);
        if (!connected) {
            socket.abort();
            if (process.waitForFinished(50))
                break;
        }
    }
    ASSERT_TRUE(connected) << "the program never served";

    const QByteArray text("CloseInstanceCmd");
    QByteArray frame;
    QDataStream(&frame, QIODevice::WriteOnly).writeBytes(text.constData(), static_cast<uint>(text.size()));
    socket.write(frame);
    while (socket.bytesAvailable() < 3 && socket.waitForReadyRead(20000)) {
    }
    EXPECT_EQ(socket.read(3), QByteArray("ack"));
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(instancePath("-lockfile"))) << "the lock file goes with the instance";
}

// The privileged start carries only the program's own options and a fixed environment: nothing
// the caller chose can make it load code with the administrator's rights.
TEST_F(Program, RestartsItselfWithRightsWhenTheDriverNeedsThemCarryingNothingOfTheCaller)
{
    const char* machine = R"({"os": {"darwinRelease": "22.6.0"}, "driver": {"dextEnabled": false},
                              "user": {"admin": false, "authorization": "%s"}})";
    char granted[512];
    std::snprintf(granted, sizeof granted, machine, "granted");
    const QString plugins = QString::fromStdString(platform::Paths::home() + "/plugins");
    start(scenario(granted),
          {"-platformpluginpath", plugins, "-platform", "evil", "--style=evil", "-qmljsdebugger=port:1234", "-plugin",
           "evil", "--show-debug-info", "false"},
          {"QT_PLUGIN_PATH=" + plugins, "QT_QPA_PLATFORM_PLUGIN_PATH=" + plugins, "QML2_IMPORT_PATH=" + plugins,
           "QML_IMPORT_TRACE=1", "DYLD_INSERT_LIBRARIES=" + plugins + "/evil.dylib", "LD_LIBRARY_PATH=" + plugins,
           "TARNWELL_SECRET_KNOB=1"});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    const QString program = QFileInfo(TW_TARNWELL_PROGRAM).canonicalFilePath();
    EXPECT_EQ(tw::test::readFile(platform::Paths::stateDir() + "/privileged-starts"),
              program.toStdString() + "\t--show-debug-info\tfalse\n");
    const QString environment =
        QString::fromStdString(tw::test::readFile(platform::Paths::stateDir() + "/privileged-environments"));
    ASSERT_TRUE(environment.endsWith('\n'));
    const QStringList entries = environment.trimmed().split('\t');
    EXPECT_EQ(entries.value(0), "PATH=/usr/bin:/bin:/usr/sbin:/sbin");
    for (const QString& entry : entries) {
        SCOPED_TRACE(entry.toStdString());
        const QString name = entry.section('=', 0, 0);
        EXPECT_TRUE(QStringList({"PATH", "HOME", "USER", "LOGNAME", "TMPDIR", "LANG"}).contains(name));
        EXPECT_FALSE(entry.contains(plugins));
    }

    char refused[512];
    std::snprintf(refused, sizeof refused, machine, "refused");
    start(scenario(refused));
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 255) << "main returns -1";
}

// An instance running with another user's rights refuses Qt's options that load code or files,
// before Qt could act on them; without them it starts.
TEST_F(Program, ElevatedInstanceRefusesQtPluginOptions)
{
    const QString elevated = scenario(R"({"user": {"realUid": 1, "effectiveUid": 0}})");
    for (const QStringList& arguments : {QStringList{"-platform", "offscreen"}, QStringList{"--platformpluginpath=/x"},
                                         QStringList{"-style=fusion"}, QStringList{"--qmljsdebugger", "port:1"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        start(elevated, arguments);
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 255);
        EXPECT_FALSE(QFileInfo::exists(QDir::tempPath() + "/qtsingleapplication-u1"))
            << "no application object was made";
    }
}

// An X server of the test's own, for a program whose platform the test may not choose.
class OwnDisplay {
public:
    OwnDisplay()
    {
        server.setProcessChannelMode(QProcess::SeparateChannels);
        server.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x800x24"});
        if (!server.waitForStarted(10000))
            return;
        while (!server.canReadLine() && server.waitForReadyRead(10000)) {
        }
        const QByteArray number = server.readLine().trimmed();
        if (!number.isEmpty())
            name = ":" + QString::fromLatin1(number);
    }
    ~OwnDisplay()
    {
        server.terminate();
        if (!server.waitForFinished(10000))
            server.kill();
    }
    QProcess server;
    QString name; // empty when no server started
};

// The same instance under Qt's plugin, import-path and platform variables: it clears them before
// Qt reads them, so it neither looks into the planted folder nor takes the planted platform and
// QML module, and starts on the system's own.
TEST_F(Program, ElevatedInstanceClearsQtsPluginEnvironment)
{
    OwnDisplay display;
    ASSERT_FALSE(display.name.isEmpty()) << "Xvfb did not start";
    const QString planted = QString::fromStdString(platform::Paths::home() + "/planted");
    // A QtQuick module whose plugin does not exist: taken, it keeps the main window from loading.
    ASSERT_TRUE(tw::test::writeFile(planted.toStdString() + "/QtQuick.2/qmldir", "module QtQuick\nplugin planted\n"));
    ASSERT_TRUE(tw::test::writeFile(planted.toStdString() + "/platforms/libqplanted.so", "not a plugin"));
    // What it prints goes to a file: read only at the end, a pipe could fill and stall it.
    const QString printedFile = QString::fromStdString(platform::Paths::home() + "/printed.txt");
    channels = QProcess::ForwardedOutputChannel;
    process.setStandardErrorFile(printedFile);
    start(scenario(R"({"user": {"realUid": 1, "effectiveUid": 0}})"), {},
          foldersOfUser(1) + QStringList{"QT_QPA_PLATFORM_PLUGIN_PATH=" + planted, "QT_PLUGIN_PATH=" + planted,
                                         "QML2_IMPORT_PATH=" + planted, "QT_QPA_PLATFORM=planted", "QT_DEBUG_PLUGINS=1",
                                         "DISPLAY=" + display.name,
                                         // No session bus here: without this, Qt's D-Bus thread asks the X display to
                                         // launch one and is still at it when the program ends.
                                         "DBUS_SESSION_BUS_ADDRESS=disabled:"});
    const auto printed = [&] { return QString::fromStdString(tw::test::readFile(printedFile.toStdString())); };

    const QString socketPath = QString::fromStdString(userTemp) + "/qtsingleapplication-u1/qtsingleapplication-kv-" +
                               QString::number(qChecksum("Tarnwell", 8), 16);
    QLocalSocket socket;
    bool connected = false;
    for (int attempt = 0; attempt < 300 && !connected; ++attempt) {
        socket.connectToServer(socketPath);
        connected = socket.waitForConnected(1000);
        if (!connected) {
            socket.abort();
            if (process.waitForFinished(50))
                break;
        }
    }
    ASSERT_TRUE(connected) << "the elevated instance never served:\n" << printed().right(4000).toStdString();

    const QByteArray text("CloseInstanceCmd");
    QByteArray frame;
    QDataStream(&frame, QIODevice::WriteOnly).writeBytes(text.constData(), static_cast<uint>(text.size()));
    socket.write(frame);
    while (socket.bytesAvailable() < 3 && socket.waitForReadyRead(20000)) {
    }
    EXPECT_EQ(socket.read(3), QByteArray("ack"));
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString said = printed();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << said.right(4000).toStdString();
    EXPECT_EQ(process.exitCode(), 0) << said.right(4000).toStdString();
    EXPECT_TRUE(said.contains("checking directory path")) << "Qt said which plugin folders it looked into";
    EXPECT_FALSE(said.contains(planted)) << said.toStdString();
    EXPECT_FALSE(said.contains("\"planted\"")) << said.toStdString();
}

// The instance restarted with rights on behalf of user 4242, over a home and temporary folder of
// that user in which the user planted names: the instance works there with the user's own
// identity, so whatever the names point at, root's files and folders stay as they were.
class ElevatedInUsersFolders : public Program {
protected:
    static constexpr uint32_t kUser = 4242;

    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP()
                << "the elevated instance's identity switch needs the administrator's rights (CI runs as root)";
        usersEnvironment = foldersOfUser(kUser);
        rootOnly = platform::Paths::home() + "/root-only";
        ASSERT_TRUE(makeFolder(rootOnly, 0, 0755));
    }

    // A folder (and its missing parents, made the same way) owned by `owner`.
    static bool makeFolder(const std::string& path, uint32_t owner, mode_t mode)
    {
        if (!QDir().mkpath(QString::fromStdString(path)))
            return false;
        return ::chown(path.c_str(), owner, owner) == 0 && ::chmod(path.c_str(), mode) == 0;
    }

    // Makes the folders of `path` below the user's home or temporary folder the user's.
    void makeUsersParents(const std::string& path)
    {
        const std::string folder = path.substr(0, path.rfind('/'));
        const std::string top = folder.rfind(userHome, 0) == 0 ? userHome : userTemp;
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
        for (std::string at = folder; at.size() > top.size(); at = at.substr(0, at.rfind('/')))
            ASSERT_EQ(::chown(at.c_str(), kUser, kUser), 0) << at;
    }

    // A file of root's with known content in the root-only folder, hard-linked under `name`.
    void hardLinkRootsFile(const std::string& name, const std::string& as)
    {
        const std::string target = rootOnly + "/" + name;
        ASSERT_TRUE(tw::test::writeFile(target, "root's own " + name));
        ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
        rootsFiles.push_back(target);
        makeUsersParents(as);
        ASSERT_EQ(::link(target.c_str(), as.c_str()), 0) << as;
    }

    // A folder only root may write, with a link to it in the place of the user's folder `as`.
    void linkToRootOnlyFolder(const std::string& name, const std::string& as)
    {
        const std::string target = rootOnly + "/" + name;
        ASSERT_TRUE(makeFolder(target, 0, 0755));
        rootOnlyFolders.push_back(target);
        makeUsersParents(as);
        ASSERT_EQ(::symlink(target.c_str(), as.c_str()), 0) << as;
        ASSERT_EQ(::lchown(as.c_str(), kUser, kUser), 0);
    }

    QString lockFolder() const
    {
        return QString::fromStdString(userTemp) + "/qtsingleapplication-u" + QString::number(kUser);
    }

    QString lockName() const
    {
        return lockFolder() + "/qtsingleapplication-kv-" + QString::number(qChecksum("Tarnwell", 8), 16);
    }

    // Starts the elevated instance over the demo machine, printing into a file.
    void startElevated()
    {
        QFile demo(TW_DEMO_MACHINE);
        ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
        QJsonObject machine = QJsonDocument::fromJson(demo.readAll()).object();
        machine.insert("user", QJsonObject{{"realUid", static_cast<int>(kUser)}, {"effectiveUid", 0}});
        printedFile = QString::fromStdString(platform::Paths::home() + "/printed.txt");
        channels = QProcess::ForwardedOutputChannel;
        process.setStandardErrorFile(printedFile);
        // The instance takes the system's own platform: an X server of the test's own.
        ASSERT_FALSE(display.name.isEmpty()) << "Xvfb did not start";
        start(scenario(QJsonDocument(machine).toJson().toStdString()), {},
              usersEnvironment + QStringList{"DISPLAY=" + display.name, "DBUS_SESSION_BUS_ADDRESS=disabled:"});
    }

    QString printed() const { return QString::fromStdString(tw::test::readFile(printedFile.toStdString())); }

    // Waits until the instance serves, or says it runs without a single-instance guard, then a
    // few seconds for its first polls and stores, and ends it: asked to close when it serves.
    // True when it ran all along and, serving, closed cleanly.
    bool runThenEnd()
    {
        QLocalSocket socket;
        bool connected = false;
        bool unguarded = false;
        for (int attempt = 0; attempt < 300 && !connected && !unguarded; ++attempt) {
            socket.connectToServer(lockName());
            connected = socket.waitForConnected(200);
            if (!connected) {
                socket.abort();
                unguarded = printed().contains("no single-instance guard");
                if (process.waitForFinished(50))
                    return false;
            }
        }
        process.waitForFinished(8000);
        if (process.state() != QProcess::Running)
            return false;
        if (!connected) {
            process.kill();
            process.waitForFinished(10000);
            return unguarded;
        }
        const QByteArray text("CloseInstanceCmd");
        QByteArray frame;
        QDataStream(&frame, QIODevice::WriteOnly).writeBytes(text.constData(), static_cast<uint>(text.size()));
        socket.write(frame);
        while (socket.bytesAvailable() < 3 && socket.waitForReadyRead(20000)) {
        }
        return socket.read(3) == "ack" && process.waitForFinished(30000) && process.exitCode() == 0;
    }

    // Root's files kept owner, mode and content; nothing of the user's appeared in root's folders.
    void expectRootsThingsUntouched()
    {
        for (const std::string& file : rootsFiles) {
            SCOPED_TRACE(file);
            struct stat info {};
            ASSERT_EQ(::lstat(file.c_str(), &info), 0);
            EXPECT_EQ(info.st_uid, 0u);
            EXPECT_EQ(info.st_mode & 07777, 0644u);
            EXPECT_EQ(tw::test::readFile(file), "root's own " + file.substr(file.rfind('/') + 1));
        }
        for (const std::string& folder : rootOnlyFolders) {
            SCOPED_TRACE(folder);
            EXPECT_EQ(QDir(QString::fromStdString(folder))
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                      QStringList());
        }
    }

    OwnDisplay display;
    QStringList usersEnvironment;
    std::string rootOnly;
    std::vector<std::string> rootsFiles;
    std::vector<std::string> rootOnlyFolders;
    QString printedFile;
};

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

} // namespace
