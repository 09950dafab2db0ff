// Requests a command cannot carry out as meant are refused with 7 and send nothing: destructive
// commands without the field that names their object (the last one may name another object
// by now), fields of the wrong shape, and disk lists longer than the record holds.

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
        QuilletEnclosureConfig config = commandShelf(8, false);
        config.model.arrays = {{"Pair", 1, 0, {0, 1}}, {"Other", 1, 0, {2, 3}}};
        start(config);
    }
};

TEST_F(CommandRefusals, RefusedRequestsSendNothing)
{
    struct Case {
        const char* what;
        std::string request;
        bool readsFirst; // the command loads the current settings before it looks at the fields
    };
    const std::vector<Case> cases = {
        {"deletion without ID", "<DeletePackageVD><DeleteMBR>1</DeleteMBR></DeletePackageVD>", false},
        {"deletion with a list as ID", "<DeletePackageVD><ID><X>0</X></ID></DeletePackageVD>", false},
        {"wipe without ID", "<SetPDFree><DiskID>5</DiskID></SetPDFree>", false},
        {"rebuild without ID", "<RebuildPackageVD>" + disks({4}) + "</RebuildPackageVD>", false},
        {"rebuild without Disks", "<RebuildPackageVD><ID>0</ID></RebuildPackageVD>", false},
        {"rebuild with one value as Disks", "<RebuildPackageVD><Disks>4</Disks><ID>0</ID></RebuildPackageVD>", false},
        {"rebuild onto 161 disks", "<RebuildPackageVD>" + manyDisks(161) + "<ID>0</ID></RebuildPackageVD>", false},
        {"migration without ID", "<MigratePackageVD><RAID>5</RAID>" + disks({0, 1, 4}) + "</MigratePackageVD>", false},
        {"migration without Disks", "<MigratePackageVD><ID>0</ID><RAID>5</RAID></MigratePackageVD>", false},
        {"migration onto 193 disks",
         "<MigratePackageVD><ID>0</ID><RAID>0</RAID>" + manyDisks(193) + "</MigratePackageVD>", false},
        {"creation without Disks", "<CreatePackageVD><Name>New</Name><RAID>1</RAID></CreatePackageVD>", false},
        {"creation of 129 disks", "<CreatePackageVD><RAID>0</RAID>" + manyDisks(129) + "</CreatePackageVD>", false},
        {"creation with a list as Name",
         "<CreatePackageVD><Name><A>x</A></Name><RAID>1</RAID>" + disks({4, 5}) + "</CreatePackageVD>", false},
        {"global spare with a list as DiskID", "<SparePD><DiskID><ID>4</ID></DiskID></SparePD>", false},
        {"free spare with a list as DiskID", "<FreePD><DiskID><ID>4</ID></DiskID></FreePD>", false},
        {"media patrol with a list as ID", "<MediaPatrolPD><ID><X>4</X></ID></MediaPatrolPD>", false},
        {"disk activity with a list as action",
         "<PDBGAControl><BGAControl><A>2</A></BGAControl><PDID>4</PDID></PDBGAControl>", false},
        {"OEM request with a list as type", "<OEMCommand><OEMType><A>8</A></OEMType></OEMCommand>", false},
        {"check with a list as type", "<CheckPackageVD><CheckType><A>1</A></CheckType><ID>0</ID></CheckPackageVD>",
         false},
        {"initialisation with a list as ID", "<InitPackageVD><ID><A>0</A></ID><InitType>2</InitType></InitPackageVD>",
         false},
        {"dedicated spare with a list as DiskID",
         "<PackageVDDSpare><DiskID><A>4</A></DiskID><PackageVDID>0</PackageVDID></PackageVDDSpare>", false},
        {"disk settings with a list as cache", "<PDConfig><ID>4</ID><PDCache><A>0</A></PDCache></PDConfig>", true},
        {"adapter settings with a list as Alias", "<AdapterConfig><Alias><A>x</A></Alias></AdapterConfig>", true},
        {"array settings with a list as Name", "<PackageVDConfig><ID>0</ID><Name><A>x</A></Name></PackageVDConfig>",
         true},
        {"array activity with a list as action",
         "<PackageVDBGAControl><BGAControl><A>2</A></BGAControl><PackageVDID>0</PackageVDID></PackageVDBGAControl>",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controller().clearLog();
        time.clock().clearSleeps();
        EXPECT_EQ(send(c.request), 7);
        if (c.readsFirst)
            EXPECT_TRUE(changes().empty());
        else
            EXPECT_TRUE(controller().requestLog().empty());
        EXPECT_TRUE(time.sleepsMs().empty());
    }
    EXPECT_EQ(model().groups().size(), 2u);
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
    EXPECT_TRUE(controller().requestLog().empty());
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
