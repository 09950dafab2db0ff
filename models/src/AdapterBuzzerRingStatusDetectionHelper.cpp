#include "models/AdapterBuzzerRingStatusDetectionHelper.h"

#include "models/AdapterListModel.h"
#include "models/NotificationReceiver.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/commands/OEMCommand.h>
#include <bridgeclient/records/BuzzerBridgeData.h>

#include <QDebug>

namespace Helpers {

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
    // One wake-up for both five-second polls: a timed event poll also reads the alarm (queued,
    // after the event poll) and so restarts this poll's own period, which then falls due only
    // while the events are not polled.
    connect(NotificationReceiver::instance()->fetchTimer(), &ClockTimer::timeout, this,
            &AdapterBuzzerRingStatusDetectionHelper::pollWithTheEvents, Qt::QueuedConnection);
    connect(&m_pollTimer, &ClockTimer::timeout, this, &AdapterBuzzerRingStatusDetectionHelper::forceUpdate);
    m_pollTimer.setSingleShot(false);
    m_pollTimer.setInterval(PollIntervalMs);
    m_pollTimer.start();
    forceUpdate();
}

AdapterBuzzerRingStatusDetectionHelper::~AdapterBuzzerRingStatusDetectionHelper()
{
    m_pollTimer.disconnect();
}

ClockTimer* AdapterBuzzerRingStatusDetectionHelper::pollTimer()
{
    return &m_pollTimer;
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

void AdapterBuzzerRingStatusDetectionHelper::pollWithTheEvents()
{
    // A period that would end before the next event poll would wake the window on its own (after
    // an out-of-turn fetch, say): read now, and the two fall due together again. Otherwise the
    // period runs on: it restarts only with a read, so no two reads lie more than a period apart.
    if (m_pollTimer.remainingTime() < NotificationReceiver::instance()->fetchTimer()->remainingTime())
        restartAndPoll();
}

void AdapterBuzzerRingStatusDetectionHelper::forceUpdate()
{
    const Models::AdapterListModel* adapters = Models::AdapterListModel::instance();
    const Models::AdapterItem* adapter = adapters->currentItem();
    if (!adapter || !adapter->supportAudibleAlarm() || !adapter->alarmStatus()) {
        m_ringing = false;
        emit buzzerRingingNowChanged();
        return;
    }
    // A device that does not answer has nothing new to say of its buzzer: the poll asks it nothing
    // (the device layer has said once that it does not answer).
    if (!adapters->currentDeviceAnswers()) {
        return;
    }
    Models::BuzzerBridgeData buzzer;
    if (buzzer.parseXMLContent(Bridge::getSingleInfo(Bridge::SingleInfo_Buzzer, adapter->serial()))) {
        m_ringing = buzzer.ringStatus();
    } else {
        qCritical() << "error: "
                    << "Can't parse data!";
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
    Models::AdapterListModel::instance()->extendCurrentItem();
}

} // namespace Helpers
