// The capacity arithmetic of an array: Available, Backup and Unused per RAID level, member and
// parity count, and the record fields it writes.

#include "capacity/VDDistribution.h"
#include "xml/SingleField.h"
#include "xml/StructMiddle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The three fields distribution() writes, as numbers; a missing or non-numeric field fails.
struct Fields {
    uint64_t available = 0;
    uint64_t backup = 0;
    uint64_t unused = 0;
};

// Looks the fields up by name, so their order in the record does not matter here; the last test
// pins the order through toString().
Fields fieldsOf(const VDDistribution& distribution)
{
    StructMiddle record("VDDistribution");
    distribution.distribution(record);
    auto number = [&](const char* name) -> uint64_t {
        const SingleField* field = record.findSingle(name);
        // EXPECT with an early return, since an ASSERT returns no value and would not compile in a
        // lambda that returns a number.
        EXPECT_NE(field, nullptr) << name;
        if (!field)
            return 0;
        size_t end = 0;
        // stoull throws when the text starts with no number and stops at the first character it
        // cannot use, so for "1000x" end is 4, short of the size, and the next line fails.
        const uint64_t value = std::stoull(field->getValue(), &end);
        EXPECT_EQ(end, field->getValue().size()) << name << " " << field->getValue();
        return value;
    };
    return {number("Available"), number("Backup"), number("Unused")};
}

// One array and what is expected of it. In the rows below, unused is the sum of disks less size
// and backup, or 0 where that would be negative.
struct Case {
    const char* name;
    uint8_t raid;
    uint8_t parity;
    uint64_t size;
    std::vector<uint64_t> disks;
    uint64_t backup;
    uint64_t unused;
};

TEST(CapacityDistribution, BackupAndUnusedPerRaidLevel)
{
    // Backup follows from size: RAID 5 of 4 gives 3000 / (4 - 1) = 1000, RAID 6 of 6 with parity 2
    // gives 4000 * 2 / (6 - 2) = 2000. Rows whose divisor would be 0, such as RAID 5 of one disk,
    // expect 0.
    const std::vector<Case> cases = {
        {"RAID 5 of 4 x 1000", 5, 1, 3000, {1000, 1000, 1000, 1000}, 1000, 0},
        {"RAID 1 of 2 x 1000", 1, 0, 900, {1000, 1000}, 900, 200},
        {"RAID 10 mirrors the size", 16, 0, 1800, {1000, 1000, 1000, 1000}, 1800, 400},
        {"RAID 6 of 6, parity 2", 6, 2, 4000, {1100, 1100, 1100, 1100, 1100, 1100}, 2000, 600},
        {"RAID 60 as RAID 6", 96, 4, 4000, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}, 4000, 0},
        {"RAID 50 of 8", 80, 2, 6000, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}, 2000, 0},
        {"RAID 50 of 4 has no Backup", 80, 2, 2000, {1000, 1000, 1000, 1000}, 0, 2000},
        {"RAID 50 of 5: spans of 2", 80, 2, 3000, {1000, 1000, 1000, 1000, 1000}, 3000, 0},
        {"RAID 0", 0, 0, 1500, {1000, 1000}, 0, 500},
        {"RAID 1E counts no Backup", 17, 0, 1500, {1000, 1000, 1000}, 0, 1500},
        {"RAID 5 of one disk", 5, 0, 1000, {1000}, 0, 0},
        {"RAID 6 with parity not below count", 6, 3, 1000, {1000, 1000, 1000}, 0, 2000},
        {"members smaller than Backup + size", 1, 0, 1000, {600, 600}, 1000, 0},
        {"no member read", 5, 1, 3000, {}, 1500, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VDDistribution distribution;
        // The member count goes in apart from the disks added: with none added it is 3, and Backup
        // is still 3000 / (3 - 1) = 1500.
        const uint8_t count = c.disks.empty() ? 3 : static_cast<uint8_t>(c.disks.size());
        distribution.reset(c.raid, count, c.parity);
        for (uint64_t disk : c.disks)
            distribution.add_disk(disk);
        distribution.setVDSize(c.size); // any order before distribution
        const Fields fields = fieldsOf(distribution);
        EXPECT_EQ(fields.available, c.size);
        EXPECT_EQ(fields.backup, c.backup);
        EXPECT_EQ(fields.unused, c.unused);
    }
}

TEST(CapacityDistribution, WritesItsThreeFieldsAndResetStartsAgain)
{
    VDDistribution distribution;
    distribution.reset(5, 4, 1);
    distribution.setVDSize(3000);
    // 4 x 1200 = 4800, less 3000 and 1000, leaves the 800 expected as Unused.
    for (int i = 0; i < 4; ++i)
        distribution.add_disk(1200);
    StructMiddle record("VDDistribution");
    distribution.distribution(record);
    EXPECT_EQ(record.toString(),
              "<VDDistribution><Available>3000</Available><Backup>1000</Backup><Unused>800</Unused></VDDistribution>");

    // The same object again, now with neither size nor disks: a size kept from before would show
    // as Available 3000.
    distribution.reset(1, 2, 0);
    const Fields fields = fieldsOf(distribution);
    EXPECT_EQ(fields.available, 0u);
    EXPECT_EQ(fields.unused, 0u);
}

} // namespace
