#pragma once
// The program itself, started as a second process over the simulated machine: the fixture that
// starts it, an X server of a test's own, and the fixture of an instance restarted with rights on
// a user's behalf over that user's own folders.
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
#include <QStringList>
#include <QRegularExpression>
#include <QLocalSocket>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tw::test {

// An instance running on another user's behalf keeps no scene-graph choice of the test's environment
// and draws through OpenGL. Under the sanitizers the software OpenGL driver's many allocations, none
// of them ours, would be unwound slowly for the leak checker's suppressions: the checker is off in
// that process.
const QStringList kElevatedLeakOptions{"LSAN_OPTIONS=detect_leaks=0"};

// Where the program's single instance listens and keeps its lock, in this user's private folder.
inline QString instancePath(const QString& suffix = QString())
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
        process.start(program, arguments);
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
        // The folders a case made beside the launcher's own: the next case of the process makes
        // them anew, or it would find what this one planted and given away.
        for (const std::string& folder : madeFolders)
            QDir(QString::fromStdString(folder)).removeRecursively();
    }

    // A folder made beside the launcher's own folders (mode `mode` whatever the umask), removed
    // with everything in it when the case ends. False when it cannot be made anew.
    bool makeCaseFolder(const std::string& folder, mode_t mode)
    {
        if (::mkdir(folder.c_str(), mode) != 0)
            return false;
        madeFolders.push_back(folder);
        return ::chmod(folder.c_str(), mode) == 0;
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
            EXPECT_TRUE(makeCaseFolder(folder, 0700)) << folder;
            EXPECT_TRUE(!givesAway || ::chown(folder.c_str(), uid, uid) == 0) << folder;
        }
        // The folders every user's processes share, as "/tmp" is: the controller library's key
        // files and the device locks.
        const std::string keys = base + "/shared-keys";
        const std::string shared = base + "/shared-tmp";
        for (const std::string& folder : {keys, shared})
            EXPECT_TRUE(makeCaseFolder(folder, 01777)) << folder;
        return {"HOME=" + QString::fromStdString(userHome),
                "TMPDIR=" + QString::fromStdString(userTemp),
                "TARNWELL_IPC_KEY_DIR=" + QString::fromStdString(keys) + "/",
                "TARNWELL_SHARED_TMP_DIR=" + QString::fromStdString(shared),
                "XDG_RUNTIME_DIR=",
                "XDG_DATA_HOME=",
                "XDG_CONFIG_HOME=",
                "XDG_CACHE_HOME="};
    }

    // The environment that has every file call of the started program on a path in the user's
    // folders noted, with the file-system user it was judged as (tests/support/watch). The user may
    // be made an administrator (through the NSS wrapper's accounts of elevated/), who needs no
    // sign-in to reach the main screen. The wrapper reads its variables at the first account look-up,
    // which the simulated machine makes as the program loads, before the program drops what it does
    // not name.
    QStringList watchFileCalls(bool userIsAdministrator = false)
    {
        const std::string folder = platform::Paths::home().substr(0, platform::Paths::home().rfind('/')) + "/watch";
        EXPECT_TRUE(makeCaseFolder(folder, 01777)) << folder;
        watchLog = folder + "/calls";
        // The watch is loaded ahead of a sanitizer's runtime, which then does not come first.
        const QString sanitizer = qEnvironmentVariable("ASAN_OPTIONS");
        QStringList environment{"TW_WATCH_ROOTS=" + QString::fromStdString(userHome + ":" + userTemp),
                                "TW_WATCH_LOG=" + QString::fromStdString(watchLog),
                                "ASAN_OPTIONS=" + sanitizer + (sanitizer.isEmpty() ? "" : ":") +
                                    "verify_asan_link_order=0"};
        if (!userIsAdministrator)
            return environment << "LD_PRELOAD=" + QStringLiteral(TW_FILE_CALL_WATCH);
        return environment << "LD_PRELOAD=libnss_wrapper.so:" + QStringLiteral(TW_FILE_CALL_WATCH)
                           << "NSS_WRAPPER_PASSWD=" + QStringLiteral(TW_ELEVATED_ACCOUNTS) + "/passwd"
                           << "NSS_WRAPPER_GROUP=" + QStringLiteral(TW_ELEVATED_ACCOUNTS) + "/group"
                           << "NSS_WRAPPER_DISABLE_DEEPBIND=1";
    }

    // The noted calls, a line each: "<file-system user> <call> <path>".
    QStringList watchedCalls() const
    {
        return QString::fromStdString(tw::test::readFile(watchLog)).split('\n', Qt::SkipEmptyParts);
    }

    QProcess process;
    QString program = TW_TARNWELL_PROGRAM;
    QProcess::ProcessChannelMode channels = QProcess::ForwardedChannels;
    std::string userHome;
    std::string userTemp;
    std::vector<std::string> madeFolders;
    std::string watchLog;
};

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
        madeFolders.push_back(rootOnly);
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

    // The user's own file at `path` below his folders, as the user would have made it.
    void writeUsersFile(const std::string& path, const std::string& content)
    {
        makeUsersParents(path);
        ASSERT_TRUE(tw::test::writeFile(path, content)) << path;
        ASSERT_EQ(::chown(path.c_str(), kUser, kUser), 0) << path;
        ASSERT_EQ(::chmod(path.c_str(), 0600), 0) << path;
    }

    std::string dataFolder() const { return userHome + "/.local/share/kelvor/Tarnwell"; }
    std::string settingsFile() const { return dataFolder() + "/kelvor/Tarnwell.ini"; }
    std::string storeFile() const { return userHome + "/Library/Application Support/Pellum/Telemetry/TWL.db"; }

    // The settings of a user who has started the program before and answered its questions, with
    // usage data on or off.
    void writeUsersSettings(bool usageData)
    {
        writeUsersFile(settingsFile(),
                       std::string("[UI]\nDataUsePoliciesAccepted=true\nTelemetryWizardAccepted=true\n"
                                   "ShowDisableSchedulingPopup=false\nShowRequestPermissionPopup=false\n"
                                   "[TelemetrySettings]\nEnabled=") +
                           (usageData ? "true" : "false") + "\n");
    }

    // The program worked in the user's folders, and never as anyone but the user.
    void expectEveryWatchedCallTheUsers()
    {
        const QStringList calls = watchedCalls();
        ASSERT_FALSE(calls.isEmpty()) << "no file call in the user's folders was noted";
        const QStringList others = calls.filter(QRegularExpression("^(?!" + QString::number(kUser) + " )"));
        EXPECT_TRUE(others.isEmpty()) << others.size() << " of " << calls.size()
                                      << " calls in the user's folders were not the user's:\n"
                                      << others.mid(0, 40).join('\n').toStdString();
    }

    // The user an administrator, through the NSS wrapper's accounts of elevated/: he needs no
    // sign-in to reach the main screen.
    static QStringList administratorsAccounts()
    {
        const QString sanitizer = qEnvironmentVariable("ASAN_OPTIONS");
        return {
            "LD_PRELOAD=libnss_wrapper.so", "NSS_WRAPPER_PASSWD=" + QStringLiteral(TW_ELEVATED_ACCOUNTS) + "/passwd",
            "NSS_WRAPPER_GROUP=" + QStringLiteral(TW_ELEVATED_ACCOUNTS) + "/group", "NSS_WRAPPER_DISABLE_DEEPBIND=1",
            "ASAN_OPTIONS=" + sanitizer + (sanitizer.isEmpty() ? "" : ":") + "verify_asan_link_order=0"};
    }

    // Starts the elevated instance over the demo machine (or `machineFile`), printing into a file.
    void startElevated(const QStringList& extraEnvironment = {}, const QStringList& arguments = {})
    {
        QFile demo(machineFile);
        ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
        QJsonObject machine = QJsonDocument::fromJson(demo.readAll()).object();
        machine.insert("user", QJsonObject{{"realUid", static_cast<int>(kUser)}, {"effectiveUid", 0}});
        printedFile = QString::fromStdString(platform::Paths::home() + "/printed.txt");
        // The administrator's own log, which no one else may open.
        const int printed = ::open(printedFile.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(printed, 0);
        ASSERT_EQ(::fchmod(printed, 0600), 0);
        ::close(printed);
        channels = QProcess::ForwardedOutputChannel;
        process.setStandardErrorFile(printedFile);
        // The instance takes the system's own platform: an X server of the test's own.
        ASSERT_FALSE(display.name.isEmpty()) << "Xvfb did not start";
        start(scenario(QJsonDocument(machine).toJson().toStdString()), arguments,
              usersEnvironment + QStringList{"DISPLAY=" + display.name, "DBUS_SESSION_BUS_ADDRESS=disabled:"} +
                  kElevatedLeakOptions + extraEnvironment);
    }

    QString printed() const { return QString::fromStdString(tw::test::readFile(printedFile.toStdString())); }

    // Waits until the instance serves, or says it runs without a single-instance guard, then a
    // few seconds for its first polls and stores, and ends it: asked to close when it serves.
    // True when it ran all along and, serving, closed cleanly.
    bool runThenEnd()
    {
        QLocalSocket socket;
        bool serving = false;
        bool unguarded = false;
        for (int attempt = 0; attempt < 300 && !serving && !unguarded; ++attempt) {
            socket.connectToServer(lockName());
            serving = socket.waitForConnected(200);
            socket.abort();
            if (!serving) {
                unguarded = printed().contains("no single-instance guard");
                if (process.waitForFinished(50))
                    return false;
            }
        }
        process.waitForFinished(8000);
        if (process.state() != QProcess::Running)
            return false;
        if (!serving) {
            process.kill();
            process.waitForFinished(10000);
            return unguarded;
        }
        // A connection that does not bring its message at once is dropped: made when it is sent.
        socket.connectToServer(lockName());
        if (!socket.waitForConnected(5000))
            return false;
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
    QString machineFile = TW_DEMO_MACHINE;
    QStringList usersEnvironment;
    std::string rootOnly;
    std::vector<std::string> rootsFiles;
    std::vector<std::string> rootOnlyFolders;
    QString printedFile;
};

} // namespace tw::test
