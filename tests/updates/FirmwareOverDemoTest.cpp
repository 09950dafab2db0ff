// A firmware image checked and flashed into the demo machine's enclosure through the real stack:
// the gateway, the device facade, the bridge library's upload thread and the controller library.
// The simulated controller holds the second page back until the test has looked at the progress
// and at the refusals meanwhile. The update helper downloads the published image from a loopback
// server, checks it and hands it to the same stack.

#include "ActingAsUser.h"
#include "AfterFileClosed.h"
#include "BeforeBridgeCommand.h"
#include "DemoMachineFixture.h"
#include "Eventually.h"
#include "LoopbackHttpsServer.h"
#include "UpdatesTestSupport.h"

#include <bridgeclient/commands/Rescan.h>
#include <models/CurrentItemsAggregator.h>
#include <platform/Bytes.h>
#include <platform/FileIdentity.h>
#include <platform/Paths.h>
#include <updates/ActualVersionHelper.h>
#include <updates/DownloadManager.h>
#include <updates/FirmwareImageCopy.h>
#include <updates/FirmwareUploader.h>
#include <updates/RAIDFirmwareValidator.h>

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using namespace platform::sim;

constexpr int kPage = 32768;
// The user on whose behalf a start with the administrator's rights works.
constexpr uint32_t kUser = 4242;

// Takes self-flash chunks as the controller does, and holds the third chunk (the second page's
// first) until released.
struct FlashGate {
    std::mutex mutex;
    std::condition_variable released;
    bool open = false;
    int chunks = 0;
    std::vector<uint8_t> image;

    void install(QuilletController& controller)
    {
        controller.setHandler(0xF6, 0x00, QuilletController::HandlerKind::Read,
                              [this](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
                                  std::unique_lock<std::mutex> lock(mutex);
                                  if (++chunks == 3)
                                      released.wait(lock, [this] { return open; });
                                  reply.data = request.data;
                                  const uint16_t length = platform::bytes::u16le(request.data.data(), 0);
                                  image.insert(image.end(), request.data.begin() + 8,
                                               request.data.begin() + 8 + length);
                              });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(mutex);
        open = true;
        released.notify_all();
    }
};

class FirmwareOverDemo : public modelstest::DemoMachineTest {
protected:
    Models::AdapterItem adapter;

    void SetUp() override
    {
        DemoMachineTest::SetUp();
        ASSERT_TRUE(Bridge::selectAdapter(modelstest::DemoSerial));
        ASSERT_TRUE(adapter.parseXMLContent(Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, modelstest::DemoSerial)));
    }
    QString imageFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir::temp().filePath(name);
        EXPECT_TRUE(updatestest::writeBytes(path, bytes));
        return path;
    }
    // Polls as the uploader's timer would, until `done` holds (bounded by real time).
    template <typename Done> void pollUntil(FirmwareUploader& uploader, Done done)
    {
        tw::test::eventually([&] {
            uploader.updateProgress();
            return done();
        });
    }
};

TEST_F(FirmwareOverDemo, TheValidatorReadsImagesForTheDemoController)
{
    ASSERT_EQ(adapter.device(), 0x6320);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool valid;
        QString version;
    };
    const Case cases[] = {
        {"an image for this controller", updatestest::firmwareImage(2 * kPage, 3, 0x6320, {3, 2, 0, 42}), true,
         "3.2.0.42"},
        {"an image for another controller", updatestest::firmwareImage(2 * kPage, 3, 0x6312, {3, 2, 0, 42}), false,
         "3.2.0.42"},
        {"a boot image", updatestest::firmwareImage(kPage, 2, 0x6320, {3, 2, 0, 42}), false, "3.2.0.42"},
        {"version 0.0.0.0", updatestest::firmwareImage(kPage, 3, 0x6320, {0, 0, 0, 0}), false, "0.0.0.0"},
        {"no image at all", QByteArray(4096, 'x'), false, "0.0.0.0"},
    };
    for (const Case& c : cases) {
        Helpers::RAIDFirmwareValidator validator;
        validator.setAdapterSource(&adapter);
        validator.setPath(imageFile(QStringLiteral("image.bin"), c.bytes));
        EXPECT_EQ(validator.valid(), c.valid) << c.name;
        EXPECT_EQ(validator.version(), c.version) << c.name;
    }
}

TEST_F(FirmwareOverDemo, AnImageIsFlashedWithProgressWhileEveryOtherRequestIsRefused)
{
    const QByteArray bytes = updatestest::firmwareImage(2 * kPage, 3, 0x6320, {3, 2, 0, 42});
    const QString path = imageFile(QStringLiteral("fw 3.2.0.42.bin"), bytes);
    ASSERT_TRUE(Helpers::RAIDFirmwareValidator::isFirmwareValid(path, &adapter));

    FlashGate gate;
    gate.install(QuilletEnclosure::find(modelstest::DemoSerial.toStdString())->controller());
    FirmwareUploader uploader;
    std::vector<int> seen;
    QObject::connect(&uploader, &FirmwareUploader::percentageChanged, [&](int value) {
        if (seen.empty() || seen.back() != value)
            seen.push_back(value);
    });
    ASSERT_TRUE(uploader.upload(path));
    EXPECT_TRUE(Bridge::isFirmwareUploadInProgress());

    // The first page is in; the controller holds the second.
    pollUntil(uploader, [&] { return uploader.percentage() >= 55; });
    EXPECT_EQ(uploader.percentage(), 55);
    EXPECT_TRUE(uploader.isInProgress());
    Commands::Rescan rescan;
    EXPECT_EQ(Bridge::sendCommand(&rescan), EnumTypes::ErrorType::Error_Failed);
    EXPECT_TRUE(Bridge::getArrayInfo(Bridge::ArrayInfo_PD).isEmpty());
    EXPECT_TRUE(Bridge::getEvent().isEmpty());
    EXPECT_FALSE(uploader.upload(path)) << "no second upload while flashing";

    gate.release();
    pollUntil(uploader, [&] { return uploader.isFinished(); });
    EXPECT_EQ(updatestest::stateOf(uploader), FirmwareUploader::FinishedOK);
    EXPECT_EQ(uploader.percentage(), 100);
    EXPECT_FALSE(Bridge::isFirmwareUploadInProgress());
    EXPECT_EQ(seen.back(), 100);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(gate.image, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    // The device answers again.
    EXPECT_FALSE(Bridge::getArrayInfo(Bridge::ArrayInfo_PD).isEmpty());
}

// For its life the calling thread works in the file system as the user on whose behalf the
// process runs, as the window's thread of a program started so does, and so does every thread it
// starts meanwhile; the administrator's identity comes back after. Needs the administrator's rights.
class WindowThreadActingAsTheUser {
public:
    WindowThreadActingAsTheUser() : m_groups(static_cast<size_t>(std::max(::getgroups(0, nullptr), 0)))
    {
        m_groups.resize(
            static_cast<size_t>(std::max(::getgroups(static_cast<int>(m_groups.size()), m_groups.data()), 0)));
        m_acting = platform::FileIdentity::actAsRealUser() && platform::FileIdentity::actsAsRealUser();
    }
    ~WindowThreadActingAsTheUser()
    {
        // This thread's own identity alone, as the switch changed it.
        ::syscall(SYS_setfsuid, ::geteuid());
        ::syscall(SYS_setgroups, m_groups.size(), m_groups.data());
        ::syscall(SYS_setfsgid, ::getegid());
    }
    WindowThreadActingAsTheUser(const WindowThreadActingAsTheUser&) = delete;
    WindowThreadActingAsTheUser& operator=(const WindowThreadActingAsTheUser&) = delete;

    bool acting() const { return m_acting; }

private:
    std::vector<gid_t> m_groups;
    bool m_acting = false;
};

// The RAID firmware that the update description publishes for the demo controller, downloaded
// and flashed by the update helper as the download wizard has it done, by the user's own start and
// by one with the administrator's rights on his behalf.
class PublishedFirmwareOverDemo : public FirmwareOverDemo, public ::testing::WithParamInterface<bool> {
protected:
    const updatestest::NewEntriesRemoved downloaded{QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)};
    const updatestest::NewEntriesRemoved copiedForTheUser{QString::fromStdString(platform::Paths::tempDir())};
    const updatestest::NewEntriesRemoved copiedOnHisBehalf{QString::fromStdString(platform::Paths::sharedTempDir())};
    const QByteArray published = updatestest::firmwareImage(2 * kPage, 3, 0x6320, {3, 2, 0, 42});
    // Looks as right as the published one to every check but its checksum.
    const QByteArray another = updatestest::firmwareImage(2 * kPage, 3, 0x6320, {6, 6, 6, 6});
    tw::test::TestCertificateAuthority authority;
    tw::test::LoopbackHttpsServer server{authority.issue()};
    QTemporaryDir data;
    ProxyModels::CurrentItemsAggregator currentItems;
    QNetworkAccessManager network;
    std::unique_ptr<Helpers::ActualVersionHelper> versions;
    std::list<FlashGate> gates;
    int records = 0;

    bool onHisBehalf() const { return GetParam(); }

    void SetUp() override
    {
        FirmwareOverDemo::SetUp();
        if (HasFatalFailure())
            return;
        qRegisterMetaType<Models::AdapterItem::Ptr>("AdapterItem::Ptr");
        QCoreApplication::setOrganizationDomain(QStringLiteral("kelvor.com"));
        authority.trustOnly();
        ASSERT_TRUE(server.listenOnLoopback());
        tw::test::HttpAnswer image;
        image.body = published;
        server.route("/fw-3.2.0.42.bin", image);
        tw::test::HttpAnswer description;
        description.body = QStringLiteral(R"({"Adapters": [{"SubDevice": %1, "RAIDFirmware": "3.2.0.42",
            "RAIDFirmwareLink": "%2", "RAIDFirmwareMD5": "%3"}]})")
                               .arg(static_cast<int>(adapter.subDevice()))
                               .arg(server.url("/fw-3.2.0.42.bin").toString(), updatestest::md5Hex(published))
                               .toUtf8();
        server.route("/TWL2.json", description);
        qputenv(Helpers::ActualVersionHelper::kLinkEnvironmentVariable, server.url("/TWL2.json").toEncoded());

        versions = std::make_unique<Helpers::ActualVersionHelper>(&currentItems, &network,
                                                                  QDir(data.path()).filePath("update.dat"));
        QObject::connect(versions.get(), &Helpers::ActualVersionHelper::telemetryRecordFound,
                         [this](const Telemetry::ActionData::Ptr&) { ++records; });
        auto current = std::make_shared<Models::AdapterItem>();
        ASSERT_TRUE(
            current->parseXMLContent(Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, modelstest::DemoSerial)));
        currentItems.setCurrentAdapterItemPtr(current);
        // Checked as the user: with the rights the check's address comes only from the file beside
        // the program. What it fetched is this run's own, which the rights may act on.
        QSignalSpy checked(versions.get(), &Helpers::ActualVersionHelper::actualVersionUpdated);
        versions->checkNow();
        ASSERT_TRUE(checked.wait(10000));
        ASSERT_EQ(versions->raidFirmwareFileMD5(), updatestest::md5Hex(published));
        if (onHisBehalf()) {
            platform::sim::AccessState access = machine.world().access();
            access.realUid = kUser;
            access.realGid = kUser;
            access.effectiveUid = 0;
            machine.world().setAccess(access);
        }
    }
    void TearDown() override
    {
        for (FlashGate& gate : gates)
            gate.release();
        versions.reset();
        qunsetenv(Helpers::ActualVersionHelper::kLinkEnvironmentVariable);
        FirmwareOverDemo::TearDown();
    }

    // A controller that takes what it is sent and holds the image's second page back.
    FlashGate& holdingController()
    {
        gates.emplace_back();
        gates.back().install(QuilletEnclosure::find(modelstest::DemoSerial.toStdString())->controller());
        return gates.back();
    }
    // Downloads the published image as the wizard does; the downloaded file, which the wizard's
    // validator finds fit for the controller.
    QString download()
    {
        DownloadManager* manager = versions->preparedRAIDFirmwareDownloadManager();
        QSignalSpy complete(manager, &DownloadManager::downloadComplete);
        EXPECT_TRUE(complete.wait(10000));
        EXPECT_TRUE(manager->isMD5HashEqual());
        const QString path = manager->absoluteFilePath();
        EXPECT_TRUE(Helpers::RAIDFirmwareValidator::isFirmwareValid(path, &adapter));
        return path;
    }
    // The upload ends well and the controller holds the published image, not the replacement.
    void expectThePublishedImageFlashed(FirmwareUploader& uploader, const FlashGate& controller)
    {
        pollUntil(uploader, [&] { return uploader.isFinished(); });
        EXPECT_EQ(updatestest::stateOf(uploader), FirmwareUploader::FinishedOK);
        EXPECT_EQ(controller.image, std::vector<uint8_t>(published.begin(), published.end()))
            << (controller.image == std::vector<uint8_t>(another.begin(), another.end()) ? "the replacement was flashed"
                                                                                         : "");
    }
    QString copiesFolder() const
    {
        return QString::fromStdString(onHisBehalf() ? platform::Paths::sharedTempDir() : platform::Paths::tempDir());
    }
    QStringList copies() const { return QDir(copiesFolder()).entryList({"kelvor.com.RAIDFirmware-*"}, QDir::Dirs); }
};

// The download replaced after the checks, as the bridge is handed the upload: the controller
// still takes the bytes that were checked. On the user's behalf the window's thread works as the
// user, and so does the bridge's upload thread, which reads the copy.
TEST_P(PublishedFirmwareOverDemo, TheCheckedBytesAreFlashedFromACopyOnlyTheProgramMayChange)
{
    FlashGate& controller = holdingController();
    const QString path = download();
    const bool asTheUser = onHisBehalf() && ::geteuid() == 0;
    if (asTheUser) {
        // His download, in his folders.
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kUser, kUser), 0);
        tw::test::letUsersPassTo(QFileInfo(path).absolutePath().toStdString());
        tw::test::letUsersPassTo(platform::Paths::sharedTempDir());
    }
    FirmwareUploader& uploader = *versions->preparedRAIDFirmwareUploader();
    std::string handed;
    {
        std::optional<WindowThreadActingAsTheUser> window;
        if (asTheUser) {
            window.emplace();
            ASSERT_TRUE(window->acting());
        }
        const tw::test::BeforeBridgeCommand replaced([&](const std::string& request) {
            if (request.rfind("<Upload>", 0) != 0)
                return;
            handed = request;
            ASSERT_TRUE(updatestest::writeBytes(path, another));
        });
        ASSERT_TRUE(versions->uploadRAIDFirmware(path));
    }
    EXPECT_EQ(records, 1);
    ASSERT_FALSE(handed.empty()) << "no upload was sent";
    EXPECT_EQ(handed.find(QFile::encodeName(path).toStdString()), std::string::npos)
        << "the bridge was handed the download itself: " << handed;

    // The first page is in, the controller holds the second: the copy the bridge read is there.
    pollUntil(uploader, [&] { return uploader.percentage() >= 55 || uploader.isFinished(); });
    ASSERT_TRUE(uploader.isInProgress()) << "the bridge did not flash the copy";
    const QStringList made = copies();
    ASSERT_EQ(made.size(), 1);
    const QString folder = QDir(copiesFolder()).filePath(made[0]);
    const QString copy = QDir(folder).filePath(FirmwareImageCopy::kFileName);
    EXPECT_NE(handed.find(QFile::encodeName(copy).toStdString()), std::string::npos) << handed;
    QFile copied(copy);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), published);
    // On his behalf the user, as whom the bridge reads it, may pass and read, no more.
    EXPECT_EQ(updatestest::modeOf(folder), onHisBehalf() ? 0711 : 0700);
    EXPECT_EQ(updatestest::modeOf(copy), onHisBehalf() ? 0444 : 0400);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &info), 0);
    EXPECT_EQ(info.st_uid, ::geteuid());
    EXPECT_EQ(info.st_nlink, 1u);

    controller.release();
    expectThePublishedImageFlashed(uploader, controller);
    EXPECT_TRUE(QFileInfo::exists(copy)) << "kept: the bridge opens it on a thread of its own";
    versions.reset();
    EXPECT_FALSE(QFileInfo::exists(folder)) << "the copy goes with the helper";
}

// The download written over the moment its check lets it go, before the copy is made: the copy, and
// so the flash, holds the bytes that were checked, not what a second read of the file would give.
TEST_P(PublishedFirmwareOverDemo, ADownloadReplacedBetweenItsCheckAndTheCopyLeavesTheCheckedBytesFlashed)
{
    FlashGate& controller = holdingController();
    const QString path = download();
    FirmwareUploader& uploader = *versions->preparedRAIDFirmwareUploader();
    {
        const tw::test::AfterFileClosed replaced(QFile::encodeName(path).toStdString(),
                                                 [&] { EXPECT_TRUE(updatestest::writeBytes(path, another)); });
        ASSERT_TRUE(versions->uploadRAIDFirmware(path));
        ASSERT_TRUE(replaced.ran()) << "the check never let the download go";
    }
    controller.release();
    expectThePublishedImageFlashed(uploader, controller);
}

// Whatever the user's processes put in place of the download after its check, the controller
// takes nothing: the image is checked again as it is read for the flash.
TEST_P(PublishedFirmwareOverDemo, ADownloadReplacedAfterItsCheckIsNeverFlashed)
{
    struct Case {
        const char* name;
        std::function<void(const QString& download, const QString& elsewhere)> replace;
        bool looksRight; // to the wizard's validator
    };
    const Case cases[] = {
        {"another image for the controller written over it",
         [&](const QString& download, const QString&) { ASSERT_TRUE(updatestest::writeBytes(download, another)); },
         true},
        {"a link to another image in its place",
         [&](const QString& download, const QString& elsewhere) {
             ASSERT_TRUE(updatestest::writeBytes(elsewhere, another));
             ASSERT_TRUE(QFile::remove(download));
             ASSERT_TRUE(QFile::link(elsewhere, download));
         },
         true},
        // Nothing writes to it: the check must not wait for a writer.
        {"a FIFO in its place",
         [&](const QString& download, const QString&) {
             ASSERT_TRUE(QFile::remove(download));
             ASSERT_EQ(::mkfifo(QFile::encodeName(download).constData(), 0600), 0);
         },
         false},
    };
    QTemporaryDir users;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlashGate& controller = holdingController();
        const QString path = download();
        c.replace(path, QDir(users.path()).filePath(QStringLiteral("another.bin")));
        if (c.looksRight) {
            ASSERT_TRUE(Helpers::RAIDFirmwareValidator::isFirmwareValid(path, &adapter)) << "it looks right";
        }

        FirmwareUploader& uploader = *versions->preparedRAIDFirmwareUploader();
        const bool started = versions->uploadRAIDFirmware(path);
        if (started) {
            controller.release();
            pollUntil(uploader, [&] { return uploader.isFinished(); });
        }
        EXPECT_FALSE(started);
        EXPECT_TRUE(controller.image.empty())
            << (controller.image == std::vector<uint8_t>(another.begin(), another.end()) ? "the replacement"
                                                                                         : "something")
            << " was flashed";
        EXPECT_EQ(records, 0);
        EXPECT_FALSE(Bridge::isFirmwareUploadInProgress());
        EXPECT_TRUE(copies().isEmpty());
        QFile::remove(path);
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, PublishedFirmwareOverDemo, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "OnTheUsersBehalf" : "AsTheUser";
                         });

} // namespace
