// Requests a command cannot carry out as meant are refused with 7 and change nothing: those that
// would act on an array or disks an earlier request named, because they lack the field naming
// them (the last one may name another object by now) or carry it as a list too long for the
// record. Creation and deletion still end with their USB rescan. A field of the wrong shape is
// not applied: the command runs as without it.

#include "CommandsOverSim.h"

using namespace tw::test;
using platform::sim::QuilletEnclosureConfig;

namespace {

std::string manyDisks(int count)
{
    std::vector<int> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(i % 4);
    return disks(ids);
}

class CommandRefusals : public CommandsOverSim {
protected:
    void SetUp() override
    {
        QuilletEnclosureConfig config = commandShelf(8, false); // attached by USB
        config.model.arrays = {{"Pair", 1, 0, {0, 1}}, {"Other", 1, 0, {2, 3}}};
        start(config);
    }
    /** Changes sent, but the clock a rescan sets on the adapters it finds. */
    std::vector<Logged> arrayChanges() const
    {
        std::vector<Logged> result;
        for (const Logged& r : changes())
            if (!(r.block[0] == 0xFD && r.block[1] == 0x00))
                result.push_back(r);
        return result;
    }
};

TEST_F(CommandRefusals, RefusedRequestsChangeNothing)
{
    struct Case {
        const char* what;
        std::string request;
        bool rescans; // creation and deletion rescan a USB adapter whatever their result
    };
    const std::vector<Case> cases = {
        {"deletion without ID", "<DeletePackageVD><DeleteMBR>1</DeleteMBR></DeletePackageVD>", true},
        {"deletion with a list as ID", "<DeletePackageVD><ID><X>0</X></ID></DeletePackageVD>", true},
        {"wipe without ID", "<SetPDFree><DiskID>5</DiskID></SetPDFree>", false},
        {"wipe with a list as ID", "<SetPDFree><ID><X>5</X></ID></SetPDFree>", false},
        {"rebuild without ID", "<RebuildPackageVD>" + disks({4}) + "</RebuildPackageVD>", false},
        {"rebuild without Disks", "<RebuildPackageVD><ID>0</ID></RebuildPackageVD>", false},
        {"rebuild with one value as Disks", "<RebuildPackageVD><Disks>4</Disks><ID>0</ID></RebuildPackageVD>", false},
        {"rebuild onto 161 disks", "<RebuildPackageVD>" + manyDisks(161) + "<ID>0</ID></RebuildPackageVD>", false},
        {"migration without ID", "<MigratePackageVD><RAID>5</RAID>" + disks({0, 1, 4}) + "</MigratePackageVD>", false},
        {"migration without Disks", "<MigratePackageVD><ID>0</ID><RAID>5</RAID></MigratePackageVD>", false},
        {"migration onto 193 disks",
         "<MigratePackageVD><ID>0</ID><RAID>0</RAID>" + manyDisks(193) + "</MigratePackageVD>", false},
        {"creation without Disks", "<CreatePackageVD><Name>New</Name><RAID>1</RAID></CreatePackageVD>", true},
        {"creation with one value as Disks", "<CreatePackageVD><RAID>1</RAID><Disks>4</Disks></CreatePackageVD>", true},
        {"creation of 129 disks", "<CreatePackageVD><RAID>0</RAID>" + manyDisks(129) + "</CreatePackageVD>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controller().clearLog();
        time.clock().clearSleeps();
        const size_t scans = inquiries();
        EXPECT_EQ(send(c.request), 7);
        EXPECT_TRUE(arrayChanges().empty());
        EXPECT_EQ(time.sleepsMs(), c.rescans ? std::vector<double>{2000} : std::vector<double>{});
        EXPECT_EQ(inquiries() > scans, c.rescans);
    }
    EXPECT_EQ(model().groups().size(), 2u);
}

// A field of the wrong shape is read neither as the other kind nor as empty: the command runs as
// it would without the field, on what the controller or the last request gave.
TEST_F(CommandRefusals, AFieldOfTheWrongShapeIsLeftOut)
{
    struct Case {
        const char* what;
        std::string before; // the state both forms start from, and the key they keep
        std::string without;
        std::string misshapen;
    };
    const std::string disk4 = "<PDConfig><ID>4</ID><PDCache>1</PDCache></PDConfig>";
    const std::vector<Case> cases = {
        // Nothing to write either way: the cache stays on, not read as an empty 0.
        {"disk settings with a list as cache", disk4, "<PDConfig><ID>4</ID></PDConfig>",
         "<PDConfig><ID>4</ID><PDCache><A>0</A></PDCache></PDConfig>"},
        {"disk settings with a list as ID", disk4, "<PDConfig><PDCache>0</PDCache></PDConfig>",
         "<PDConfig><ID><A>6</A></ID><PDCache>0</PDCache></PDConfig>"},
        {"adapter settings with a list as Alias", "<AdapterConfig><SMARTPoll>0</SMARTPoll></AdapterConfig>",
         "<AdapterConfig><SMARTPoll>1</SMARTPoll></AdapterConfig>",
         "<AdapterConfig><Alias><A>x</A></Alias><SMARTPoll>1</SMARTPoll></AdapterConfig>"},
        {"array settings with a list as Name", "<PackageVDConfig><ID>0</ID><VDCache>0</VDCache></PackageVDConfig>",
         "<PackageVDConfig><ID>0</ID><VDCache>1</VDCache></PackageVDConfig>",
         "<PackageVDConfig><ID>0</ID><Name><A>x</A></Name><VDCache>1</VDCache></PackageVDConfig>"},
        {"OEM request with a list as type", "<OEMCommand><OEMType>8</OEMType><OEMValue>2</OEMValue></OEMCommand>",
         "<OEMCommand><OEMValue>2</OEMValue></OEMCommand>",
         "<OEMCommand><OEMType><A>12</A></OEMType><OEMValue>2</OEMValue></OEMCommand>"},
        {"free spare with a list as DiskID", "<FreePD/>", "<FreePD/>", "<FreePD><DiskID><ID>4</ID></DiskID></FreePD>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        send(c.before);
        controller().clearLog();
        const uint8_t status = send(c.without);
        const std::vector<Logged> sent = changes();
        send(c.before);
        controller().clearLog();
        EXPECT_EQ(send(c.misshapen), status);
        const std::vector<Logged> again = changes();
        ASSERT_EQ(again.size(), sent.size());
        for (size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(again[i].block, sent[i].block) << i;
            EXPECT_EQ(again[i].data, sent[i].data) << i;
        }
    }
    EXPECT_EQ(model().groups().size(), 2u);
}

TEST_F(CommandRefusals, ACreationWithAListAsNameTakesTheLastName)
{
    ASSERT_EQ(send(createRequest("First", 1, {4, 5})), 0);
    ASSERT_EQ(send("<CreatePackageVD><Name><A>x</A></Name><RAID>1</RAID>" + disks({6, 7}) + "</CreatePackageVD>"), 0);
    ASSERT_TRUE(model().group(3).has_value());
    EXPECT_EQ(model().group(3)->name, "First");
    EXPECT_EQ(model().group(3)->members, (std::vector<uint16_t>{6, 7}));
}

TEST_F(CommandRefusals, ADeletionWithoutIdDoesNotDeleteTheArrayThatTookTheLastId)
{
    EXPECT_EQ(send("<DeletePackageVD><ID>0</ID></DeletePackageVD>"), 0);
    ASSERT_FALSE(model().group(0).has_value());
    // The next array gets the freed id.
    ASSERT_EQ(send(createRequest("Fresh", 1, {0, 1})), 0);
    ASSERT_TRUE(model().group(0).has_value());
    controller().clearLog();
    EXPECT_EQ(send("<DeletePackageVD><DeleteMBR>0</DeleteMBR></DeletePackageVD>"), 7);
    EXPECT_TRUE(arrayChanges().empty());
    EXPECT_EQ(model().group(0)->name, "Fresh");
}

TEST_F(CommandRefusals, AWipeWithoutIdDoesNotWipeTheLastDiskAgain)
{
    EXPECT_EQ(send("<SetPDFree><ID>4</ID></SetPDFree>"), 0);
    ASSERT_EQ(send(createRequest("Fresh", 1, {4, 5})), 0);
    controller().clearLog();
    EXPECT_EQ(send("<SetPDFree></SetPDFree>"), 7);
    EXPECT_TRUE(controller().requestLog().empty());
    EXPECT_EQ(model().group(2)->members, (std::vector<uint16_t>{4, 5}));
}

TEST_F(CommandRefusals, ARebuildOrMigrationWithoutItsFieldsDoesNotRepeatTheLastOne)
{
    model().setDiskOffline(1, true);
    EXPECT_EQ(send("<RebuildPackageVD>" + disks({4}) + "<ID>0</ID></RebuildPackageVD>"), 0);
    model().finishActivities();
    model().setDiskOffline(3, true);
    controller().clearLog();
    // Neither the last array nor the last disks are taken for a request that names none.
    EXPECT_EQ(send("<RebuildPackageVD><ID>1</ID></RebuildPackageVD>"), 7);
    EXPECT_EQ(send("<RebuildPackageVD>" + disks({5}) + "</RebuildPackageVD>"), 7);
    EXPECT_EQ(send("<MigratePackageVD><RAID>5</RAID></MigratePackageVD>"), 7);
    EXPECT_TRUE(controller().requestLog().empty());
    EXPECT_EQ(model().group(1)->activityCode, 0);
}

} // namespace
