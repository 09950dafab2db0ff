#pragma once
// Decides which process of one user serves as the program's single instance, and carries one
// short message from a later process to it.
//
// Both the lock file that decides who serves and the local socket the serving process listens on
// lie in a private folder of this user in the temporary folder, so no other user can hold the
// lock, listen in our place or connect. When that folder is not ours (another user made it first,
// opened it up or put a link under its name), a private folder in the user's cache folder takes
// its place, with a warning. A message is a 4-byte big-endian length, the UTF-8 text,
// and the answer "ack". Each side asks the kernel who the other is (one call, whatever else runs)
// and speaks only to its own user. The server reads without blocking, gives each connection a
// deadline and drops messages over kMaxMessageBytes; the sender's waits are all bounded.

#include "app/QtLockedFile.h"

#include <QObject>
#include <QString>

class QLocalServer;

class QtLocalPeer : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxMessageBytes = 256;
    static constexpr int kReceiveDeadlineMs = 3000;

    explicit QtLocalPeer(QObject* parent = nullptr, const QString& appId = QString());
    ~QtLocalPeer() override;

    /** True when another process serves; false when this process serves, taking the lock and
     *  starting to listen on the first such call. The holder of the lock is the instance, also
     *  when it cannot listen; a start that cannot guard at all (no private folder or lock file)
     *  says so and runs as an unguarded instance. After stopServing(), false without taking
     *  anything. */
    bool isClient();
    /** Sends one message to the serving process; with `block`, also waits (at most `timeout`
     *  ms) for it to drop the connection. True when "ack" came back. */
    bool sendMessage(const QString& message, int timeout, bool block);

    static QString appSessionId(const QString& id);

signals:
    void messageReceived(const QString& message, QObject* socket);

private slots:
    void receiveConnection();
    /** This process stops being the instance for good: it stops listening, ends the connections
     *  it holds and gives up the lock, so a start from now on serves at once. For a program that
     *  quits but still has work to finish; its application object asks for it. */
    void stopServing();

private:
    friend class QtSingleApplication;
    friend struct QtLocalPeerTestAccess;

    /** The private folder holding this user's lock file and socket: sharedLockFolder() when it
     *  is this user's own, else ownLockFolder(). Chosen when the peer is made. */
    QString lockFolder() const;
    /** This user's lock folder in the temporary folder, the usual place. */
    static QString sharedLockFolder();
    /** The folder used in its place, in the user's cache folder. */
    static QString ownLockFolder();
    QString lockFilePath() const;
    /** Where the serving process listens. */
    QString serverPath() const;
    void listen();

    QString m_id;
    QString m_socketName;
    QString m_lockFolder;
    QLocalServer* m_server;
    QtLockedFile m_lockFile;
    bool m_unguarded = false;
    bool m_stopped = false;
};
