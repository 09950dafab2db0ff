// The array and disk lists over the real stack: the gateway, the device facade, the real bridge
// library and the controller library talking to the simulated demo machine. An array deleted
// through a command leaves the list after the next event poll; a disk's SMART table shows the
// attributes the device reports.

#include "DemoMachineFixture.h"
#include "QtPrinters.h"
#include "StorageListLog.h"

#include <models/CurrentItemsAggregator.h>
#include <models/FreePDFilterProxyModel.h>
#include <models/PDListModel.h>
#include <models/PDSMARTListProxyModel.h>
#include <models/PackageVDListModel.h>

#include <bridgeclient/Bridge.h>
#include <bridgeclient/XMLDomParser.h>
#include <bridgeclient/commands/DeletePackageVD.h>
#include <models/AdapterItem.h>
#include <models/EventItem.h>
#include <vocabulary/VocabularyRegistration.h>

#include "ql_api/QlApi.h"

#include <gtest/gtest.h>

using namespace modelstest;

namespace {

class StorageListsOverSim : public DemoMachineTest {
protected:
    std::unique_ptr<Models::PackageVDListModel> arrays;
    std::unique_ptr<Models::PDListModel> disks;
    ProxyModels::CurrentItemsAggregator aggregator;

    void SetUp() override
    {
        DemoMachineTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(Bridge::selectAdapter(DemoSerial));
        arrays = std::make_unique<Models::PackageVDListModel>(nullptr, nullptr);
        disks = std::make_unique<Models::PDListModel>(nullptr, nullptr);
        QObject::connect(arrays.get(), &Models::PackageVDListModel::currentItemChanged, &aggregator,
                         &ProxyModels::CurrentItemsAggregator::setCurrentPackageVDItemPtr);
        QObject::connect(disks.get(), &Models::PDListModel::currentItemChanged, &aggregator,
                         &ProxyModels::CurrentItemsAggregator::setCurrentPDItemItemPtr);
    }
    void TearDown() override
    {
        arrays.reset();
        disks.reset();
        DemoMachineTest::TearDown();
    }

    /** One event poll, handed to the lists by class as the event list does. */
    void pollEvents()
    {
        const PolledEvents polled = pollBridgeEvents();
        handToStorageLists(polled, *arrays, *disks);
    }
    QStringList arrayNames() const { return arrays->arrayNameList(); }
};

TEST_F(StorageListsOverSim, ADeletedArrayLeavesTheListAfterTheNextEvent)
{
    Bridge::getEvent(); // the demo's pending events
    ASSERT_TRUE(arrays->fetchAll());
    ASSERT_TRUE(disks->fetchAll());
    StorageListLog log(*arrays, [](const Models::PackageVDItem& item) { return item.name(); });
    ASSERT_EQ(arrayNames(), (QStringList{"Media", "Projects"}));
    ASSERT_TRUE(arrays->extendItem(1));
    EXPECT_EQ(aggregator.currentPackageVDItem()->name(), "Projects");
    log.take();

    // Nothing changes until the device has told of it.
    Commands::DeletePackageVD command;
    command.setID(arrays->currentItem()->id());
    ASSERT_EQ(Bridge::sendCommand(&command), EnumTypes::ErrorType::Error_NoError);
    EXPECT_EQ(arrayNames(), (QStringList{"Media", "Projects"}));

    pollEvents();
    EXPECT_EQ(arrayNames(), QStringList{"Media"});
    EXPECT_EQ(log.take(), (QStringList{"count", "removed:1-1", "changed:0-0", "current:Media"}));
    EXPECT_EQ(aggregator.currentPackageVDItem()->name(), "Media") << "the first array became current";
    // The disks it held are free now.
    ProxyModels::FreePDFilterProxyModel free;
    free.setSourceModel(disks.get());
    EXPECT_GE(free.count(), 2);

    pollEvents();
    EXPECT_TRUE(log.take().isEmpty()) << "no news, no change";
}

TEST_F(StorageListsOverSim, ADisksSmartTableShowsItsAttributes)
{
    ASSERT_TRUE(disks->fetchAll());
    ASSERT_GT(disks->count(), 0);
    ASSERT_TRUE(disks->extendItem(2));
    Models::PDItem* disk = aggregator.currentPDItem();
    ASSERT_NE(disk, nullptr);
    EXPECT_EQ(disk->id(), 3) << "the third disk sits in bay 3";

    ProxyModels::PDSMARTListProxyModel table;
    table.setSmartSource(disk);
    ASSERT_GT(table.rowCount(), 0);
    EXPECT_EQ(table.rowCount(), disk->smartAttributeNames().size());
    const QHash<int, QByteArray> roles = table.roleNames();
    for (int row = 0; row < table.rowCount(); ++row) {
        const QModelIndex index = table.index(row, 0);
        EXPECT_FALSE(table.data(index, roles.key("smartAttributeName")).toString().isEmpty());
        EXPECT_EQ(table.data(index, roles.key("smartID")).toInt(), disk->smartIDs().at(row));
    }
}

} // namespace
