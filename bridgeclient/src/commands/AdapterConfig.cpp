/*
 * Exposes adapter settings as properties whose values live in an AdapterConfigPrivate object.
 * Getters read straight from that object; setters store a value and emit the matching change
 * signal, but only when the value differs. No range is enforced here: a setter takes a negative
 * speed, and the request check in AdapterConfigPrivate turns it down later.
 */
#include "bridgeclient/commands/AdapterConfig.h"

#include "AdapterConfigPrivate.h"

namespace Commands {

AdapterConfig::AdapterConfig(QObject* parent) : AbstractCommand(std::make_unique<AdapterConfigPrivate>(), parent) {}

AdapterConfig::~AdapterConfig() = default;

AdapterConfigPrivate* AdapterConfig::d_func() const
{
    // The cast is unchecked and relies on the constructor handing an AdapterConfigPrivate to the
    // base class. The pointer is non-const even though the method is const, which lets getters and
    // setters share it.
    return static_cast<AdapterConfigPrivate*>(m_private);
}

int AdapterConfig::syncSpeed() const
{
    // Reads -1 until a speed has been set, and the same goes for the other four speeds.
    return d_func()->syncSpeed;
}

int AdapterConfig::initSpeed() const
{
    return d_func()->initSpeed;
}

int AdapterConfig::rebuildSpeed() const
{
    return d_func()->rebuildSpeed;
}

int AdapterConfig::migrateSpeed() const
{
    return d_func()->migrateSpeed;
}

int AdapterConfig::diskCheckSpeed() const
{
    return d_func()->diskCheckSpeed;
}

bool AdapterConfig::autoRebuild() const
{
    return d_func()->autoRebuild;
}

bool AdapterConfig::smartPoll() const
{
    return d_func()->smartPoll;
}

bool AdapterConfig::alarmOn() const
{
    return d_func()->alarmOn;
}

QString AdapterConfig::alias() const
{
    return d_func()->alias;
}

QString AdapterConfig::serialNo() const
{
    return d_func()->serialNo;
}

void AdapterConfig::setSyncSpeed(int syncSpeed)
{
    // An equal value returns before the signal, so two properties bound to each other do not keep
    // triggering one another. The other setters follow the same pattern.
    if (d_func()->syncSpeed == syncSpeed) {
        return;
    }
    // Stored before the signal goes out, so a directly connected slot that calls syncSpeed() reads
    // the new value.
    d_func()->syncSpeed = syncSpeed;
    emit syncSpeedChanged(syncSpeed);
}

void AdapterConfig::setInitSpeed(int initSpeed)
{
    if (d_func()->initSpeed == initSpeed) {
        return;
    }
    d_func()->initSpeed = initSpeed;
    emit initSpeedChanged(initSpeed);
}

void AdapterConfig::setRebuildSpeed(int rebuildSpeed)
{
    if (d_func()->rebuildSpeed == rebuildSpeed) {
        return;
    }
    d_func()->rebuildSpeed = rebuildSpeed;
    emit rebuildSpeedChanged(rebuildSpeed);
}

void AdapterConfig::setMigrateSpeed(int migrateSpeed)
{
    if (d_func()->migrateSpeed == migrateSpeed) {
        return;
    }
    d_func()->migrateSpeed = migrateSpeed;
    emit migrateSpeedChanged(migrateSpeed);
}

void AdapterConfig::setDiskCheckSpeed(int diskCheckSpeed)
{
    if (d_func()->diskCheckSpeed == diskCheckSpeed) {
        return;
    }
    d_func()->diskCheckSpeed = diskCheckSpeed;
    emit diskCheckSpeedChanged(diskCheckSpeed);
}

void AdapterConfig::setAutoRebuild(bool autoRebuild)
{
    // The flag starts as false, so passing false to a fresh object emits nothing.
    if (d_func()->autoRebuild == autoRebuild) {
        return;
    }
    d_func()->autoRebuild = autoRebuild;
    emit autoRebuildChanged(autoRebuild);
}

void AdapterConfig::setSmartPoll(bool smartPoll)
{
    if (d_func()->smartPoll == smartPoll) {
        return;
    }
    d_func()->smartPoll = smartPoll;
    emit smartPollChanged(smartPoll);
}

void AdapterConfig::setAlarmOn(bool alarmOn)
{
    if (d_func()->alarmOn == alarmOn) {
        return;
    }
    d_func()->alarmOn = alarmOn;
    emit alarmOnChanged(alarmOn);
}

void AdapterConfig::setAlias(const QString& alias)
{
    // QString treats null and empty as equal, so clearing an alias that was not set emits nothing.
    if (d_func()->alias == alias) {
        return;
    }
    d_func()->alias = alias;
    emit aliasChanged(alias);
}

void AdapterConfig::setSerialNo(const QString& serialNo)
{
    if (d_func()->serialNo == serialNo) {
        return;
    }
    d_func()->serialNo = serialNo;
    emit serialNoChanged(serialNo);
}

} // namespace Commands
