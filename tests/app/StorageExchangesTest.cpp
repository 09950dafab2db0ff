// A change of a disk's role over the whole program's wiring, on the demo machine and on 24 disks:
// adding a spare as the disk page does (the command, a look for events, the lists' refreshes and
// the page opened again) and releasing it again leave the disk list showing the disk's new role
// from its own record. What each step cost the controller is recorded beside the result.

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

    /** Starts the program's models over the machine, renames an array, adds the free disk as a
     *  global spare and releases it again. */
    void spareRoundTripShows(int freeDisk, int disks)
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

        RecordProperty("lookForEvents", static_cast<int>(look));
        RecordProperty("rename", static_cast<int>(rename));
        RecordProperty("addSpare", static_cast<int>(add));
        RecordProperty("removeSpare", static_cast<int>(remove));
        EXPECT_GT(rename, 0u);
        EXPECT_GT(add, 0u);
        EXPECT_GT(remove, 0u);
    }
};

TEST_F(StorageExchanges, ASpareAddedAndReleasedOnTheDemoMachineShows)
{
    spareRoundTripShows(8, 8);
}

class StorageExchangesOn24Disks : public StorageExchanges {
protected:
    const char* machineFile() const override { return TW_TWENTY_FOUR_DISKS_MACHINE; }
};

TEST_F(StorageExchangesOn24Disks, ASpareAddedAndReleasedOn24DisksShows)
{
    spareRoundTripShows(20, 24);
}

} // namespace
