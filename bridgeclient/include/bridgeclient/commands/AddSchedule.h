#pragma once
// Adds a scheduled background task of an array: once, daily, weekly or monthly, from a date and
// time given as "yyyyMMdd" and "hhmm" texts.

#include "bridgeclient/commands/AbstractCommand.h"

#include <QDate>
#include <QTime>

namespace Commands {

class AddSchedulePrivate;

class AddSchedule : public AbstractCommand {
    Q_OBJECT
    Q_PROPERTY(int AdapterID READ adapterID WRITE setAdapterID NOTIFY adapterIDChanged)
    Q_PROPERTY(int PackageVDID READ packageVDID WRITE setPackageVDID NOTIFY packageVDIDChanged)
    Q_PROPERTY(EnumTypes::VDBGAType VDBGAType READ vdBGAType WRITE setVDBGAType NOTIFY vdBGATypeChanged)
    Q_PROPERTY(EnumTypes::ScheduleType ScheduleType READ scheduleType WRITE setScheduleType NOTIFY scheduleTypeChanged)
    Q_PROPERTY(QString SettingTime READ settingTime WRITE setSettingTime NOTIFY settingTimeChanged)
    Q_PROPERTY(QString SettingDate READ settingDate WRITE setSettingDate NOTIFY settingDateChanged)
    Q_PROPERTY(int SettingDateSupplement READ settingDateSupplement WRITE setSettingDateSupplement NOTIFY
                   settingDateSupplementChanged)

public:
    explicit AddSchedule(QObject* parent = nullptr);
    ~AddSchedule() override;

    /** "hhmm": the form of the time text. */
    static QString timeFormat();
    /** "yyyyMMdd": the form of the date text. */
    static QString dateFormat();

    int adapterID() const;
    int packageVDID() const;
    EnumTypes::VDBGAType vdBGAType() const;
    EnumTypes::ScheduleType scheduleType() const;
    QString settingTime() const;
    QString settingDate() const;
    /** Weekly: the day of the week, 1 (Monday) to 7; monthly: the day of the month, 1 to 28. */
    int settingDateSupplement() const;

    void setAdapterID(int adapterID);
    void setPackageVDID(int packageVDID);
    void setVDBGAType(EnumTypes::VDBGAType vdBGAType);
    void setScheduleType(EnumTypes::ScheduleType scheduleType);
    /** The text as it stands; the request is refused unless it is four digits of a valid time. */
    void setSettingTime(const QString& settingTime);
    /** The time written in timeFormat(). */
    void setSettingTime(const QTime& settingTime);
    /** The text as it stands; the request is refused unless it is eight digits of a valid date. */
    void setSettingDate(const QString& settingDate);
    /** The date written in dateFormat(). */
    void setSettingDate(const QDate& settingDate);
    void setSettingDateSupplement(int settingDateSupplement);

signals:
    void adapterIDChanged(int adapterID);
    void packageVDIDChanged(int packageVDID);
    void vdBGATypeChanged(EnumTypes::VDBGAType vdBGAType);
    void scheduleTypeChanged(EnumTypes::ScheduleType scheduleType);
    void settingTimeChanged(QString settingTime);
    void settingDateChanged(QString settingDate);
    void settingDateSupplementChanged(int settingDateSupplement);

private:
    AddSchedulePrivate* d_func() const;
};

} // namespace Commands
