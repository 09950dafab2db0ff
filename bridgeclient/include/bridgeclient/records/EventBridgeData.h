#pragma once
// One decoded "Event" of the bridge's event answer: the adapter that raised it, its class, code,
// severity and sequence index, the object it concerns, the array name, the RAID levels around a
// migration, its parameters, the sense data of a disk error and its time (seconds since 1970).

#include "bridgeclient/records/AbstractBridgeData.h"

#include <vocabulary/EnumTypes.h>

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace Models {

class EventBridgeDataPrivate;

class EventBridgeData : public QObject, public AbstractBridgeData {
    Q_OBJECT
    Q_INTERFACES(Models::AbstractBridgeData)

    Q_PROPERTY(int adapterID READ adapterID WRITE setAdapterID NOTIFY adapterIDChanged)
    Q_PROPERTY(QString adapterSN READ adapterSN WRITE setAdapterSN NOTIFY adapterSNChanged)
    Q_PROPERTY(int code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(int deviceID READ deviceID WRITE setDeviceID NOTIFY deviceIDChanged)
    Q_PROPERTY(EnumTypes::EvtClassType evtClass READ evtClass WRITE setEvtClass NOTIFY evtClassChanged)
    Q_PROPERTY(EnumTypes::EvtSeverityType evtSeverity READ evtSeverity WRITE setEvtSeverity NOTIFY evtSeverityChanged)
    Q_PROPERTY(int id READ id WRITE setID NOTIFY idChanged)
    Q_PROPERTY(QString packageVDName READ packageVDName WRITE setPackageVDName NOTIFY packageVDNameChanged)
    Q_PROPERTY(QList<int> params READ params WRITE setParams NOTIFY paramsChanged)
    Q_PROPERTY(EnumTypes::RAIDType raidAfterMigration READ RAIDAfterMigration WRITE setRAIDAfterMigration NOTIFY
                   RAIDAfterMigrationChanged)
    Q_PROPERTY(EnumTypes::RAIDType raidBeforeMigration READ RAIDBeforeMigration WRITE setRAIDBeforeMigration NOTIFY
                   RAIDBeforeMigrationChanged)
    Q_PROPERTY(int senseDataLength READ senseDataLength WRITE setSenseDataLength NOTIFY senseDataLengthChanged)
    Q_PROPERTY(QList<int> senseDatas READ senseDatas WRITE setSenseDatas NOTIFY senseDatasChanged)
    Q_PROPERTY(qulonglong timeStamp READ timeStamp WRITE setTimeStamp NOTIFY timeStampChanged)

public:
    explicit EventBridgeData(QObject* parent = nullptr);
    ~EventBridgeData() override;

    static QString rootTagName();

    int adapterID() const;
    /** The serial of the adapter, as received. */
    QString adapterSN() const;
    /** The event's code within its class. */
    int code() const;
    /** The disk, array or other object the event concerns. */
    int deviceID() const;
    EnumTypes::EvtClassType evtClass() const;
    EnumTypes::EvtSeverityType evtSeverity() const;
    /** The event's sequence index. */
    int id() const;
    QString packageVDName() const;
    QList<int> params() const;
    EnumTypes::RAIDType RAIDAfterMigration() const;
    EnumTypes::RAIDType RAIDBeforeMigration() const;
    /** As the device reports it; it neither cuts nor pads senseDatas(). */
    int senseDataLength() const;
    QList<int> senseDatas() const;
    /** Seconds since 1970-01-01, as received. */
    qulonglong timeStamp() const;

    void setAdapterID(int value);
    void setAdapterSN(const QString& value);
    void setCode(int value);
    void setDeviceID(int value);
    void setEvtClass(EnumTypes::EvtClassType value);
    void setEvtSeverity(EnumTypes::EvtSeverityType value);
    void setID(int value);
    void setPackageVDName(const QString& value);
    void setParams(const QList<int>& value);
    void setRAIDAfterMigration(EnumTypes::RAIDType value);
    void setRAIDBeforeMigration(EnumTypes::RAIDType value);
    void setSenseDataLength(int value);
    void setSenseDatas(const QList<int>& value);
    void setTimeStamp(qulonglong value);

signals:
    void adapterIDChanged();
    void adapterSNChanged();
    void codeChanged();
    void deviceIDChanged();
    void evtClassChanged();
    void evtSeverityChanged();
    void idChanged();
    void packageVDNameChanged();
    void paramsChanged();
    void RAIDAfterMigrationChanged();
    void RAIDBeforeMigrationChanged();
    void senseDataLengthChanged();
    void senseDatasChanged();
    void timeStampChanged();

protected:
    EventBridgeData(std::unique_ptr<EventBridgeDataPrivate> d, QObject* parent);

private:
    friend class EventBridgeDataPrivate;

    EventBridgeDataPrivate* d_func() const;
};

} // namespace Models
