// The event pipeline over the real stack: the poller asks the real bridge library for the demo
// machine's pending controller events, the log keeps the described ones as rows of the demo device and
// writes them to its cache, and a later start reads the same rows back.

#include "DemoMachineFixture.h"

#include <models/AdapterListModel.h>
#include <models/CurrentItemsAggregator.h>
#include <models/EventLastNthProxyModel.h>
#include <models/EventListModel.h>
#include <models/NotificationReceiver.h>

#include <bridgeclient/Bridge.h>
#include <vocabulary/VocabularyRegistration.h>

#include "ql_api/QlApi.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace modelstest;

namespace {

class EventPipelineOverSim : public DemoMachineTest {
protected:
    QTemporaryDir folder;
};

TEST_F(EventPipelineOverSim, PendingControllerEventsBecomeCachedRowsOfTheDemoDevice)
{
    Models::AdapterListModel adapters(nullptr, nullptr);
    ProxyModels::CurrentItemsAggregator currentItems;
    QObject::connect(&adapters, &Models::AdapterListModel::currentItemChanged, &currentItems,
                     &ProxyModels::CurrentItemsAggregator::setCurrentAdapterItemPtr);
    ASSERT_TRUE(adapters.fetchAll());
    ASSERT_EQ(adapters.currentItem()->serial(), DemoSerial);
    const QString cache = folder.filePath("events.dat");
    Models::EventListModel log(&currentItems, cache);
    // The log follows the current device from its construction on.
    currentItems.setCurrentAdapterItemPtr(adapters.currentItemPtr());
    NotificationReceiver poller(nullptr, nullptr);
    QObject::connect(&poller, &NotificationReceiver::rawEventsReceived, &log, &Models::EventListModel::processRAWEvents,
                     Qt::QueuedConnection);
    QSignalSpy announced(&log, &Models::EventListModel::newEventFound);

    poller.init();
    EXPECT_EQ(log.rowCount(), 0) << "the log hears of the fetch on a later turn";
    QCoreApplication::processEvents();
    // The demo's adapter event (code 17) has no text and is left out.
    ASSERT_EQ(log.rowCount(), 3);
    EXPECT_EQ(announced.size(), 3);
    QStringList rows;
    for (const Models::EventRecord& item : log.data()) {
        EXPECT_EQ(item.adapterSN, DemoSerial);
        EXPECT_EQ(item.adapterDescription, adapters.currentItem()->subDeviceDescription());
        EXPECT_TRUE(item.isDescribed());
        rows << QStringLiteral("%1/%2").arg(static_cast<int>(item.evtClass)).arg(item.code);
    }
    EXPECT_EQ(rows, (QStringList{"1/25", "2/1", "2/9"})) << "grouped by class";

    // The controller's queue is drained: the next poll adds nothing.
    EXPECT_FALSE(poller.fetchAllEvents());
    QCoreApplication::processEvents();
    EXPECT_EQ(log.rowCount(), 3);

    Models::EventListModel restarted(&currentItems, cache);
    ASSERT_EQ(restarted.rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(restarted.data().at(row).description(), log.data().at(row).description());
    }
    ProxyModels::EventLastNthProxyModel bell;
    bell.setSourceModel(&restarted);
    bell.setAdapterSN(DemoSerial);
    bell.setLastNthCount(2);
    EXPECT_EQ(bell.rowCount(), 2);
}

} // namespace
