#include "app/QtLocalPeer.h"

#include "models/StoreOwnership.h"

#include <platform/Clock.h>
#include <platform/SocketPeer.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtDebug>

#include <cstdlib>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kLengthBytes = 4;
const QByteArray kAck = QByteArrayLiteral("ack");

// The private lock folder must be a real folder of this user that nobody else can enter;
// otherwise another user could hold our lock or plant a link in it.
bool ensurePrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), StoreOwnership::kFolderMode) == 0)
        StoreOwnership::restrictForThisProcess(path, StoreOwnership::kFolderMode);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    return info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// What one connection has received so far.
struct Incoming {
    QByteArray bytes;
    bool done = false;
};

} // namespace

QtLocalPeer::QtLocalPeer(QObject* parent, const QString& appId, quint16 port)
    : QObject(parent), m_id(appId), m_server(new QTcpServer(this)), m_port(port ? port : defaultPort())
{
    if (m_id.isEmpty())
        m_id = QCoreApplication::applicationFilePath();
    m_socketName = appSessionId(m_id);
    m_lockFile.setFileName(lockFilePath());
}

QtLocalPeer::~QtLocalPeer() = default;

QString QtLocalPeer::appSessionId(const QString& id)
{
    const QByteArray bytes = id.toUtf8();
    const quint16 checksum = qChecksum(bytes.constData(), static_cast<uint>(bytes.size()));
    return QStringLiteral("qtsingleapplication-kv-") + QString::number(checksum, 16);
}

quint16 QtLocalPeer::defaultPort()
{
    if (const char* text = std::getenv("TARNWELL_INSTANCE_PORT"); text && *text) {
        bool ok = false;
        const uint value = QByteArray(text).toUInt(&ok);
        if (ok && value > 0 && value <= 65535)
            return static_cast<quint16>(value);
    }
    return kStandardPort;
}

QString QtLocalPeer::lockFolder()
{
    return QDir::tempPath() + QStringLiteral("/qtsingleapplication-u") + QString::number(::getuid());
}

QString QtLocalPeer::lockFilePath() const
{
    return lockFolder() + QLatin1Char('/') + m_socketName + "-lockfile";
}

bool QtLocalPeer::isClient()
{
    if (m_lockFile.isLocked())
        return false;
    if (!ensurePrivateFolder(lockFolder())) {
        qWarning("QtLocalPeer: the lock folder %s is not private; no single-instance guard", qPrintable(lockFolder()));
        return false;
    }
    if (!m_lockFile.isOpen()) {
        m_lockFile.open(QIODevice::ReadWrite);
        StoreOwnership::restrictForThisProcess(m_lockFile.fileName(), StoreOwnership::kFileMode);
    }
    if (!m_lockFile.lock(QtLockedFile::WriteLock, false)) {
        m_lockFile.close();
        return true;
    }
    const bool listening = m_server->listen(QHostAddress::LocalHost, m_port);
    if (!listening)
        qWarning("QtSingleCoreApplication: listen on local socket failed, %s", qPrintable(m_server->errorString()));
    connect(m_server, &QTcpServer::newConnection, this, &QtLocalPeer::receiveConnection, Qt::UniqueConnection);
    return !listening;
}

bool QtLocalPeer::peerIsSameUser(quint16 peerPort) const
{
    const auto uid = platform::SocketPeer::loopbackPeerUid(m_port, peerPort);
    // The real user, and the effective one of an instance elevated on that user's behalf.
    return uid && (*uid == ::getuid() || *uid == ::geteuid());
}

void QtLocalPeer::receiveConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsSameUser(socket->peerPort())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto incoming = std::make_shared<Incoming>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, incoming] {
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

    QTcpSocket socket;
    bool connected = false;
    for (int attempt = 0; attempt < 2 && !connected; ++attempt) {
        if (attempt > 0)
            platform::Clock::sleepMs(250);
        socket.connectToHost(QHostAddress::LocalHost, m_port);
        connected = socket.waitForConnected(timeout / 2);
        if (!connected)
            socket.abort();
    }
    if (!connected)
        return false;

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

    if (block && socket.state() != QAbstractSocket::UnconnectedState)
        socket.waitForDisconnected(timeout);
    return written && answer == kAck;
}
