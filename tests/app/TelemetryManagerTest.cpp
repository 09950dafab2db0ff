/*
 * Checks that start-up stores telemetry as off yet keeps consent already given, and that a manager
 * then signals and stores only a real change.
 */
#include "AppTestSupport.h"
#include "ProgramTelemetryTestAccess.h"

#include "app/SettingsManager.h"
#include "telemetrymanager/Manager.h"

#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(TelemetryManager, InitWritesFalseDefaultsButKeepsGivenConsent)
{
    apptest::useProgramIdentity();
    ASSERT_TRUE(SettingsManager::init());
    // Stored ahead of Manager::init(), since only a value already there can show that init() does
    // not overwrite it.
    QSettings().setValue("UI/TelemetryWizardAccepted", true);
    Telemetry::Manager::init();
    QSettings settings;
    EXPECT_TRUE(settings.contains("TelemetrySettings/Enabled"));
    EXPECT_FALSE(settings.value("TelemetrySettings/Enabled").toBool());
    EXPECT_TRUE(settings.value("UI/TelemetryWizardAccepted").toBool());

    // The records go nowhere: the library is left alone.
    Telemetry::ProgramTelemetryTestAccess::setEventSink([](const std::string&, const std::string&) {});
    Telemetry::Manager manager(nullptr);
    EXPECT_FALSE(manager.telemetryEnabled());
    EXPECT_TRUE(manager.telemetryWizardAccepted());
    QSignalSpy enabled(&manager, &Telemetry::Manager::telemetryEnabledChanged);
    // Telemetry is already off, so this must not signal: the count stays 0 until the switch to
    // true makes it 1.
    manager.setTelemetryEnabled(false);
    EXPECT_EQ(enabled.count(), 0);
    manager.setTelemetryEnabled(true);
    EXPECT_EQ(enabled.count(), 1);
    EXPECT_TRUE(QSettings().value("TelemetrySettings/Enabled").toBool());
    // The sink is not tied to this manager, so it is cleared before later tests run.
    Telemetry::ProgramTelemetryTestAccess::setEventSink(nullptr);
}

} // namespace
