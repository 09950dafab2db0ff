/*
 * Keeps track of whether the current adapter's audible alarm is sounding and can ask for it to be
 * silenced. A repeating timer reads the state, and adapter changes or incoming raw events bring a
 * read forward and restart the period. Each read ends in the ringing flag being stored and
 * buzzerRingingNowChanged being emitted, also when the value is the same as before.
 */
#include "models/AdapterBuzzerRingStatusDetectionHelper.h"

#include "models/AdapterListModel.h"
#include "models/NotificationReceiver.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/commands/OEMCommand.h>
#include <bridgeclient/records/BuzzerBridgeData.h>

#include <QDebug>

namespace Helpers {

namespace {

constexpr int PollIntervalMs = 5000;

} // namespace

AdapterBuzzerRingStatusDetectionHelper::AdapterBuzzerRingStatusDetectionHelper(QObject* parent) : QObject(parent)
{
    auto* adapters = Models::AdapterListModel::instance();
    connect(adapters, &Models::AdapterListModel::currentItemChanged, this,
            &AdapterBuzzerRingStatusDetectionHelper::updateStatus);
    connect(adapters, &Models::AdapterListModel::newAdapterSelected, this,
            &AdapterBuzzerRingStatusDetectionHelper::activateAndForceUpdate);
    // Events can tell of an alarm long before the next periodic poll.
    connect(NotificationReceiver::instance(), &NotificationReceiver::rawEventsReceived, this,
            &AdapterBuzzerRingStatusDetectionHelper::updateStatus);
    // The alarm's own period is the only timed read: it runs apart from the event poll's, so
    // neither the order in which the two wake up nor how late a queued fetch runs can make a
    // period read twice or push a read past its period.
    connect(&m_pollTimer, &ClockTimer::timeout, this, &AdapterBuzzerRingStatusDetectionHelper::forceUpdate);
    m_pollTimer.setSingleShot(false);
    m_pollTimer.setInterval(PollIntervalMs);
    m_pollTimer.start();
    // Reads once now, since the timer's first timeout comes only after a full period of 5000 ms.
    forceUpdate();
}

AdapterBuzzerRingStatusDetectionHelper::~AdapterBuzzerRingStatusDetectionHelper()
{
    m_pollTimer.disconnect();
}

bool AdapterBuzzerRingStatusDetectionHelper::isBuzzerRingingNow() const
{
    return m_ringing;
}

bool AdapterBuzzerRingStatusDetectionHelper::enabled() const
{
    return m_enabled;
}

void AdapterBuzzerRingStatusDetectionHelper::setEnabled(bool value)
{
    if (m_enabled == value) {
        return;
    }
    m_enabled = value;
    emit enabledChanged();
    restartAndPoll();
}

// Does nothing when already enabled: AdapterListModel emits currentItemChanged before
// newAdapterSelected, so updateStatus has already read the new device's state.
void AdapterBuzzerRingStatusDetectionHelper::activateAndForceUpdate()
{
    if (m_enabled) {
        return;
    }
    m_enabled = true;
    emit enabledChanged();
    restartAndPoll();
}

void AdapterBuzzerRingStatusDetectionHelper::updateStatus()
{
    restartAndPoll();
}

void AdapterBuzzerRingStatusDetectionHelper::restartAndPoll()
{
    m_pollTimer.start();
    forceUpdate();
}

void AdapterBuzzerRingStatusDetectionHelper::forceUpdate()
{
    const Models::AdapterListModel* adapters = Models::AdapterListModel::instance();
    const Models::AdapterItem* adapter = adapters->currentItem();
    // Without a current adapter, or when it has no audible alarm or reports alarmStatus() as off,
    // the answer is false and the bridge is not asked.
    if (!adapter || !adapter->supportAudibleAlarm() || !adapter->alarmStatus()) {
        m_ringing = false;
        emit buzzerRingingNowChanged();
        return;
    }
    Models::BuzzerBridgeData buzzer;
    if (buzzer.parseXMLContent(Bridge::getSingleInfo(Bridge::SingleInfo_Buzzer, adapter->serial()))) {
        m_ringing = buzzer.ringStatus();
    } else {
        qCritical() << "error: "
                    << "Can't parse data!";
        // An unreadable answer counts as silence, so an old ringing state does not linger.
        m_ringing = false;
    }
    emit buzzerRingingNowChanged();
}

void AdapterBuzzerRingStatusDetectionHelper::muteAlarm()
{
    Commands::OEMCommand command;
    command.setOEMID(0);
    command.setOEMType(EnumTypes::OEMType::OEM_UserRequest);
    command.setOEMValue(EnumTypes::OEMValueType::OEMValue_UserReqBuzzOff);
    Bridge::sendCommand(&command);
    // Rereads the adapter's record after the command. If it changed, currentItemChanged leads back
    // to updateStatus and a new buzzer read; otherwise the ringing flag waits for the next event
    // or period.
    Models::AdapterListModel::instance()->extendCurrentItem();
}

} // namespace Helpers
