// The current-selection aggregator: it announces every item it is given, keeps items alive after
// their list dropped them, and complains once per dependent that outlives it.

#include "FakeStorageFamily.h"
#include "MessageCapture.h"
#include "QtPrinters.h"

#include <models/CurrentItemsAggregator.h>

#include <QSignalSpy>
#include <gtest/gtest.h>

using ProxyModels::CurrentItemsAggregator;
using namespace modelstest;

namespace {

// Tests drive a CurrentItemsAggregator through its setters and observe it from outside with signal
// spies, a weak pointer and captured critical messages. One test counts signals, one follows who
// still owns a disk, and one controls the order in which the aggregator and its registered
// dependents are destroyed. SetUp registers the storage types first, since a spy can record an
// argument only if Qt's metatype system knows its type.
class Aggregator : public ::testing::Test {
protected:
    void SetUp() override { registerStorageTypes(); }
};

TEST_F(Aggregator, AnnouncesEveryItemItIsGivenAlsoTheSameOneAndNone)
{
    CurrentItemsAggregator aggregator;
    QSignalSpy arrays(&aggregator, &CurrentItemsAggregator::currentPackageVDItemChanged);
    QSignalSpy disks(&aggregator, &CurrentItemsAggregator::currentPDItemChanged);
    QSignalSpy adapters(&aggregator, &CurrentItemsAggregator::currentAdapterItemChanged);
    auto array = std::make_shared<Models::PackageVDItem>();

    aggregator.setCurrentPackageVDItemPtr(array);
    // The second call passes the pointer already held and must still signal, so the count is 2; a
    // setter that returned early on an equal value would leave it at 1.
    aggregator.setCurrentPackageVDItemPtr(array);
    EXPECT_EQ(arrays.count(), 2);
    EXPECT_EQ(aggregator.currentPackageVDItem(), array.get());
    EXPECT_EQ(aggregator.property("currentPackageVDItem").value<Models::PackageVDItem*>(), array.get());

    aggregator.setCurrentPackageVDItemPtr({});
    ASSERT_EQ(arrays.count(), 3);
    EXPECT_FALSE(arrays.last().first().value<Models::PackageVDItem::Ptr>());
    EXPECT_EQ(aggregator.currentPackageVDItem(), nullptr);

    aggregator.setCurrentPDItemItemPtr(std::make_shared<Models::PDItem>());
    aggregator.setCurrentAdapterItemPtr(std::make_shared<Models::AdapterItem>());
    EXPECT_EQ(disks.count(), 1);
    EXPECT_EQ(adapters.count(), 1);
}

TEST_F(Aggregator, KeepsAnItemAliveThatItsListDropped)
{
    CurrentItemsAggregator aggregator;
    // A weak pointer does not own the disk, so once the inner scope ends only the aggregator's
    // reference can keep it from expiring.
    std::weak_ptr<Models::PDItem> watched;
    {
        auto disk = std::make_shared<Models::PDItem>();
        disk->setSerial(QStringLiteral("Z1"));
        watched = disk;
        aggregator.setCurrentPDItemItemPtr(disk);
    }
    ASSERT_FALSE(watched.expired());
    EXPECT_EQ(aggregator.currentPDItemItemPtr()->serial(), "Z1");
    // An empty pointer replaces the last strong reference, which destroys the disk at once.
    aggregator.setCurrentPDItemItemPtr({});
    EXPECT_TRUE(watched.expired());
}

TEST_F(Aggregator, ComplainsOncePerDependentThatOutlivesIt)
{
    bridgeclienttest::MessageCapture messages;
    // Both survivors are declared outside the inner scope so that they still exist when the
    // aggregator is reset.
    QObject survivor1;
    QObject survivor2;
    {
        auto goneFirst = std::make_unique<QObject>();
        auto aggregator = std::make_unique<CurrentItemsAggregator>();
        aggregator->createSideEffectConnection(nullptr);
        aggregator->createSideEffectConnection(goneFirst.get());
        aggregator->createSideEffectConnection(&survivor1);
        aggregator->createSideEffectConnection(&survivor2);
        goneFirst.reset();
        aggregator.reset();
    }
    // Of four registrations, the null one and the one destroyed earlier add no message, which
    // leaves two.
    ASSERT_EQ(messages.criticals.size(), 2);
    EXPECT_TRUE(messages.criticals.first().startsWith("Possible side effects affected!"));
    EXPECT_TRUE(messages.criticals.first().endsWith("must be destroyed before Aggregator!"));

    messages.criticals.clear();
    {
        auto aggregator = std::make_unique<CurrentItemsAggregator>();
        auto dependent = std::make_unique<QObject>();
        aggregator->createSideEffectConnection(dependent.get());
        dependent.reset();
    }
    EXPECT_TRUE(messages.criticals.isEmpty()) << "the normal order is silent";
}

} // namespace
