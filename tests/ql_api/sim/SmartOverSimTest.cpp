// SMART through the ATA and SCSI pass-through records of the simulated controller's disks.
#include "SimController.h"

#include "ql_api/DiskRecords.h"

using namespace platform::sim;
using tw::test::simShelf;

namespace {

class SmartOverSim : public tw::test::SimControllerTest {
protected:
    struct Entry {
        uint8_t id;
        std::string name;
        uint8_t current;
        uint8_t threshold;
    };
    uint8_t read(uint16_t disk, uint8_t most, uint8_t* verdict, std::vector<Entry>* entries)
    {
        std::vector<uint8_t> array(4 + 48 * most, 0);
        const uint8_t status = QL_PD_GET_SMART_INFO(0, disk, most, array.data());
        *verdict = array[0];
        entries->clear();
        for (uint16_t i = 0; i < platform::bytes::u16le(array.data(), 2); ++i) {
            const uint8_t* e = array.data() + 4 + 48 * i;
            entries->push_back({e[0], tw::test::text(e + 1, 32), e[35], e[43]});
        }
        return status;
    }
};

QuilletEnclosureConfig smartShelf(uint32_t advancedFeatures2)
{
    auto config = simShelf(3);
    config.adapter.advancedFeatures2 = advancedFeatures2;
    config.model.disks[1].solidState = true;
    for (QuilletDisk& d : config.model.disks)
        d.smart = {{1, 0x0F, 100, 100, {}, 6},
                   {5, 0x33, 99, 99, {}, 10},
                   {9, 0x32, 97, 97, {0x10, 0x27}, 0},
                   {194, 0x22, 64, 52, {36}, 0},
                   {197, 0x12, 100, 100, {}, 0}};
    return config;
}

TEST_F(SmartOverSim, AttributesAreNamedForDisksAndSolidStateDisks)
{
    start(smartShelf(0x02)); // ATA pass-through only
    uint8_t verdict = 0;
    std::vector<Entry> entries;
    ASSERT_EQ(read(0, 30, &verdict, &entries), 0);
    EXPECT_EQ(verdict, 0x4F);
    ASSERT_EQ(entries.size(), 5u);
    std::vector<std::string> names;
    for (const Entry& e : entries)
        names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Read Error Rate    ", "Reallocated Sectors ", "Power-On Hours Count",
                                               "HDA temperature     ", "Current pending     "}));
    EXPECT_EQ(entries[0].threshold, 6);
    EXPECT_EQ(entries[1].threshold, 10);
    EXPECT_EQ(entries[1].current, 99);

    ASSERT_EQ(read(1, 30, &verdict, &entries), 0);
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[3].name, "SSD Temperature     ");
    EXPECT_EQ(entries[4].name, "Current Pending Sector Count");

    // A later value set on the model is what the next read shows; room for three keeps the first three.
    model().setSmartAttribute(0, {100, 0x02, 50, 40, {}, 20});
    ASSERT_EQ(read(0, 30, &verdict, &entries), 0);
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[5].name, "Unknown");
    EXPECT_EQ(entries[5].threshold, 20);
    ASSERT_EQ(read(0, 3, &verdict, &entries), 0);
    EXPECT_EQ(entries.size(), 3u);
    // Every request went the ATA way, disk id high byte first.
    EXPECT_TRUE(requests(0xFB, 0x01).empty());
    ASSERT_FALSE(requests(0xFB, 0x00).empty());
    EXPECT_EQ(requests(0xFB, 0x00)[0].block[2], 0);
}

TEST_F(SmartOverSim, ScsiFormIsUsedWhenTheDiskAnswersIt)
{
    start(smartShelf(0x06));
    uint8_t verdict = 0;
    std::vector<Entry> entries;
    ASSERT_EQ(read(2, 30, &verdict, &entries), 0);
    EXPECT_EQ(entries.size(), 5u);
    EXPECT_EQ(requests(0xFB, 0x01).size(), 4u); // status, enable, data, thresholds
    EXPECT_TRUE(requests(0xFB, 0x00).empty());
    EXPECT_EQ(requests(0xFB, 0x01)[0].data[0], 0xA1);

    // A disk that does not answer the translated form is asked the ATA way for everything.
    controller().clearLog();
    model().setSatPassThrough(2, false);
    ASSERT_EQ(read(2, 30, &verdict, &entries), 0);
    EXPECT_EQ(entries.size(), 5u);
    EXPECT_EQ(requests(0xFB, 0x01).size(), 1u);
    EXPECT_EQ(requests(0xFB, 0x00).size(), 4u);
}

TEST_F(SmartOverSim, ExceededThresholdReportsTheVerdictWithoutAttributes)
{
    start(smartShelf(0x06));
    model().setSmartExceeded(0, true);
    uint8_t verdict = 0;
    std::vector<Entry> entries;
    EXPECT_EQ(read(0, 30, &verdict, &entries), 0);
    EXPECT_EQ(verdict, 0x2C);
    EXPECT_TRUE(entries.empty());
    // Both forms were asked for the verdict, nothing more.
    EXPECT_EQ(requests(0xFB, 0x01).size(), 1u);
    EXPECT_EQ(requests(0xFB, 0x00).size(), 1u);
    EXPECT_EQ(read(7, 30, &verdict, &entries), 55); // no such disk
}

} // namespace
