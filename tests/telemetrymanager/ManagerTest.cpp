// The telemetry manager: the consent keys, what answering the consent question and switching
// consent records, the records of the producers under either consent, and the adapter the array
// records are about, which follows the current-selection aggregator.
#include "ManualClockScope.h"
#include "ProgramTelemetryFixture.h"
#include "SimulatedMachine.h"

#include "telemetrymanager/Manager.h"
#include "telemetry/TelemetryStatusData.h"
#include "telemetry/TelemetryUtils.h"

#include <models/CurrentItemsAggregator.h>
#include "telemetry/DeviceConnectedData.h"

#include <gtest/gtest.h>

using namespace Telemetry;

namespace {

// Time 1, RAID level 5, four disks. The record names no adapter, so whether the manager takes it
// depends on the consent and on the adapter the manager currently holds.
ActionData::Ptr arrayCreated()
{
    return std::make_unique<BaseRAIDVolumeData>(ActionType::RaidVolumeCreate, 1, 5, 4);
}

Models::AdapterItem::Ptr adapter(const QString& serial, EnumTypes::SubDeviceType subDevice,
                                 EnumTypes::AdapterLinkType link)
{
    auto item = std::make_shared<Models::AdapterItem>();
    item->setSerial(serial);
    item->setSubDevice(subDevice);
    item->setAdapterLinkType(link);
    return item;
}

// A Qt message handler is a plain function pointer, so the lambda that collects messages cannot
// capture a list of the test; it reaches this static one instead. The list lives as long as the
// process, so a test clears it before use.
QStringList& criticalMessages()
{
    static QStringList messages;
    return messages;
}

class ConsentManager : public ::testing::Test {
protected:
    ConsentManager() { setUsingKinesis(true); }
    ~ConsentManager() override { setUsingKinesis(false); }

    // The counters are connected after the constructor has run, so signals emitted during
    // construction are not counted. They belong to the fixture and add up over every manager a
    // test makes. The lambdas hold the fixture's this, so a manager must not outlive the test.
    std::unique_ptr<Manager> makeManager(const ProxyModels::CurrentItemsAggregator* aggregator = nullptr)
    {
        auto manager = std::make_unique<Manager>(aggregator);
        QObject::connect(manager.get(), &Manager::telemetryEnabledChanged, [this] { ++enabledChanges; });
        QObject::connect(manager.get(), &Manager::telemetryWizardAcceptedChanged, [this] { ++acceptedChanges; });
        return manager;
    }
    // Picks the consent changes out of everything sent, in sending order. toBool() gives false for
    // a missing or non-boolean field, so a false in the result does not prove that the field was
    // there.
    std::vector<bool> consentRecords() const
    {
        std::vector<bool> values;
        for (const QJsonObject& item : sent.items()) {
            if (item.value("action") == "telemetry_enabled")
                values.push_back(item.value("telemetry_enabled").toBool());
        }
        return values;
    }

    // Members end in reverse order: the event sink is taken away first, while the settings, the
    // clock and the simulated machine still exist.
    tw::test::SimulatedMachine machine;
    tw::test::ManualClockScope clock;
    tw::test::ProgramSettingsScope settings;
    tw::test::CapturedEvents sent;
    int enabledChanges = 0;
    int acceptedChanges = 0;
};

TEST_F(ConsentManager, InitWritesBothKeysOnlyWhenAbsent)
{
    Manager::init();
    EXPECT_EQ(QSettings().value("TelemetrySettings/Enabled"), QVariant(false));
    EXPECT_EQ(QSettings().value("UI/TelemetryWizardAccepted"), QVariant(false));
    // The opposite of the default, so that a second init() that wrote its defaults again would be
    // noticed.
    QSettings().setValue("TelemetrySettings/Enabled", true);
    Manager::init();
    EXPECT_EQ(QSettings().value("TelemetrySettings/Enabled"), QVariant(true));
    EXPECT_TRUE(makeManager()->telemetryEnabled());
}

TEST_F(ConsentManager, SettingTheStoredValueChangesAndRecordsNothing)
{
    const auto manager = makeManager();
    manager->setTelemetryWizardAccepted(true);
    manager->setTelemetryWizardAccepted(true);
    // The fixture cleared the settings, so consent already counts as false and this call is no
    // change: neither a signal nor a record.
    manager->setTelemetryEnabled(false);
    EXPECT_EQ(acceptedChanges, 1);
    EXPECT_EQ(enabledChanges, 0);
    EXPECT_TRUE(sent.events.empty());
}

TEST_F(ConsentManager, AnsweringTheQuestionRecordsAConsentGivenButNotOneRefused)
{
    // As the popup answers: accepted first, then the box's state.
    auto manager = makeManager();
    manager->setTelemetryWizardAccepted(true);
    manager->setTelemetryEnabled(false);
    EXPECT_TRUE(sent.events.empty()) << "a fresh install answered unchecked";
    EXPECT_FALSE(manager->addAction(arrayCreated()));

    // Takes both keys away, so the second round starts as unanswered as the first. The captured
    // events need no clearing, because the first round sent nothing.
    QSettings().clear();
    manager = makeManager();
    manager->setTelemetryWizardAccepted(true);
    manager->setTelemetryEnabled(true);
    EXPECT_EQ(consentRecords(), std::vector<bool>{true});
    EXPECT_EQ(sent.events.size(), 1u);
}

TEST_F(ConsentManager, ConsentGivenBeforeTheQuestionIsNotRecordedAgain)
{
    const auto manager = makeManager();
    manager->setTelemetryEnabled(true); // on the settings page, before the popup was answered
    EXPECT_TRUE(sent.events.empty());
    manager->setTelemetryWizardAccepted(true);
    // The value is already true, so this is no change and leaves nothing to record; the one signal
    // counted comes from the first call.
    manager->setTelemetryEnabled(true); // "OK" with the box left checked
    EXPECT_TRUE(sent.events.empty());
    EXPECT_EQ(enabledChanges, 1);
}

TEST_F(ConsentManager, SwitchingOffSendsOneLastRecordAndThenNothingElse)
{
    ProxyModels::CurrentItemsAggregator aggregator;
    const auto manager = makeManager(&aggregator);
    aggregator.setCurrentAdapterItemPtr(adapter("QL0000000001", EnumTypes::SubDeviceType::SubDevice_Kelvor_Cedar,
                                                EnumTypes::AdapterLinkType::AdapterLink_USB));
    manager->setTelemetryWizardAccepted(true);
    manager->setTelemetryEnabled(true);
    EXPECT_TRUE(manager->addAction(arrayCreated()));
    // The last item, because switching consent on after the question was answered has already sent
    // a telemetry_enabled record before this one.
    const QJsonObject array = sent.items().back();
    EXPECT_EQ(array.value("product_sn"), "QL0000000001");
    EXPECT_EQ(array.value("product_type"), "Cedar");
    EXPECT_EQ(array.value("connection"), "USB");

    manager->setTelemetryEnabled(false);
    EXPECT_EQ(consentRecords(), (std::vector<bool>{true, false}));
    const size_t before = sent.events.size();
    EXPECT_FALSE(manager->addAction(arrayCreated()));
    std::vector<ActionData::Ptr> batch;
    batch.push_back(arrayCreated());
    batch.push_back(std::make_unique<DeviceConnectedData>(1, "QL0000000001", 2, 0));
    EXPECT_FALSE(manager->addAction(batch));
    EXPECT_EQ(sent.events.size(), before);
}

TEST_F(ConsentManager, NoRecordOrAnEmptyBatchIsRefused)
{
    const auto manager = makeManager();
    // Consent is on, so the refusals below come from the missing record and the empty batch. The
    // question is unanswered, so switching consent on sends nothing and the captured events can be
    // expected empty.
    manager->setTelemetryEnabled(true);
    EXPECT_FALSE(manager->addAction(ActionData::Ptr()));
    EXPECT_FALSE(manager->addAction(std::vector<ActionData::Ptr>()));
    EXPECT_TRUE(sent.events.empty());
}

TEST_F(ConsentManager, ArrayRecordsFollowTheSelectedAdapterAndOutliveTheAggregator)
{
    // On the heap, so that the test can destroy it while the manager lives on.
    auto aggregator = std::make_unique<ProxyModels::CurrentItemsAggregator>();
    const auto manager = makeManager(aggregator.get());
    manager->setTelemetryEnabled(true);
    EXPECT_FALSE(manager->addAction(arrayCreated())) << "no adapter selected yet";

    aggregator->setCurrentAdapterItemPtr(adapter("QL1", EnumTypes::SubDeviceType::SubDevice_Kelvor_Pentvane,
                                                 EnumTypes::AdapterLinkType::AdapterLink_TB));
    EXPECT_TRUE(manager->addAction(arrayCreated()));
    aggregator->setCurrentAdapterItemPtr(nullptr);
    EXPECT_FALSE(manager->addAction(arrayCreated())) << "no adapter any more";
    aggregator->setCurrentAdapterItemPtr(
        adapter("QL2", EnumTypes::SubDeviceType::SubDevice_Kelvor_Hexvane, EnumTypes::AdapterLinkType::AdapterLink_TB));

    criticalMessages().clear();
    // Installed only around the aggregator's end, so the list holds just what that destruction
    // reports; the count below compares whole messages and wants exactly one.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg)
                criticalMessages() << text;
        });
    aggregator.reset();
    qInstallMessageHandler(previous);
    EXPECT_EQ(criticalMessages().count("Telemetry manager lost items aggregator! Side effects affected! Manager must "
                                       "be destroyed before Aggregator!"),
              1);
    EXPECT_TRUE(manager->addAction(arrayCreated())) << "the last adapter stays";
    EXPECT_EQ(sent.items().back().value("product_sn"), "QL2");
}

} // namespace
