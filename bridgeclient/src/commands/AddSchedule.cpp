/*
 * Collects the settings of a new schedule in an AddSchedulePrivate object and signals each change.
 * Enum properties are kept there as int and cast on the way in and out. Time and date are kept as
 * text: the QTime and QDate overloads format their argument and hand it to the text setters.
 * Validation is left to AddSchedulePrivate, which runs it when the request is rendered.
 */
#include "bridgeclient/commands/AddSchedule.h"

#include "AddSchedulePrivate.h"

namespace Commands {

AddSchedule::AddSchedule(QObject* parent) : AbstractCommand(std::make_unique<AddSchedulePrivate>(), parent) {}

AddSchedule::~AddSchedule() = default;

QString AddSchedule::timeFormat()
{
    // The validator in AddSchedulePrivate.cpp parses with this same pattern, so changing it
    // affects both sides. The validator also expects exactly four digits.
    return QStringLiteral("hhmm");
}

QString AddSchedule::dateFormat()
{
    // Has to keep producing eight digits, the length the validator asks for.
    return QStringLiteral("yyyyMMdd");
}

AddSchedulePrivate* AddSchedule::d_func() const
{
    // Unchecked cast that holds because the constructor passes an AddSchedulePrivate to the base
    // class.
    return static_cast<AddSchedulePrivate*>(m_private);
}

int AddSchedule::adapterID() const
{
    return d_func()->adapterID;
}

int AddSchedule::packageVDID() const
{
    return d_func()->packageVDID;
}

EnumTypes::VDBGAType AddSchedule::vdBGAType() const
{
    // Until a type is set this casts the -1 placeholder, so callers can receive a value that
    // stands for unset.
    return static_cast<EnumTypes::VDBGAType>(d_func()->vdBGAType);
}

EnumTypes::ScheduleType AddSchedule::scheduleType() const
{
    return static_cast<EnumTypes::ScheduleType>(d_func()->scheduleType);
}

QString AddSchedule::settingTime() const
{
    return d_func()->settingTime;
}

QString AddSchedule::settingDate() const
{
    return d_func()->settingDate;
}

int AddSchedule::settingDateSupplement() const
{
    return d_func()->settingDateSupplement;
}

void AddSchedule::setAdapterID(int adapterID)
{
    if (d_func()->adapterID == adapterID) {
        return;
    }
    d_func()->adapterID = adapterID;
    emit adapterIDChanged(adapterID);
}

void AddSchedule::setPackageVDID(int packageVDID)
{
    if (d_func()->packageVDID == packageVDID) {
        return;
    }
    d_func()->packageVDID = packageVDID;
    emit packageVDIDChanged(packageVDID);
}

void AddSchedule::setVDBGAType(EnumTypes::VDBGAType vdBGAType)
{
    if (d_func()->vdBGAType == static_cast<int>(vdBGAType)) {
        return;
    }
    d_func()->vdBGAType = static_cast<int>(vdBGAType);
    emit vdBGATypeChanged(vdBGAType);
}

void AddSchedule::setScheduleType(EnumTypes::ScheduleType scheduleType)
{
    if (d_func()->scheduleType == static_cast<int>(scheduleType)) {
        return;
    }
    d_func()->scheduleType = static_cast<int>(scheduleType);
    emit scheduleTypeChanged(scheduleType);
}

void AddSchedule::setSettingTime(const QString& settingTime)
{
    // Malformed text is stored as given and only fails once the request is checked.
    if (d_func()->settingTime == settingTime) {
        return;
    }
    d_func()->settingTime = settingTime;
    emit settingTimeChanged(settingTime);
}

void AddSchedule::setSettingDate(const QString& settingDate)
{
    if (d_func()->settingDate == settingDate) {
        return;
    }
    d_func()->settingDate = settingDate;
    emit settingDateChanged(settingDate);
}

void AddSchedule::setSettingTime(const QTime& settingTime)
{
    // Five past seven in the morning becomes 0705. An invalid QTime formats to an empty string,
    // which is stored and later fails the check.
    setSettingTime(settingTime.toString(timeFormat()));
}

void AddSchedule::setSettingDate(const QDate& settingDate)
{
    // The formatted QString selects the text overload, which does the comparison and emits the
    // signal. An invalid date arrives there as an empty string.
    setSettingDate(settingDate.toString(dateFormat()));
}

void AddSchedule::setSettingDateSupplement(int settingDateSupplement)
{
    if (d_func()->settingDateSupplement == settingDateSupplement) {
        return;
    }
    d_func()->settingDateSupplement = settingDateSupplement;
    emit settingDateSupplementChanged(settingDateSupplement);
}

} // namespace Commands
