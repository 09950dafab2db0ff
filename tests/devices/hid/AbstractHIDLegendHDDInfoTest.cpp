// The drive-slot record: capacity exact and rounded, plausibility and rebuild progress.

#include "devices/hid/AbstractHIDLegendHDDInfo.h"

#include <gtest/gtest.h>

using Kelvor::AbstractHIDLegendHDDInfo;

namespace {

// The defaults describe a drive with 512-byte sectors and no rebuilt blocks, so a test names only
// the values it varies.
AbstractHIDLegendHDDInfo disk(uint64_t blocks, uint64_t rebuilt = 0, uint64_t sectorSize = 512)
{
    return {blocks, "FW", "SN", "Model", rebuilt, sectorSize};
}

} // namespace

TEST(AbstractHIDLegendHDDInfo, CapacityExactAndRoundedToTheMakersDigits)
{
    struct Case {
        uint64_t blocks;
        uint64_t exact;
        uint64_t rounded;
    };
    // The rounded figure cuts the byte count to its leading digits before dividing by 1024, and
    // both steps drop the remainder: 7814037168 blocks are 4000787030016 bytes, cut to
    // 4000700000000, which gives 3906933593 KiB.
    const Case cases[] = {
        {0, 0, 0},
        {1, 1, 1},                            // 512 bytes: below a KiB
        {2, 1, 0},                            // 1024 bytes, one digit kept: 1000
        {1953525168, 976762584, 976562500},   // 1 TB: four digits kept
        {7814037168, 3907018584, 3906933593}, // 4 TB: five digits kept
    };
    for (const Case& c : cases) {
        EXPECT_EQ(disk(c.blocks).capacityInKBytes(false), c.exact) << c.blocks;
        EXPECT_EQ(disk(c.blocks).capacityInKBytes(true), c.rounded) << c.blocks;
    }
    // The sector size counts too: 1000 blocks of 4096 bytes are 4000 KiB, not 500.
    EXPECT_EQ(disk(1000, 0, 4096).capacityInKBytes(false), 4000u);
}

TEST(AbstractHIDLegendHDDInfo, PlausibleSizesLieAboveAMillionAndBelowAHundredBillionKiB)
{
    EXPECT_FALSE(disk(0).sizeValid());
    EXPECT_FALSE(disk(2000000).sizeValid()); // 1,024,000,000 bytes = 1,000,000 KiB
    EXPECT_TRUE(disk(2000002).sizeValid());  // 1,000,001 KiB
    // Two 512-byte blocks make one KiB, hence the doubling; the upper bound itself is already
    // refused.
    EXPECT_TRUE(disk(99999999999ull * 2).sizeValid());
    EXPECT_FALSE(disk(100000000000ull * 2).sizeValid());
}

TEST(AbstractHIDLegendHDDInfo, RebuildProgressKeepsOnlyTheLowByte)
{
    // With no blocks there is no total to divide by, and the result is 0.
    EXPECT_EQ(disk(0, 50).rebuildPercentage(), 0);
    EXPECT_EQ(disk(1000, 0).rebuildPercentage(), 0);
    // 33.3 % loses its fraction.
    EXPECT_EQ(disk(1000, 333).rebuildPercentage(), 33);
    EXPECT_EQ(disk(1000, 1000).rebuildPercentage(), 100);
    // 300 - 256 = 44.
    EXPECT_EQ(disk(1000, 3000).rebuildPercentage(), 44); // 300 % wraps
}
