// The program itself, started as a second process over the simulated machine.
#include "ProgramFixture.h"

namespace {

using tw::test::instancePath;
using tw::test::kElevatedLeakOptions;
using tw::test::OwnDisplay;
using tw::test::Program;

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

// The privileged start runs the program from its real path, never from what the caller names it,
// with the caller's arguments in order and a fixed environment: the caller's variables cannot make
// it load code with the administrator's rights, and the options that would the elevated instance
// refuses itself (below).
TEST_F(Program, RestartsItselfWithRightsWhenTheDriverNeedsThemFromItsRealPath)
{
    const char* machine = R"({"os": {"darwinRelease": "22.6.0"}, "driver": {"dextEnabled": false},
                              "user": {"admin": false, "authorization": "%s"}})";
    char granted[512];
    std::snprintf(granted, sizeof granted, machine, "granted");
    const QString plugins = QString::fromStdString(platform::Paths::home() + "/plugins");
    const QStringList arguments{"-platformpluginpath",
                                plugins,
                                "-platform",
                                "evil",
                                "--style=evil",
                                "-qmljsdebugger=port:1234",
                                "-plugin",
                                "evil",
                                "--show-debug-info",
                                "false"};
    start(scenario(granted), arguments,
          {"QT_PLUGIN_PATH=" + plugins, "QT_QPA_PLATFORM_PLUGIN_PATH=" + plugins, "QML2_IMPORT_PATH=" + plugins,
           "QML_IMPORT_TRACE=1", "DYLD_INSERT_LIBRARIES=" + plugins + "/evil.dylib", "LD_LIBRARY_PATH=" + plugins,
           "TARNWELL_SECRET_KNOB=1"});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    const QString program = QFileInfo(TW_TARNWELL_PROGRAM).canonicalFilePath();
    EXPECT_EQ(tw::test::readFile(platform::Paths::stateDir() + "/privileged-starts"),
              (QStringList(program) + arguments).join('\t').toStdString() + "\n");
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
                                         QStringList{"-style=fusion"}, QStringList{"--qmljsdebugger", "port:1"},
                                         QStringList{"-testability"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        start(elevated, arguments);
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 255);
        EXPECT_FALSE(QFileInfo::exists(QDir::tempPath() + "/qtsingleapplication-u1"))
            << "no application object was made";
    }
}

// The same instance under Qt's plugin, import-path and platform variables: it drops them before
// Qt reads them, so it neither looks into the planted folder (file calls watched) nor takes the
// planted platform and QML module, and starts on the system's own.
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
    QStringList environment = foldersOfUser(1);
    environment << watchFileCalls() << "TW_WATCH_ROOTS=" + QString::fromStdString(userHome) + ":" + planted
                << kElevatedLeakOptions;
    start(scenario(R"({"user": {"realUid": 1, "effectiveUid": 0}})"), {},
          environment + QStringList{"QT_QPA_PLATFORM_PLUGIN_PATH=" + planted, "QT_PLUGIN_PATH=" + planted,
                                    "QML2_IMPORT_PATH=" + planted, "QT_QPA_PLATFORM=planted", "DISPLAY=" + display.name,
                                    // No session bus here (the instance drops the address with the rest, and
                                    // the D-Bus library of a process really started with rights launches none).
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
    const QStringList calls = watchedCalls();
    EXPECT_FALSE(calls.filter(" " + QString::fromStdString(userHome) + "/").isEmpty())
        << "no file call in the user's home was noted";
    const QStringList inPlanted = calls.filter(QRegularExpression(" " + QRegularExpression::escape(planted) + "(/|$)"));
    EXPECT_TRUE(inPlanted.isEmpty()) << inPlanted.join('\n').toStdString();
    EXPECT_FALSE(said.contains("\"planted\"")) << said.toStdString();
}

} // namespace
