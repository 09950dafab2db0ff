#include "AppTestSupport.h"

#include "app/SettingsManager.h"
#include "telemetry/Manager.h"

#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(TelemetryManager, InitWritesFalseDefaultsButKeepsGivenConsent)
{
    apptest::useProgramIdentity();
    ASSERT_TRUE(SettingsManager::init());
    QSettings().setValue("UI/TelemetryWizardAccepted", true);
    Telemetry::Manager::init();
    QSettings settings;
    EXPECT_TRUE(settings.contains("TelemetrySettings/Enabled"));
    EXPECT_FALSE(settings.value("TelemetrySettings/Enabled").toBool());
    EXPECT_TRUE(settings.value("UI/TelemetryWizardAccepted").toBool());

    Telemetry::Manager manager(nullptr);
    EXPECT_FALSE(manager.telemetryEnabled());
    EXPECT_TRUE(manager.telemetryWizardAccepted());
    QSignalSpy enabled(&manager, &Telemetry::Manager::telemetryEnabledChanged);
    manager.setTelemetryEnabled(false);
    EXPECT_EQ(enabled.count(), 0);
    manager.setTelemetryEnabled(true);
    EXPECT_EQ(enabled.count(), 1);
    EXPECT_TRUE(QSettings().value("TelemetrySettings/Enabled").toBool());
}

TEST(TelemetryManager, EmptyRecordsAndBatchesAreIgnored)
{
    Telemetry::Manager manager(nullptr);
    Telemetry::Manager::Record none;
    EXPECT_FALSE(manager.addAction(none));
    std::vector<Telemetry::Manager::Record> empty;
    EXPECT_FALSE(manager.addAction(empty));

    Telemetry::Manager::Record one = std::make_unique<Telemetry::ExtendedRAIDVolumeData>(
        Telemetry::ActionType::raid_volume_create, 1767225600000, 5, 4, 0);
    EXPECT_TRUE(manager.addAction(one));
    EXPECT_FALSE(one) << "the record is taken";
    std::vector<Telemetry::Manager::Record> batch;
    batch.push_back(std::make_unique<Telemetry::ActionData>(Telemetry::ActionType::raid_alert, 1));
    batch.push_back(nullptr);
    EXPECT_TRUE(manager.addAction(batch));
    EXPECT_EQ(manager.recordsHandedOver(), 2);
    EXPECT_EQ(Telemetry::actionTypeName(Telemetry::ActionType::raid_volume_modify), "raid_volume_modify");
}

} // namespace
