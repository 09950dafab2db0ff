/*
 * Wraps one event as a QObject whose fields can be read, set and watched through change signals.
 * Getters return the field held by the private object; setters hand that field, the new value and
 * the matching signal to the private object's store. The XML parser in the private class uses the
 * same store calls, so a field has one signal on both routes.
 */
#include "bridgeclient/records/EventBridgeData.h"

#include "bridgeclient/records/EventBridgeDataPrivate.h"

namespace Models {

EventBridgeData::EventBridgeData(QObject* parent) : EventBridgeData(std::make_unique<EventBridgeDataPrivate>(), parent)
{
}

// Takes ownership of the private object and passes it on to the base class. It must not be null,
// since the accessors dereference it unchecked.
EventBridgeData::EventBridgeData(std::unique_ptr<EventBridgeDataPrivate> d, QObject* parent)
    : QObject(parent), AbstractBridgeData(std::move(d))
{
}

EventBridgeData::~EventBridgeData() = default;

QString EventBridgeData::rootTagName()
{
    return EventBridgeDataPrivate::rootTagName();
}

EventBridgeDataPrivate* EventBridgeData::d_func() const
{
    // The cast relies on the constructors letting in nothing but an EventBridgeDataPrivate or a
    // class derived from it.
    return static_cast<EventBridgeDataPrivate*>(m_private);
}

int EventBridgeData::adapterID() const
{
    return d_func()->adapterID;
}
QString EventBridgeData::adapterSN() const
{
    return d_func()->adapterSN;
}
int EventBridgeData::code() const
{
    return d_func()->code;
}
int EventBridgeData::deviceID() const
{
    return d_func()->deviceID;
}
EnumTypes::EvtClassType EventBridgeData::evtClass() const
{
    return d_func()->evtClass;
}
EnumTypes::EvtSeverityType EventBridgeData::evtSeverity() const
{
    return d_func()->evtSeverity;
}
int EventBridgeData::id() const
{
    // Filled from the Index element in XML, where -1 is the fallback.
    return d_func()->id;
}
QString EventBridgeData::packageVDName() const
{
    return d_func()->packageVDName;
}
QList<int> EventBridgeData::params() const
{
    // The list comes back by value; changing the copy leaves the record alone, so an edited list
    // must be handed to setParams.
    return d_func()->params;
}
EnumTypes::RAIDType EventBridgeData::RAIDAfterMigration() const
{
    return d_func()->raidAfterMigration;
}
EnumTypes::RAIDType EventBridgeData::RAIDBeforeMigration() const
{
    return d_func()->raidBeforeMigration;
}
int EventBridgeData::senseDataLength() const
{
    // Kept apart from senseDatas: neither setter touches the other field, so a caller that
    // replaces the list must also set the length.
    return d_func()->senseDataLength;
}
QList<int> EventBridgeData::senseDatas() const
{
    return d_func()->senseDatas;
}
qulonglong EventBridgeData::timeStamp() const
{
    return d_func()->timeStamp;
}

void EventBridgeData::setAdapterID(int value)
{
    d_func()->store(d_func()->adapterID, value, &EventBridgeData::adapterIDChanged);
}

void EventBridgeData::setAdapterSN(const QString& value)
{
    d_func()->store(d_func()->adapterSN, value, &EventBridgeData::adapterSNChanged);
}

void EventBridgeData::setCode(int value)
{
    d_func()->store(d_func()->code, value, &EventBridgeData::codeChanged);
}

void EventBridgeData::setDeviceID(int value)
{
    d_func()->store(d_func()->deviceID, value, &EventBridgeData::deviceIDChanged);
}

void EventBridgeData::setEvtClass(EnumTypes::EvtClassType value)
{
    d_func()->store(d_func()->evtClass, value, &EventBridgeData::evtClassChanged);
}

void EventBridgeData::setEvtSeverity(EnumTypes::EvtSeverityType value)
{
    d_func()->store(d_func()->evtSeverity, value, &EventBridgeData::evtSeverityChanged);
}

void EventBridgeData::setID(int value)
{
    d_func()->store(d_func()->id, value, &EventBridgeData::idChanged);
}

void EventBridgeData::setPackageVDName(const QString& value)
{
    d_func()->store(d_func()->packageVDName, value, &EventBridgeData::packageVDNameChanged);
}

void EventBridgeData::setParams(const QList<int>& value)
{
    d_func()->store(d_func()->params, value, &EventBridgeData::paramsChanged);
}

void EventBridgeData::setRAIDAfterMigration(EnumTypes::RAIDType value)
{
    d_func()->store(d_func()->raidAfterMigration, value, &EventBridgeData::RAIDAfterMigrationChanged);
}

void EventBridgeData::setRAIDBeforeMigration(EnumTypes::RAIDType value)
{
    d_func()->store(d_func()->raidBeforeMigration, value, &EventBridgeData::RAIDBeforeMigrationChanged);
}

void EventBridgeData::setSenseDataLength(int value)
{
    d_func()->store(d_func()->senseDataLength, value, &EventBridgeData::senseDataLengthChanged);
}

void EventBridgeData::setSenseDatas(const QList<int>& value)
{
    d_func()->store(d_func()->senseDatas, value, &EventBridgeData::senseDatasChanged);
}

void EventBridgeData::setTimeStamp(qulonglong value)
{
    // The cast gives store the same quint64 that parseXMLContent passes for this field.
    d_func()->store(d_func()->timeStamp, quint64(value), &EventBridgeData::timeStampChanged);
}

} // namespace Models
