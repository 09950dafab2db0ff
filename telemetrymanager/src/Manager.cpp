/*
 * Keeps the user's telemetry consent in QSettings and passes actions to m_writer together with
 * that consent. The aggregator's signal tells the writer which adapter is selected, so records
 * added later describe that adapter. Consent is read again on each call, so a changed setting
 * applies to the next action. The manager has to be destroyed before the aggregator it follows.
 */
#include "telemetrymanager/Manager.h"

#include "telemetry/TelemetryStatusData.h"

#include <devices/core/Logging.h>
#include <models/CurrentItemsAggregator.h>

#include "platform/Clock.h"

#include <QSettings>

#include <chrono>

namespace Telemetry {

namespace {
const QString kEnabledKey = QStringLiteral("TelemetrySettings/Enabled");
const QString kWizardAcceptedKey = QStringLiteral("UI/TelemetryWizardAccepted");

int64_t nowMs()
{
    const auto sinceEpoch = platform::Clock::current().now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}
} // namespace

Manager::Manager(const ProxyModels::CurrentItemsAggregator* aggregator, QObject* parent)
    : QObject(parent), m_settings(std::make_unique<QSettings>())
{
    follow(aggregator);
}

Manager::~Manager()
{
    Kelvor::Logging::info() << "Telemetry Manager: release";
}

void Manager::follow(const ProxyModels::CurrentItemsAggregator* aggregator)
{
    if (!aggregator)
        return;
    connect(aggregator, &ProxyModels::CurrentItemsAggregator::currentAdapterItemChanged, this,
            &Manager::onCurrentAdapterItemChanged);
    // Destroying the manager first drops this connection, so the slot runs just when the
    // aggregator goes away earlier.
    connect(aggregator, &QObject::destroyed, this, &Manager::onAggregatorDestroyed);
}

void Manager::init()
{
    QSettings settings;
    // Seeds missing keys with false and leaves stored answers alone, so repeated calls do not
    // reset a choice.
    for (const QString& key : {kEnabledKey, kWizardAcceptedKey}) {
        if (!settings.contains(key))
            settings.setValue(key, false);
    }
}

bool Manager::telemetryEnabled() const
{
    return m_settings->value(kEnabledKey, false).toBool();
}

void Manager::setTelemetryEnabled(bool value)
{
    // Setting the current value again does nothing: no signal and no status record.
    if (telemetryEnabled() == value)
        return;
    m_settings->setValue(kEnabledKey, value);
    emit telemetryEnabledChanged();
    // Until the wizard is accepted the setting is stored and signalled, but no status record is
    // written.
    if (!telemetryWizardAccepted())
        return;
    // The change itself passes the consent filter either way, so switching off is reported too.
    const ActionData::Ptr status = std::make_unique<TelemetryStatusData>(nowMs(), telemetryEnabled());
    m_writer.write(status, telemetryEnabled());
}

bool Manager::telemetryWizardAccepted() const
{
    return m_settings->value(kWizardAcceptedKey, false).toBool();
}

void Manager::setTelemetryWizardAccepted(bool value)
{
    if (telemetryWizardAccepted() == value)
        return;
    m_settings->setValue(kWizardAcceptedKey, value);
    emit telemetryWizardAcceptedChanged();
}

bool Manager::addAction(const ActionData::Ptr& data)
{
    if (!data)
        return false;
    return m_writer.write(data, telemetryEnabled());
}

bool Manager::addAction(const std::vector<ActionData::Ptr>& data)
{
    // An empty batch is refused here; null entries inside a batch are skipped later by the writer.
    if (data.empty())
        return false;
    return m_writer.write(data, telemetryEnabled());
}

void Manager::waitForSendPayloads()
{
    m_writer.flush();
}

void Manager::onCurrentAdapterItemChanged(Models::AdapterItem::Ptr item)
{
    // With no adapter selected, the serial is empty and -1 matches no known name, so the writer's
    // fields become invalid and it drops records that need the selected adapter.
    if (item)
        m_writer.changeCurrentItem(item->serial(), item->subDevice(), item->adapterLinkType());
    else
        m_writer.changeCurrentItem(QString(), EnumTypes::SubDeviceType(-1), EnumTypes::AdapterLinkType(-1));
}

void Manager::onAggregatorDestroyed()
{
    qCritical("Telemetry manager lost items aggregator! Side effects affected! Manager must be destroyed before "
              "Aggregator!");
}

} // namespace Telemetry
