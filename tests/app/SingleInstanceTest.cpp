#include "app/QtLocalPeer.h"
#include "app/QtLockedFile.h"
#include "app/SingleInstanceCommands.h"

#include <platform/SocketPeer.h>
#include <TestEnvironment.h>

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kId = QStringLiteral("Tarnwell");

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The CRC of the lock name, computed bit by bit: ISO 3309 (reflected 0x1021, start 0xFFFF,
// result inverted).
quint16 iso3309(const QByteArray& bytes)
{
    quint16 crc = 0xFFFF;
    for (char c : bytes) {
        crc ^= static_cast<quint8>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<quint16>((crc >> 1) ^ 0x8408) : static_cast<quint16>(crc >> 1);
    }
    return static_cast<quint16>(~crc);
}

// Another process serving as the running instance.
class ServingInstance {
public:
    explicit ServingInstance(quint16 port, bool foreignPeers = false)
    {
        QStringList args{QString::number(port)};
        if (foreignPeers)
            args << "foreign";
        process.start(QString::fromStdString(tw::test::programDir() + "/app_peer_helper"), args);
        started = process.waitForStarted(10000) && readLine() == "serving";
    }
    ~ServingInstance()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }
    QString readLine()
    {
        while (!process.canReadLine() && process.waitForReadyRead(10000)) {
        }
        return QString::fromUtf8(process.readLine()).trimmed();
    }
    /** Everything it printed once it has ended. */
    QStringList outputAfterEnd()
    {
        process.closeWriteChannel();
        if (process.state() != QProcess::NotRunning && !process.waitForFinished(10000))
            process.kill();
        return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    QProcess process;
    bool started = false;
};

QByteArray frame(quint32 length, const QByteArray& text)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << length;
    return bytes + text;
}

class FakeQuestions : public SingleInstanceCommands::Questions {
public:
    explicit FakeQuestions(bool yes) : m_yes(yes) {}
    bool askToCloseRunningInstance() override
    {
        ++asked;
        return m_yes;
    }
    void warnCloseFailed() override { ++warned; }
    int asked = 0;
    int warned = 0;

private:
    bool m_yes;
};

TEST(SingleInstanceLock, NameIsTheCrcOfTheIdInAPrivateFolderOfThisUser)
{
    QtLocalPeer peer(nullptr, kId, freePort());
    const QString name = QtLocalPeer::appSessionId(kId);
    EXPECT_EQ(name, "qtsingleapplication-kv-" + QString::number(iso3309(kId.toUtf8()), 16));
    EXPECT_TRUE(QRegularExpression("^qtsingleapplication-kv-[0-9a-f]{1,4}$").match(name).hasMatch());
    EXPECT_EQ(QFileInfo(peer.lockFilePath()).fileName(), name + "-lockfile");
    EXPECT_EQ(QFileInfo(peer.lockFilePath()).absolutePath(), QtLocalPeer::lockFolder());
    EXPECT_EQ(QFileInfo(QtLocalPeer::lockFolder()).absolutePath(), QDir::tempPath());

    EXPECT_FALSE(peer.isClient()) << "the first peer serves";
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(QtLocalPeer::lockFolder()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, ::getuid());
    ASSERT_EQ(::lstat(QFile::encodeName(peer.lockFilePath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(peer.isClient()) << "and keeps serving";
}

// Another user who made the lock folder first (or opened it up) must not hold our lock: the
// program then runs unguarded instead of deferring to that user.
TEST(SingleInstanceLock, AFolderOthersCanEnterIsNotUsed)
{
    ASSERT_TRUE(QDir().mkpath(QtLocalPeer::lockFolder()));
    ASSERT_EQ(::chmod(QFile::encodeName(QtLocalPeer::lockFolder()).constData(), 0777), 0);
    QtLocalPeer peer(nullptr, kId, freePort());
    EXPECT_FALSE(peer.isClient());
    EXPECT_FALSE(QFileInfo::exists(peer.lockFilePath()));
}

TEST(SingleInstanceLock, LockedFileRefusesTruncateAndLinksAndIsRemovedOnUnlock)
{
    const QString path = QDir::tempPath() + "/lockfile";
    QtLockedFile file(path);
    EXPECT_FALSE(file.lock(QtLockedFile::WriteLock, false)) << "not open";
    EXPECT_FALSE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    EXPECT_TRUE(file.lock(QtLockedFile::WriteLock, false));
    EXPECT_TRUE(file.lock(QtLockedFile::WriteLock, false)) << "the same mode again";
    EXPECT_EQ(file.lockMode(), QtLockedFile::WriteLock);
    EXPECT_TRUE(file.unlock());
    EXPECT_FALSE(file.isLocked());
    EXPECT_FALSE(QFileInfo::exists(path));

    const QString link = QDir::tempPath() + "/planted";
    ASSERT_TRUE(QFile::link(QDir::tempPath() + "/elsewhere", link));
    QtLockedFile planted(link);
    EXPECT_FALSE(planted.open(QIODevice::ReadWrite));
    EXPECT_FALSE(QFileInfo::exists(QDir::tempPath() + "/elsewhere"));
}

TEST(SingleInstanceCommands, OnlyTheExactCommandsCount)
{
    using namespace SingleInstanceCommands;
    EXPECT_EQ(classify("ActivateInstanceCmd"), Activate);
    EXPECT_EQ(classify("CloseInstanceCmd"), Close);
    EXPECT_EQ(classify(""), Ignored);
    EXPECT_EQ(classify("activateinstancecmd"), Ignored);
    EXPECT_EQ(classify("CloseInstanceCmd "), Ignored);
}

TEST(SocketPeer, KernelTableNamesTheOwnerOfALoopbackPeer)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.serverPort());
    ASSERT_TRUE(client.waitForConnected(5000));
    const auto uid = platform::SocketPeer::loopbackPeerUid(server.serverPort(), client.localPort());
    ASSERT_TRUE(uid.has_value());
    EXPECT_EQ(*uid, ::getuid());
    EXPECT_FALSE(platform::SocketPeer::loopbackPeerUid(server.serverPort(), client.localPort() + 1).has_value());
}

class SingleInstanceProtocol : public ::testing::Test {
protected:
    quint16 port = freePort();
};

TEST_F(SingleInstanceProtocol, SecondPeerIsAClientAndItsMessagesArriveOnePerConnection)
{
    ServingInstance first(port);
    ASSERT_TRUE(first.started);
    QtLocalPeer second(nullptr, kId, port);
    EXPECT_TRUE(second.isClient());
    EXPECT_TRUE(second.sendMessage("ActivateInstanceCmd", 5000, false));
    EXPECT_TRUE(second.sendMessage("ActivateInstanceCmd", 5000, false));
    // An empty message is acknowledged too; the serving side ignores it.
    EXPECT_TRUE(second.sendMessage("", 5000, false));
    EXPECT_TRUE(second.sendMessage(QString::fromUtf8("Grüße"), 5000, false));
    EXPECT_TRUE(second.sendMessage("CloseInstanceCmd", 5000, false));
    EXPECT_EQ(first.outputAfterEnd(),
              QStringList({"message:ActivateInstanceCmd", "message:ActivateInstanceCmd",
                           "message:", QString::fromUtf8("message:Grüße"), "message:CloseInstanceCmd"}));
}

TEST_F(SingleInstanceProtocol, CloseWithBlockReturnsOnlyAfterTheServerEndedAndFreesTheLock)
{
    ServingInstance first(port);
    ASSERT_TRUE(first.started);
    QtLocalPeer second(nullptr, kId, port);
    EXPECT_TRUE(second.sendMessage("CloseInstanceCmd", 5000, true));
    // The serving process released its lock before its connection went: this peer serves now.
    EXPECT_FALSE(second.isClient());
    EXPECT_TRUE(first.process.waitForFinished(10000));
    EXPECT_EQ(first.process.exitCode(), 0);
}

TEST_F(SingleInstanceProtocol, SilentPeerDoesNotHoldUpTheNextOne)
{
    ServingInstance first(port);
    ASSERT_TRUE(first.started);
    QTcpSocket silent;
    silent.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(silent.waitForConnected(5000));
    silent.write(QByteArray("\0\0", 2)); // half a length, then nothing
    ASSERT_TRUE(silent.waitForBytesWritten(5000));

    QtLocalPeer second(nullptr, kId, port);
    EXPECT_TRUE(second.sendMessage("ActivateInstanceCmd", 5000, false));
    EXPECT_EQ(silent.state(), QAbstractSocket::ConnectedState);
    EXPECT_TRUE(second.sendMessage("CloseInstanceCmd", 5000, false));
    EXPECT_EQ(first.outputAfterEnd(), QStringList({"message:ActivateInstanceCmd", "message:CloseInstanceCmd"}));
}

TEST_F(SingleInstanceProtocol, OverlongMessageIsDroppedUnanswered)
{
    ServingInstance first(port);
    ASSERT_TRUE(first.started);
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"announces 4 GiB", frame(0xFFFFFFFFu, "CloseInstanceCmd")},
        {"257 bytes", frame(257, QByteArray(257, 'a'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write(c.bytes);
        EXPECT_TRUE(socket.waitForDisconnected(5000)) << "the server drops the connection";
        EXPECT_TRUE(socket.readAll().isEmpty()) << "no ack";
    }
    QTcpSocket limit;
    limit.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(limit.waitForConnected(5000));
    limit.write(frame(256, QByteArray(256, 'b')));
    while (limit.bytesAvailable() < 3 && limit.waitForReadyRead(5000)) {
    }
    EXPECT_EQ(limit.readAll(), QByteArray("ack")) << "256 bytes is still a message";

    QtLocalPeer second(nullptr, kId, port);
    EXPECT_TRUE(second.sendMessage("CloseInstanceCmd", 5000, false));
    EXPECT_EQ(first.outputAfterEnd(), QStringList({"message:" + QString(256, 'b'), "message:CloseInstanceCmd"}));
}

TEST_F(SingleInstanceProtocol, PeerOfAnotherUserIsDroppedSilently)
{
    ServingInstance first(port, /*foreignPeers=*/true);
    ASSERT_TRUE(first.started);
    QtLocalPeer second(nullptr, kId, port);
    EXPECT_TRUE(second.isClient());
    EXPECT_FALSE(second.sendMessage("CloseInstanceCmd", 2000, false));
    EXPECT_EQ(first.process.state(), QProcess::Running) << "a stranger cannot close the instance";
    first.process.kill();
    EXPECT_EQ(first.outputAfterEnd(), QStringList());
}

TEST_F(SingleInstanceProtocol, NoServerMeansNoAck)
{
    QtLocalPeer peer(nullptr, kId, port);
    // This process serves (it took the lock), so it sends nothing to itself.
    EXPECT_FALSE(peer.sendMessage("ActivateInstanceCmd", 1000, false));
}

TEST_F(SingleInstanceProtocol, AnswerOtherThanYesRaisesTheRunningInstanceAndExits)
{
    ServingInstance first(port);
    ASSERT_TRUE(first.started);
    QtLocalPeer second(nullptr, kId, port);
    FakeQuestions no(false);
    EXPECT_EQ(SingleInstanceCommands::handOver(second, no), SingleInstanceCommands::Outcome::ExitNow);
    EXPECT_EQ(no.asked, 1);
    EXPECT_TRUE(second.sendMessage("CloseInstanceCmd", 5000, false));
    EXPECT_EQ(first.outputAfterEnd(), QStringList({"message:ActivateInstanceCmd", "message:CloseInstanceCmd"}));
}

TEST_F(SingleInstanceProtocol, YesClosesTheRunningInstanceAndTakesOver)
{
    ServingInstance first(port);
    ASSERT_TRUE(first.started);
    QtLocalPeer second(nullptr, kId, port);
    FakeQuestions yes(true);
    EXPECT_EQ(SingleInstanceCommands::handOver(second, yes), SingleInstanceCommands::Outcome::Continue);
    EXPECT_EQ(yes.warned, 0);
    EXPECT_FALSE(second.isClient()) << "this process serves now";
    EXPECT_EQ(first.outputAfterEnd(), QStringList({"message:CloseInstanceCmd"}));
}

TEST_F(SingleInstanceProtocol, YesWithAnUnansweringInstanceWarnsAndContinues)
{
    ServingInstance first(port, /*foreignPeers=*/true);
    ASSERT_TRUE(first.started);
    QtLocalPeer second(nullptr, kId, port);
    FakeQuestions yes(true);
    EXPECT_EQ(SingleInstanceCommands::handOver(second, yes, 1000), SingleInstanceCommands::Outcome::Continue);
    EXPECT_EQ(yes.warned, 1);
}

} // namespace
