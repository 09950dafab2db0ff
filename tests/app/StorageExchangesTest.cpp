// What a change of a disk's role costs the controller, counted at the simulated controller over
// the whole program's wiring: adding a spare as the disk page does (the command, a look for
// events, the lists' refreshes and the page opened again) reads the changed disk's record once
// and the lists, never every disk one by one, so it costs at most two renames of an array and the
// look for events however many disks the device holds; and the pages still show the change.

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

// Reading every disk on its own cost 12 renames on the demo machine and 33 on 24 disks; reading
// the disk's own record twice (the event's row, the page opened again) and the renamed array's
// once more cost 36 exchanges for an added spare and 32 for a removed one, against 11 for a rename.
constexpr size_t kAtMostRenames = 2;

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
        modelstest::emptyProgramLists();
    }

    /** Starts the program's models over the machine and checks a spare's cost against a rename. */
    void spareCostsAtMostTwoRenames(int freeDisk, int disks)
    {
        Application app(nullptr, nullptr);
        app.init();
        tw::bench::drain();
        Models::PDListModel* pds = Models::PDListModel::instance();
        ASSERT_EQ(pds->rowCount(), disks);
        ASSERT_GE(tw::bench::rowOfDisk(freeDisk), 0) << "disk " << freeDisk << " is listed";
        ASSERT_FALSE(Models::PackageVDListModel::instance()->data().isEmpty());

        // A look for events refreshes the adapters first (the controller library rescans and the
        // controllers are listed), whatever the disks: a change of role looks for events once.
        const size_t before = tw::bench::controllerRequests();
        NotificationReceiver::instance()->fetchAllEvents();
        tw::bench::drain();
        const size_t look = tw::bench::controllerRequests() - before;

        const size_t rename = tw::bench::renameFirstArray(app, QStringLiteral("Renamed"));
        EXPECT_EQ(Models::PackageVDListModel::instance()->data().at(0)->name(), QStringLiteral("Renamed"));

        const size_t add = tw::bench::addGlobalSpare(app, freeDisk);
        ASSERT_GE(tw::bench::rowOfDisk(freeDisk), 0) << "disk " << freeDisk << " is still listed";
        const Models::PDItem::Ptr disk = pds->data().at(tw::bench::rowOfDisk(freeDisk));
        EXPECT_TRUE(disk->isGlobalSpare()) << "the disk page shows the new role";
        EXPECT_FALSE(disk->serial().isEmpty()) << "and the disk's own record";

        const size_t remove = tw::bench::removeSpare(app, freeDisk);
        ASSERT_GE(tw::bench::rowOfDisk(freeDisk), 0) << "disk " << freeDisk << " is still listed";
        EXPECT_TRUE(pds->data().at(tw::bench::rowOfDisk(freeDisk))->isFree());

        RecordProperty("rename", static_cast<int>(rename));
        RecordProperty("addSpare", static_cast<int>(add));
        RecordProperty("removeSpare", static_cast<int>(remove));
        // One read of the disk's own record, which the page opened again takes from the event's
        // row, and the array list, whose renamed array's record already shows its entry; a disk's
        // record costs about as much as a rename. Beside them, the look for events.
        EXPECT_GT(rename, 0u);
        EXPECT_LE(add, kAtMostRenames * rename + look) << "rename " << rename << ", look " << look;
        EXPECT_LE(remove, kAtMostRenames * rename + look) << "rename " << rename << ", look " << look;
    }
};

TEST_F(StorageExchanges, ASpareOnTheDemoMachineCostsAtMostTwoRenames)
{
    spareCostsAtMostTwoRenames(8, 8);
}

class StorageExchangesOn24Disks : public StorageExchanges {
protected:
    const char* machineFile() const override { return TW_TWENTY_FOUR_DISKS_MACHINE; }
};

TEST_F(StorageExchangesOn24Disks, ASpareCostsTheSameWithThreeTimesTheDisks)
{
    spareCostsAtMostTwoRenames(20, 24);
}

} // namespace
