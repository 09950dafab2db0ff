// The firmware uploader and validator over a scripted device family behind the real gateway: the
// family answers the upload, the image inspection and the progress record as the test scripts.

#include "BridgeFacadeMaker.h"
#include "ManualClockScope.h"
#include "ScriptedFamily.h"
#include "UpdatesTestSupport.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/commands/Rescan.h>
#include <models/AdapterItem.h>
#include <mail/ClockTimer.h>
#include <updates/FirmwareUploader.h>
#include <updates/RAIDFirmwareValidator.h>

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

using tw::test::ScriptedFamilyState;

// The poll timer of the uploader's running upload (null before the first accepted one): the tests
// advance the process clock and fire it.
class FirmwareUploaderSeam {
public:
    // The pointer stays owned by the uploader, so the tests ask for it anew at each use instead of
    // keeping it.
    static ClockTimer* pollTimer(const FirmwareUploader& uploader) { return uploader.m_uploadProgressTimer.get(); }
};

namespace {

const QString kSerial = QStringLiteral("UPL0001");

// The arguments come in the opposite order to the record's fields: progressRecord(40, 185) gives a
// LastRet of 185 and a Percentage of 40, since each arg() call fills the lowest marker still open.
QString progressRecord(int percentage, int lastRet)
{
    return QStringLiteral("<UpdateProcess><LastRet>%1</LastRet><Percentage>%2</Percentage></UpdateProcess>")
        .arg(lastRet)
        .arg(percentage);
}

class ScriptedDevice : public ::testing::Test {
protected:
    // Shared with the installed family, so what a test changes here after SetUp shapes the very
    // next answer.
    std::shared_ptr<ScriptedFamilyState> family = std::make_shared<ScriptedFamilyState>();
    tw::test::ManualClockScope time;

    void SetUp() override
    {
        // 25376 is 0x6320, the device number that the validator tests below give their adapter
        // too.
        family->adapters.push_back({kSerial.toStdString(), "<Device>25376</Device>", 4, false});
        tw::test::installScriptedFamily(family);
        ASSERT_TRUE(Bridge::selectAdapter(kSerial));
        // Selecting the adapter may already have sent requests. Emptying the record here lets a
        // test compare its calls exactly, as the one-call check after a refused upload does.
        family->take();
    }
    void TearDown() override
    {
        // The flag belongs to the process, not to an uploader, and some tests end with their
        // upload still running. Left raised, it would have the gateway refuse the next test's
        // requests.
        Bridge::setFirmwareUploadInProgress(false);
        Bridge::destroy();
        BridgeFacadeMaker::install({});
    }
    // The key is the request as the family records it, without the leading "single". The answer
    // stays until it is replaced, so repeated polls read the same record.
    void answerProgress(const QString& record) { family->singles["UpdateProcess 0"] = record.toStdString(); }
};

using Uploader = ScriptedDevice;

// A record that cannot be read ends the upload with an error, and what it would have said of the
// percentage is neither announced nor kept: the last percentage announced stays.
TEST_F(Uploader, EndsAsTheProgressRecordSays)
{
    struct Case {
        const char* name;
        QString record;
        FirmwareUploader::State state;
        std::vector<int> announced;
    };
    // Each list starts with the 0 announced by upload() and the 25 of the poll that all cases
    // share; only what follows comes from the case's record. With 40 % and error 185 the
    // percentage is still announced before the upload counts as failed, giving 0, 25, 40.
    const Case cases[] = {
        {"100 % without error", progressRecord(100, 0), FirmwareUploader::FinishedOK, {0, 25, 100}},
        {"100 % with an error", progressRecord(100, 185), FirmwareUploader::FinishedError, {0, 25, 100}},
        {"an error at 40 %", progressRecord(40, 185), FirmwareUploader::FinishedError, {0, 25, 40}},
        {"an unreadable record", QStringLiteral("garbage"), FirmwareUploader::FinishedError, {0, 25}},
    };
    for (const Case& c : cases) {
        // A new uploader for each case, but the same gateway: the next upload is accepted only
        // because the previous case's end lowered the flag.
        FirmwareUploader uploader;
        std::vector<int> announced;
        // Connected before upload(), or the opening 0 would be missed.
        QObject::connect(&uploader, &FirmwareUploader::percentageChanged,
                         [&announced](int percentage) { announced.push_back(percentage); });
        ASSERT_TRUE(uploader.upload(QStringLiteral("/images/fw.bin"))) << c.name;
        EXPECT_TRUE(Bridge::isFirmwareUploadInProgress()) << c.name;
        EXPECT_TRUE(uploader.isInProgress()) << c.name;

        answerProgress(progressRecord(25, 0));
        // Polled directly; the manual clock stands still here, so the timer adds no polls of its
        // own.
        uploader.updateProgress();
        EXPECT_EQ(uploader.percentage(), 25) << c.name;
        EXPECT_TRUE(uploader.isInProgress()) << c.name;

        answerProgress(c.record);
        uploader.updateProgress();
        EXPECT_EQ(updatestest::stateOf(uploader), c.state) << c.name;
        EXPECT_TRUE(uploader.isFinished()) << c.name;
        EXPECT_EQ(uploader.hasError(), c.state == FirmwareUploader::FinishedError) << c.name;
        EXPECT_FALSE(Bridge::isFirmwareUploadInProgress()) << "the flag is lowered at every end: " << c.name;
        EXPECT_EQ(announced, c.announced) << c.name;
        EXPECT_EQ(uploader.percentage(), c.announced.back()) << "the last one announced is kept: " << c.name;
        // Later polls do nothing.
        const size_t reported = announced.size();
        uploader.updateProgress();
        EXPECT_EQ(announced.size(), reported) << c.name;
    }
}

TEST_F(Uploader, RaisesTheFlagOnlyAfterTheDeviceAcceptedTheUpload)
{
    // Set only now, after SetUp has selected the adapter, so that the upload is the request that
    // meets the error status.
    family->commandStatus = 185;
    FirmwareUploader uploader;
    EXPECT_FALSE(uploader.upload(QStringLiteral("/images/broken.bin")));
    EXPECT_EQ(updatestest::stateOf(uploader), FirmwareUploader::FinishedError);
    EXPECT_FALSE(Bridge::isFirmwareUploadInProgress());
    // The request reached the device: the flag was low when it was sent.
    const auto calls = family->take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(calls[0].find("<Upload>"), std::string::npos) << calls[0];
    EXPECT_NE(calls[0].find("<Address>/images/broken.bin</Address>"), std::string::npos) << calls[0];
    // A refused upload must leave no timer behind, or polling would go on for a flash that never
    // began.
    EXPECT_EQ(FirmwareUploaderSeam::pollTimer(uploader), nullptr);
}

TEST_F(Uploader, KeepsEveryOtherRequestAwayAndRefusesASecondUploadWhileFlashing)
{
    FirmwareUploader uploader;
    ASSERT_TRUE(uploader.upload(QStringLiteral("/images/fw.bin")));
    // Drops the accepted upload from the record, so that the comparison at the end covers only
    // what was sent while flashing.
    family->take();

    Commands::Rescan rescan;
    EXPECT_EQ(Bridge::sendCommand(&rescan), EnumTypes::ErrorType::Error_Failed);
    EXPECT_TRUE(Bridge::getArrayInfo(Bridge::ArrayInfo_PackageVD).isEmpty());
    EXPECT_FALSE(uploader.upload(QStringLiteral("/images/other.bin")));
    EXPECT_TRUE(uploader.isInProgress()) << "the running upload goes on";
    EXPECT_TRUE(Bridge::isFirmwareUploadInProgress());
    // Only the progress record is still asked for.
    answerProgress(progressRecord(60, 0));
    uploader.updateProgress();
    // Comparing the whole list also proves that the rescan, the array query and the second upload
    // were stopped before they reached the device.
    EXPECT_EQ(family->take(), (std::vector<std::string>{"single UpdateProcess 0"}));
}

TEST_F(Uploader, PollsOncePerSecondOfTheProcessClock)
{
    FirmwareUploader uploader;
    answerProgress(progressRecord(30, 0));
    ASSERT_TRUE(uploader.upload(QStringLiteral("/images/fw.bin")));
    ASSERT_NE(FirmwareUploaderSeam::pollTimer(uploader), nullptr);
    EXPECT_EQ(FirmwareUploaderSeam::pollTimer(uploader)->interval(), 1000);

    // 999 ms leaves the timer one short of its 1000 ms interval, so nothing is due; the next
    // millisecond makes exactly one shot due.
    time.clock().advance(std::chrono::milliseconds(999));
    EXPECT_EQ(FirmwareUploaderSeam::pollTimer(uploader)->fireDue(), 0);
    time.clock().advance(std::chrono::milliseconds(1));
    EXPECT_EQ(FirmwareUploaderSeam::pollTimer(uploader)->fireDue(), 1);
    EXPECT_EQ(uploader.percentage(), 0) << "the poll is queued";
    // Firing the timer only queues the poll. The event loop has to run before the percentage moves
    // from 0 to 30.
    QCoreApplication::processEvents();
    EXPECT_EQ(uploader.percentage(), 30);

    answerProgress(progressRecord(100, 0));
    time.clock().advance(std::chrono::seconds(1));
    FirmwareUploaderSeam::pollTimer(uploader)->fireDue();
    QCoreApplication::processEvents();
    EXPECT_EQ(updatestest::stateOf(uploader), FirmwareUploader::FinishedOK);
    // The timer object outlives the upload but is stopped, so it can still be asked for its state
    // here.
    EXPECT_FALSE(FirmwareUploaderSeam::pollTimer(uploader)->isActive());
}

class Validator : public ScriptedDevice {
protected:
    QString image = QDir::temp().filePath(QStringLiteral("fw.bin"));
    Models::AdapterItem adapter;
    std::string flashAnswer;

    void SetUp() override
    {
        ScriptedDevice::SetUp();
        // The content is arbitrary: the verdict comes from the scripted inspection answer, not
        // from these bytes.
        ASSERT_TRUE(updatestest::writeBytes(image, "image"));
        adapter.setDevice(25376);
        // Reads flashAnswer at each inspection, so answer() takes effect at once. It holds the
        // fixture's address and must not be called after the fixture is gone.
        family->conditions = [this](const std::string&) { return flashAnswer; };
    }
    // The device is the third argument but the record's first field, hence the different order of
    // the arg() calls.
    void answer(int ret, int type, int device, const char* version)
    {
        flashAnswer = QStringLiteral("<GetFlashFileInfo><DeviceID>%1</DeviceID><Ret>%2</Ret><Type>%3</Type>"
                                     "<Version>%4</Version></GetFlashFileInfo>")
                          .arg(device)
                          .arg(ret)
                          .arg(type)
                          .arg(QLatin1String(version))
                          .toStdString();
    }
};

TEST_F(Validator, TakesAFirmwareImageWithARealVersionForThisController)
{
    struct Case {
        const char* name;
        int ret;
        int type;
        int device;
        const char* version;
        bool valid;
    };
    const Case cases[] = {
        {"a firmware image for this controller", 0, 3, 25376, "3.2.0.42", true},
        {"the inspection failed", 185, 3, 25376, "3.2.0.42", false},
        {"another kind of image", 0, 2, 25376, "3.2.0.42", false},
        {"version 0.0.0.0", 0, 3, 25376, "0.0.0.0", false},
        {"version 00.0.0.00", 0, 3, 25376, "00.0.0.00", false},
        {"another controller", 0, 3, 25377, "3.2.0.42", false},
        {"a version that is not hexadecimal, this controller", 0, 3, 25376, "3.2.x.1", true},
        {"a version that is not hexadecimal, another controller", 0, 3, 1, "3.2.x.1", false},
    };
    for (const Case& c : cases) {
        answer(c.ret, c.type, c.device, c.version);
        EXPECT_EQ(Helpers::RAIDFirmwareValidator::isFirmwareValid(image, &adapter), c.valid) << c.name;
    }
    // Restores an acceptable answer after the last case's refused one, so the two refusals below
    // can only come from the missing adapter or path.
    answer(0, 3, 25376, "3.2.0.42");
    EXPECT_FALSE(Helpers::RAIDFirmwareValidator::isFirmwareValid(image, nullptr)) << "no adapter";
    EXPECT_FALSE(Helpers::RAIDFirmwareValidator::isFirmwareValid(QString(), &adapter)) << "no path";
    EXPECT_TRUE(Helpers::RAIDFirmwareValidator::isFirmwareValid(QUrl::fromLocalFile(image), &adapter));
}

TEST_F(Validator, FollowsItsFileAndAdapterAndReadsTheVersionOnlyForANewFile)
{
    answer(0, 3, 25376, "3.2.0.42");
    Helpers::RAIDFirmwareValidator validator;
    QSignalSpy valid(&validator, &Helpers::RAIDFirmwareValidator::validChanged);
    QSignalSpy version(&validator, &Helpers::RAIDFirmwareValidator::versionChanged);

    validator.setUrl(QUrl::fromLocalFile(image));
    EXPECT_EQ(validator.path(), image);
    EXPECT_FALSE(validator.valid()) << "no adapter yet";
    EXPECT_EQ(validator.version(), QStringLiteral("3.2.0.42"));
    EXPECT_EQ(version.count(), 1);
    // Taking the calls also empties the record, so the count below starts at setAdapterSource().
    const std::vector<std::string> firstLook = family->take();
    ASSERT_FALSE(firstLook.empty());
    EXPECT_NE(firstLook.back().find(image.toStdString()), std::string::npos) << "the image's path is asked about";

    validator.setAdapterSource(&adapter);
    EXPECT_TRUE(validator.valid());
    // Counted since before setUrl(): looking at the file without an adapter left validity at false
    // and announced nothing.
    EXPECT_EQ(valid.count(), 1);
    EXPECT_EQ(family->count("condition"), 1) << "one inspection for validity, none for the version";
    EXPECT_EQ(version.count(), 1);

    // A missing file is not valid; its version is still what the bridge says about the path.
    answer(7, 255, 65535, "0.0.0.0");
    validator.setPath(QDir::temp().filePath(QStringLiteral("missing.bin")));
    EXPECT_FALSE(validator.valid());
    EXPECT_EQ(validator.version(), QStringLiteral("0.0.0.0"));
}

} // namespace
