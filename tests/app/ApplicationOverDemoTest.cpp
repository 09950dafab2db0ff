// The application object over the real stack and the simulated demo machine: after init() the
// device, its arrays, disks and events reach every model through the start-up wiring, and a change
// made on the device reaches the lists and telemetry through the event poll.

#include "AppTestSupport.h"
#include "DemoMachineFixture.h"

#include "app/Application.h"
#include "app/SettingsManager.h"
#include "app/StartupRoutines.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/commands/DeletePackageVD.h>
#include <models/AdapterListModel.h>
#include <models/CurrentItemsAggregator.h>
#include <models/EventListModel.h>
#include <models/NotificationReceiver.h>
#include <models/PDListModel.h>
#include <models/PackageVDListModel.h>
#include <telemetrymanager/Manager.h>

#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Runs the queued hand-overs (poller, event log, lists) until none is left.
void drain()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

class ApplicationOverDemo : public modelstest::DemoMachineTest {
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
};

TEST_F(ApplicationOverDemo, InitBringsTheDeviceAndItsEventsToEveryModelAndChangesFollow)
{
    Application app(nullptr, nullptr);
    app.init();
    drain();

    const Startup::Singletons& owned = Startup::singletons();
    Models::PackageVDListModel* arrays = Models::PackageVDListModel::instance();
    ASSERT_EQ(Models::AdapterListModel::instance()->rowCount(), 2) << "the controller enclosure and the two-bay one";
    ASSERT_TRUE(owned.currentItemsAggregator->currentAdapterItem());
    EXPECT_EQ(owned.currentItemsAggregator->currentAdapterItem()->serial(), "HXV24A000173");
    EXPECT_EQ(arrays->rowCount(), 2) << "the current device's arrays follow it";
    EXPECT_EQ(Models::PDListModel::instance()->rowCount(), 8);
    const int events = owned.eventListModel->rowCount();
    EXPECT_GE(events, 3) << "the first poll reached the event log";

    Commands::DeletePackageVD deletion;
    deletion.setID(arrays->data().at(1)->id());
    ASSERT_EQ(app.execCommand(&deletion), EnumTypes::ErrorType::Error_NoError);
    // What the array list hands to the telemetry manager (connected by init).
    int deletionRecords = 0;
    QObject receiver;
    QObject::connect(arrays, &Models::PackageVDListModel::telemetryRecordFound, &receiver,
                     [&deletionRecords](const std::vector<Telemetry::ActionData::Ptr>& records) {
                         for (const Telemetry::ActionData::Ptr& record : records)
                             deletionRecords += record && record->type() == Telemetry::ActionType::RaidVolumeDelete;
                     });
    NotificationReceiver::instance()->fetchAllEvents();
    drain();
    EXPECT_EQ(arrays->arrayNameList(), QStringList{"Media"});
    EXPECT_GT(owned.eventListModel->rowCount(), events);
    EXPECT_GE(deletionRecords, 1) << "the deletion's usage record";
    EXPECT_TRUE(QFileInfo(SettingsManager::eventDataFilePath()).size() > 0) << "the event log keeps its cache";
}

} // namespace
