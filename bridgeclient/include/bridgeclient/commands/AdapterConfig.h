/*
 * Ten Qt properties, each with a getter, a setter and a change signal, form the public face of a
 * command whose values live in a private object. A caller fills them from C++ or by property name
 * through the meta-object, and the private side then renders them into one request text. When its
 * content check fails, renderRequest logs a critical line and gives an empty text instead.
 */
#pragma once
// Writes the current device's settings. Every setting always travels, so a caller that changes one
// sets the others to the device's current values; the serial number is the caller's reference
// and is never sent.

#include "bridgeclient/commands/AbstractCommand.h"

namespace Commands {

// The forward declaration is enough because only a pointer to the class appears here, so fields
// can be added to it without changing this header.
class AdapterConfigPrivate;

class AdapterConfig : public AbstractCommand {
    Q_OBJECT
    Q_PROPERTY(int syncSpeed READ syncSpeed WRITE setSyncSpeed NOTIFY syncSpeedChanged)
    Q_PROPERTY(int initSpeed READ initSpeed WRITE setInitSpeed NOTIFY initSpeedChanged)
    Q_PROPERTY(int rebuildSpeed READ rebuildSpeed WRITE setRebuildSpeed NOTIFY rebuildSpeedChanged)
    Q_PROPERTY(int migrateSpeed READ migrateSpeed WRITE setMigrateSpeed NOTIFY migrateSpeedChanged)
    Q_PROPERTY(int diskCheckSpeed READ diskCheckSpeed WRITE setDiskCheckSpeed NOTIFY diskCheckSpeedChanged)
    Q_PROPERTY(bool autoRebuild READ autoRebuild WRITE setAutoRebuild NOTIFY autoRebuildChanged)
    Q_PROPERTY(bool smartPoll READ smartPoll WRITE setSmartPoll NOTIFY smartPollChanged)
    Q_PROPERTY(bool alarmOn READ alarmOn WRITE setAlarmOn NOTIFY alarmOnChanged)
    Q_PROPERTY(QString alias READ alias WRITE setAlias NOTIFY aliasChanged)
    Q_PROPERTY(QString serialNo READ serialNo WRITE setSerialNo NOTIFY serialNoChanged)

public:
    explicit AdapterConfig(QObject* parent = nullptr);
    ~AdapterConfig() override;

    int syncSpeed() const;
    int initSpeed() const;
    int rebuildSpeed() const;
    int migrateSpeed() const;
    int diskCheckSpeed() const;
    bool autoRebuild() const;
    bool smartPoll() const;
    bool alarmOn() const;
    QString alias() const;
    QString serialNo() const;

    // The five speeds share the plain type int, so the compiler notices neither a mixed-up setter
    // nor an odd value.
    void setSyncSpeed(int syncSpeed);
    void setInitSpeed(int initSpeed);
    void setRebuildSpeed(int rebuildSpeed);
    void setMigrateSpeed(int migrateSpeed);
    void setDiskCheckSpeed(int diskCheckSpeed);
    void setAutoRebuild(bool autoRebuild);
    void setSmartPoll(bool smartPoll);
    void setAlarmOn(bool alarmOn);
    void setAlias(const QString& alias);
    void setSerialNo(const QString& serialNo);

signals:
    void syncSpeedChanged(int syncSpeed);
    void initSpeedChanged(int initSpeed);
    void rebuildSpeedChanged(int rebuildSpeed);
    void migrateSpeedChanged(int migrateSpeed);
    void diskCheckSpeedChanged(int diskCheckSpeed);
    void autoRebuildChanged(bool autoRebuild);
    void smartPollChanged(bool smartPoll);
    void alarmOnChanged(bool alarmOn);
    void aliasChanged(QString alias);
    void serialNoChanged(QString serialNo);

private:
    // Const, yet it returns a pointer to non-const, so getters and setters can both reach the
    // fields through it.
    AdapterConfigPrivate* d_func() const;
};

} // namespace Commands
