#pragma once
// Decides which process of one user serves as the program's single instance, and carries one
// short message from a later process to it.
//
// A per-user lock file in a private folder of the temporary folder decides who serves; the
// serving process listens on a TCP port of the loopback address. A message is a 4-byte big-endian
// length, the UTF-8 text, and the answer "ack". The server takes connections only from sockets of
// its own user, reads without blocking, gives each connection a deadline and drops messages over
// kMaxMessageBytes; the sender's waits are all bounded.

#include "app/QtLockedFile.h"

#include <QObject>
#include <QString>

class QTcpServer;

class QtLocalPeer : public QObject {
    Q_OBJECT

public:
    static constexpr quint16 kStandardPort = 37379;
    static constexpr int kMaxMessageBytes = 256;
    static constexpr int kReceiveDeadlineMs = 3000;

    /** `port` 0 takes defaultPort(). */
    explicit QtLocalPeer(QObject* parent = nullptr, const QString& appId = QString(), quint16 port = 0);
    ~QtLocalPeer() override;

    /** True when another process serves (or this one cannot listen); false when this process
     *  serves, taking the lock and starting to listen on the first such call. */
    bool isClient();
    /** Sends one message to the serving process; with `block`, also waits (at most `timeout`
     *  ms) for it to drop the connection. True when "ack" came back. */
    bool sendMessage(const QString& message, int timeout, bool block);

    static QString appSessionId(const QString& id);
    /** The standard port, or TARNWELL_INSTANCE_PORT when set to a valid port (tests). */
    static quint16 defaultPort();
    /** The private folder holding this user's lock files. */
    static QString lockFolder();
    QString lockFilePath() const;
    quint16 port() const { return m_port; }

signals:
    void messageReceived(const QString& message, QObject* socket);

private slots:
    void receiveConnection();

private:
    bool peerIsSameUser(quint16 peerPort) const;

    QString m_id;
    QString m_socketName;
    QTcpServer* m_server;
    QtLockedFile m_lockFile;
    quint16 m_port;
};
