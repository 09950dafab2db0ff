#include "app/QtLocalPeer.h"

#include "models/StoreOwnership.h"

#include <platform/Authorization.h>
#include <platform/Clock.h>
#include <platform/SocketPeer.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <QtDebug>

#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kLengthBytes = 4;
const QByteArray kAck = QByteArrayLiteral("ack");

// The private lock folder must be a real folder of this user that nobody else can enter;
// otherwise another user could hold our lock, listen in our place or plant a link in it.
bool ensurePrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    ::mkdir(native.constData(), StoreOwnership::kFolderMode);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    return info.st_uid == StoreOwnership::realUser().uid && (info.st_mode & 077) == 0;
}

// The folder in the shared temporary folder when it is ours; otherwise (another user made it
// first, opened it up or put a link there) our own one in the user's cache folder, so the guard
// keeps working instead of being switched off by a stranger.
QString chooseLockFolder(const QString& shared, const QString& own)
{
    if (ensurePrivateFolder(shared))
        return shared;
    qWarning("QtLocalPeer: the lock folder %s is not this user's own; %s is used instead", qPrintable(shared),
             qPrintable(own));
    const QString cache = QFileInfo(own).absolutePath();
    if (!own.isEmpty() && !QFileInfo::exists(cache) && QDir().mkpath(cache))
        StoreOwnership::restrictOwnStore(cache, StoreOwnership::kFolderMode);
    return own;
}

// Our user: the real one, the effective one of an instance elevated on its behalf, and the
// administrator, who can do anything anyway.
bool isOwnUser(std::optional<uint32_t> uid)
{
    const platform::Authorization::ProcessUser user = platform::Authorization::processUser();
    return uid && (*uid == user.realUid || *uid == user.effectiveUid || *uid == 0);
}

bool peerIsOwnUser(QLocalSocket& socket)
{
    return isOwnUser(platform::SocketPeer::localPeerUid(static_cast<int>(socket.socketDescriptor())));
}

// What one connection has received so far.
struct Incoming {
    QByteArray bytes;
    bool done = false;
};

} // namespace

QtLocalPeer::QtLocalPeer(QObject* parent, const QString& appId)
    : QObject(parent), m_id(appId), m_server(new QLocalServer(this))
{
    if (m_id.isEmpty())
        m_id = QCoreApplication::applicationFilePath();
    m_socketName = appSessionId(m_id);
    m_lockFolder = chooseLockFolder(sharedLockFolder(), ownLockFolder());
    m_lockFile.setFileName(lockFilePath());
}

QtLocalPeer::~QtLocalPeer()
{
    // The listener removes its socket from the user's folder as it closes.
    m_server->close();
}

QString QtLocalPeer::appSessionId(const QString& id)
{
    const QByteArray bytes = id.toUtf8();
    const quint16 checksum = qChecksum(bytes.constData(), static_cast<uint>(bytes.size()));
    return QStringLiteral("qtsingleapplication-kv-") + QString::number(checksum, 16);
}

QString QtLocalPeer::sharedLockFolder()
{
    return QDir::tempPath() + QStringLiteral("/qtsingleapplication-u") +
           QString::number(StoreOwnership::realUser().uid);
}

QString QtLocalPeer::ownLockFolder()
{
    // The home folder, not XDG_RUNTIME_DIR: an instance restarted with rights keeps HOME only,
    // and must find the same folder.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/qtsingleapplication");
}

QString QtLocalPeer::lockFolder() const
{
    return m_lockFolder;
}

QString QtLocalPeer::lockFilePath() const
{
    return lockFolder() + QLatin1Char('/') + m_socketName + "-lockfile";
}

QString QtLocalPeer::serverPath() const
{
    return lockFolder() + QLatin1Char('/') + m_socketName;
}

bool QtLocalPeer::isClient()
{
    if (m_stopped || m_unguarded || m_lockFile.isLocked())
        return false;
    if (lockFolder().isEmpty() || !ensurePrivateFolder(lockFolder())) {
        qWarning("QtLocalPeer: the lock folder %s is not private; no single-instance guard", qPrintable(lockFolder()));
        m_unguarded = true;
        return false;
    }
    if (!m_lockFile.isOpen()) {
        if (!m_lockFile.open(QIODevice::ReadWrite)) {
            qWarning("QtLocalPeer: the lock file %s cannot be opened; no single-instance guard",
                     qPrintable(m_lockFile.fileName()));
            m_unguarded = true;
            return false;
        }
    }
    if (!m_lockFile.lock(QtLockedFile::WriteLock, false)) {
        m_lockFile.close();
        return true;
    }
    listen();
    return false;
}

void QtLocalPeer::stopServing()
{
    m_stopped = true;
    if (!m_lockFile.isLocked())
        return;
    m_server->close(); // removes the socket from the user's folder
    // As at the end of the process: the file goes first, so nobody locks it in the meantime, and
    // the lock before the connections, so a sender that sees its connection go finds it free.
    ::unlink(QFile::encodeName(lockFilePath()).constData());
    m_lockFile.unlock();
    m_lockFile.close();
    // A sender that waits for the instance to drop its connection is let go now.
    for (QLocalSocket* socket : m_server->findChildren<QLocalSocket*>())
        socket->disconnectFromServer();
}

void QtLocalPeer::listen()
{
    // Holding the lock, a socket left in our place is that of an instance that ended without
    // removing it.
    QLocalServer::removeServer(serverPath());
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Made with the user's identity, the socket is the user's, so an instance elevated on the
    // user's behalf stays reachable by later starts.
    if (!m_server->listen(serverPath()))
        qWarning("QtSingleCoreApplication: listen on local socket failed, %s", qPrintable(m_server->errorString()));
    connect(m_server, &QLocalServer::newConnection, this, &QtLocalPeer::receiveConnection, Qt::UniqueConnection);
}

void QtLocalPeer::receiveConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsOwnUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto incoming = std::make_shared<Incoming>();
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket, incoming] {
            if (incoming->done) {
                socket->readAll();
                return;
            }
            incoming->bytes += socket->read(kLengthBytes + kMaxMessageBytes + 1 - incoming->bytes.size());
            if (incoming->bytes.size() < kLengthBytes)
                return;
            QDataStream header(incoming->bytes.left(kLengthBytes));
            quint32 length = 0;
            header >> length;
            if (length > static_cast<quint32>(kMaxMessageBytes)) {
                incoming->done = true;
                socket->abort();
                socket->deleteLater();
                return;
            }
            if (static_cast<quint32>(incoming->bytes.size() - kLengthBytes) < length)
                return;
            incoming->done = true;
            const QString message = QString::fromUtf8(incoming->bytes.mid(kLengthBytes, static_cast<int>(length)));
            socket->write(kAck);
            socket->flush();
            emit messageReceived(message, socket);
        });
        connect(socket, &QLocalSocket::errorOccurred, socket, [socket, incoming] {
            if (incoming->done)
                return;
            incoming->done = true;
            qWarning("QtLocalPeer: Message reception failed %s", qPrintable(socket->errorString()));
            socket->abort();
            socket->deleteLater();
        });
        // A peer that never finishes its message is dropped instead of being waited for.
        QTimer::singleShot(kReceiveDeadlineMs, socket, [socket, incoming] {
            if (!incoming->done) {
                socket->abort();
                socket->deleteLater();
            }
        });
        if (socket->bytesAvailable() > 0)
            emit socket->readyRead();
    }
}

bool QtLocalPeer::sendMessage(const QString& message, int timeout, bool block)
{
    if (!isClient())
        return false;

    QLocalSocket socket;
    bool connected = false;
    for (int attempt = 0; attempt < 2 && !connected; ++attempt) {
        if (attempt > 0)
            platform::Clock::sleepMs(250);
        socket.connectToServer(serverPath());
        connected = socket.waitForConnected(timeout / 2);
        if (!connected)
            socket.abort();
    }
    if (!connected)
        return false;
    if (!peerIsOwnUser(socket)) {
        qWarning("QtLocalPeer: the listener at %s is another user's; nothing sent", qPrintable(serverPath()));
        return false;
    }

    const QByteArray text = message.toUtf8();
    QByteArray frame;
    {
        QDataStream stream(&frame, QIODevice::WriteOnly);
        stream.writeBytes(text.constData(), static_cast<uint>(text.size()));
    }
    socket.write(frame);
    const bool written = socket.waitForBytesWritten(timeout) || socket.bytesToWrite() == 0;

    QDeadlineTimer answerDeadline(timeout);
    while (socket.bytesAvailable() < kAck.size() &&
           socket.waitForReadyRead(static_cast<int>(answerDeadline.remainingTime()))) {
    }
    const QByteArray answer = socket.read(kAck.size());

    if (block && socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeout);
    return written && answer == kAck;
}
