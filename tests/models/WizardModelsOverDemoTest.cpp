// The array wizards' models over the demo machine: the levels and stripe sizes its controller
// offers, and the capacities its controller computes for new arrays and migrations.

#include "DemoMachineFixture.h"

#include <bridgeclient/commands/DeletePackageVD.h>
#include <models/AdapterListModel.h>
#include <models/CreateArrayWizardProxyModel.h>
#include <models/ExtendedRAIDItem.h>
#include <models/PDListModel.h>
#include <models/PackageVDListModel.h>
#include <models/SimpleRAIDItem.h>
#include <models/UpgradeWizardProxyModel.h>
#include <vocabulary/RangeModel.h>

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

namespace {

using RAID = EnumTypes::RAIDType;

class WizardModelsOverDemo : public modelstest::DemoMachineTest {
protected:
    void SetUp() override
    {
        DemoMachineTest::SetUp();
        Bridge::getEvent(); // the demo's pending events
        Models::AdapterListModel::instance()->fetchAll();
        Models::PackageVDListModel::instance()->fetchAll();
        Models::PDListModel::instance()->fetchAll();
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DemoMachineTest::TearDown();
        Models::AdapterListModel::instance()->fetchAll();
        Models::PackageVDListModel::instance()->fetchAll();
        Models::PDListModel::instance()->fetchAll();
    }
};

template <typename T> QList<T*> as(const QObjectList& objects)
{
    QList<T*> list;
    for (QObject* object : objects)
        list << qobject_cast<T*>(object);
    return list;
}

QList<RAID> typesOf(const QObjectList& objects)
{
    QList<RAID> types;
    for (ProxyModels::SimpleRAIDItem* item : as<ProxyModels::SimpleRAIDItem>(objects))
        types << item->type();
    return types;
}

quint64 sizeOfDisk(int id)
{
    for (const Models::PDItem::Ptr& disk : Models::PDListModel::instance()->data()) {
        if (disk->id() == id)
            return disk->size();
    }
    return 0;
}

// The demo enclosure: arrays Media (RAID 5 over the 4 TB disks 1-4) and Projects (RAID 1 over the
// 2 TB disks 5 and 6), disk 7 a global spare, disk 8 free.
TEST_F(WizardModelsOverDemo, CreateOffersTheControllersLevelsWithTheCapacitiesItComputes)
{
    ProxyModels::CreateArrayWizardProxyModel create;
    const QObjectList modes = create.supportRAIDMode();
    EXPECT_EQ(typesOf(modes), QList<RAID>({RAID::RAID_0, RAID::RAID_1, RAID::RAID_5, RAID::RAID_6, RAID::RAID_10,
                                           RAID::RAID_50, RAID::RAID_60}));
    EXPECT_EQ(as<ProxyModels::SimpleRAIDItem>(modes)[4]->label(), Models::RangeModel::raidDescription(RAID::RAID_10));
    EXPECT_EQ(as<ProxyModels::SimpleRAIDItem>(modes)[6]->description(), "Minimum 8 hard drives.");
    // The controller builds stripes of 16 KiB to 1 MiB, each with its own label.
    EXPECT_EQ(create.supportStripeSize(), QStringList({"16 K", "32 K", "64 K", "128 K", "256 K", "512 K", "1024 K"}));
    EXPECT_EQ(create.findStripeSizeById(0), static_cast<EnumTypes::StripeSizeType>(16));
    EXPECT_EQ(create.findStripeSizeById(6), EnumTypes::StripeSizeType::StripeSize_1024);

    // A global spare with a free disk: the controller accepts no level.
    create.calculateRAIDListForDisks({7, 8});
    EXPECT_TRUE(create.calculateRAIDList().isEmpty());

    Commands::DeletePackageVD deletion;
    deletion.setID(Models::PackageVDListModel::instance()->data().at(1)->id());
    ASSERT_EQ(Bridge::sendCommand(&deletion), EnumTypes::ErrorType::Error_NoError);
    Models::PDListModel::instance()->fetchAll();

    // Two 2 TB disks: striped they give twice what one mirror half gives.
    create.calculateRAIDListForDisks({5, 6});
    QList<ProxyModels::ExtendedRAIDItem*> items = as<ProxyModels::ExtendedRAIDItem>(create.calculateRAIDList());
    ASSERT_EQ(typesOf(create.calculateRAIDList()), QList<RAID>({RAID::RAID_0, RAID::RAID_1}));
    const quint64 half = items[1]->availableSize();
    EXPECT_GT(half, 0u);
    EXPECT_LE(half, sizeOfDisk(5));
    EXPECT_EQ(items[0]->availableSize(), 2 * half);
    EXPECT_EQ(items[0]->mirrorSize() + items[0]->paritySize(), 0u);
    EXPECT_EQ(items[1]->mirrorSize(), half);
    EXPECT_FALSE(items[1]->isInitializationEnabled());

    // With the 4 TB disk the controller counts every member at the smallest one's size.
    create.calculateRAIDListForDisks({5, 6, 8});
    items = as<ProxyModels::ExtendedRAIDItem>(create.calculateRAIDList());
    ASSERT_EQ(typesOf(create.calculateRAIDList()), QList<RAID>({RAID::RAID_0, RAID::RAID_5}));
    EXPECT_EQ(items[0]->availableSize(), 3 * half);
    EXPECT_EQ(items[1]->availableSize(), 2 * half);
    EXPECT_EQ(items[1]->paritySize(), half);
    EXPECT_TRUE(items[1]->isInitializationEnabled());
}

TEST_F(WizardModelsOverDemo, MigrationOfAnArrayOffersWhatTheControllerComputesAndTheFreeDiskAsSpare)
{
    Models::PackageVDListModel* arrays = Models::PackageVDListModel::instance();
    ASSERT_EQ(arrays->currentItem()->name(), "Media");
    ProxyModels::UpgradeWizardProxyModel upgrade;
    EXPECT_EQ(upgrade.availablePDAsSpare(), QList<int>({8})) << "neither a member nor the global spare";

    upgrade.calculateRAIDListForDisks({1, 2, 3, 4, 8});
    const QList<ProxyModels::ExtendedRAIDItem*> items = as<ProxyModels::ExtendedRAIDItem>(upgrade.calculateRAIDList());
    ASSERT_EQ(typesOf(upgrade.calculateRAIDList()), QList<RAID>({RAID::RAID_5, RAID::RAID_6}));
    const quint64 member = items[0]->paritySize();
    EXPECT_GT(member, 0u);
    EXPECT_LE(member, sizeOfDisk(1));
    EXPECT_EQ(items[0]->availableSize(), 4 * member) << "RAID 5 over five disks";
    EXPECT_EQ(items[1]->availableSize(), 3 * member) << "RAID 6 over five disks";
    EXPECT_EQ(items[1]->paritySize(), 2 * member);
    EXPECT_FALSE(items[1]->isInitializationEnabled());

    // The other array's own disk is no spare candidate for it either.
    ASSERT_TRUE(arrays->extendItem(1));
    EXPECT_EQ(upgrade.availablePDAsSpare(), QList<int>({8}));
}

} // namespace
