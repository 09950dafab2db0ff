// A firmware image checked and flashed into the demo machine's enclosure through the real stack:
// the gateway, the device facade, the bridge library's upload thread and the controller library.
// The simulated controller holds the second page back until the test has looked at the progress
// and at the refusals meanwhile.

#include "DemoMachineFixture.h"
#include "Eventually.h"
#include "UpdatesTestSupport.h"

#include <bridgeclient/commands/Rescan.h>
#include <platform/Bytes.h>
#include <updates/FirmwareUploader.h>
#include <updates/RAIDFirmwareValidator.h>

#include <QDir>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using namespace platform::sim;

constexpr int kPage = 32768;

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
    EXPECT_EQ(uploader.state(), FirmwareUploader::FinishedOK);
    EXPECT_EQ(uploader.percentage(), 100);
    EXPECT_FALSE(Bridge::isFirmwareUploadInProgress());
    EXPECT_EQ(seen.back(), 100);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(gate.image, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    // The device answers again.
    EXPECT_FALSE(Bridge::getArrayInfo(Bridge::ArrayInfo_PD).isEmpty());
}

} // namespace
