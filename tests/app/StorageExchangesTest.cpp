// What a change of a disk's role costs the controller, counted at the simulated controller over
// the whole program's wiring: adding a spare as the disk page does (the command, a look for
// events, the lists' refreshes and the page opened again) reads the changed disk and the lists,
// never every disk one by one, so its cost does not grow with the disks the device holds; and
// the pages still show the change.

#include "AppTestSupport.h"
#include "DemoMachineFixture.h"
#include "StorageActions.h"

#include "app/Application.h"
#include "app/SettingsManager.h"
#include "app/StartupRoutines.h"

#include <models/PDListModel.h>
#include <models/PackageVDListModel.h>

#include <gtest/gtest.h>

namespace {

// Reading every disk on its own cost 12 renames on the demo machine and 33 on 24 disks.
constexpr size_t kAtMostRenames = 4;

class StorageExchanges : public modelstest::DemoMachineTest {
protected:
    void SetUp() override
    {
        apptest::useProgramIdentity();
        SettingsManager::init();
        Startup::registerMetaTypes();
        DemoMachineTest::SetUp();
    }
    void TearDown() override
    {
        Startup::destroySingletons();
        DemoMachineTest::TearDown();
    }

    /** Starts the program's models over the machine and checks a spare's cost against a rename. */
    void spareCostsAFewRenames(int freeDisk, int disks)
    {
        Application app(nullptr, nullptr);
        app.init();
        tw::bench::drain();
        Models::PDListModel* pds = Models::PDListModel::instance();
        ASSERT_EQ(pds->rowCount(), disks);

        const size_t rename = tw::bench::renameFirstArray(app, QStringLiteral("Renamed"));
        EXPECT_EQ(Models::PackageVDListModel::instance()->data().at(0)->name(), QStringLiteral("Renamed"));

        const size_t add = tw::bench::addGlobalSpare(app, freeDisk);
        const Models::PDItem::Ptr disk = pds->data().at(tw::bench::rowOfDisk(freeDisk));
        EXPECT_TRUE(disk->isGlobalSpare()) << "the disk page shows the new role";
        EXPECT_FALSE(disk->serial().isEmpty()) << "and the disk's own record";

        const size_t remove = tw::bench::removeSpare(app, freeDisk);
        EXPECT_TRUE(pds->data().at(tw::bench::rowOfDisk(freeDisk))->isFree());

        RecordProperty("rename", static_cast<int>(rename));
        RecordProperty("addSpare", static_cast<int>(add));
        RecordProperty("removeSpare", static_cast<int>(remove));
        // Two reads of the disk's own record (the event's row, the page opened again) and the two
        // lists; a disk's record costs about as much as a rename.
        EXPECT_GT(rename, 0u);
        EXPECT_LE(add, kAtMostRenames * rename) << "rename " << rename;
        EXPECT_LE(remove, kAtMostRenames * rename) << "rename " << rename;
    }
};

TEST_F(StorageExchanges, ASpareOnTheDemoMachineCostsAFewRenames)
{
    spareCostsAFewRenames(8, 8);
}

class StorageExchangesOn24Disks : public StorageExchanges {
protected:
    const char* machineFile() const override { return TW_TWENTY_FOUR_DISKS_MACHINE; }
};

TEST_F(StorageExchangesOn24Disks, ASpareCostsTheSameWithThreeTimesTheDisks)
{
    spareCostsAFewRenames(20, 24);
}

} // namespace
