#pragma once
// The update server of the interface's update tests and pictures: a loopback HTTPS server with a
// certificate authority made at run time (trusted through Qt's default configuration), serving an
// update description for the demo enclosure, its RAID firmware image, its system firmware updater
// (a zip archive holding "Chipwright.app") and an installer whose published checksum does not
// match. The program's check is pointed at it. It can hold the firmware's body and the
// controller's flash back.

#include "LoopbackHttpsServer.h"

#include <QObject>
#include <QStringList>

#include <memory>

class UpdateServerFixture : public QObject {
    Q_OBJECT

public:
    explicit UpdateServerFixture(QObject* parent = nullptr);
    ~UpdateServerFixture() override;

    /** Starts the server and points the program's update check at it; false when it cannot listen. */
    bool start();

    /** The description: the demo enclosure's model with a newer RAID firmware; with `outOfDate`
     *  its minimum is above the enclosure's firmware; without `raidLink` it has no RAID block. */
    Q_INVOKABLE void publish(bool outOfDate = false, bool raidLink = true);
    /** The description answers 404. */
    Q_INVOKABLE void fail();
    /** The next description and firmware bodies stop half-way until release(). */
    Q_INVOKABLE void holdBodies(bool hold);
    Q_INVOKABLE void releaseBodies();
    /** Bodies held back now. */
    Q_INVOKABLE int heldBodies() const { return m_server ? m_server->heldCount() : 0; }
    /** The controller holds the image's second page back until releaseFlash(). */
    Q_INVOKABLE void holdFlash();
    Q_INVOKABLE void releaseFlash();
    /** The programs the simulated "open" tool was asked to open. */
    Q_INVOKABLE int openCalls() const;
    /** The last argument of each of those calls: what was opened. */
    Q_INVOKABLE QStringList opened() const;
    Q_INVOKABLE QStringList requests() const { return m_server ? m_server->requestLines() : QStringList(); }
    Q_INVOKABLE void clearRequests();
    /** Empties the user's Downloads folder, where the update wizards' downloads go. */
    Q_INVOKABLE void clearDownloads();
    /** The checksums the description publishes: "installer", "raid" and "system". */
    Q_INVOKABLE QString publishedMD5(const QString& what) const;

private:
    void route();

    std::unique_ptr<tw::test::TestCertificateAuthority> m_authority;
    std::unique_ptr<tw::test::LoopbackHttpsServer> m_server;
    QByteArray m_description;
    bool m_hold = false;
    struct Gate;
    std::shared_ptr<Gate> m_gate;
};
