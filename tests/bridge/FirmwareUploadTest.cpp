// Firmware upload through the bridge over a simulated controller that takes self-flash chunks:
// progress, the gate, the image the controller received, and the refusals.

#include "BridgeSeams.h"
#include "SimulatedMachine.h"
#include "TestEnvironment.h"
#include "core/Management.h"
#include "firmware/FWOperation.h"
#include "platform/Bytes.h"
#include "platform/Paths.h"
#include "qlbridge/QlBridge.h"
#include "ql_api/QlApi.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace platform::sim;
using platform::bytes::u16le;
using platform::bytes::u32le;

extern Management management;

namespace {

// What the simulated controller saw of an upload.
struct Received {
    std::mutex mutex;
    std::vector<uint8_t> image;
    std::vector<uint16_t> percentages; // the upload's percentage at each page's first chunk
    std::vector<uint32_t> preData;     // image types announced
    std::vector<uint8_t> types;        // image type of each chunk
    std::function<void()> onPreData;   // runs when the image is announced
};

class FirmwareUpload : public ::testing::Test {
protected:
    tw::test::SimulatedMachine machine;
    Received received;

    void plug(uint32_t advancedFeatures2)
    {
        QuilletEnclosureConfig config;
        config.transport = QuilletTransport::MailboxCdrom;
        config.adapter.serial = "FW";
        config.adapter.advancedFeatures = 0xC0000000; // OEM blocks and pre-data
        config.adapter.advancedFeatures2 = advancedFeatures2;
        auto enclosure = machine.plug(config);
        QuilletController& controller = enclosure->controller();
        controller.setHandler(0xF6, 0x05, QuilletController::HandlerKind::Write,
                              [this](QuilletController&, const QuilletRequest& request, QuilletReply&) {
                                  std::lock_guard<std::mutex> lock(received.mutex);
                                  received.preData.push_back(u32le(request.data.data(), 0));
                                  received.percentages.push_back(percentageFromBridge());
                                  if (received.onPreData)
                                      received.onPreData();
                              });
        controller.setHandler(0xF6, 0x00, QuilletController::HandlerKind::Read,
                              [this](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
                                  std::lock_guard<std::mutex> lock(received.mutex);
                                  const uint16_t length = u16le(request.data.data(), 0);
                                  if (request.data[2] % 2 == 0) // a page's first chunk
                                      received.percentages.push_back(percentageFromBridge());
                                  received.types.push_back(request.block[3]);
                                  received.image.insert(received.image.end(), request.data.begin() + 8,
                                                        request.data.begin() + 8 + length);
                                  reply.data = request.data; // the length word answers "all taken"
                              });
        QL_API_RescanAdapter();
        ASSERT_EQ(QL_Adapter_GetCount(), 1);
        selectAdapter("0");
    }
    // Asked while the worker is inside a controller request; the test's own thread only waits
    // meanwhile, so the bridge has one caller at a time.
    static uint16_t percentageFromBridge()
    {
        char* out = nullptr;
        getSingleInfo("UpdateProcess", "0", &out);
        const std::string answer = out ? out : "";
        const size_t at = answer.find("<Percentage>");
        return at == std::string::npos ? 0xFFFF : static_cast<uint16_t>(std::stoi(answer.substr(at + 12)));
    }
    std::string image(size_t size, uint8_t type = 3)
    {
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(i * 31 + 7);
        std::string trailer(72, '\0');
        trailer.replace(0, 8, "QL_FLASH");
        trailer[8] = static_cast<char>(type);
        bytes.replace(size - 72, 72, trailer);
        return bytes;
    }
    std::string write(const std::string& name, const std::string& bytes)
    {
        const std::string path = platform::Paths::tempDir() + "/" + name;
        EXPECT_TRUE(tw::test::writeFile(path, bytes));
        return path;
    }
    void waitForEnd()
    {
        while (FWOperation::getInstance().getPercentage() != 0 && FWOperation::getInstance().getPercentage() != 100)
            std::this_thread::yield();
    }
    std::string updateProcess()
    {
        char* out = nullptr;
        getSingleInfo("UpdateProcess", "0", &out);
        return out ? out : "";
    }
    void TearDown() override
    {
        waitForEnd();
        FWOperation::getInstance().resetPercentage();
        FWOperationTestAccess::failThreadStart() = false;
        FWOperationTestAccess::beforeEnd() = nullptr;
    }
};

TEST_F(FirmwareUpload, OnePassReportsProgressAndGatesEverythingElse)
{
    plug(0x6);
    const std::string bytes = image(65536);
    const std::string path = write("fw [1]*.bin", bytes); // pattern characters are plain text here
    EXPECT_EQ(sendCommand(("<Upload><Address>" + path + "</Address></Upload>").c_str()), 0);
    waitForEnd();
    EXPECT_EQ(received.preData, (std::vector<uint32_t>{3}));
    // 5 when the pre-data goes out, 10 and 55 at the pages, 100 at the end.
    EXPECT_EQ(received.percentages, (std::vector<uint16_t>{5, 10, 55}));
    EXPECT_EQ(std::string(received.image.begin(), received.image.end()), bytes);

    // Finished but not yet reported: still refused.
    EXPECT_EQ(sendCommand("<Rescan/>"), 181);
    char* out = nullptr;
    EXPECT_FALSE(getSingleInfo("Adapter", "0", &out));
    EXPECT_EQ(updateProcess(), "<UpdateProcess><LastRet>0</LastRet><Percentage>100</Percentage></UpdateProcess>");
    EXPECT_EQ(updateProcess(), "<UpdateProcess><LastRet>0</LastRet><Percentage>0</Percentage></UpdateProcess>");
}

// The end (100) is reported only once the worker has nothing left to do. Were it reported at the
// last page, the program's poll could read it (and reset it) before the worker's final 100, which
// no one would then read: every request after the flash would be refused as if it still ran.
TEST_F(FirmwareUpload, TheEndIsReportedOnceAndOnlyWhenTheWorkerIsDone)
{
    plug(0x6);
    std::vector<uint16_t> beforeEnd;
    FWOperationTestAccess::beforeEnd() = [&] { beforeEnd.push_back(percentageFromBridge()); };
    const std::string path = write("fw.bin", image(65536));
    EXPECT_EQ(sendCommand(("<Upload><Address>" + path + "</Address></Upload>").c_str()), 0);
    waitForEnd();
    EXPECT_EQ(beforeEnd, (std::vector<uint16_t>{99}));
    EXPECT_EQ(updateProcess(), "<UpdateProcess><LastRet>0</LastRet><Percentage>100</Percentage></UpdateProcess>");
    EXPECT_EQ(sendCommand("<Rescan/>"), 0);
    EXPECT_EQ(updateProcess(), "<UpdateProcess><LastRet>0</LastRet><Percentage>0</Percentage></UpdateProcess>");
}

TEST_F(FirmwareUpload, TwoPassAdapterSendsTheImageTwice)
{
    plug(0x7);
    const std::string bytes = image(65536);
    const std::string path = write("fw.bin", bytes);
    EXPECT_EQ(sendCommand(("<Upload><Address>" + path + "</Address></Upload>").c_str()), 0);
    waitForEnd();
    EXPECT_EQ(received.preData, (std::vector<uint32_t>{3, 9}));
    EXPECT_EQ(received.percentages, (std::vector<uint16_t>{5, 10, 32, 55, 55, 77}));
    EXPECT_EQ(received.types, (std::vector<uint8_t>{3, 3, 3, 3, 9, 9, 9, 9}));
    EXPECT_EQ(received.image.size(), 2 * bytes.size());
    EXPECT_EQ(FWOperation::getInstance().getPercentage(), 100);
}

TEST_F(FirmwareUpload, ShortLastPageAndReusedAddress)
{
    plug(0x6);
    const std::string bytes = image(40000);
    const std::string path = write("short.bin", bytes);
    EXPECT_EQ(sendCommand(("<Upload><Address>" + path + "</Address></Upload>").c_str()), 0);
    waitForEnd();
    EXPECT_EQ(std::string(received.image.begin(), received.image.end()), bytes); // second page: 7232 bytes
    updateProcess();
    received.image.clear();
    EXPECT_EQ(sendCommand("<Upload/>"), 0); // no Address: the previous path
    waitForEnd();
    EXPECT_EQ(received.image.size(), 40000u);
}

TEST_F(FirmwareUpload, RefusedImagesAndFailures)
{
    plug(0x6);
    const std::string bios = write("bios.bin", image(8000, 2));
    EXPECT_EQ(sendCommand(("<Upload><Address>" + bios + "</Address></Upload>").c_str()), 0);
    waitForEnd();
    EXPECT_EQ(updateProcess(), "<UpdateProcess><LastRet>185</LastRet><Percentage>0</Percentage></UpdateProcess>");
    char* out = nullptr;
    getCondition(("<GetFlashFileInfo><Address>  " + bios + "</Address></GetFlashFileInfo>").c_str(), &out);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(std::string(out), "<GetFlashFileInfo><DeviceID>0</DeviceID><Ret>155</Ret><Type>2</Type><Version>0.0.0.0</"
                                "Version></GetFlashFileInfo>");

    const std::string longPath = "/" + std::string(600, 'a');
    out = nullptr;
    getCondition(("<GetFlashFileInfo><Address>" + longPath + "</Address></GetFlashFileInfo>").c_str(), &out);
    ASSERT_NE(out, nullptr);
    EXPECT_NE(std::string(out).find("<Ret>7</Ret>"), std::string::npos);

    // A worker that cannot start ends the upload at once, as a failure.
    FWOperationTestAccess::failThreadStart() = true;
    const std::string good = write("good.bin", image(5000));
    EXPECT_EQ(sendCommand(("<Upload><Address>" + good + "</Address></Upload>").c_str()), 0);
    EXPECT_EQ(updateProcess(), "<UpdateProcess><LastRet>4</LastRet><Percentage>0</Percentage></UpdateProcess>");
    EXPECT_TRUE(received.image.empty());
}

// An image path that names a FIFO: the image question answers at once, the upload ends as a
// failure, the next request is served, and the worker has ended (the process can end).
TEST_F(FirmwareUpload, FifoOrOversizedImageFailsAtOnce)
{
    plug(0x6);
    const std::string fifo = platform::Paths::tempDir() + "/fifo.bin";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Larger than any image can be (sparse, so it costs no disk).
    const std::string huge = platform::Paths::tempDir() + "/huge.bin";
    const int fd = open(huge.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_NE(fd, -1);
    ASSERT_EQ(ftruncate(fd, static_cast<off_t>(ql::flash::kMaxImageSize) + 1), 0);
    close(fd);
    for (const std::string& path : {fifo, huge}) {
        SCOPED_TRACE(path);
        char* out = nullptr;
        getCondition(("<GetFlashFileInfo><Address>" + path + "</Address></GetFlashFileInfo>").c_str(), &out);
        ASSERT_NE(out, nullptr);
        EXPECT_NE(std::string(out).find("<Ret>155</Ret><Type>255</Type>"), std::string::npos) << out;
        EXPECT_EQ(sendCommand(("<Upload><Address>" + path + "</Address></Upload>").c_str()), 0);
        waitForEnd();
        EXPECT_EQ(updateProcess(), "<UpdateProcess><LastRet>185</LastRet><Percentage>0</Percentage></UpdateProcess>");
        EXPECT_EQ(sendCommand("<Rescan/>"), 0); // served again
    }
    EXPECT_TRUE(received.preData.empty());
    FWOperation::clear(); // joins the worker: it has ended
}

// The image is read page by page as it is uploaded: a file cut short once the upload has begun
// ends it as a failure at the first page the file no longer holds.
TEST_F(FirmwareUpload, AnImageCutShortDuringTheUploadFails)
{
    plug(0x6);
    const std::string bytes = image(65536);
    const std::string path = write("cut.bin", bytes);
    received.onPreData = [&] { ASSERT_EQ(::truncate(path.c_str(), 100), 0); };
    EXPECT_EQ(sendCommand(("<Upload><Address>" + path + "</Address></Upload>").c_str()), 0);
    waitForEnd();
    EXPECT_EQ(updateProcess(), "<UpdateProcess><LastRet>185</LastRet><Percentage>0</Percentage></UpdateProcess>");
    EXPECT_EQ(std::string(received.image.begin(), received.image.end()), bytes.substr(0, 100));
}

} // namespace
