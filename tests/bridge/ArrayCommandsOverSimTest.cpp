// Array creation, deletion, migration and maintenance commands over the simulated controller:
// what each request sends, what it answers, and what fields a request leaves out become.

#include "CommandsOverSim.h"

#include "platform/Bytes.h"
#include "ql_api/ArrayRecords.h"
#include "ql_api/QlArrayApi.h"

#include <cstring>

using namespace tw::test;
using platform::sim::QuilletArraySpec;
using platform::sim::QuilletEnclosureConfig;
using platform::sim::QuilletSpareSpec;
using platform::sim::QuilletTransport;
namespace bytes = platform::bytes;

namespace {

// Each test sends XML requests through `send` to a simulated controller, then compares three
// things: the answer code, the requests the controller logged, and the state of its model. The log
// is read by request class and function code, and is cleared where setup traffic would blur the
// counts. Several commands keep the fields of their last request, so the order of sends within one
// test is often part of what it proves. Loops that start a new shelf on each pass call `TearDown`
// themselves before the next `start`.
class ArrayCommands : public CommandsOverSim {
protected:
    /** A shelf of `count` disks holding the arrays given. */
    QuilletEnclosureConfig shelf(uint16_t count, std::vector<QuilletArraySpec> arrays, bool oneStep = false)
    {
        QuilletEnclosureConfig config = commandShelf(count, oneStep);
        config.model.arrays = std::move(arrays);
        return config;
    }
    // The id is a little-endian 16-bit value at bytes 2 and 3 of the command block, the place the
    // requests for groups, virtual disks and single disks share in these tests.
    static uint16_t idOf(const Logged& request) { return bytes::u16le(request.block.data(), 2); }
    std::vector<uint16_t> ids(uint8_t requestClass, uint8_t function) const
    {
        // The order that `requests` gives is kept, so comparing with a list checks the sequence
        // and the number of requests as well as the ids.
        std::vector<uint16_t> result;
        for (const Logged& r : requests(requestClass, function))
            result.push_back(idOf(r));
        return result;
    }
};

// --- creation ---

TEST_F(ArrayCommands, AnUnknownFirstDiskCreatesNothingButAUsbAdapterIsStillRescanned)
{
    for (QuilletTransport transport : {QuilletTransport::MailboxAtapi, QuilletTransport::Driver}) {
        // The USB case is the mailbox transport; the driver transport stands for Thunderbolt. They
        // part only in the pause and the rescan checked below.
        const bool usb = transport == QuilletTransport::MailboxAtapi;
        SCOPED_TRACE(usb ? "USB" : "Thunderbolt");
        start(commandShelf(4, false, transport));
        // Counted after `start`, so inquiries made while the shelf came up are not taken for the
        // rescan.
        const size_t scans = inquiries();
        // The shelf has four disks, so disk 9 does not exist. It comes first in the list, ahead of
        // the valid disk 1.
        EXPECT_EQ(send(createRequest("Ghost", 1, {9, 1})), 9);
        // Neither way of creating is tried: 0x1F makes the group and 0x20 the virtual disk in two
        // steps, and 0x14 of class 0xF0 does both in one.
        EXPECT_TRUE(requests(0xF1, 0x1F).empty());
        EXPECT_TRUE(requests(0xF1, 0x20).empty());
        EXPECT_TRUE(requests(0xF0, 0x14).empty());
        // Sleeps are recorded by the test clock. One two-second entry is due on USB even though
        // the creation failed, and none on the driver transport.
        EXPECT_EQ(time.sleepsMs(), usb ? std::vector<double>{2000} : std::vector<double>{});
        EXPECT_EQ(inquiries() > scans, usb);
        // Ends this pass so that the next one starts afresh. The framework calls `TearDown` once
        // more after the test body, so it has to bear being called twice.
        TearDown();
    }
}

TEST_F(ArrayCommands, ATwoStepCreationWhoseVirtualDiskFailsLeavesItsGroup)
{
    start(commandShelf(4, false));
    // Only the second of the two steps fails, so the group made by the first is already on the
    // controller when the command gives up. Status 60 comes back to the caller unchanged.
    controller().injectStatus(0xF1, 0x20, 60, 1);
    EXPECT_EQ(send(createRequest("Orphan", 1, {0, 1})), 60);
    ASSERT_EQ(requests(0xF1, 0x1F).size(), 1u);
    ASSERT_EQ(requests(0xF1, 0x20).size(), 1u);
    // Nothing more is sent: no settings, no spare, and the group is not taken away.
    EXPECT_TRUE(requests(0xF1, 0x2B).empty());
    EXPECT_TRUE(requests(0xF1, 0x21).empty());
    // The group stays without a virtual disk. The array listing below is empty all the same, so a
    // caller cannot see this leftover there.
    ASSERT_EQ(model().groups().size(), 1u);
    EXPECT_TRUE(model().groups().front().virtualDisks.empty());
    EXPECT_EQ(list("PackageVD"), "<PackageVDs />");
}

TEST_F(ArrayCommands, TheSpareStepAnswersForACreatedArray)
{
    start(commandShelf(4, true));
    // No spare is asked for, so the spare request must be missing altogether rather than sent with
    // an empty id.
    EXPECT_EQ(send(createRequest("NoSpare", 1, {0, 1})), 0);
    EXPECT_TRUE(requests(0xF1, 0x29).empty());

    // An unknown spare disk: the array exists, the answer is the spare request's.
    EXPECT_EQ(send(createRequest("BadSpare", 1, {2, 3}, 1, 9)), 55);
    ASSERT_EQ(requests(0xF1, 0x29).size(), 1u);
    EXPECT_EQ(idOf(requests(0xF1, 0x29)[0]), 9);
    // Both creations count, though the second answered 55. A nonzero answer therefore does not
    // mean that no array was made.
    EXPECT_EQ(model().groups().size(), 2u);
}

TEST_F(ArrayCommands, CreationFieldsLeftOutKeepThePreviousRequestsAndNamesAreCut)
{
    start(commandShelf(6, true));
    // The name has 19 characters and is cut to 15, which leaves "Projects" (8) and "Archive" (7).
    EXPECT_EQ(send(createRequest("ProjectsArchive2026", 1, {0, 1}, 0, 0, 1, 0)), 0);
    EXPECT_EQ(model().group(0)->name, "ProjectsArchive");
    // Only the disks: name, level and the rest as before.
    EXPECT_EQ(send("<CreatePackageVD>" + disks({2, 3}) + "</CreatePackageVD>"), 0);
    // Stops the test here if the second group is missing, since the lines below dereference the
    // optional.
    ASSERT_TRUE(model().group(1).has_value());
    EXPECT_EQ(model().group(1)->name, "ProjectsArchive");
    EXPECT_EQ(model().group(1)->raid, 1);
    // A name cut on a character boundary: 15 bytes hold "Grüße aus Kö" and no half "l".
    EXPECT_EQ(send(createRequest("Grüße aus Köln", 1, {4, 5})), 0);
    // The three letters ü, ß and ö take two bytes each in UTF-8, so these twelve characters fill
    // the 15 bytes exactly.
    EXPECT_EQ(model().group(2)->name, "Grüße aus Kö");
}

// --- deletion ---

TEST_F(ArrayCommands, DeletionClearsTheBootRecordUnlessAskedNotTo)
{
    struct Case {
        const char* field;
        uint8_t flag;
    };
    // The field is left out, 0 and 1 in turn. Left out counts as 1, so the boot record is cleared
    // unless the request says 0.
    for (const Case& c : {Case{"", 1}, Case{"<DeleteMBR>0</DeleteMBR>", 0}, Case{"<DeleteMBR>1</DeleteMBR>", 1}}) {
        SCOPED_TRACE(c.field);
        start(shelf(2, {{"Pair", 1, 0, {0, 1}}}));
        EXPECT_EQ(send(std::string("<DeletePackageVD>") + c.field + "<ID>0</ID></DeletePackageVD>"), 0);
        ASSERT_EQ(requests(0xF1, 0x04).size(), 1u);
        // Byte 4 of the virtual-disk deletion carries the flag. The group deletion checked next
        // follows in each of the cases.
        EXPECT_EQ(requests(0xF1, 0x04)[0].block[4], c.flag);
        EXPECT_EQ(ids(0xF1, 0x21), std::vector<uint16_t>{0});
        TearDown();
    }
}

TEST_F(ArrayCommands, AFailedVirtualDiskDeletionGoesOnWithTheNextAndThenTheGroup)
{
    // The shelf starts without arrays because the group needed here is built by hand, with two
    // virtual disks in it.
    start(commandShelf(2, false));
    // A group with two virtual disks, made through the library.
    _CreateOrModify_DG_Param group{};
    // The special id asks for a new group; an existing id in this field would name that group
    // instead.
    bytes::setU16le(group.raw, ql::dg_param::kDGID, ql::dg_param::kNewGroup);
    std::memcpy(group.raw + ql::dg_param::kName, "Split", 5);
    group.raw[ql::dg_param::kRAIDMode] = 1;
    bytes::setU16le(group.raw, ql::dg_param::kStripeSize, 64);
    group.raw[ql::dg_param::kPDCount] = 2;
    bytes::setU16le(group.raw, ql::dg_param::kPDIDs, 0);
    // Disk ids are 16 bits wide, so the second one lies two bytes after the first.
    bytes::setU16le(group.raw, ql::dg_param::kPDIDs + 2, 1);
    ASSERT_EQ(QL_CreateOrModify_DG(0, &group, 0), 0);
    for (int n = 0; n < 2; ++n) {
        _CreateOrModify_VD_Param vd{};
        bytes::setU16le(vd.raw, ql::vd_param::kVDID, ql::vd_param::kNewDisk);
        // The new group is the first on this shelf and so has id 0. Both virtual disks are put
        // into it.
        bytes::setU16le(vd.raw, ql::vd_param::kDGID, 0);
        // Both names are three letters long, which the fixed copy length relies on.
        std::memcpy(vd.raw + ql::vd_param::kName, n ? "Two" : "One", 3);
        vd.raw[ql::vd_param::kRAIDMode] = 1;
        vd.raw[ql::vd_param::kByte23] = 255;
        bytes::setU64le(vd.raw, ql::vd_param::kSizeField, 1000);
        vd.raw[ql::vd_param::kInitType] = 3;
        ASSERT_EQ(QL_CreateOrModify_VD(0, &vd), 0);
    }
    // Drops the setup requests, so the ids checked below come from the deletion alone.
    controller().clearLog();
    controller().injectStatus(0xF1, 0x04, 61, 1);
    // The answer is 0 although deleting virtual disk 0 was refused with 61: that status is passed
    // over, and the outcome of the group deletion counts.
    EXPECT_EQ(send("<DeletePackageVD><ID>0</ID></DeletePackageVD>"), 0);
    EXPECT_EQ(ids(0xF1, 0x04), (std::vector<uint16_t>{0, 1}));
    EXPECT_EQ(ids(0xF1, 0x21), std::vector<uint16_t>{0});
    EXPECT_TRUE(model().groups().empty());
}

TEST_F(ArrayCommands, AGroupWhoseMetadataCannotBeUpdatedHasItsDisksWiped)
{
    struct Case {
        const char* what;
        bool wipesFail;
        uint8_t result;
    };
    for (const Case& c : {Case{"wipes succeed", false, 0}, Case{"wipes fail", true, 181}}) {
        SCOPED_TRACE(c.what);
        QuilletEnclosureConfig config = shelf(3, {{"Pair", 1, 0, {0, 1}}});
        // Disk 2 is the dedicated spare of the first array in the list, so it belongs to the group
        // without being a member.
        config.model.spares.push_back(QuilletSpareSpec{2, size_t(0)});
        start(config);
        model().removeDisk(0); // the group cannot be deleted with a member gone: 76
        if (c.wipesFail)
            controller().injectStatus(0xF1, 0x0D, 55);
        EXPECT_EQ(send("<DeletePackageVD><ID>0</ID></DeletePackageVD>"), c.result);
        // The group deletion is tried once and not repeated after the wipes.
        EXPECT_EQ(ids(0xF1, 0x21), std::vector<uint16_t>{0});
        // Members in order, then the dedicated spare.
        EXPECT_EQ(ids(0xF1, 0x0D), (std::vector<uint16_t>{0, 1, 2}));
        // With its disks wiped the group is gone from the model without a second deletion; when
        // the wipes fail it stays.
        EXPECT_EQ(model().groups().empty(), !c.wipesFail);
        TearDown();
    }
}

TEST_F(ArrayCommands, AGroupThatWillNotStopIsNotDeleted)
{
    start(shelf(3, {{"Pair", 1, 0, {0, 1}}}));
    // The migration gives the group background work, so that the deletion has something to stop
    // first.
    ASSERT_EQ(send("<MigratePackageVD>" + disks({0, 1, 2}) + "<ID>0</ID><RAID>5</RAID></MigratePackageVD>"), 0);
    controller().clearLog();
    controller().injectStatus(0xF1, 0x27, 17, 1);
    // The refusal 17 is not passed through; a group that will not stop is answered with 8, the
    // same as an unknown group.
    EXPECT_EQ(send("<DeletePackageVD><ID>0</ID></DeletePackageVD>"), 8);
    EXPECT_EQ(ids(0xF1, 0x27), std::vector<uint16_t>{0});
    // The virtual disk is still told to stop; nothing is deleted.
    ASSERT_EQ(requests(0xF1, 0x0C).size(), 1u);
    // Byte 4 holds the control action, the place where a pause request carries its 2.
    EXPECT_EQ(requests(0xF1, 0x0C)[0].block[4], 7);
    EXPECT_TRUE(requests(0xF1, 0x04).empty());
    EXPECT_TRUE(requests(0xF1, 0x21).empty());
    EXPECT_EQ(model().groups().size(), 1u);
}

TEST_F(ArrayCommands, AnUnknownGroupIsNotDeleted)
{
    start(shelf(2, {{"Pair", 1, 0, {0, 1}}}));
    // Only group 0 exists, so id 5 is answered with 8 before any stop or deletion goes out.
    EXPECT_EQ(send("<DeletePackageVD><ID>5</ID></DeletePackageVD>"), 8);
    for (uint8_t function : {0x04, 0x0C, 0x21, 0x27})
        EXPECT_TRUE(requests(0xF1, function).empty()) << int(function);
    // The two-second pause follows even a refused deletion, so callers wait for it in this case
    // too.
    EXPECT_EQ(time.sleepsMs(), std::vector<double>{2000});
    EXPECT_EQ(model().groups().size(), 1u);
}

// --- migration ---

TEST_F(ArrayCommands, MigrationRulesRefuseBeforeAnythingIsSent)
{
    struct Case {
        const char* what;
        std::string request;
        uint8_t result;
    };
    // Two answers are told apart: 14 when the target level or the group is not acceptable, 57 when
    // the level is fine but the number of disks is not, as with two disks for RAID 5 or three for
    // RAID 10.
    const std::vector<Case> cases = {
        {"RAID 5 to RAID 1: a lower rank", "<ID>0</ID><RAID>1</RAID>" + disks({0, 1, 2, 5}), 14},
        {"RAID 1 to RAID 5 with two disks", "<ID>1</ID><RAID>5</RAID>" + disks({3, 4}), 57},
        {"RAID 1E is no target", "<ID>1</ID><RAID>17</RAID>" + disks({3, 4, 5}), 14},
        {"an unknown group", "<ID>7</ID><RAID>5</RAID>" + disks({3, 4, 5}), 14},
        {"RAID 10 with an odd count", "<ID>1</ID><RAID>16</RAID>" + disks({3, 4, 5}), 57},
    };
    // Group 0 owns disks 0 to 2 and group 1 disks 3 and 4, which leaves 5 and 6 free to be added.
    start(shelf(7, {{"Five", 5, 0, {0, 1, 2}}, {"One", 1, 0, {3, 4}}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so a change sent by one cannot be blamed on the next.
        controller().clearLog();
        EXPECT_EQ(send("<MigratePackageVD>" + c.request + "</MigratePackageVD>"), c.result);
        EXPECT_TRUE(changes().empty());
    }
    // The same shelf accepts a valid request, which shows that the refusals came from the rules
    // and not from the setup. Here RAID 1 with two disks becomes RAID 5 with three.
    EXPECT_EQ(send("<MigratePackageVD><ID>1</ID><RAID>5</RAID>" + disks({3, 4, 5}) + "</MigratePackageVD>"), 0);
    ASSERT_EQ(requests(0xF1, 0x26).size(), 1u);
    EXPECT_EQ(idOf(requests(0xF1, 0x26)[0]), 1);
}

TEST_F(ArrayCommands, MigrationKeepsTheFieldsAsTheRequestGaveThem)
{
    start(shelf(8, {{"A", 1, 0, {0, 1}}, {"B", 1, 0, {2, 3}}}));
    EXPECT_EQ(send("<MigratePackageVD><ID>0</ID><RAID>16</RAID>" + disks({0, 1, 4, 5}) + "</MigratePackageVD>"), 0);
    // Brings the migration to its end, so that the level read below is the new one.
    model().finishActivities();
    EXPECT_EQ(model().group(0)->raid, 16);
    // The level stays RAID 10, not the level 1 the controller is sent for it.
    EXPECT_EQ(send("<MigratePackageVD><ID>1</ID>" + disks({2, 3, 6, 7}) + "</MigratePackageVD>"), 0);
    model().finishActivities();
    EXPECT_EQ(model().group(1)->raid, 16);
    EXPECT_EQ(model().group(1)->members, (std::vector<uint16_t>{2, 3, 6, 7}));
}

// --- maintenance ---

TEST_F(ArrayCommands, CheckAndInitialisationTypesAreTranslatedAndKept)
{
    start(shelf(2, {{"Pair", 1, 0, {0, 1}}}));
    struct Step {
        const char* field;
        uint8_t sent;
    };
    // The steps build on each other: 4 is sent as 0, 2 as 1, and the empty step repeats that 1
    // because the field is kept. The last step shows that a given 0 replaces the kept value.
    for (const Step& s : {Step{"<CheckType>4</CheckType>", 0}, Step{"<CheckType>2</CheckType>", 1}, Step{"", 1},
                          Step{"<CheckType>0</CheckType>", 0}}) {
        SCOPED_TRACE(s.field);
        controller().clearLog();
        EXPECT_EQ(send(std::string("<CheckPackageVD>") + s.field + "<ID>0</ID></CheckPackageVD>"), 0);
        ASSERT_EQ(requests(0xF1, 0x09).size(), 1u);
        EXPECT_EQ(requests(0xF1, 0x09)[0].block[4], s.sent);
        // Ends the check just started, so the next step meets an idle array.
        model().finishActivities();
    }
    // Again 16 is sent as 2 and kept for the empty step, 8 becomes 0, and 2 goes out as 2.
    for (const Step& s : {Step{"<InitType>16</InitType>", 2}, Step{"", 2}, Step{"<InitType>8</InitType>", 0},
                          Step{"<InitType>2</InitType>", 2}}) {
        SCOPED_TRACE(s.field);
        controller().clearLog();
        EXPECT_EQ(send(std::string("<InitPackageVD>") + s.field + "<ID>0</ID></InitPackageVD>"), 0);
        ASSERT_EQ(requests(0xF1, 0x0A).size(), 1u);
        EXPECT_EQ(requests(0xF1, 0x0A)[0].block[4], s.sent);
        model().finishActivities();
    }
    // A foreground initialisation, and a group the controller does not list: 1, nothing sent.
    controller().clearLog();
    EXPECT_EQ(send("<InitPackageVD><ID>0</ID><InitType>1</InitType></InitPackageVD>"), 1);
    EXPECT_EQ(send("<InitPackageVD><ID>4</ID><InitType>0</InitType></InitPackageVD>"), 1);
    EXPECT_EQ(send("<CheckPackageVD><CheckType>0</CheckType><ID>4</ID></CheckPackageVD>"), 1);
    EXPECT_TRUE(changes().empty());
}

TEST_F(ArrayCommands, BackgroundControlGoesToTheGroupDuringARebuildOrMigration)
{
    start(shelf(6, {{"Pair", 1, 0, {0, 1}}, {"Other", 1, 0, {2, 3}}}));
    // The first array's virtual disk has id 0, the second's id 1.
    ASSERT_EQ(send("<CheckPackageVD><CheckType>0</CheckType><ID>1</ID></CheckPackageVD>"), 0);
    ASSERT_EQ(send("<MigratePackageVD><ID>0</ID><RAID>5</RAID>" + disks({0, 1, 4}) + "</MigratePackageVD>"), 0);
    controller().clearLog();
    const std::string pause = "<BGAControl>2</BGAControl>";
    EXPECT_EQ(send("<PackageVDBGAControl>" + pause + "<PackageVDID>1</PackageVDID></PackageVDBGAControl>"), 0);
    // The pause of a check goes out as 0x0C to the virtual disk; the migrating group below is
    // addressed with 0x27 instead.
    EXPECT_EQ(ids(0xF1, 0x0C), std::vector<uint16_t>{1});
    EXPECT_EQ(send("<PackageVDBGAControl>" + pause + "<PackageVDID>0</PackageVDID></PackageVDBGAControl>"), 0);
    EXPECT_EQ(ids(0xF1, 0x27), std::vector<uint16_t>{0});
    EXPECT_EQ(requests(0xF1, 0x27)[0].block[4], 2);
    // The action is kept; restart is refused by the library; an unknown group gives 8.
    EXPECT_EQ(send("<PackageVDBGAControl><PackageVDID>0</PackageVDID></PackageVDBGAControl>"), 0);
    // The log was not cleared since the first pause, so two means that one more was sent, with the
    // action 2 taken from the earlier request.
    EXPECT_EQ(requests(0xF1, 0x27).size(), 2u);
    EXPECT_EQ(send("<PackageVDBGAControl><BGAControl>1</BGAControl><PackageVDID>0</PackageVDID>"
                   "</PackageVDBGAControl>"),
              153);
    EXPECT_EQ(send("<PackageVDBGAControl><BGAControl>3</BGAControl><PackageVDID>9</PackageVDID>"
                   "</PackageVDBGAControl>"),
              8);
    // Still two: neither the refused restart nor the unknown group reached the controller as a
    // group request.
    EXPECT_EQ(requests(0xF1, 0x27).size(), 2u);
}

TEST_F(ArrayCommands, SettingsNotGivenAreWrittenBackAsRead)
{
    start(shelf(2, {{"Pair", 1, 0, {0, 1}}}));
    ASSERT_EQ(send("<PackageVDConfig><ID>0</ID><VDCache>1</VDCache></PackageVDConfig>"), 0);
    const auto groupWrites = requests(0xF1, 0x2B);
    const auto diskWrites = requests(0xF1, 0x07);
    // One field was given, yet both records are written once, since the command covers the group's
    // settings and the virtual disk's.
    ASSERT_EQ(groupWrites.size(), 1u);
    ASSERT_EQ(diskWrites.size(), 1u);
    // The group's settings go back as the controller lists them: its id, the disks' cache on,
    // the name.
    std::vector<uint8_t> asListed(32, 0);
    asListed[2] = 1;
    std::memcpy(asListed.data() + 4, "Pair", 4);
    // The whole record is compared, so a stray value in a byte the request never mentioned would
    // fail here. Bytes 0 and 1 are the group id 0, byte 2 the disks' cache, and the name starts at
    // byte 4.
    EXPECT_EQ(groupWrites[0].data, asListed);
    EXPECT_EQ(diskWrites[0].data[0], 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(diskWrites[0].data.data() + 8)), "Pair");
    EXPECT_TRUE(has(single("PackageVD", "0"), "<Name>Pair</Name>"));

    ASSERT_EQ(send("<PackageVDConfig><ID>0</ID><Name>A rather long new name</Name></PackageVDConfig>"), 0);
    // "A rather long n" is exactly 15 bytes. The name goes to the group and to its virtual disk
    // alike.
    EXPECT_EQ(model().group(0)->name, "A rather long n");
    EXPECT_EQ(model().group(0)->virtualDisks.front().name, "A rather long n");
    // The cache switched on by the first request survives one that only names the array.
    EXPECT_EQ(model().group(0)->virtualDisks.front().cachePolicy, 1);

    controller().clearLog();
    EXPECT_EQ(send("<PackageVDConfig><ID>3</ID><VDCache>0</VDCache></PackageVDConfig>"), 8);
    EXPECT_TRUE(changes().empty());

    // Group settings that cannot be read are not written back as zeros over the name and cache.
    controller().injectStatus(0xF1, 0x2A, 1, 1);
    EXPECT_EQ(send("<PackageVDConfig><ID>0</ID><VDCache>0</VDCache></PackageVDConfig>"), 8);
    EXPECT_TRUE(changes().empty());
    EXPECT_EQ(model().group(0)->name, "A rather long n");
}

TEST_F(ArrayCommands, AnArrayBeyondTheFirstHasItsVirtualDiskSettingsWritten)
{
    // The virtual-disk settings are found by the id the controller lists them under.
    start(shelf(4, {{"Pair", 1, 0, {0, 1}}, {"Other", 1, 0, {2, 3}}}));
    ASSERT_EQ(send("<PackageVDConfig><ID>1</ID><VDCache>1</VDCache></PackageVDConfig>"), 0);
    // Exactly one write, to id 1. Settings looked up by a fixed first entry would have gone to the
    // other array, whose policy is checked to be still 0.
    ASSERT_EQ(ids(0xF1, 0x07), std::vector<uint16_t>{1});
    EXPECT_EQ(model().group(1)->virtualDisks.front().cachePolicy, 1);
    EXPECT_EQ(model().group(0)->virtualDisks.front().cachePolicy, 0);
}

TEST_F(ArrayCommands, RebuildSendsItsDiskList)
{
    start(shelf(6, {{"Double", 6, 2, {0, 1, 2, 3}}}));
    // RAID 6 survives the loss of two disks, so with both offline the group can still be rebuilt
    // onto 4 and 5.
    model().setDiskOffline(1, true);
    model().setDiskOffline(2, true);
    EXPECT_EQ(send("<RebuildPackageVD>" + disks({4, 5}) + "<ID>0</ID></RebuildPackageVD>"), 0);
    const auto sent = requests(0xF1, 0x23);
    ASSERT_EQ(sent.size(), 1u);
    const uint8_t* r = sent[0].data.data();
    EXPECT_EQ(bytes::u16le(r, 0), 0); // the group
    EXPECT_EQ(r[2], 2);               // by group id
    // The number of disks in the list. Their ids follow from byte 8 on, two bytes each.
    EXPECT_EQ(r[3], 2);
    EXPECT_EQ(bytes::u16le(r, 8), 4);
    EXPECT_EQ(bytes::u16le(r, 10), 5);
    EXPECT_EQ(model().group(0)->activityCode, 1);
}

TEST_F(ArrayCommands, ADedicatedSpareIsGivenToTheNamedGroup)
{
    start(shelf(4, {{"Pair", 1, 0, {0, 1}}}));
    EXPECT_EQ(send("<PackageVDDSpare><DiskID>3</DiskID><PackageVDID>0</PackageVDID></PackageVDDSpare>"), 0);
    // Comparing with an optional tells "spare of group 0" from "no dedicated spare", which a bare
    // 0 could not.
    EXPECT_EQ(model().disk(3)->dedicatedSpareOf, std::optional<uint16_t>(0));
    // A member cannot be its own spare: the controller's answer passes through.
    EXPECT_EQ(send("<PackageVDDSpare><DiskID>1</DiskID><PackageVDID>0</PackageVDID></PackageVDDSpare>"), 56);
}

} // namespace
