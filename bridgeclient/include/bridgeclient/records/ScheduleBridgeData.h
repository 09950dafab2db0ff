#pragma once
// The decoded "Schedule" answer: one scheduled background job of the current device, with the
// array it works on, the task it runs, how often and from when, and how its last run ended. The
// date and time texts are kept as the device gives them.

#include "bridgeclient/records/AbstractBridgeData.h"

#include <vocabulary/EnumTypes.h>

#include <QObject>
#include <QString>

#include <memory>

namespace Models {

class ScheduleBridgeDataPrivate;

class ScheduleBridgeData : public QObject, public AbstractBridgeData {
    Q_OBJECT
    Q_INTERFACES(Models::AbstractBridgeData)

    Q_PROPERTY(int adapterID READ adapterID WRITE setAdapterID NOTIFY adapterIDChanged)
    Q_PROPERTY(QString adapterSN READ adapterSN WRITE setAdapterSN NOTIFY adapterSNChanged)
    Q_PROPERTY(QString creationDateTimeString READ creationDateTimeString WRITE setCreationDateTimeString NOTIFY
                   creationDateTimeStringChanged)
    Q_PROPERTY(int id READ id WRITE setID NOTIFY idChanged)
    Q_PROPERTY(int packageVDID READ packageVDID WRITE setPackageVDID NOTIFY packageVDIDChanged)
    Q_PROPERTY(EnumTypes::RAIDType raid READ raid WRITE setRAID NOTIFY raidChanged)
    Q_PROPERTY(EnumTypes::ErrorType result READ result WRITE setResult NOTIFY resultChanged)
    Q_PROPERTY(EnumTypes::ScheduleType scheduleType READ scheduleType WRITE setScheduleType NOTIFY scheduleTypeChanged)
    Q_PROPERTY(
        QString settingDateString READ settingDateString WRITE setSettingDateString NOTIFY settingDateStringChanged)
    Q_PROPERTY(int settingDateSupplement READ settingDateSupplement WRITE setSettingDateSupplement NOTIFY
                   settingDateSupplementChanged)
    Q_PROPERTY(
        QString settingTimeString READ settingTimeString WRITE setSettingTimeString NOTIFY settingTimeStringChanged)
    Q_PROPERTY(EnumTypes::ScheduleStatusType status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(EnumTypes::VDBGAType vdBGAType READ vdBGAType WRITE setVDBGAType NOTIFY vdBGATypeChanged)
    Q_PROPERTY(EnumTypes::VDStatusType vdStatus READ vdStatus WRITE setVDStatus NOTIFY vdStatusChanged)

public:
    explicit ScheduleBridgeData(QObject* parent = nullptr);
    ~ScheduleBridgeData() override;

    static QString rootTagName();

    int adapterID() const;
    QString adapterSN() const;
    QString creationDateTimeString() const;
    /** The job's index in the device's schedule store: what a removal names. */
    int id() const;
    int packageVDID() const;
    EnumTypes::RAIDType raid() const;
    /** Result code of the job's last run. */
    EnumTypes::ErrorType result() const;
    EnumTypes::ScheduleType scheduleType() const;
    QString settingDateString() const;
    /** Weekly: the day of the week, 1 (Monday) to 7; monthly: the day of the month, 1 to 28. */
    int settingDateSupplement() const;
    QString settingTimeString() const;
    EnumTypes::ScheduleStatusType status() const;
    EnumTypes::VDBGAType vdBGAType() const;
    EnumTypes::VDStatusType vdStatus() const;

    void setAdapterID(int value);
    void setAdapterSN(const QString& value);
    void setCreationDateTimeString(const QString& value);
    void setID(int value);
    void setPackageVDID(int value);
    void setRAID(EnumTypes::RAIDType value);
    void setResult(EnumTypes::ErrorType value);
    void setScheduleType(EnumTypes::ScheduleType value);
    void setSettingDateString(const QString& value);
    void setSettingDateSupplement(int value);
    void setSettingTimeString(const QString& value);
    void setStatus(EnumTypes::ScheduleStatusType value);
    void setVDBGAType(EnumTypes::VDBGAType value);
    void setVDStatus(EnumTypes::VDStatusType value);

signals:
    void adapterIDChanged();
    void adapterSNChanged();
    void creationDateTimeStringChanged();
    void idChanged();
    void packageVDIDChanged();
    void raidChanged();
    void resultChanged();
    void scheduleTypeChanged();
    void settingDateStringChanged();
    void settingDateSupplementChanged();
    void settingTimeStringChanged();
    void statusChanged();
    void vdBGATypeChanged();
    void vdStatusChanged();

protected:
    ScheduleBridgeData(std::unique_ptr<ScheduleBridgeDataPrivate> d, QObject* parent);

private:
    friend class ScheduleBridgeDataPrivate;

    ScheduleBridgeDataPrivate* d_func() const;
};

} // namespace Models
