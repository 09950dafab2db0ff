// The create-target, migrate-target and OEM-status conditions over the simulated controller:
// answers as tables, and when the controller is asked at all.

#include "CommandsOverSim.h"

#include "platform/Bytes.h"

using namespace tw::test;
using platform::sim::QuilletEnclosureConfig;
namespace bytes = platform::bytes;

namespace {

// Builds the whole expected answer as text. Tests compare it character by character, so the order
// of the elements and the lack of white space matter. The three figures are in KiB.
std::string answer(const char* name, uint64_t available, uint64_t backup, uint64_t unused)
{
    return std::string("<") + name + "><Available>" + std::to_string(available) + "</Available><Backup>" +
           std::to_string(backup) + "</Backup><Unused>" + std::to_string(unused) + "</Unused></" + name + ">";
}

class TargetConditions : public CommandsOverSim {
protected:
    // Wraps the fields in the named element and returns the condition's answer, so a row only has
    // to list what differs.
    static std::string target(const char* name, const std::string& fields)
    {
        return condition(std::string("<") + name + ">" + fields + "</" + name + ">");
    }
};

// Asks what a new array would offer, without creating it. The library turns some requests down by
// itself and the others reach the controller as a query, so each row checks both the answer and
// whether a query was sent. Requests share state, because a field left out keeps its earlier
// value, so the order of the calls matters.
TEST_F(TargetConditions, CreateTargets)
{
    start(commandShelf(6, true));
    const uint64_t m = kMemberKiB;
    const uint64_t kept = kDiskKiB - kMemberKiB; // what the controller keeps on each disk
    struct Case {
        const char* what;
        std::string fields;
        std::string expected;
        // Whether the create query is expected to reach the controller.
        bool asked;
    };
    // In the rows that are asked, the three figures add up to the full size of the disks named.
    // RAID 5 over three disks gives 2m to use, m for parity and 3 * kept unused, which is 3 *
    // kDiskKiB. RAID 10 and RAID 6 over four disks both split into 2m and 2m. In the rows that are
    // not asked even Unused is 0.
    const std::vector<Case> cases = {
        {"RAID 1 with three disks", "<RAID>1</RAID>" + disks({0, 1, 2}), answer("GetCreateTarget", 0, 0, 0), false},
        {"RAID 1E is no level to create", "<RAID>17</RAID>" + disks({0, 1, 2}), answer("GetCreateTarget", 0, 0, 0),
         false},
        {"RAID 5 with two disks", "<RAID>5</RAID>" + disks({0, 1}), answer("GetCreateTarget", 0, 0, 0), false},
        {"disks of the wrong shape count as none", "<RAID>0</RAID><Disks>0</Disks>", answer("GetCreateTarget", 0, 0, 0),
         false},
        {"RAID 1", "<RAID>1</RAID>" + disks({0, 1}), answer("GetCreateTarget", m, m, 2 * kept), true},
        {"RAID 5", "<RAID>5</RAID>" + disks({0, 1, 2}), answer("GetCreateTarget", 2 * m, m, 3 * kept), true},
        {"RAID 10", "<RAID>16</RAID>" + disks({0, 1, 2, 3}), answer("GetCreateTarget", 2 * m, 2 * m, 4 * kept), true},
        {"RAID 6", "<ParityNumber>2</ParityNumber><RAID>6</RAID>" + disks({0, 1, 2, 3}),
         answer("GetCreateTarget", 2 * m, 2 * m, 4 * kept), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the log so that the counts below belong to this row alone.
        controller().clearLog();
        EXPECT_EQ(target("GetCreateTarget", c.fields), c.expected);
        const auto queries = requests(0xF1, 0x1F);
        EXPECT_EQ(queries.size(), c.asked ? 1u : 0u);
        // A request turned down this early sends nothing at all, not even a read of the disks.
        if (!c.asked) {
            EXPECT_TRUE(controller().requestLog().empty());
            continue;
        }
        // The EXPECT on the count does not stop the test, so this guards the queries[0] accesses
        // that follow.
        ASSERT_FALSE(queries.empty());
        EXPECT_EQ(queries[0].block[2], 1);                          // a query: nothing is created
        EXPECT_EQ(bytes::u16le(queries[0].data.data(), 0), 0xFFFF); // a new group
        EXPECT_EQ(bytes::u16le(queries[0].data.data(), 30), 128);   // 64 KiB in 512-byte blocks
    }
    // A disk the controller does not list counts with the record the disk reader held before
    // (here disk 0's), and the library refuses the query itself.
    controller().clearLog();
    EXPECT_EQ(target("GetCreateTarget", "<RAID>1</RAID>" + disks({0, 9})),
              answer("GetCreateTarget", 0, 0, 2 * kDiskKiB));
    // After all the queries above, the controller has seen no change and holds no group.
    EXPECT_TRUE(changes().empty());
    EXPECT_TRUE(model().groups().empty());

    // Fields left out keep the last request's, as it gave them: RAID 10, not the level 1 the
    // controller is sent for it.
    EXPECT_EQ(target("GetCreateTarget", "<RAID>16</RAID>" + disks({0, 1, 2, 3})),
              answer("GetCreateTarget", 2 * m, 2 * m, 4 * kept));
    // Depends on the request just before it. No RAID is named, so 16 is kept, and disks 2 to 5
    // again form two mirrored pairs.
    EXPECT_EQ(target("GetCreateTarget", disks({2, 3, 4, 5})), answer("GetCreateTarget", 2 * m, 2 * m, 4 * kept));
}

// The same checks for moving an existing array to another level. There are two kinds of refusal:
// an unsuitable level, too few disks or an unknown virtual disk gives three zeros, while a set of
// disks that cannot be used gives nothing available and reports the disks' full size as unused.
TEST_F(TargetConditions, MigrateTargets)
{
    QuilletEnclosureConfig config = commandShelf(8, true);
    // Disk 7 has half the blocks of the others and serves the last row, where the target must come
    // out too small.
    config.model.disks[7].blocks = kDiskBlocks / 2;
    // Group 0 holds virtual disk 0, group 1 virtual disk 1.
    config.model.arrays = {{"Five", 5, 0, {0, 1, 2}}, {"Mirror", 1, 0, {3, 4}}};
    start(config);
    const uint64_t m = kMemberKiB;
    const uint64_t kept = kDiskKiB - kMemberKiB;
    struct Case {
        const char* what;
        std::string fields;
        std::string expected;
        bool asked;
    };
    // RAID 1 on disks 3 and 4 grown to RAID 5 with disk 5 gives 2m to use and m for parity. In the
    // last row the smallest disk limits each member, so RAID 6 over 0, 1, 2 and 7 offers two half
    // disks where the RAID 5 array holds two whole ones. The query is sent, but nothing is
    // available. Disk 7 adds kDiskBlocks / 4 KiB to Unused: half the blocks, at two blocks to a
    // KiB.
    const std::vector<Case> cases = {
        {"RAID 5 to RAID 1: a lower rank", "<ID>0</ID><RAID>1</RAID>" + disks({0, 1}),
         answer("GetMigrateTarget", 0, 0, 0), false},
        {"RAID 1 to RAID 5 with two disks", "<ID>1</ID><RAID>5</RAID>" + disks({3, 4}),
         answer("GetMigrateTarget", 0, 0, 0), false},
        {"RAID 1E is no target", "<ID>1</ID><RAID>17</RAID>" + disks({3, 4, 5}), answer("GetMigrateTarget", 0, 0, 0),
         false},
        {"a virtual disk the controller does not list", "<ID>9</ID><RAID>5</RAID>" + disks({3, 4, 5}),
         answer("GetMigrateTarget", 0, 0, 0), false},
        {"only the group's own disks, in another order", "<ID>1</ID><RAID>1</RAID>" + disks({4, 3}),
         answer("GetMigrateTarget", 0, 0, 2 * kDiskKiB), false},
        {"no old member", "<ID>1</ID><RAID>5</RAID>" + disks({5, 6, 2}), answer("GetMigrateTarget", 0, 0, 3 * kDiskKiB),
         false},
        {"RAID 1 to RAID 5 with a new disk", "<ID>1</ID><RAID>5</RAID>" + disks({3, 4, 5}),
         answer("GetMigrateTarget", 2 * m, m, 3 * kept), true},
        {"RAID 1 to RAID 10", "<ID>1</ID><RAID>16</RAID>" + disks({3, 4, 5, 6}),
         answer("GetMigrateTarget", 2 * m, 2 * m, 4 * kept), true},
        // The library refuses the query itself.
        {"a disk the controller does not list counts as the one read before it",
         "<ID>1</ID><RAID>5</RAID>" + disks({3, 4, 9}), answer("GetMigrateTarget", 0, 0, 3 * kDiskKiB), false},
        {"a target smaller than the array",
         "<ID>0</ID><ParityNumber>2</ParityNumber><RAID>6</RAID>" + disks({0, 1, 2, 7}),
         answer("GetMigrateTarget", 0, 0, 3 * kDiskKiB + kDiskBlocks / 4), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controller().clearLog();
        EXPECT_EQ(target("GetMigrateTarget", c.fields), c.expected);
        const auto queries = requests(0xF1, 0x1F);
        // An ASSERT, because queries[0] is read next. A wrong count ends the whole test, not just
        // this row.
        ASSERT_EQ(queries.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(queries[0].block[2], 1);
            // The query names the group, while the request names the virtual disk. The two numbers
            // agree here because virtual disk 0 lies in group 0 and virtual disk 1 in group 1. The
            // comparison relies on each row's fields starting with the ID.
            EXPECT_EQ(bytes::u16le(queries[0].data.data(), 0), c.fields.find("<ID>0") == 0 ? 0 : 1);
        }
    }
    // The last row sent a query for group 0, and its virtual disk still shows activity type 0.
    EXPECT_TRUE(model().group(0)->virtualDisks.front().activity.type == 0);
}

// The requests build on each other. The last one leaves out OEMValue and gets back the 4 of the
// request before it, and its nested OEMType reads as 0.
TEST_F(TargetConditions, OemStatusEchoesTheRequestAndAnswersTheEnclosuresByte)
{
    start(commandShelf(2, true));
    model().settings().oem().enclosureId = 7;
    // The low-power question answers the power state, other user requests the enclosure's id.
    EXPECT_EQ(condition("<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>"),
              "<GetOEMStatus><OEMID>0</OEMID><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>");
    // The same request is repeated after the model changes. The answer goes from 0 to 1, so the
    // state is read anew for each request.
    model().settings().oem().lowPower = true;
    EXPECT_EQ(condition("<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>"),
              "<GetOEMStatus><OEMID>1</OEMID><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>");
    EXPECT_EQ(condition("<GetOEMStatus><OEMType>8</OEMType><OEMValue>2</OEMValue></GetOEMStatus>"),
              "<GetOEMStatus><OEMID>7</OEMID><OEMType>8</OEMType><OEMValue>2</OEMValue></GetOEMStatus>");
    // One read for each of the three conditions so far. The log is not cleared in this test, so a
    // request added above changes the count.
    const auto reads = requests(0xF0, 0x10);
    ASSERT_EQ(reads.size(), 3u);
    // The request's type and value travel in bytes 8 and 9 of the data sent.
    EXPECT_EQ(reads[0].data[8], 8);
    EXPECT_EQ(reads[0].data[9], 0);
    // An item the enclosure refuses: the request is echoed, the id is what the block held.
    EXPECT_EQ(condition("<GetOEMStatus><OEMType>99</OEMType><OEMValue>4</OEMValue></GetOEMStatus>"),
              "<GetOEMStatus><OEMID>0</OEMID><OEMType>99</OEMType><OEMValue>4</OEMValue></GetOEMStatus>");
    // A field of the wrong shape counts as empty.
    EXPECT_EQ(condition("<GetOEMStatus><OEMType><A>8</A></OEMType></GetOEMStatus>"),
              "<GetOEMStatus><OEMID>0</OEMID><OEMType>0</OEMType><OEMValue>4</OEMValue></GetOEMStatus>");
}

} // namespace
