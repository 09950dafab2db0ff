// Firmware images and the self-flash method.

#include "ScriptedController.h"
#include "TestEnvironment.h"
#include "platform/Bytes.h"
#include "platform/Paths.h"
#include "ql_api/QlApi.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace ql::status;
using namespace platform::bytes;
namespace fl = ql::flash;

namespace {

// Builds the 72-byte trailer the searches look for: the tag in bytes 0 to 7, the type at 8, the
// version in 9 to 13 and the device number at 18, low byte first. The first three version bytes
// stand for themselves, while the last two combine into one number.
std::string trailer(uint8_t type, uint16_t device)
{
    std::string t(72, '\0');
    std::memcpy(t.data(), "QL_FLASH", 8);
    t[8] = static_cast<char>(type);
    t[9] = 4;
    t[10] = 0;
    t[11] = 1;
    t[12] = 10;  // 10 x 100 + 38 = 1038
    t[13] = 38;
    t[18] = static_cast<char>(device & 0xFF);
    t[19] = static_cast<char>(device >> 8);
    return t;
}

// Makes an image of 0x5A bytes, a value that does not occur in the tag, with a trailer that ends
// just before offset trailerEnd; 0 means no trailer. Any other trailerEnd must be at least 72,
// since the subtraction is unsigned and would wrap, and at most size, so that the image keeps its
// length.
std::string image(size_t size, size_t trailerEnd, uint8_t type = 3, uint16_t device = 0x1234)
{
    std::string bytes(size, '\x5A');
    if (trailerEnd)
        bytes.replace(trailerEnd - 72, 72, trailer(type, device));
    return bytes;
}

// Files of the same name replace each other, so tests pick distinct names. A failed write is
// reported as a test failure but the path is still returned, and the caller carries on.
std::string write(const std::string& name, const std::string& bytes)
{
    const std::string path = platform::Paths::tempDir() + "/" + name;
    EXPECT_TRUE(tw::test::writeFile(path, bytes));
    return path;
}

}  // namespace

// The search goes backwards page by page, 4096 bytes each, and expects the trailer at the end of a
// page or of the file. Two failures are kept apart: kFailed for an empty file or a single short
// page without trailer, and 185 when a longer file was searched in vain.
TEST(FlashImage, TrailerSearch)
{
    struct Case {
        const char* name;
        std::string bytes;
        uint8_t status;
    };
    // For 10000 bytes the last page is the 1808 bytes after 8192, so trailers ending at 10000 and
    // at 8192 are both found. In the image of 20 pages the trailer ends at page 8, twelve pages
    // before the end and so out of reach.
    const Case cases[] = {
        {"trailer at the end of the last page", image(10000, 10000), kSuccess},
        {"trailer at the end of an earlier page", image(10000, 8192), kSuccess},
        {"exact pages: page 0 is not read", image(8192, 4096), 185},
        {"exact pages: trailer on the start page", image(8192, 8192), kSuccess},
        {"one short page without trailer", image(3000, 0), kFailed},
        {"short page with trailer", image(3000, 3000), kSuccess},
        {"beyond 2 MiB is not searched", image(3 * 1048576, 3 * 1048576), 185},
        {"the first 2 MiB are", image(3 * 1048576, 2 * 1048576), kSuccess},
        {"trailer more than eleven pages down", image(20 * 4096, 8 * 4096), 185},
        {"empty file", std::string(), kFailed},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = write("image" + std::to_string(n++) + ".bin", c.bytes);
        _Flash_Header_Info info {};
        EXPECT_EQ(QL_Flash_GetHeaderInfo2(path.c_str(), &info), c.status) << c.name;
        if (c.status == kSuccess) {
            EXPECT_EQ(info.type, 3) << c.name;
            EXPECT_EQ(info.version[0], 4);
            EXPECT_EQ(info.version[2], 1);
            EXPECT_EQ(info.version[3], 1038);
            EXPECT_EQ(info.deviceId, 0x1234);
        }
    }
}

TEST(FlashImage, AnyRegularFileIsSearchedInItsFirstTwoMiB)
{
    // Larger than any upload carries (sparse beyond its head, so it costs no disk): the question
    // about its trailer is still answered from the first 2 MiB.
    const std::string path = write("large.bin", image(2 * 1048576, 2 * 1048576));
    // truncate extends the file with zero bytes to one page beyond the largest image size. The
    // trailer written before stays where it was, ending exactly at 2 MiB.
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(fl::kMaxImageSize) + 4096), 0);
    _Flash_Header_Info info{};
    EXPECT_EQ(QL_Flash_GetHeaderInfo2(path.c_str(), &info), kSuccess);
    EXPECT_EQ(info.type, 3);
    // What is no regular file is not read: 1 at once.
    EXPECT_EQ(QL_Flash_GetHeaderInfo2(platform::Paths::tempDir().c_str(), &info), kFailed);
}

// The path may contain wildcards but must lead to exactly one file: fw-? matches both images and
// fails, fw-a* matches one. Callers may pass null for results they do not want, which does not
// turn a missing file into a success.
TEST(FlashImage, PathPatternsAndFacts)
{
    write("fw-a.bin", image(5000, 5000, 9));
    write("fw-b.bin", image(5000, 5000));
    const std::string dir = platform::Paths::tempDir();
    uint8_t type = 0;
    uint16_t version[4] = {};
    uint16_t device = 0;
    EXPECT_EQ(QL_Flash_GetHeaderInfo((dir + "/fw-?.bin").c_str(), &type, version, &device), kFailed);  // two files
    EXPECT_EQ(QL_Flash_GetHeaderInfo((dir + "/fw-a*").c_str(), &type, version, &device), kSuccess);
    EXPECT_EQ(type, 9);
    EXPECT_EQ(QL_Flash_GetHeaderInfo((dir + "/missing.bin").c_str(), nullptr, nullptr, nullptr), kFailed);
    EXPECT_EQ(QL_Flash_GetHeaderInfo((dir + "/fw-b.bin").c_str(), nullptr, nullptr, nullptr), kSuccess);

    const std::string t = trailer(3, 7);
    uint16_t v[4];
    EXPECT_TRUE(QL_Flash_HeadCheck(reinterpret_cast<const uint8_t*>(t.data()), 3));
    // The trailer carries type 3, so asking for type 2 gives 185 although the tag is intact; the
    // same bytes asked for as type 3 succeed and deliver device 7.
    EXPECT_EQ(interGetFirmwareVersion(reinterpret_cast<const uint8_t*>(t.data()), v, &device, 2), 185);
    EXPECT_EQ(interGetFirmwareVersion(reinterpret_cast<const uint8_t*>(t.data()), v, &device, 3), kSuccess);
    EXPECT_EQ(device, 7);
}

// For this device number the header query also reads a table of PCI ids from the image. The pairs
// are little-endian and come out in reverse order: 33 44 becomes pciIds[0] = 0x4433, and 11 22
// becomes pciIds[1] = 0x2211.
TEST(FlashImage, PciIdTableOfTheParticularModel)
{
    std::string bytes = image(6000, 6000, 3, fl::kPciTableDevice);
    // 0xD0 does not fit a signed char, and a braced list rejects the narrowing, hence the cast.
    // The second byte is zero, so the string below is built with an explicit length.
    const char table[] = {0x2C, 0x00, 0x03, static_cast<char>(0xD0), 0x11, 0x22, 0x33, 0x44};
    bytes.replace(40, 8, std::string(table, 8));
    _Flash_Header_Info info {};
    ASSERT_EQ(QL_Flash_GetHeaderInfo2(write("pci.bin", bytes).c_str(), &info), kSuccess);
    EXPECT_EQ(info.pciIds[0], 0x4433);
    EXPECT_EQ(info.pciIds[1], 0x2211);
}

// Two version layouts are read through the same call. In the binary one, bytes 6 and 7 hold 02 01
// and give 0x0102, and the device number is at offset 34. In the other, the parts are ASCII
// digits, and the last part has two of them: '4' and '5' make 45.
TEST(FlashImage, BiosVersions)
{
    uint8_t binary[40] = {};
    binary[6] = 0x02;
    binary[7] = 0x01;
    setU16le(binary, 8, 3);
    setU16le(binary, 34, 0x6301);
    uint16_t version[4];
    uint16_t device = 0;
    ASSERT_EQ(QL_Flash_GetVersion(binary, 0, 2, version, &device), kSuccess);
    EXPECT_EQ(version[0], 0x0102);
    EXPECT_EQ(version[1], 3);
    EXPECT_EQ(device, 0x6301);
    uint8_t digits[40] = {0, 0, 0, 0, 0, 0, '1', 0, '2', 0, '3', 0, '4', '5'};
    ASSERT_EQ(QL_Flash_GetVersion(digits, 0, 2, version, &device), kSuccess);
    EXPECT_EQ(version[3], 45);
    EXPECT_EQ(QL_Flash_GetVersion(digits, 0, 3, version, &device), kNotSupported);
}

// Fixture for the flash calls: one controller that logs what it is sent, a page block as the
// caller would prepare it, and a queue of byte counts the controller claims to have taken. A test
// fills the page, sets the queue if needed, makes the call and inspects the logged requests.
class SelfFlash : public ::testing::Test {
protected:
    std::shared_ptr<ScriptedController> controller = std::make_shared<ScriptedController>();
    std::vector<uint8_t> page = std::vector<uint8_t>(fl::kPageBlockSize, 0);
    std::vector<int> answers;  // bytes the controller takes per chunk; empty: all

    void SetUp() override
    {
        // The feature bit has to be in the record before Initialize, because the library works
        // from the copy it reads during the scan.
        setU32le(controller->record, ql::adapter_info::kAdvancedFeatures, 0x80000000);
        controller->responder = [this](const uint8_t* block, uint8_t* buffer, uint32_t, uint8_t) {
            if (block[0] == 0xF6 && block[1] == 0x00 && buffer) {
                // With an empty queue the buffer is left as it came, and its first two bytes still
                // hold the offered count, which reads as the whole chunk taken. Otherwise the next
                // queued count overwrites them and is used up.
                if (!answers.empty()) {
                    setU16le(buffer, 0, static_cast<uint16_t>(answers.front()));
                    answers.erase(answers.begin());
                }
            }
            return uint8_t(0);
        };
        installScriptedControllers({controller});
        QL_API_Initialize();
        controller->log.clear();
    }
    // The library would keep this test's controller past its end.
    void TearDown() override { QL_API_Finalize(); }
    // Prepares a page block with its byte count, index and a data pattern of i x 7 modulo 256, so
    // a byte's value tells its offset within a run of 256. The last-page mark is not touched, as
    // the library sets that itself.
    void fill(uint32_t bytes, uint16_t index)
    {
        setU32le(page.data(), fl::page::kBytes, bytes);
        setU16le(page.data(), fl::page::kIndex, index);
        for (uint32_t i = 0; i < bytes; ++i)
            page[fl::page::kData + i] = static_cast<uint8_t>(i * 7);
    }
};

// A page of 32768 bytes goes out as two chunks of 16384 and is not the last one. A page with fewer
// bytes ends the image: 20000 is sent as 16384 + 3616, and the flag is set on the second chunk and
// written back into the caller's page.
TEST_F(SelfFlash, PagesGoOutInChunks)
{
    struct Case {
        uint32_t bytes;
        std::vector<uint32_t> chunks;
        uint8_t lastFlag;
    };
    for (const Case& c : {Case {32768, {16384, 16384}, 0}, Case {20000, {16384, 3616}, 1}}) {
        fill(c.bytes, 1);
        controller->log.clear();
        ASSERT_EQ(QL_Flash_Bin(0, fl::kActionSend, 3, page.data()), kSuccess);
        const auto sent = controller->requests();
        ASSERT_EQ(sent.size(), c.chunks.size());
        for (size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].block[2], fl::kActionSend);
            EXPECT_EQ(sent[i].block[3], 3);
            // The transfer length is the full buffer even for the chunk of 3616 bytes; the real
            // count is in the first two bytes of the buffer.
            EXPECT_EQ(sent[i].length, fl::kSelfBufferSize);
            EXPECT_EQ(u16le(sent[i].data.data(), 0), c.chunks[i]);
            EXPECT_EQ(sent[i].data[2], 2 + i);  // sequence from page index x 2
            EXPECT_EQ(sent[i].data[3], i + 1 == sent.size() ? c.lastFlag : 0);
            EXPECT_EQ(sent[i].data[8 + 5], static_cast<uint8_t>((16384 * i + 5) * 7));
        }
        EXPECT_EQ(page[fl::page::kLast], c.lastFlag);
    }
}

// The library advances by what the controller says it took, not by what it offered. Here 16000 +
// 384 reaches 16384, the 0 makes it offer the same chunk again, and the final 16384 completes the
// 32768, hence four requests.
TEST_F(SelfFlash, ShortAndZeroAnswers)
{
    fill(32768, 0);
    answers = {16000, 384, 0, 16384};  // a partial take, then one zero answer that repeats the chunk
    ASSERT_EQ(QL_Flash_Bin(0, fl::kActionSend, 3, page.data()), kSuccess);
    const auto sent = controller->requests();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(u16le(sent[1].data.data(), 0), 16384);  // the rest of the page from 16000
    // 16000 x 7 is 112000, which is 128 modulo 256, so the second request is seen to start at
    // offset 16000 and not at the next chunk boundary.
    EXPECT_EQ(sent[1].data[8], static_cast<uint8_t>(16000 * 7));

    // The library must give up within these ten zero answers. Once the queue is empty the
    // controller takes whole chunks again, and the call would succeed.
    answers = std::vector<int>(10, 0);
    EXPECT_EQ(QL_Flash_Bin(0, fl::kActionSend, 3, page.data()), kFailed);
    answers = {20000};  // more than was offered
    EXPECT_EQ(QL_Flash_Bin(0, fl::kActionSend, 3, page.data()), kFailed);
}

// When reading, the controller decides how much it returns, so each count must be checked before
// it is copied. The first 16384 bytes are accepted; 20000 more would not fit a page of 32768, so
// the call fails and the page count stays at what was stored.
TEST_F(SelfFlash, ReadBackRefusesAnswersLargerThanTheRoom)
{
    int calls = 0;
    controller->responder = [&](const uint8_t*, uint8_t* buffer, uint32_t, uint8_t) {
        ++calls;
        setU16le(buffer, 0, calls == 1 ? 16384 : 20000);
        return uint8_t(0);
    };
    EXPECT_EQ(QL_Flash_Bin(0, fl::kActionRead, 3, page.data()), kFailed);
    EXPECT_EQ(u32le(page.data(), 0), 16384u);

    calls = 0;
    controller->responder = [&](const uint8_t*, uint8_t* buffer, uint32_t, uint8_t) {
        setU16le(buffer, 0, 100);
        // The counter goes up first and is then compared, so the third answer carries the last
        // flag and ends the loop. Each answer adds 100 bytes, giving 300, and the third one's
        // first byte lands at data offset 200.
        buffer[3] = ++calls == 3;
        buffer[8] = static_cast<uint8_t>(calls);
        return uint8_t(0);
    };
    ASSERT_EQ(QL_Flash_Bin(0, fl::kActionRead, 3, page.data()), kSuccess);
    EXPECT_EQ(u32le(page.data(), 0), 300u);
    EXPECT_EQ(page[fl::page::kData + 200], 3);
    EXPECT_EQ(page[fl::page::kLast], 1);
}

// Each call in the first group has one argument that is not accepted, and none of them may reach
// the controller. The erase kind 1 gets as far as the adapter check, unlike kind 2, which is
// refused with 156.
TEST_F(SelfFlash, Refusals)
{
    EXPECT_EQ(QL_Flash_Bin(0, 0x22, 3, page.data()), 156);
    EXPECT_EQ(QL_Flash_Bin(0, fl::kActionSend, 10, page.data()), 155);
    EXPECT_EQ(QL_Flash_Bin(0, fl::kActionSend, 3, nullptr), kFailed);
    EXPECT_EQ(QL_Flash_Bin(0, fl::kActionPlain, 3, nullptr), kFailed);
    EXPECT_EQ(QL_Flash_Bin(1, fl::kActionSend, 3, page.data()), kInvalidAdapter);
    EXPECT_EQ(QL_Flash_Erase(0, 2), 156);
    EXPECT_EQ(QL_Flash_Erase(1, 1), kInvalidAdapter);
    EXPECT_TRUE(controller->requests().empty());
    EXPECT_EQ(QL_Flash_Erase(0, 254), kSuccess);
    // The last four bytes are a little-endian number: 00 00 01 00 is 65536, and it arrives at
    // offset 4 of the request data unchanged.
    const uint8_t pre[8] = {3, 0, 0, 0, 0x00, 0x00, 0x01, 0x00};
    EXPECT_EQ(QL_Flash_PreData(0, pre), kSuccess);
    const auto sent = controller->requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].block[1], 0x05);
    EXPECT_EQ(sent[1].length, 8u);
    EXPECT_EQ(u32le(sent[1].data.data(), 4), 65536u);
}

// The flash calls must find the adapter that the latest scan produced and must lose it after
// Finalize. TearDown then finalizes a second time, which the library allows.
TEST_F(SelfFlash, RegistryFollowsRescans)
{
    fill(100, 0);
    QL_API_RescanAdapter();
    EXPECT_EQ(QL_Flash_Bin(0, fl::kActionSend, 3, page.data()), kSuccess);
    QL_API_Finalize();
    EXPECT_EQ(QL_Flash_Bin(0, fl::kActionSend, 3, page.data()), kInvalidAdapter);
}
