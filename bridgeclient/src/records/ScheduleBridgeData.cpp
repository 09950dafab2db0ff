/*
 * Public QObject side of one Schedule record, whose values live in a ScheduleBridgeDataPrivate.
 * Getters read the fields there through d_func, and setters hand the field, the new value and the
 * matching signal to the private object's store. parseXMLContent and deserialize of the private
 * object fill the same fields, so a getter returns whatever was written last.
 */
#include "bridgeclient/records/ScheduleBridgeData.h"

#include "bridgeclient/records/ScheduleBridgeDataPrivate.h"

namespace Models {

// Delegates to the constructor below with a fresh private object, so both ways of creating a
// record share one set-up path.
ScheduleBridgeData::ScheduleBridgeData(QObject* parent)
    : ScheduleBridgeData(std::make_unique<ScheduleBridgeDataPrivate>(), parent)
{
}

// The private object is moved on to AbstractBridgeData, so d must not be used after the
// initializer list.
ScheduleBridgeData::ScheduleBridgeData(std::unique_ptr<ScheduleBridgeDataPrivate> d, QObject* parent)
    : QObject(parent), AbstractBridgeData(std::move(d))
{
}

ScheduleBridgeData::~ScheduleBridgeData() = default;

QString ScheduleBridgeData::rootTagName()
{
    return ScheduleBridgeDataPrivate::rootTagName();
}

// The cast is unchecked and relies on the constructors accepting a ScheduleBridgeDataPrivate. The
// method is const yet returns a non-const pointer, which lets getters and setters share it.
ScheduleBridgeDataPrivate* ScheduleBridgeData::d_func() const
{
    return static_cast<ScheduleBridgeDataPrivate*>(m_private);
}

int ScheduleBridgeData::adapterID() const
{
    return d_func()->adapterID;
}
QString ScheduleBridgeData::adapterSN() const
{
    return d_func()->adapterSN;
}
// Filled from the StartTime element of the XML answer, not from one of the same name.
QString ScheduleBridgeData::creationDateTimeString() const
{
    return d_func()->creationDateTimeString;
}
// Filled from the Index element of the XML answer, with -1 when that is absent.
int ScheduleBridgeData::id() const
{
    return d_func()->id;
}
int ScheduleBridgeData::packageVDID() const
{
    return d_func()->packageVDID;
}
EnumTypes::RAIDType ScheduleBridgeData::raid() const
{
    return d_func()->raid;
}
EnumTypes::ErrorType ScheduleBridgeData::result() const
{
    return d_func()->result;
}
EnumTypes::ScheduleType ScheduleBridgeData::scheduleType() const
{
    return d_func()->scheduleType;
}
QString ScheduleBridgeData::settingDateString() const
{
    return d_func()->settingDateString;
}
int ScheduleBridgeData::settingDateSupplement() const
{
    return d_func()->settingDateSupplement;
}
QString ScheduleBridgeData::settingTimeString() const
{
    return d_func()->settingTimeString;
}
EnumTypes::ScheduleStatusType ScheduleBridgeData::status() const
{
    return d_func()->status;
}
EnumTypes::VDBGAType ScheduleBridgeData::vdBGAType() const
{
    return d_func()->vdBGAType;
}
// Returned as stored: unlike shownVDStatus in PackageVDBridgeDataPrivate, it makes no exception
// for RAID_0.
EnumTypes::VDStatusType ScheduleBridgeData::vdStatus() const
{
    return d_func()->vdStatus;
}

// Here and in the setters below, field and signal must belong together, or listeners would be told
// about a different property from the one that was set.
void ScheduleBridgeData::setAdapterID(int value)
{
    d_func()->store(d_func()->adapterID, value, &ScheduleBridgeData::adapterIDChanged);
}

void ScheduleBridgeData::setAdapterSN(const QString& value)
{
    d_func()->store(d_func()->adapterSN, value, &ScheduleBridgeData::adapterSNChanged);
}

void ScheduleBridgeData::setCreationDateTimeString(const QString& value)
{
    d_func()->store(d_func()->creationDateTimeString, value, &ScheduleBridgeData::creationDateTimeStringChanged);
}

void ScheduleBridgeData::setID(int value)
{
    d_func()->store(d_func()->id, value, &ScheduleBridgeData::idChanged);
}

void ScheduleBridgeData::setPackageVDID(int value)
{
    d_func()->store(d_func()->packageVDID, value, &ScheduleBridgeData::packageVDIDChanged);
}

// A plain store is enough here, because vdStatus() does not depend on raid.
void ScheduleBridgeData::setRAID(EnumTypes::RAIDType value)
{
    d_func()->store(d_func()->raid, value, &ScheduleBridgeData::raidChanged);
}

void ScheduleBridgeData::setResult(EnumTypes::ErrorType value)
{
    d_func()->store(d_func()->result, value, &ScheduleBridgeData::resultChanged);
}

void ScheduleBridgeData::setScheduleType(EnumTypes::ScheduleType value)
{
    d_func()->store(d_func()->scheduleType, value, &ScheduleBridgeData::scheduleTypeChanged);
}

void ScheduleBridgeData::setSettingDateString(const QString& value)
{
    d_func()->store(d_func()->settingDateString, value, &ScheduleBridgeData::settingDateStringChanged);
}

void ScheduleBridgeData::setSettingDateSupplement(int value)
{
    d_func()->store(d_func()->settingDateSupplement, value, &ScheduleBridgeData::settingDateSupplementChanged);
}

void ScheduleBridgeData::setSettingTimeString(const QString& value)
{
    d_func()->store(d_func()->settingTimeString, value, &ScheduleBridgeData::settingTimeStringChanged);
}

void ScheduleBridgeData::setStatus(EnumTypes::ScheduleStatusType value)
{
    d_func()->store(d_func()->status, value, &ScheduleBridgeData::statusChanged);
}

void ScheduleBridgeData::setVDBGAType(EnumTypes::VDBGAType value)
{
    d_func()->store(d_func()->vdBGAType, value, &ScheduleBridgeData::vdBGATypeChanged);
}

void ScheduleBridgeData::setVDStatus(EnumTypes::VDStatusType value)
{
    d_func()->store(d_func()->vdStatus, value, &ScheduleBridgeData::vdStatusChanged);
}

} // namespace Models
