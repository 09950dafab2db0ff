/*
 * Serves an update description and the downloads it names from a loopback HTTPS server, and can
 * stall either the transfers or the flashing half-way. start() must succeed before publishing,
 * failing or holding bodies, since those use the server it creates. publish() builds the
 * description and route() turns it, together with the hold flag, into the server's answers.
 * Flashing is stalled separately, by a gate shared with a handler in the simulated controller.
 * Published firmware checksums are computed from the same bytes that are served.
 */
#include "UpdateServerFixture.h"

#include "SimulatedMachine.h"
#include "ZipFixture.h"

#include <updates/ActualVersionHelper.h>

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <QMutex>

#include <condition_variable>
#include <mutex>

namespace {

constexpr int kPage = 32768;
const char* const kDemoSerial = "HXV24A000173";

// A firmware image for the demo controller (device 0x6320), version 3.2.0.42.
QByteArray firmwareImage()
{
    // The content is the same on each call, so the served body and the checksum computed from
    // another call agree.
    QByteArray bytes(2 * kPage, '\0');
    // Gives a repeating pattern instead of a blank image: byte 0 is 7, byte 1 is 38, and byte 9 is
    // 286 cut to 30.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 31 + 7);
    QByteArray trailer(72, '\0');
    trailer.replace(0, 8, "QL_FLASH");
    trailer[8] = 3;
    trailer[9] = 3;
    trailer[10] = 2;
    trailer[11] = 0;
    trailer[12] = 0;
    trailer[13] = 42;
    // The device number is stored low byte first: 0x20 then 0x63 reads as 0x6320.
    trailer[18] = 0x20;
    trailer[19] = 0x63;
    // Overwrites the last 72 of 65536 bytes, from offset 65464, leaving the size unchanged.
    bytes.replace(bytes.size() - 72, 72, trailer);
    return bytes;
}

QString md5(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// The system firmware updater as published: a zip archive holding its application bundle.
const QByteArray& systemFirmwareUpdater()
{
    // Built on first use and kept, so the body and its checksum come from one archive.
    static const QByteArray zip = updatestest::makeZip(updatestest::bundle("Chipwright.app"));
    return zip;
}

const QByteArray kInstaller = QByteArray("not the published installer ").repeated(100);
const char* const kInstallerMD5 = "00000000000000000000000000000000";

} // namespace

// Shared by the fixture and the flash handler, which may run on different threads; the mutex
// guards both `open` and `chunks`.
struct UpdateServerFixture::Gate {
    std::mutex mutex;
    std::condition_variable released;
    bool open = true;
    int chunks = 0;
};

UpdateServerFixture::UpdateServerFixture(QObject* parent)
    : QObject(parent), m_authority(std::make_unique<tw::test::TestCertificateAuthority>()),
      m_gate(std::make_shared<Gate>())
{
}

UpdateServerFixture::~UpdateServerFixture()
{
    // Lets a waiting handler go, so that no thread stays blocked on a gate nobody can open any
    // more.
    releaseFlash();
}

bool UpdateServerFixture::start()
{
    m_authority->trustOnly();
    m_server = std::make_unique<tw::test::LoopbackHttpsServer>(m_authority->issue());
    if (!m_server->listenOnLoopback())
        return false;
    // Set only once the server listens, so a failed start leaves the variable as it was.
    qputenv(Helpers::ActualVersionHelper::kLinkEnvironmentVariable, m_server->url("/TWL2.json").toEncoded());
    publish();
    return true;
}

void UpdateServerFixture::publish(bool outOfDate, bool raidLink)
{
    const QString raid = raidLink
                             ? QStringLiteral(R"("RAIDFirmware": "3.2.0.42", "RAIDFirmwareLink": "%1",
        "RAIDFirmwareMD5": "%2", "RAIDFirmwareMinimum": "%3",)")
                                   .arg(m_server->url("/firmware/fw-3.2.0.42.bin").toString(), md5(firmwareImage()),
                                        outOfDate ? QStringLiteral("3.2.0.42") : QStringLiteral("3.2.0.1"))
                             : QString();
    // The finished RAID block goes in as %3. All values are filled in by one arg() call, so a
    // percent sign inside a URL is not taken for a placeholder.
    m_description = QStringLiteral(R"({"TarnwellMac_10.15+": "2.11.0.2", "TarnwellLinkMac_10.15+": "%1",
        "TarnwellMD5Mac_10.15+": "%2",
        "Adapters": [{"SubDevice": 4, %3 "SystemFirmware": "9.0.0.1", "SystemFirmwareMinimum": "0.0.0.1",
                      "SystemFirmwareLinkMac_10.15+": "%4", "SystemFirmwareMD5Mac_10.15+": "%5"}]})")
                        .arg(m_server->url("/installer/Tarnwell.zip").toString(), QLatin1String(kInstallerMD5), raid,
                             m_server->url("/system/Chipwright.zip").toString(), md5(systemFirmwareUpdater()))
                        .toUtf8();
    route();
}

void UpdateServerFixture::fail()
{
    // Touches the description's path alone; the downloads keep their answers. The next publish()
    // or holdBodies() routes the description again.
    tw::test::HttpAnswer gone;
    gone.status = 404;
    m_server->route("/TWL2.json", gone);
}

void UpdateServerFixture::route()
{
    tw::test::HttpAnswer description;
    description.body = m_description;
    tw::test::HttpAnswer firmware;
    firmware.body = firmwareImage();
    firmware.headers.append(
        qMakePair(QByteArray("Content-Disposition"), QByteArray("attachment; filename=\"fw-3.2.0.42.bin\"")));
    // Half of the 65536-byte firmware is 32768 bytes. The installer and the system updater are
    // sent whole even while holding.
    if (m_hold) {
        description.sendBytes = description.body.size() / 2;
        firmware.sendBytes = firmware.body.size() / 2;
    }
    tw::test::HttpAnswer installer;
    installer.body = kInstaller;
    tw::test::HttpAnswer updater;
    updater.body = systemFirmwareUpdater();
    m_server->route("/TWL2.json", description);
    m_server->route("/firmware/fw-3.2.0.42.bin", firmware);
    m_server->route("/installer/Tarnwell.zip", installer);
    m_server->route("/system/Chipwright.zip", updater);
}

void UpdateServerFixture::holdBodies(bool hold)
{
    m_hold = hold;
    route();
}

void UpdateServerFixture::releaseBodies()
{
    // Frees the bodies held now but leaves m_hold set, so later ones stop half-way again until
    // holdBodies(false).
    m_server->releaseHeld();
}

void UpdateServerFixture::holdFlash()
{
    using namespace platform::sim;
    {
        // The gate is closed and the count reset before the handler goes in, so its first chunk is
        // counted from zero.
        std::lock_guard<std::mutex> lock(m_gate->mutex);
        m_gate->open = false;
        m_gate->chunks = 0;
    }
    auto enclosure = QuilletEnclosure::find(kDemoSerial);
    if (!enclosure)
        return;
    // The handler keeps its own reference to the gate instead of the fixture, so the gate survives
    // if the handler outlives the fixture.
    const std::shared_ptr<Gate> gate = m_gate;
    // Takes the chunks as the controller does; the second page's first chunk waits for the gate.
    enclosure->controller().setHandler(0xF6, 0x00, QuilletController::HandlerKind::Read,
                                       [gate](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
                                           std::unique_lock<std::mutex> lock(gate->mutex);
                                           // Only the third chunk waits; later ones pass until
                                           // holdFlash() resets the count. Waiting gives up the
                                           // mutex, which releaseFlash() needs, and the check of
                                           // `open` means a release that came earlier is not
                                           // missed.
                                           if (++gate->chunks == 3)
                                               gate->released.wait(lock, [&] { return gate->open; });
                                           reply.data = request.data;
                                       });
}

void UpdateServerFixture::releaseFlash()
{
    std::lock_guard<std::mutex> lock(m_gate->mutex);
    m_gate->open = true;
    m_gate->released.notify_all();
}

int UpdateServerFixture::openCalls() const
{
    // Tools already started may not have recorded their call yet, so wait before counting.
    platform::sim::World::instance().tools().waitForStartedTools();
    return static_cast<int>(platform::sim::ToolState("open").calls().size());
}

QStringList UpdateServerFixture::opened() const
{
    platform::sim::World::instance().tools().waitForStartedTools();
    QStringList programs;
    for (const auto& call : platform::sim::ToolState("open").calls())
        programs << (call.empty() ? QString() : QString::fromStdString(call.back()));
    return programs;
}

void UpdateServerFixture::clearRequests()
{
    if (m_server)
        m_server->clearRequests();
}

void UpdateServerFixture::clearDownloads()
{
    QDir downloads(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    // Hidden files are included, but subfolders and their contents stay.
    for (const QString& name : downloads.entryList(QDir::Files | QDir::Hidden | QDir::System))
        downloads.remove(name);
}

QString UpdateServerFixture::publishedMD5(const QString& what) const
{
    if (what == QLatin1String("installer"))
        return QString::fromLatin1(kInstallerMD5);
    if (what == QLatin1String("raid"))
        return md5(firmwareImage());
    if (what == QLatin1String("system"))
        return md5(systemFirmwareUpdater());
    // An unknown name yields a null string.
    return QString();
}
