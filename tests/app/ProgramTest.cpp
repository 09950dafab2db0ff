// The program itself, started as a second process over the simulated machine.
#include <platform/Paths.h>
#include <TestEnvironment.h>

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

class Program : public ::testing::Test {
protected:
    void start(const QString& machine, const QStringList& arguments = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TARNWELL_MACHINE", machine);
        env.insert("TARNWELL_INSTANCE_PORT", QString::number(port));
        // Under the leak checker: Qt 5.15's offscreen platform never frees its screen, nor the
        // connections a Quick window makes to it; only those are let through.
        const std::string suppressions = platform::Paths::home() + "/qt-offscreen.lsan.supp";
        tw::test::writeFile(suppressions, "leak:libqoffscreen.so\nleak:QQuickWindowPrivate::init\n");
        env.insert("LSAN_OPTIONS", env.value("LSAN_OPTIONS") + ":suppressions=" + QString::fromStdString(suppressions) +
                                       ":fast_unwind_on_malloc=0:print_suppressions=0");
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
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
    }

    quint16 port = freePort();
    QProcess process;
};

TEST_F(Program, StartsOverTheDemoMachineServesAndQuitsCleanlyWhenAskedToClose)
{
    start(TW_DEMO_MACHINE);
    // The program listens once its application object exists; until then connections are refused.
    QTcpSocket socket;
    bool connected = false;
    for (int attempt = 0; attempt < 300 && !connected; ++attempt) {
        socket.connectToHost(QHostAddress::LocalHost, port);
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
    EXPECT_FALSE(QFileInfo::exists(QDir::tempPath() + "/qtsingleapplication-u0/qtsingleapplication-kv-" +
                                   QString::number(qChecksum("Tarnwell", 8), 16) + "-lockfile"))
        << "the lock file goes with the instance";
}

TEST_F(Program, RestartsItselfWithRightsWhenTheDriverNeedsThem)
{
    const char* machine = R"({"os": {"darwinRelease": "22.6.0"}, "driver": {"dextEnabled": false},
                              "user": {"admin": false, "authorization": "%s"}})";
    char granted[512];
    std::snprintf(granted, sizeof granted, machine, "granted");
    start(scenario(granted), {"--show-debug-info", "false"});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    const QString program = QFileInfo(TW_TARNWELL_PROGRAM).canonicalFilePath();
    EXPECT_EQ(tw::test::readFile(platform::Paths::stateDir() + "/privileged-starts"),
              program.toStdString() + "\t--show-debug-info\tfalse\n");

    char refused[512];
    std::snprintf(refused, sizeof refused, machine, "refused");
    start(scenario(refused));
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 255) << "main returns -1";
}

} // namespace
