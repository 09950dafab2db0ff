/*
 * Keeps the user's two telemetry choices in QSettings and takes over finished action records. The
 * choices are read from the settings at every call, with no copy held here, so the getters follow
 * changes made elsewhere.
 */
#include "telemetry/Manager.h"

#include <QSettings>

namespace Telemetry {

namespace {
const QString kEnabledKey = QStringLiteral("TelemetrySettings/Enabled");
const QString kWizardAcceptedKey = QStringLiteral("UI/TelemetryWizardAccepted");
} // namespace

Manager::Manager(ProxyModels::CurrentItemsAggregator* currentItems, QObject* parent)
    : QObject(parent), m_currentItems(currentItems)
{
}

void Manager::init()
{
    QSettings settings;
    for (const QString& key : {kEnabledKey, kWizardAcceptedKey}) {
        // Fills in missing keys only, so choices from an earlier run survive.
        if (!settings.contains(key))
            settings.setValue(key, false);
    }
}

bool Manager::telemetryEnabled() const
{
    return QSettings().value(kEnabledKey, false).toBool();
}

void Manager::setTelemetryEnabled(bool value)
{
    // Without this check, a binding that writes back the same value would cause a needless change
    // signal.
    if (telemetryEnabled() == value)
        return;
    QSettings().setValue(kEnabledKey, value);
    emit telemetryEnabledChanged();
}

bool Manager::telemetryWizardAccepted() const
{
    return QSettings().value(kWizardAcceptedKey, false).toBool();
}

void Manager::setTelemetryWizardAccepted(bool value)
{
    if (telemetryWizardAccepted() == value)
        return;
    QSettings().setValue(kWizardAcceptedKey, value);
    emit telemetryWizardAcceptedChanged();
}

bool Manager::addAction(Record& record)
{
    if (!record)
        return false;
    // A record is counted and then released; the caller's pointer is empty afterwards.
    ++m_recordsHandedOver;
    record.reset();
    return true;
}

bool Manager::addAction(std::vector<Record>& records)
{
    bool any = false;
    // The call stands left of the || so that it runs for every record, even once any is true.
    for (Record& record : records)
        any = addAction(record) || any;
    records.clear();
    return any;
}

void Manager::waitForSendPayloads() {}

} // namespace Telemetry
