// An array's life through the bridge over the simulated controller, as the program drives it:
// created, listed, checked, its cache set, a dedicated spare given, migrated and deleted, on an
// adapter that creates in one step and on one that needs two.

#include "CommandsOverSim.h"

#include "platform/Bytes.h"

using namespace tw::test;
using platform::sim::QuilletGroup;

namespace {

class ArrayLife : public CommandsOverSim, public ::testing::WithParamInterface<bool> {};

TEST_P(ArrayLife, CreateCheckConfigureSpareMigrateDelete)
{
    const bool oneStep = GetParam();
    start(commandShelf(6, oneStep));
    const size_t scansBefore = inquiries();

    ASSERT_EQ(send(createRequest("Vault", 1, {0, 1}, 0, 0, 0)), 0);
    if (oneStep) {
        EXPECT_EQ(requests(0xF0, 0x14).size(), 1u);
        EXPECT_TRUE(requests(0xF1, 0x1F).empty());
        EXPECT_TRUE(requests(0xF1, 0x20).empty());
    } else {
        EXPECT_TRUE(requests(0xF0, 0x14).empty());
        ASSERT_EQ(requests(0xF1, 0x1F).size(), 1u);
        ASSERT_EQ(requests(0xF1, 0x20).size(), 1u);
        EXPECT_EQ(requests(0xF1, 0x1F)[0].block[2], 0); // a creation, not a query
        // The virtual disk goes into the group the first request made.
        EXPECT_EQ(platform::bytes::u16le(requests(0xF1, 0x20)[0].data.data(), 2), 0);
    }
    // The member disks' write cache is set after creation; USB: a two-second pause, a rescan.
    ASSERT_EQ(requests(0xF1, 0x2B).size(), 1u);
    EXPECT_EQ(requests(0xF1, 0x2B)[0].data[2], 0);
    EXPECT_EQ(time.sleepsMs(), std::vector<double>{2000});
    EXPECT_GT(inquiries(), scansBefore);

    const std::string arrays = list("PackageVD");
    EXPECT_TRUE(has(arrays, "<ID>0</ID><Name>Vault</Name><PDCount>2</PDCount><RAID>1</RAID>")) << arrays;
    EXPECT_TRUE(has(single("PackageVD", "0"), "<PDCache>0</PDCache>"));

    ASSERT_EQ(send("<CheckPackageVD><CheckType>0</CheckType><ID>0</ID></CheckPackageVD>"), 0);
    std::string array = single("PackageVD", "0");
    EXPECT_TRUE(has(array, "<BGAStatus>1</BGAStatus>")) << array;
    EXPECT_TRUE(has(array, "<VDBGAType>4</VDBGAType>")) << array;
    // A running check is the virtual disk's: aborted there.
    ASSERT_EQ(send("<PackageVDBGAControl><BGAControl>4</BGAControl><PackageVDID>0</PackageVDID></PackageVDBGAControl>"),
              0);
    EXPECT_EQ(requests(0xF1, 0x0C).size(), 1u);
    EXPECT_TRUE(has(single("PackageVD", "0"), "<VDBGAType>0</VDBGAType>"));

    ASSERT_EQ(send("<PackageVDConfig><ID>0</ID><Name>Vault</Name><PDCache>1</PDCache><VDCache>1</VDCache>"
                   "</PackageVDConfig>"),
              0);
    array = single("PackageVD", "0");
    EXPECT_TRUE(has(array, "<VDCache>1</VDCache>")) << array;
    EXPECT_TRUE(has(array, "<PDCache>1</PDCache>")) << array;

    ASSERT_EQ(send("<PackageVDDSpare><DiskID>2</DiskID><PackageVDID>0</PackageVDID></PackageVDDSpare>"), 0);
    EXPECT_TRUE(has(single("PackageVD", "0"), "<SpareDisks><ID>2</ID></SpareDisks>"));

    ASSERT_EQ(send("<MigratePackageVD>" + disks({0, 1, 3}) +
                   "<ID>0</ID><ParityNumber>0</ParityNumber><RAID>5</RAID>"
                   "</MigratePackageVD>"),
              0);
    array = single("PackageVD", "0");
    EXPECT_TRUE(has(array, "<VDBGAType>32</VDBGAType>")) << array;
    EXPECT_EQ(model().group(0)->targetMembers, (std::vector<uint16_t>{0, 1, 3}));

    // Deleting stops the migration on the group first.
    time.clock().clearSleeps();
    ASSERT_EQ(send("<DeletePackageVD><DeleteMBR>1</DeleteMBR><ID>0</ID></DeletePackageVD>"), 0);
    ASSERT_EQ(requests(0xF1, 0x27).size(), 1u);
    EXPECT_EQ(requests(0xF1, 0x27)[0].block[4], 7);
    EXPECT_EQ(time.sleepsMs(), std::vector<double>{2000});
    EXPECT_EQ(list("PackageVD"), "<PackageVDs />");
    EXPECT_TRUE(model().groups().empty());
    EXPECT_FALSE(model().disk(2)->isSpare());
}

INSTANTIATE_TEST_SUITE_P(Adapters, ArrayLife, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("OneStep") : std::string("TwoSteps");
                         });

} // namespace
