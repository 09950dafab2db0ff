/*
 * Extends the schedule record read from the bridge with a target name and with readable or typed
 * views of its raw fields. The views are computed at each call and not stored, so the base class's
 * change signals are relayed as theirs to keep bound readers current.
 */
#include "models/ScheduleItem.h"

#include <bridgeclient/records/ScheduleBridgeDataPrivate.h>
#include <vocabulary/RangeModel.h>

namespace Models {

class ScheduleItemPrivate : public ScheduleBridgeDataPrivate {
public:
    ScheduleItemPrivate() = default;
    // Used by clone() to duplicate the record's data together with the target.
    ScheduleItemPrivate(const ScheduleItemPrivate& other) = default;

    QString target;
};

ScheduleItem::ScheduleItem(QObject* parent) : ScheduleItem(std::make_unique<ScheduleItemPrivate>(), parent) {}

ScheduleItem::ScheduleItem(std::unique_ptr<ScheduleItemPrivate> d, QObject* parent)
    : ScheduleBridgeData(std::move(d), parent)
{
    relayChanges();
}

ScheduleItem::~ScheduleItem() = default;

void ScheduleItem::relayChanges()
{
    connect(this, &ScheduleBridgeData::scheduleTypeChanged, this, &ScheduleItem::frequencyChanged);
    connect(this, &ScheduleBridgeData::vdBGATypeChanged, this, &ScheduleItem::jobNameChanged);
    connect(this, &ScheduleBridgeData::settingDateStringChanged, this, &ScheduleItem::settingDateChanged);
    // The date and the time strings each feed two properties, so a change in either also announces
    // a new start moment.
    connect(this, &ScheduleBridgeData::settingDateStringChanged, this, &ScheduleItem::startDateTimeChanged);
    connect(this, &ScheduleBridgeData::settingTimeStringChanged, this, &ScheduleItem::settingTimeChanged);
    connect(this, &ScheduleBridgeData::settingTimeStringChanged, this, &ScheduleItem::startDateTimeChanged);
}

ScheduleItemPrivate* ScheduleItem::d_func() const
{
    // The cast holds because both constructors hand the base class a ScheduleItemPrivate.
    return static_cast<ScheduleItemPrivate*>(m_private);
}

ScheduleItem* ScheduleItem::clone(const ScheduleItem* other)
{
    if (!other) {
        return nullptr;
    }
    // The copy gets the same parent, and its constructor sets up its own relays, as connections
    // are not part of the copied data.
    return new ScheduleItem(std::make_unique<ScheduleItemPrivate>(*other->d_func()), other->parent());
}

ScheduleItem::Ptr ScheduleItem::clone(const Ptr& other)
{
    return other ? Ptr(clone(other.get())) : Ptr();
}

QString ScheduleItem::target() const
{
    return d_func()->target;
}

void ScheduleItem::setTarget(const QString& value)
{
    if (d_func()->target == value) {
        return;
    }
    d_func()->target = value;
    emit targetChanged();
}

QString ScheduleItem::frequency() const
{
    return RangeModel::scheduleDescription(scheduleType());
}

QString ScheduleItem::jobName() const
{
    return RangeModel::vdBGADescription(vdBGAType());
}

QDate ScheduleItem::settingDate() const
{
    return QDate::fromString(settingDateString(), QStringLiteral("yyyyMMdd"));
}

QTime ScheduleItem::settingTime() const
{
    // "0930" becomes 09:30, and text that doesn't fit the pattern gives an invalid time.
    return QTime::fromString(settingTimeString(), QStringLiteral("hhmm"));
}

QDateTime ScheduleItem::startDateTime() const
{
    return QDateTime(settingDate(), settingTime(), Qt::LocalTime);
}

} // namespace Models
