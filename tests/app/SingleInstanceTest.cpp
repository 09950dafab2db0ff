/*
 * Exercises the guard that lets one instance of the program run per user: a lock file decides who
 * serves, and a local socket carries short commands from later starts to the holder. Most protocol
 * tests run app_peer_helper as the first instance through ServingInstance and play the second
 * start with a QtLocalPeer in the test process; a few swap these roles. What the helper prints is
 * the record of what it received. Both sides meet in the same lock folder, so tests must not
 * overlap in one temporary folder, and the fixtures clear it after each test. Other cases drive
 * the lock file, the command words and the kernel's peer lookup directly, without a helper.
 */
#include "QtLocalPeerTestAccess.h"
#include "app/QtLockedFile.h"
#include "app/SingleInstanceCommands.h"

#include <platform/SocketPeer.h>
#include <MessageCapture.h>
#include <TestEnvironment.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <chrono>
#include <cstring>
#include <memory>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <vector>
#include <unistd.h>

namespace {

// The lock file's name is derived from this id, so a peer made here meets the helper process only
// while both use the same one.
const QString kId = QStringLiteral("Tarnwell");

// The CRC of the lock name, computed bit by bit: ISO 3309 (reflected 0x1021, start 0xFFFF,
// result inverted).
quint16 iso3309(const QByteArray& bytes)
{
    // The start value and the final inversion cancel out for empty input, which gives 0. The nine
    // bytes "123456789" give 0x906E, the usual check value for this CRC.
    quint16 crc = 0xFFFF;
    for (char c : bytes) {
        // The cast matters for bytes above 0x7F: where char is signed, 0xC3 would widen to 0xFFC3
        // and disturb the high byte of the CRC too.
        crc ^= static_cast<quint8>(c);
        // Bits are taken lowest first, so the register shifts right and the polynomial is used
        // mirrored: 0x1021 with its 16 bits reversed is 0x8408.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<quint16>((crc >> 1) ^ 0x8408) : static_cast<quint16>(crc >> 1);
    }
    // The operand of ~ is widened to int first, so the cast is needed to cut the result back to 16
    // bits.
    return static_cast<quint16>(~crc);
}

// Another process serving as the running instance: the program's application object.
class ServingInstance {
public:
    // Blocks until the helper has printed its first line, so a test that sees started as true can
    // connect at once. The options are handed to the helper as its command line arguments.
    explicit ServingInstance(QStringList options = {})
    {
        process.start(QString::fromStdString(tw::test::programDir() + "/app_peer_helper"), options);
        // Stays false when the program cannot be launched, when it ends without a word because the
        // lock is already held, or when its first line is something else. The "serving" line is
        // used up here and so is missing from later output.
        started = process.waitForStarted(10000) && readLine() == "serving";
    }
    // Ends the helper even when a failed ASSERT leaves the test early; otherwise it would keep the
    // lock and spoil the next test. A killed process does no tidying, so its files are left to the
    // fixture.
    ~ServingInstance()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }
    // Returns the next line without its line end, or an empty string when the process ends or
    // stays quiet for ten seconds. A caller therefore can't tell an empty line from a missing one.
    QString readLine()
    {
        // Buffered lines are looked at before waiting: two lines may arrive in one read, and
        // waiting for new data would then stall although the second is already here.
        while (!process.canReadLine() && process.waitForReadyRead(10000)) {
        }
        return QString::fromUtf8(process.readLine()).trimmed();
    }
    /** Everything it printed once it has ended. */
    QStringList outputAfterEnd()
    {
        // Closing the channel gives the helper end of file on its standard input. Waiting for the
        // end comes before reading so that the output is complete, and so that exitCode() is
        // meaningful to callers afterwards.
        process.closeWriteChannel();
        if (process.state() != QProcess::NotRunning && !process.waitForFinished(10000))
            process.kill();
        // Lines already taken by readLine() are not repeated. Skipping empty parts drops the piece
        // after the last newline, while an empty message survives because it is printed as
        // "message:".
        return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    QProcess process;
    // To be checked before anything else is asked of the process; the tests that expect a refused
    // start check that it is false.
    bool started = false;
};

// Every peer the kernel names is another user's while this lives (in this process).
class ForeignPeers {
public:
    // Replaces the lookup of the peer's user with one that answers our own user id plus one, which
    // can't equal ours. The lookup keeps a pointer to this object, so the destructor has to take
    // it out again. A helper process is not affected.
    ForeignPeers()
    {
        platform::SocketPeer::setLookup([this](int) {
            ++asked;
            return std::optional<uint32_t>(::getuid() + 1);
        });
    }
    ~ForeignPeers() { platform::SocketPeer::setLookup({}); }
    // Counts the lookups made, which lets tests prove that the owner was asked about, and how
    // often.
    std::atomic<int> asked{0};
};

// Established loopback connections held open, as on a busy machine: the kernel's socket table is
// long, and nothing on the window's thread may depend on its length.
class LongSocketTable {
public:
    // Opens the given number of connections from this process to itself. Any failure leaves fewer
    // descriptors than wanted instead of reporting an error, so the caller must check size().
    explicit LongSocketTable(int pairs)
    {
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is left at zero, so bind() picks a free one; getsockname() then writes the
        // chosen port into the same address, which the clients below connect to.
        socklen_t size = sizeof address;
        if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener, pairs) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        // Connecting and accepting on one thread does not deadlock: the kernel completes the
        // connection from the listen queue before accept4() is called. Closing the listener
        // afterwards leaves the accepted connections open.
        for (int i = 0; i < pairs; ++i) {
            const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (client < 0 || ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
                break;
            m_fds.push_back(client);
            m_fds.push_back(::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC));
        }
        ::close(listener);
    }
    ~LongSocketTable()
    {
        // A failed accept is stored as -1 and is passed over here.
        for (int fd : m_fds)
            if (fd >= 0)
                ::close(fd);
    }
    // Two entries are stored per pair, so 300 pairs give 600.
    int size() const { return static_cast<int>(m_fds.size()); }

private:
    // Owns both ends of each connection until the destructor, since closing either end early would
    // change the socket table the test relies on.
    std::vector<int> m_fds;
};

QString serverPath()
{
    // The temporary peer is made just to work out the path; it is not asked to serve or to send.
    return QtLocalPeerTestAccess::serverPath(QtLocalPeer(nullptr, kId));
}

// Builds a message as it travels: a four-byte big-endian length, then the text. The length is
// passed separately so that it can disagree with the text: frame(16, "Close") is 00 00 00 10
// followed by five bytes.
QByteArray frame(quint32 length, const QByteArray& text)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << length;
    return bytes + text;
}

// Stands in for the dialogs of handOver(): gives the answer fixed at construction and counts the
// calls, so a test can also prove that nothing was asked.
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

// The lock folders go after each test: a killed serving process leaves its socket and lock file
// behind, and some tests plant things there.
class SingleInstanceFolders : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The order matters: a test may have put a link where the folder belongs. Removing it as a
        // file takes away the link itself, and fails on a real folder, which is then deleted with
        // its content. The other way round could empty the folder behind the link.
        for (const QString& folder :
             {QtLocalPeerTestAccess::sharedLockFolder(), QtLocalPeerTestAccess::ownLockFolder()})
            if (!QFile::remove(folder))
                QDir(folder).removeRecursively();
    }
};

// The cases plant these names in the temporary folder; none is left for the next case.
class SingleInstanceLock : public SingleInstanceFolders {
protected:
    void TearDown() override
    {
        // This override replaces the base version, so the lock folders would stay behind without
        // the explicit call.
        SingleInstanceFolders::TearDown();
        // A case that plants another name in the temporary folder has to add it here, or the file
        // carries over into later cases.
        for (const char* name : {"lockfile", "target", "planted", "elsewhere", "relock"}) {
            const QString path = QDir::tempPath() + "/" + name;
            if (!QFile::remove(path))
                QDir(path).removeRecursively();
        }
    }
};

// Ties down the names and modes that separate starts must agree on. The path checks come first and
// need nothing on disk; the mode checks need the folder and the lock file, which exist once
// isClient() has taken the lock.
TEST_F(SingleInstanceLock, NameIsTheCrcOfTheIdInAPrivateFolderOfThisUser)
{
    QtLocalPeer peer(nullptr, kId);
    const QString name = QtLocalPeer::appSessionId(kId);
    EXPECT_EQ(name, "qtsingleapplication-kv-" + QString::number(iso3309(kId.toUtf8()), 16));
    // The CRC is printed in hexadecimal without leading zeros, hence one to four digits rather
    // than exactly four.
    EXPECT_TRUE(QRegularExpression("^qtsingleapplication-kv-[0-9a-f]{1,4}$").match(name).hasMatch());
    EXPECT_EQ(QFileInfo(QtLocalPeerTestAccess::lockFilePath(peer)).fileName(), name + "-lockfile");
    EXPECT_EQ(QtLocalPeerTestAccess::lockFolder(peer), QtLocalPeerTestAccess::sharedLockFolder());
    EXPECT_EQ(QFileInfo(QtLocalPeerTestAccess::lockFilePath(peer)).absolutePath(),
              QtLocalPeerTestAccess::lockFolder(peer));
    EXPECT_EQ(QFileInfo(QtLocalPeerTestAccess::serverPath(peer)).absolutePath(),
              QtLocalPeerTestAccess::lockFolder(peer));
    EXPECT_EQ(QFileInfo(QtLocalPeerTestAccess::lockFolder(peer)).absolutePath(), QDir::tempPath());

    EXPECT_FALSE(peer.isClient()) << "the first peer serves";
    struct stat info {};
    // lstat() does not follow links, so a link in place of the folder would show its own mode and
    // owner instead of passing as the folder it points to.
    ASSERT_EQ(::lstat(QFile::encodeName(QtLocalPeerTestAccess::lockFolder(peer)).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, ::getuid());
    ASSERT_EQ(::lstat(QFile::encodeName(QtLocalPeerTestAccess::lockFilePath(peer)).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(peer.isClient()) << "and keeps serving";
}

// Another user who made the lock folder first (or opened it up, or put a link there) must neither
// hold our lock nor switch the guard off: our own folder in the cache folder takes its place, and
// a second start finds the instance there.
TEST_F(SingleInstanceLock, ASquattedLockFolderGivesWayToOneOfOurOwn)
{
    const QString shared = QtLocalPeerTestAccess::sharedLockFolder();
    const QByteArray native = QFile::encodeName(shared);
    const QString elsewhere = QDir::tempPath() + "/elsewhere";
    struct Case {
        const char* name;
        // Runs just before its case, so that the three setups do not get in each other's way at
        // the same path.
        std::function<bool()> squat; // false: cannot be set up here
    };
    // The first case sets the mode again with chmod() because mkdir() has the process's umask
    // taken off: with the common 022 the folder would come out as 0755, not 0777.
    const Case cases[] = {
        {"opened up to everyone",
         [&] { return ::mkdir(native.constData(), 0777) == 0 && ::chmod(native.constData(), 0777) == 0; }},
        {"another user's",
         // Handing a folder to another user needs the superuser, as CI has.
         [&] {
             return ::geteuid() == 0 && ::mkdir(native.constData(), 0700) == 0 &&
                    ::chown(native.constData(), 4242, 4242) == 0;
         }},
        {"a link to a folder of ours",
         [&] {
             // The linked folder is ours and has mode 0700, so the link is the one thing left for
             // which it can be turned down.
             return QDir().mkpath(elsewhere) && ::chmod(QFile::encodeName(elsewhere).constData(), 0700) == 0 &&
                    ::symlink(QFile::encodeName(elsewhere).constData(), native.constData()) == 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.squat())
            continue;
        {
            // Must exist before the peer, or a warning given while the peer picks its folder would
            // be missed.
            bridgeclienttest::MessageCapture messages;
            QtLocalPeer peer(nullptr, kId);
            EXPECT_EQ(QtLocalPeerTestAccess::lockFolder(peer).toStdString(),
                      QtLocalPeerTestAccess::ownLockFolder().toStdString());
            EXPECT_TRUE(QtLocalPeerTestAccess::lockFolder(peer).startsWith(QDir::homePath() + "/"))
                << QtLocalPeerTestAccess::lockFolder(peer).toStdString();
            ASSERT_EQ(messages.warnings.size(), 1);
            EXPECT_TRUE(messages.warnings[0].contains(shared)) << messages.warnings[0].toStdString();
            // Asking makes the peer take its lock, which creates the folder and lock file examined
            // below.
            EXPECT_FALSE(peer.isClient()) << "it serves, guarded";
            struct stat info {};
            ASSERT_EQ(::lstat(QFile::encodeName(QtLocalPeerTestAccess::lockFolder(peer)).constData(), &info), 0);
            EXPECT_TRUE(S_ISDIR(info.st_mode));
            EXPECT_EQ(info.st_mode & 0777, 0700u);
            EXPECT_EQ(info.st_uid, ::getuid());
            EXPECT_TRUE(QFileInfo::exists(QtLocalPeerTestAccess::lockFilePath(peer)));
            // For the link case this lists the folder behind the link, so files written through it
            // would show up too. The System flag adds sockets and broken links, which a plain
            // listing leaves out.
            EXPECT_TRUE(QDir(shared).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).isEmpty())
                << "nothing of ours in the squatted folder";

            // A real second process has to arrive at the same replacement folder by itself; the
            // lock held by the peer above then makes it end with code 1. outputAfterEnd() must
            // come before exitCode(), as it waits for the end.
            ServingInstance second;
            EXPECT_FALSE(second.started);
            EXPECT_EQ(second.outputAfterEnd(), QStringList());
            EXPECT_EQ(second.process.exitCode(), 1) << "a second start finds the instance";
        }
        // The path has to be free again, because the next case's mkdir() or symlink() fails on an
        // existing entry. As in TearDown(), a link is removed as a link first.
        ASSERT_TRUE(QFile::remove(shared) || QDir(shared).removeRecursively());
    }
    QDir(elsewhere).removeRecursively();
}

// Follows one lock file through its life. Unlocking leaves the file on disk, whereas destroying
// the object while it holds the write lock removes it, which is why the lock is taken once more
// just before the inner scope ends.
TEST_F(SingleInstanceLock, LockedFileRefusesTruncateAndLinksAndGoesWithItsHolder)
{
    const QString path = QDir::tempPath() + "/lockfile";
    {
        QtLockedFile file(path);
        EXPECT_FALSE(file.lock(QtLockedFile::WriteLock, false)) << "not open";
        EXPECT_FALSE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(file.lock(QtLockedFile::WriteLock, false));
        EXPECT_TRUE(file.lock(QtLockedFile::WriteLock, false)) << "the same mode again";
        EXPECT_EQ(file.lockMode(), QtLockedFile::WriteLock);
        EXPECT_TRUE(file.unlock());
        EXPECT_FALSE(file.isLocked());
        EXPECT_TRUE(QFileInfo::exists(path)) << "unlocking keeps the file for the next lock";
        EXPECT_TRUE(file.lock(QtLockedFile::WriteLock, false));
    }
    EXPECT_FALSE(QFileInfo::exists(path)) << "the holder of the write lock removed it";

    const QString link = QDir::tempPath() + "/planted";
    // The target does not exist, so an ordinary open for writing would follow the link and create
    // it. The last check shows that the refused open has not done so.
    ASSERT_TRUE(QFile::link(QDir::tempPath() + "/elsewhere", link));
    QtLockedFile planted(link);
    EXPECT_FALSE(planted.open(QIODevice::ReadWrite));
    EXPECT_FALSE(QFileInfo::exists(QDir::tempPath() + "/elsewhere"));
}

// Whatever stands in the lock file's place when it is opened, the one open either makes a new
// owner-only file or finds our own file under its single name; anything else is refused and
// keeps its mode, owner and content, and nothing appears where a link points.
TEST_F(SingleInstanceLock, LockedFileOpensOnlyOurOwnFileUnderItsSingleName)
{
    const QString temp = QDir::tempPath();
    // Content and mode are known in advance, so any change made by a refused open can be seen. The
    // explicit chmod() makes the mode independent of the umask.
    const auto makeFile = [](const QString& path, mode_t mode) {
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write("kept");
        out.close();
        ::chmod(QFile::encodeName(path).constData(), mode);
    };
    // Giving a file to another user needs the superuser; without that right, the case about
    // another user's file is skipped below.
    const bool changesOwners = ::geteuid() == 0;
    struct Case {
        const char* name;
        // Receives the path the lock will be opened at and a second path for the file a link leads
        // to; the other-user case ignores the second.
        std::function<void(const QString& lock, const QString& target)> plant;
        bool targetExists;
    };
    const Case cases[] = {
        {"a link to a missing file", [](const QString& lock, const QString& target) { QFile::link(target, lock); },
         false},
        {"a link to a file",
         [&](const QString& lock, const QString& target) {
             makeFile(target, 0644);
             QFile::link(target, lock);
         },
         true},
        {"a hard link to a file",
         [&](const QString& lock, const QString& target) {
             makeFile(target, 0644);
             ::link(QFile::encodeName(target).constData(), QFile::encodeName(lock).constData());
         },
         true},
        {"another user's file",
         [&](const QString& lock, const QString&) {
             makeFile(lock, 0644);
             if (changesOwners)
                 ::chown(QFile::encodeName(lock).constData(), 4321, 4321);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!changesOwners && std::string(c.name) == "another user's file")
            continue;
        const QString lock = temp + "/lockfile";
        const QString target = temp + "/target";
        c.plant(lock, target);
        struct stat before {};
        // Picks the file that must stay untouched: the target where one exists, otherwise whatever
        // stands at the lock's own path.
        const QString looked = c.targetExists ? target : lock;
        // For the link to a missing file, lstat() reports the link itself, which is not a regular
        // file, so existed is false and the branch that looks for a newly made target runs. The
        // other cases have a regular file to compare.
        const bool existed = ::lstat(QFile::encodeName(looked).constData(), &before) == 0 && S_ISREG(before.st_mode);
        {
            QtLockedFile file(lock);
            EXPECT_FALSE(file.open(QIODevice::ReadWrite));
        }
        if (existed) {
            struct stat after {};
            ASSERT_EQ(::lstat(QFile::encodeName(looked).constData(), &after), 0);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_uid, before.st_uid);
            QFile kept(looked);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), QByteArray("kept"));
        } else {
            EXPECT_FALSE(QFileInfo::exists(target)) << "nothing made where the link points";
        }
        // Both names go before the next case, whose plant() needs them free.
        QFile::remove(lock);
        QFile::remove(target);
    }

    // The counterpart to the refusals: with nothing in the way the same call succeeds. The mode is
    // read from the open descriptor, and the wider mask 07777 also shows set-id and sticky bits.
    QtLockedFile fresh(temp + "/lockfile");
    ASSERT_TRUE(fresh.open(QIODevice::ReadWrite));
    struct stat made {};
    ASSERT_EQ(::fstat(fresh.handle(), &made), 0);
    EXPECT_EQ(made.st_mode & 07777, 0600u);
}

// The comparison respects case and trims nothing: a lower-case spelling or a single trailing space
// is enough for a message to be ignored.
TEST(SingleInstanceCommands, OnlyTheExactCommandsCount)
{
    using namespace SingleInstanceCommands;
    EXPECT_EQ(classify("ActivateInstanceCmd"), Activate);
    EXPECT_EQ(classify("CloseInstanceCmd"), Close);
    EXPECT_EQ(classify(""), Ignored);
    EXPECT_EQ(classify("activateinstancecmd"), Ignored);
    EXPECT_EQ(classify("CloseInstanceCmd "), Ignored);
}

// Both ends of the connection belong to this process, so asking from either side must give our own
// effective user id. A descriptor that is no socket, or is invalid, gives no value rather than
// some default id.
TEST(SocketPeer, KernelNamesTheUserOnEitherEndOfALocalConnection)
{
    QLocalServer server;
    ASSERT_TRUE(server.listen(QDir::tempPath() + "/peer-test"));
    QLocalSocket client;
    client.connectToServer(server.fullServerName());
    ASSERT_TRUE(client.waitForConnected(5000));
    ASSERT_TRUE(server.waitForNewConnection(5000));
    QLocalSocket* accepted = server.nextPendingConnection();
    ASSERT_NE(accepted, nullptr);
    EXPECT_EQ(platform::SocketPeer::localPeerUid(static_cast<int>(accepted->socketDescriptor())), ::geteuid());
    EXPECT_EQ(platform::SocketPeer::localPeerUid(static_cast<int>(client.socketDescriptor())), ::geteuid());

    QFile file(QDir::tempPath() + "/not-a-socket");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_FALSE(platform::SocketPeer::localPeerUid(file.handle()).has_value());
    EXPECT_FALSE(platform::SocketPeer::localPeerUid(-1).has_value());
}

// Adds nothing to the base; it gives the tests that talk over the socket a name of their own.
class SingleInstanceProtocol : public SingleInstanceFolders {};

// Sends several messages from one peer and compares the helper's full output, which proves that
// they arrive whole, in order and without being merged. The umlaut text shows that characters
// outside ASCII survive the trip.
TEST_F(SingleInstanceProtocol, SecondPeerIsAClientAndItsMessagesArriveOnePerConnection)
{
    ServingInstance first;
    ASSERT_TRUE(first.started);
    QtLocalPeer second(nullptr, kId);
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
    ServingInstance first;
    ASSERT_TRUE(first.started);
    QtLocalPeer second(nullptr, kId);
    // The last argument asks to wait until the server's side of the connection has gone, not just
    // for the acknowledgement. The lock is free by then, so isClient() can be tried without a
    // pause, while the process itself may still need a moment to exit.
    EXPECT_TRUE(second.sendMessage("CloseInstanceCmd", 5000, true));
    // The serving process released its lock before its connection went: this peer serves now.
    EXPECT_FALSE(second.isClient());
    EXPECT_TRUE(first.process.waitForFinished(10000));
    EXPECT_EQ(first.process.exitCode(), 0);
}

// Connects `socket` to the serving instance and writes `bytes` to it; whether both went through.
bool connectAndWrite(QLocalSocket& socket, const QByteArray& bytes)
{
    socket.connectToServer(serverPath());
    if (!socket.waitForConnected(5000))
        return false;
    socket.write(bytes);
    return socket.waitForBytesWritten(5000);
}

TEST_F(SingleInstanceProtocol, SilentPeerDoesNotHoldUpTheNextOne)
{
    ServingInstance first;
    ASSERT_TRUE(first.started);
    QLocalSocket silent;
    // The size is given because the text consists of zero bytes: taken as a C string it would be
    // empty. Two of the four length bytes are sent, so the server can't know yet how much will
    // follow.
    ASSERT_TRUE(connectAndWrite(silent, QByteArray("\0\0", 2))); // half a length, then nothing

    QtLocalPeer second(nullptr, kId);
    EXPECT_TRUE(second.sendMessage("ActivateInstanceCmd", 5000, false));
    // Shows that the server went on to the next peer while this connection was still open, rather
    // than by dropping it.
    EXPECT_EQ(silent.state(), QLocalSocket::ConnectedState);
    EXPECT_TRUE(second.sendMessage("CloseInstanceCmd", 5000, false));
    EXPECT_EQ(first.outputAfterEnd(), QStringList({"message:ActivateInstanceCmd", "message:CloseInstanceCmd"}));
}

// A peer that goes before its message is whole hands nothing on; the instance says so and serves
// the next one.
TEST_F(SingleInstanceProtocol, APeerGoneBeforeItsMessageEndsIsLoggedAndNothingIsHandedOn)
{
    ServingInstance first;
    ASSERT_TRUE(first.started);
    {
        QLocalSocket cut;
        // Disconnecting after five of the sixteen announced bytes leaves the server with the start
        // of a command. The output below must hold no "message:Close" line.
        ASSERT_TRUE(connectAndWrite(cut, frame(16, "Close"))); // announces 16 bytes, sends 5
        cut.disconnectFromServer();
    }
    QtLocalPeer second(nullptr, kId);
    EXPECT_TRUE(second.sendMessage("CloseInstanceCmd", 5000, false));
    EXPECT_EQ(first.outputAfterEnd(), QStringList({"message:CloseInstanceCmd"}));
    EXPECT_TRUE(first.process.readAllStandardError().contains("QtLocalPeer: Message reception failed"));
}

TEST_F(SingleInstanceProtocol, OverlongMessageIsDroppedUnanswered)
{
    // The limit is checked from both sides: 257 bytes lose the connection without an answer, 256
    // bytes are acknowledged and handed on.
    ServingInstance first;
    ASSERT_TRUE(first.started);
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The first case sends just 16 bytes after announcing 4294967295, so the server has to decide
    // by the length alone; waiting for the rest would let the check for the disconnect run out of
    // time.
    const Case cases[] = {
        {"announces 4 GiB", frame(0xFFFFFFFFu, "CloseInstanceCmd")},
        {"257 bytes", frame(257, QByteArray(257, 'a'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLocalSocket socket;
        socket.connectToServer(serverPath());
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write(c.bytes);
        EXPECT_TRUE(socket.waitForDisconnected(5000)) << "the server drops the connection";
        EXPECT_TRUE(socket.readAll().isEmpty()) << "no ack";
    }
    QLocalSocket limit;
    limit.connectToServer(serverPath());
    ASSERT_TRUE(limit.waitForConnected(5000));
    limit.write(frame(256, QByteArray(256, 'b')));
    // The three bytes of the answer may arrive in pieces, so reading goes on until they are all
    // there, or until nothing more comes for five seconds.
    while (limit.bytesAvailable() < 3 && limit.waitForReadyRead(5000)) {
    }
    EXPECT_EQ(limit.readAll(), QByteArray("ack")) << "256 bytes is still a message";

    QtLocalPeer second(nullptr, kId);
    EXPECT_TRUE(second.sendMessage("CloseInstanceCmd", 5000, false));
    EXPECT_EQ(first.outputAfterEnd(), QStringList({"message:" + QString(256, 'b'), "message:CloseInstanceCmd"}));
}

TEST_F(SingleInstanceProtocol, PeerOfAnotherUserIsDroppedSilently)
{
    // With this option the helper takes its callers for another user's. The lock is still held, so
    // the second peer is a client, but its message gets no acknowledgement.
    ServingInstance first({"foreign"});
    ASSERT_TRUE(first.started);
    QtLocalPeer second(nullptr, kId);
    EXPECT_TRUE(second.isClient());
    EXPECT_FALSE(second.sendMessage("CloseInstanceCmd", 2000, false));
    EXPECT_EQ(first.process.state(), QProcess::Running) << "a stranger cannot close the instance";
    // The helper has to be killed, as the usual close message does not get through to it.
    first.process.kill();
    EXPECT_EQ(first.outputAfterEnd(), QStringList());
}

TEST_F(SingleInstanceProtocol, NoServerMeansNoAck)
{
    QtLocalPeer peer(nullptr, kId);
    // This process serves (it took the lock), so it sends nothing to itself.
    EXPECT_FALSE(peer.sendMessage("ActivateInstanceCmd", 1000, false));
}

// A "no" sends the activate command and tells the caller to exit. The close message afterwards is
// the test's own, so that the helper ends and its full output can be compared.
TEST_F(SingleInstanceProtocol, AnswerOtherThanYesRaisesTheRunningInstanceAndExits)
{
    ServingInstance first;
    ASSERT_TRUE(first.started);
    QtLocalPeer second(nullptr, kId);
    FakeQuestions no(false);
    EXPECT_EQ(SingleInstanceCommands::handOver(second, no), SingleInstanceCommands::Outcome::ExitNow);
    EXPECT_EQ(no.asked, 1);
    EXPECT_TRUE(second.sendMessage("CloseInstanceCmd", 5000, false));
    EXPECT_EQ(first.outputAfterEnd(), QStringList({"message:ActivateInstanceCmd", "message:CloseInstanceCmd"}));
}

// A "yes" has to close the old instance and wait for its lock; Continue is right here because the
// second peer then holds that lock itself, as isClient() confirms.
TEST_F(SingleInstanceProtocol, YesClosesTheRunningInstanceAndTakesOver)
{
    ServingInstance first;
    ASSERT_TRUE(first.started);
    QtLocalPeer second(nullptr, kId);
    FakeQuestions yes(true);
    EXPECT_EQ(SingleInstanceCommands::handOver(second, yes), SingleInstanceCommands::Outcome::Continue);
    EXPECT_EQ(yes.warned, 0);
    EXPECT_FALSE(second.isClient()) << "this process serves now";
    EXPECT_EQ(first.outputAfterEnd(), QStringList({"message:CloseInstanceCmd"}));
}

TEST_F(SingleInstanceProtocol, AStartWhileTheClosedInstanceFinishesItsWorkServesWithoutAsking)
{
    ServingInstance first({"lingering"});
    ASSERT_TRUE(first.started);
    first.process.write("quit\n");
    // Waiting for this line fixes the order of events: the second peer appears after the first has
    // begun to shut down but before its process has ended.
    ASSERT_EQ(first.readLine(), "lingering");

    QtLocalPeer second(nullptr, kId);
    FakeQuestions yes(true);
    EXPECT_EQ(SingleInstanceCommands::handOver(second, yes), SingleInstanceCommands::Outcome::Continue);
    EXPECT_EQ(yes.asked, 0) << "the closed instance still counted as open";
    EXPECT_EQ(yes.warned, 0);
    EXPECT_FALSE(second.isClient()) << "this process serves now";
    EXPECT_TRUE(first.outputAfterEnd().isEmpty());
    EXPECT_EQ(first.process.exitCode(), 0);
    // Asked again after the first process has gone, because a late removal of the lock file or
    // socket by that process would hit the new holder's files.
    EXPECT_FALSE(second.isClient()) << "the first instance's end took nothing from this one";
}

// The helper ignores the close request and keeps its lock. handOver() still answers Continue,
// after one warning, so the user's decision to start is not blocked by an instance that does not
// respond.
TEST_F(SingleInstanceProtocol, YesWithAnUnansweringInstanceWarnsAndContinues)
{
    ServingInstance first({"foreign"});
    ASSERT_TRUE(first.started);
    QtLocalPeer second(nullptr, kId);
    FakeQuestions yes(true);
    EXPECT_EQ(SingleInstanceCommands::handOver(second, yes, 1000), SingleInstanceCommands::Outcome::Continue);
    EXPECT_EQ(yes.warned, 1);
}

// A lock can change its mode and be taken again after unlock(): the file stays open and in place.
TEST_F(SingleInstanceLock, LockedFileChangesModeAndLocksAgainAfterUnlock)
{
    using Mode = QtLockedFile::LockMode;
    // One call on the lock with what it must return and the mode the file must report afterwards.
    // For "unlock" the mode is not passed to the call; it serves just for the trace.
    struct Step {
        const char* what; // "lock" or "unlock"
        Mode mode;
        bool result;
        Mode after;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // Covers changing the mode directly in both directions and taking a lock again. A second
    // unlock succeeds without effect, and locking with NoLock counts as unlocking.
    const Case cases[] = {
        {"read, then write",
         {{"lock", Mode::ReadLock, true, Mode::ReadLock}, {"lock", Mode::WriteLock, true, Mode::WriteLock}}},
        {"write, then read",
         {{"lock", Mode::WriteLock, true, Mode::WriteLock}, {"lock", Mode::ReadLock, true, Mode::ReadLock}}},
        {"write, unlock, write",
         {{"lock", Mode::WriteLock, true, Mode::WriteLock},
          {"unlock", Mode::NoLock, true, Mode::NoLock},
          {"lock", Mode::WriteLock, true, Mode::WriteLock}}},
        {"read, unlock, read, unlock twice",
         {{"lock", Mode::ReadLock, true, Mode::ReadLock},
          {"unlock", Mode::NoLock, true, Mode::NoLock},
          {"lock", Mode::ReadLock, true, Mode::ReadLock},
          {"unlock", Mode::NoLock, true, Mode::NoLock},
          {"unlock", Mode::NoLock, true, Mode::NoLock}}},
        {"write, no lock, write",
         {{"lock", Mode::WriteLock, true, Mode::WriteLock},
          {"lock", Mode::NoLock, true, Mode::NoLock},
          {"lock", Mode::WriteLock, true, Mode::WriteLock}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QDir::tempPath() + "/relock";
        // One object serves all steps of a case, since the point is that its state carries over
        // from step to step; the next case starts with a new one.
        QtLockedFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        for (const Step& step : c.steps) {
            SCOPED_TRACE(std::string(step.what) + " " + std::to_string(step.mode));
            const bool result = std::string(step.what) == "lock" ? file.lock(step.mode, false) : file.unlock();
            EXPECT_EQ(result, step.result);
            EXPECT_EQ(file.lockMode(), step.after);
            EXPECT_TRUE(file.isOpen());
            // Removing the file on unlock would break the guard: this object would lock a file
            // without a name while another start locks a new one at the same path.
            EXPECT_TRUE(QFileInfo::exists(path));
        }
    }
}

// The lock taken again after unlock() excludes another process, and the holder's file goes with it.
TEST_F(SingleInstanceLock, RelockedInstanceLockExcludesASecondStart)
{
    {
        // The peer is here for its paths alone; the lock is taken by hand through a QtLockedFile
        // on the same file, so that it can go through read, unlock and write first.
        QtLocalPeer peer(nullptr, kId);
        QtLockedFile lock(QtLocalPeerTestAccess::lockFilePath(peer));
        ASSERT_TRUE(QDir().mkpath(QtLocalPeerTestAccess::lockFolder(peer)));
        // The folder's mode after mkpath() depends on the umask. It has to be 0700, or the second
        // start would pass it over for the replacement folder and not meet this lock.
        ASSERT_EQ(::chmod(QFile::encodeName(QtLocalPeerTestAccess::lockFolder(peer)).constData(), 0700), 0);
        ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
        ASSERT_TRUE(lock.lock(QtLockedFile::ReadLock, false));
        ASSERT_TRUE(lock.unlock());
        ASSERT_TRUE(lock.lock(QtLockedFile::WriteLock, false));
        ServingInstance second;
        EXPECT_FALSE(second.started);
        EXPECT_EQ(second.outputAfterEnd(), QStringList()) << "it found the lock held";
        EXPECT_EQ(second.process.exitCode(), 1);
    }
    // Looked at after the inner scope, because it is the destructor of the write lock's holder
    // that removes the file.
    EXPECT_FALSE(QFileInfo::exists(QtLocalPeerTestAccess::lockFilePath(QtLocalPeer(nullptr, kId))));
}

// The port the instances once listened on may belong to anyone: nothing goes there any more, and
// the user's own starts still find each other.
TEST_F(SingleInstanceProtocol, AListenerOnTheOldPortHearsNothing)
{
    QTcpServer oldPort;
    // The port may be taken by another program on the test machine. The exchange between the
    // instances is checked regardless, but the last check is skipped then.
    const bool holding = oldPort.listen(QHostAddress::LocalHost, 37379);
    ServingInstance first;
    ASSERT_TRUE(first.started);
    QtLocalPeer second(nullptr, kId);
    EXPECT_TRUE(second.isClient());
    EXPECT_TRUE(second.sendMessage("ActivateInstanceCmd", 5000, false));
    EXPECT_TRUE(second.sendMessage("CloseInstanceCmd", 5000, true));
    EXPECT_EQ(first.outputAfterEnd(), QStringList({"message:ActivateInstanceCmd", "message:CloseInstanceCmd"}));
    if (holding) {
        // A wait of zero just looks at what is already queued. That is enough here, as all
        // messages have been sent and the helper has ended.
        EXPECT_FALSE(oldPort.waitForNewConnection(0)) << "a connection reached the old port";
    }
}

TEST_F(SingleInstanceProtocol, ASecondStartSpeaksToNoListenerOfAnotherUser)
{
    ServingInstance first;
    ASSERT_TRUE(first.started);
    QtLocalPeer second(nullptr, kId);
    {
        // Affects lookups in this process alone, so here it is the client that refuses the server;
        // the helper would still accept the connection.
        ForeignPeers listenerIsAStranger;
        EXPECT_FALSE(second.sendMessage("CloseInstanceCmd", 2000, false));
        // One lookup means that the owner was asked about once and that the client did not try
        // again after the refusal.
        EXPECT_EQ(listenerIsAStranger.asked.load(), 1);
    }
    EXPECT_EQ(first.process.state(), QProcess::Running) << "the close was never sent";
    EXPECT_TRUE(second.sendMessage("ActivateInstanceCmd", 5000, false));
    // The first line after "serving" is the later message, so nothing of the refused close reached
    // the helper.
    EXPECT_EQ(first.readLine(), "message:ActivateInstanceCmd") << "the first message it heard";
}

// The lock holder is the instance even when it cannot listen: it says so, stays the instance,
// and a second start defers to it instead of guarding against nobody.
TEST_F(SingleInstanceProtocol, ALockHolderThatCannotListenStaysTheInstance)
{
    // The folder and the obstacle have to be in place before isClient() is first called, since
    // that call takes the lock and tries to listen.
    QtLocalPeer first(nullptr, kId);
    ASSERT_TRUE(QDir().mkpath(QtLocalPeerTestAccess::lockFolder(first)));
    ASSERT_EQ(::chmod(QFile::encodeName(QtLocalPeerTestAccess::lockFolder(first)).constData(), 0700), 0);
    // The folder holds another folder, so a plain delete, as used to clear a leftover socket,
    // can't remove it and listening fails.
    ASSERT_TRUE(
        QDir().mkpath(QtLocalPeerTestAccess::serverPath(first) + "/occupied")); // a folder the socket cannot replace
    EXPECT_FALSE(first.isClient());
    // Asked twice on purpose: the second call meets a lock held without a listening server and
    // must not turn the holder into a client.
    EXPECT_FALSE(first.isClient());
    ServingInstance second;
    EXPECT_FALSE(second.started);
    EXPECT_EQ(second.outputAfterEnd(), QStringList());
    EXPECT_EQ(second.process.exitCode(), 1) << "it found the lock held";
}

// The owner check asks the kernel once per connection, however long the machine's socket table:
// a flood of another user's connections costs the window's thread one question each.
TEST_F(SingleInstanceProtocol, AFloodOfForeignConnectionsCostsOneKernelQuestionEach)
{
    constexpr int kConnections = 500;
    // Must be open before the flood starts, and its size is checked because the constructor stops
    // silently when descriptors run out.
    LongSocketTable busyMachine(300);
    ASSERT_EQ(busyMachine.size(), 600);
    ForeignPeers strangers;
    QtLocalPeer peer(nullptr, kId);
    // Makes the peer take the lock and listen, so it has to come before the thread connects. The
    // lookup was replaced earlier, so that it is counted from the first connection on.
    ASSERT_FALSE(peer.isClient());
    const QByteArray path = QFile::encodeName(QtLocalPeerTestAccess::serverPath(peer));

    // Written by the flood thread and read by this one while both run, hence atomic.
    std::atomic<int> connected{0};
    // A thread of its own is needed because the peer accepts connections in this thread's event
    // loop. The blocking connect() may have to wait for room in the listen queue, which is made
    // only while that loop runs.
    std::thread flood([&] {
        for (int i = 0; i < kConnections; ++i) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // Copies at most one byte less than the field holds; the structure was zeroed, so the
            // path stays terminated.
            std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
            if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
                ++connected;
            if (fd >= 0)
                ::close(fd);
        }
    });

    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(20); // a hang guard only
    // Both counts have to reach 500 before the loop ends early: a connection can succeed in the
    // kernel before the peer has accepted it and asked for its owner.
    while (Clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
        if (connected.load() == kConnections && strangers.asked.load() == kConnections)
            break;
    }
    // The thread uses local variables by reference, so it must have ended before they go, and
    // before the final counts are compared.
    flood.join();
    EXPECT_EQ(connected.load(), kConnections);
    EXPECT_EQ(strangers.asked.load(), kConnections) << "one kernel question per connection";
}

// The serving side is the program's own application object: each message does what it should to
// the activation window, or nothing.
TEST_F(SingleInstanceProtocol, TheRunningApplicationObeysEachMessage)
{
    // The window's state at the start is passed as the helper's option; after is the line the
    // helper prints once it has dealt with the message.
    struct Case {
        const char* window;
        const char* message;
        const char* after;
    };
    // Activating shows the window and undoes minimizing. The three other messages, a wrong
    // spelling, an empty text and an unknown word, must leave the window as it was, so their
    // expected line repeats the starting state.
    const Case cases[] = {
        {"minimized", "ActivateInstanceCmd", "window:shown,normal"},
        {"hidden", "ActivateInstanceCmd", "window:shown,normal"},
        {"minimized", "activateinstancecmd", "window:shown,minimized"},
        {"hidden", "", "window:hidden,normal"},
        {"hidden", "Hello", "window:hidden,normal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " / " + c.message);
        // A new helper for each row gives a known window state. Nothing closes it here; its
        // destructor kills it at the end of the round, which frees the lock for the next one.
        ServingInstance first({c.window});
        ASSERT_TRUE(first.started);
        QtLocalPeer second(nullptr, kId);
        EXPECT_TRUE(second.sendMessage(c.message, 5000, false));
        // The helper reports the message before the window's state, and the two reads rely on that
        // order.
        EXPECT_EQ(first.readLine(), QStringLiteral("message:") + c.message);
        EXPECT_EQ(first.readLine(), c.after);
        EXPECT_EQ(first.process.state(), QProcess::Running) << "only the close message ends it";
    }
    // The close command is tried apart from the table because it ends the process, so there is no
    // window line to read; a normal exit with code 0 shows that it shut down by itself.
    ServingInstance first({"hidden"});
    ASSERT_TRUE(first.started);
    QtLocalPeer second(nullptr, kId);
    EXPECT_TRUE(second.sendMessage("CloseInstanceCmd", 5000, true));
    EXPECT_TRUE(first.process.waitForFinished(10000));
    EXPECT_EQ(first.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.process.exitCode(), 0);
}

} // namespace
