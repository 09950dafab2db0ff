// Firmware pages written to the simulated controller by both methods: self-flash chunks and
// SPC-4 WRITE BUFFER commands; the controller keeps what it received.

#include "SimController.h"

using namespace platform::sim;
using namespace ql::status;
using tw::test::simShelf;
namespace fl = ql::flash;
namespace b = platform::bytes;

namespace {

// Cuts a 40000-byte image into pages, passes them to QL_Flash_Bin and compares what the controller
// model received. The adapter's feature bit 0x80 selects the SPC-4 method; without it the pages go
// out as self-flash chunks. For SPC-4 the model's chunk size and first buffer id have to be set
// after start(), since the model exists only then, and before the first flash call. Reading back
// uses the same page layout in the other direction.
class FlashOverSim : public tw::test::SimControllerTest {
protected:
    std::vector<uint8_t> image = std::vector<uint8_t>(40000);

    // Only fills the image; each test calls start() itself because the configurations differ.
    // Values wrap at 256: byte 0 is 5 and byte 20 is 265 - 256 = 9.
    void SetUp() override
    {
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = static_cast<uint8_t>(i * 13 + 5);
    }
    // Stops at the first page that is refused and returns its status, so later pages are not sent.
    // The image makes two pages: 32768 bytes, then 7232.
    uint8_t sendPages(uint8_t type)
    {
        std::vector<uint8_t> page(fl::kPageBlockSize);
        for (uint16_t index = 0; index * fl::kPageSize < image.size(); ++index) {
            const size_t offset = index * fl::kPageSize;
            const size_t bytes = std::min<size_t>(fl::kPageSize, image.size() - offset);
            // The buffer is reused, so without this the short second page would still carry bytes
            // of the first behind its data.
            std::fill(page.begin(), page.end(), 0);
            b::setU32le(page.data(), fl::page::kBytes, static_cast<uint32_t>(bytes));
            b::setU16le(page.data(), fl::page::kIndex, index);
            // Set only on the page that reaches the end of the image: 32768 + 7232 == 40000.
            page[fl::page::kLast] = offset + bytes == image.size();
            std::copy(image.begin() + offset, image.begin() + offset + bytes, page.begin() + fl::page::kData);
            const uint8_t status = QL_Flash_Bin(0, fl::kActionSend, type, page.data());
            if (status != kSuccess)
                return status;
        }
        return kSuccess;
    }
};

TEST_F(FlashOverSim, SelfFlashChunksArriveWhole)
{
    start(simShelf(0));
    // The bytes 0x40, 0x9C are 0x9C40 in little-endian order, which is 40000, the image size; the
    // leading 3 equals the type sent below.
    const uint8_t pre[8] = {3, 0, 0, 0, 0x40, 0x9C, 0, 0};
    EXPECT_EQ(QL_Flash_PreData(0, pre), kNotSupported);  // no pre-data function on this adapter
    ASSERT_EQ(sendPages(3), kSuccess);
    EXPECT_EQ(model().flash().image(3), image);
    EXPECT_EQ(requests(0xF6, 0x00).size(), 3u);  // 16384 + 16384, then 7232 in the second page

    model().flash().refuseChunks(10);
    EXPECT_EQ(sendPages(3), kFailed);  // ten "nothing taken" answers end the page
}

TEST_F(FlashOverSim, Spc4WritesBuffersOfTheControllersChunkSize)
{
    auto config = simShelf(0, QuilletTransport::Driver);
    config.adapter.advancedFeatures |= 0x80;  // SPC-4 method
    start(config);
    model().flash().setSpc4(8192, 3, true);
    ASSERT_EQ(sendPages(3), kSuccess);
    const auto& writes = model().flash().bufferWrites();
    // Page 0 gives four full chunks. Page 1 has 7232 bytes, filled up with 960 more to make the
    // fifth.
    ASSERT_EQ(writes.size(), 5u);  // 40000 bytes in chunks of 8192, the last one padded
    for (size_t i = 0; i < writes.size(); ++i) {
        // 0x3B is the WRITE BUFFER operation code, and the low five bits of byte 1 are its mode, 2
        // for data. Bytes 6 to 8 hold the length, high byte first: 8192 is 00 20 00.
        EXPECT_EQ(writes[i][0], 0x3B);
        EXPECT_EQ(writes[i][1] & 0x1F, 2);
        EXPECT_EQ(writes[i][2], 3 + i);  // buffer ids from the detail's first id
        EXPECT_EQ((writes[i][6] << 16 | writes[i][7] << 8 | writes[i][8]), 8192);
    }
    const std::vector<uint8_t> received = model().flash().image(3);
    // The padding may make the received image longer, up to 5 x 8192 = 40960 bytes, so only the
    // first 40000 are compared.
    ASSERT_GE(received.size(), image.size());
    EXPECT_TRUE(std::equal(image.begin(), image.end(), received.begin()));
}

TEST_F(FlashOverSim, Spc4RefusesAnUnusableImageArea)
{
    auto config = simShelf(0, QuilletTransport::Driver);
    config.adapter.advancedFeatures |= 0x80;
    start(config);
    model().flash().setSpc4(4096, 1, false, true);
    EXPECT_EQ(sendPages(3), kNotSupported);
    // The refusal comes before any image data has left the library.
    EXPECT_TRUE(model().flash().bufferWrites().empty());
    std::vector<uint8_t> page(fl::kPageBlockSize);
    EXPECT_EQ(QL_Flash_Bin(0, fl::kActionPlain, 3, page.data()), kNotSupported);
}

TEST_F(FlashOverSim, Spc4RefusesAPlainRequestOnceItKnowsTheImageType)
{
    // The detail of the image type is asked first, as for any action; then the plain request
    // without data, which this method has not, is refused.
    auto config = simShelf(0, QuilletTransport::Driver);
    config.adapter.advancedFeatures |= 0x80;
    start(config);
    // Unlike the test above, the area is usable here, so the refusal is due to the action alone.
    model().flash().setSpc4(4096, 1, false);
    std::vector<uint8_t> page(fl::kPageBlockSize);
    EXPECT_EQ(QL_Flash_Bin(0, fl::kActionPlain, 3, page.data()), kNotSupported);
    EXPECT_EQ(requests(0xF6, 0x03).size(), 1u);
    EXPECT_TRUE(model().flash().bufferWrites().empty());
}

TEST_F(FlashOverSim, Spc4ReadsTheImageAreaBack)
{
    auto config = simShelf(0, QuilletTransport::Driver);
    config.adapter.advancedFeatures |= 0x80;
    start(config);
    model().flash().setSpc4(4096, 1, false);
    // Ten chunks of 4096 bytes: eight fill page 0 and two are left for page 1, so both values of
    // the last-page flag are seen.
    std::vector<uint8_t> area(40960);
    for (size_t i = 0; i < area.size(); ++i)
        area[i] = static_cast<uint8_t>(i * 7);
    model().flash().setAreaContents(area);
    std::vector<uint8_t> page(fl::kPageBlockSize);
    ASSERT_EQ(QL_Flash_Bin(0, fl::kActionRead, 3, page.data()), kSuccess);  // page 0: 8 chunks
    EXPECT_EQ(b::u32le(page.data(), 0), 32768u);
    EXPECT_EQ(page[fl::page::kLast], 0);
    EXPECT_TRUE(std::equal(area.begin(), area.begin() + 32768, page.begin() + fl::page::kData));
    // The page index in the buffer selects what is read; the zeroed buffer asked for page 0
    // before. The remaining 8192 bytes end the area, so the flag becomes 1.
    b::setU16le(page.data(), fl::page::kIndex, 1);
    ASSERT_EQ(QL_Flash_Bin(0, fl::kActionRead, 3, page.data()), kSuccess);
    EXPECT_EQ(page[fl::page::kLast], 1);
}

}  // namespace
