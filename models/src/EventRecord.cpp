/*
 * Turns an event's codes and numbers into what is shown: a sentence, a source name, a local time
 * and an elapsed time. The sentence for a class and code is looked up, then filled with names
 * chosen by class and after that with the event's parameters. Stored and computed values can also
 * be fetched by name, which is how the list model serves most roles. The record also streams
 * itself, and its comparison and hash work as a pair to find duplicates.
 */
#include "models/EventRecord.h"

#include "EventDescription.h"

#include <bridgeclient/DeviceText.h>
#include <platform/Clock.h>
#include <vocabulary/RangeModel.h>

#include <QCoreApplication>
#include <QHash>
#include <QObject>

#include <chrono>

namespace Models {

namespace {

// The translations know the sentence-start words under this disambiguation, kept as it is.
const char* const LabelComment =
    "Key, which will replace placeholder in event code description string. WARNING: use capitalized first letter in "
    "key, because we use toLower() function, if string doesn't start with placeholder... Otherwise we will use this "
    "key as is";

// "Device 0" where the sentence starts with the label, "device 0" elsewhere.
QString label(const EventDescription& text, const QString& word, int number)
{
    return QStringLiteral("%1 %2").arg(text.startsWithFirstPlaceholder() ? word : word.toLower(),
                                       QString::number(number));
}

// Misc events whose sentence takes the first parameter and is then finished; description() returns
// at once and ignores further parameters.
bool isRateMiscCode(int code)
{
    switch (code) {
    case 1:
    case 2:
    case 5:
    case 6:
    case 22:
    case 23:
    case 24:
    case 25:
    case 27:
        return true;
    default:
        return false;
    }
}

// Misc events whose lowest placeholder takes deviceID, leaving the others to the parameters. The
// ranges include both ends: 137 belongs here, 138 does not.
bool isDeviceIdMiscCode(int code)
{
    switch (code) {
    case 10:
    case 11:
    case 15:
    case 16:
    case 17:
    case 18:
    case 20:
        return true;
    default:
        return (code >= 128 && code <= 137) || (code >= 256 && code <= 265) || (code >= 512 && code <= 526);
    }
}

// Codes have a meaning only within their class: 256 is this event for an array, but a device ID
// code among the misc events.
constexpr int VDModifiedCode = 256;

} // namespace

// Each fill() closes the lowest open placeholder number, so the order of the calls decides which
// value lands where. An unknown code and a shortage of parameters give fixed texts instead of a
// half-filled sentence.
QString EventRecord::description() const
{
    using Class = EnumTypes::EvtClassType;
    const QMap<int, QString> texts = RangeModel::EventDescriptionMap(evtClass);
    if (!texts.contains(code)) {
        return QObject::tr("Undefined event");
    }
    EventDescription text(texts.value(code));
    if (!text.hasPlaceholder()) {
        return text.text();
    }
    // Both labels are made up front, although a class may use neither; their capital depends on
    // whether the sentence opens with its first placeholder.
    const QString deviceLabel = label(text, QObject::tr("Device", LabelComment), adapterID);
    const QString arrayLabel = label(text, QObject::tr("Array", LabelComment), deviceID);
    switch (evtClass) {
    case Class::EvtClass_ADAPTER:
        text.fill(adapterDescription.isEmpty() ? deviceLabel : adapterDescription);
        break;
    case Class::EvtClass_OEM:
        text.fill(adapterDescription.isEmpty() ? deviceLabel : adapterDescription);
        // The second placeholder of these sentences, as the name above took the first.
        text.fill(deviceID);
        break;
    case Class::EvtClass_VD:
        text.fill(packageVDName.isEmpty() ? arrayLabel : QLatin1Char('"') + packageVDName + QLatin1Char('"'));
        // The destination level of a modified array goes straight into its own placeholder.
        if (code == VDModifiedCode && !params.isEmpty()) {
            text.fill(RangeModel::RAIDTypeDescriptionMap().value(params.first()));
        }
        break;
    case Class::EvtClass_INTERNAL_BRIDGE:
        if (!params.isEmpty()) {
            text.fill(RangeModel::subDeviceDescription(static_cast<EnumTypes::SubDeviceType>(params.first())));
        } else {
            text.fill(deviceLabel);
        }
        break;
    case Class::EvtClass_MISC:
        if (isRateMiscCode(code)) {
            // Without parameters the placeholder stays open, and the count check below returns
            // "Broken event parameters".
            if (!params.isEmpty()) {
                text.fill(params.first());
                return text.text();
            }
        } else if (isDeviceIdMiscCode(code)) {
            text.fill(deviceID);
        }
        break;
    default:
        text.fill(deviceID);
        break;
    }
    if (!text.hasPlaceholder()) {
        return text.text();
    }
    // Hex fields count too: one open placeholder that carries a "%0Nx" field needs two parameters.
    // Surplus parameters are accepted.
    if (params.size() < text.parametersNeeded()) {
        return QObject::tr("Broken event parameters");
    }
    // Gets the whole list, including a first parameter that a case above has already used.
    text.fillParameters(params);
    return text.text();
}

// Uses the same fallbacks as description(), but the name stands alone here, so its label keeps the
// capital. Classes without a source of their own give "---".
QString EventRecord::source() const
{
    using Class = EnumTypes::EvtClassType;
    switch (evtClass) {
    case Class::EvtClass_ADAPTER:
    case Class::EvtClass_MISC:
    case Class::EvtClass_OEM:
    case Class::EvtClass_INTERNAL_BRIDGE:
        return adapterDescription.isEmpty()
                   ? QStringLiteral("%1 %2").arg(QObject::tr("Device"), QString::number(adapterID))
                   : adapterDescription;
    case Class::EvtClass_VD:
        return packageVDName.isEmpty() ? QStringLiteral("%1 %2").arg(QObject::tr("Array"), QString::number(deviceID))
                                       : QLatin1Char('"') + packageVDName + QLatin1Char('"');
    case Class::EvtClass_HD:
        return QStringLiteral("%1 %2").arg(QObject::tr("HDD"), QString::number(deviceID));
    case Class::EvtClass_FLASH:
        return QObject::tr("Flash");
    default:
        return QStringLiteral("---");
    }
}

QDateTime EventRecord::dateTime() const
{
    // The stamp counts seconds since 1970 in UTC; the result is in the time zone of this machine.
    QDateTime local = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(timeStamp), Qt::UTC).toLocalTime();
    local.setTime(local.time().addMSecs(-local.time().msec()));
    return local;
}

QString EventRecord::dateTimeElapsedString() const
{
    // The texts keep the event item's translation context.
    const auto sinceEpoch = platform::Clock::current().now().time_since_epoch();
    // The platform's date-time gives "now" as unsigned 32-bit seconds.
    const quint64 now = static_cast<quint32>(std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count());
    const quint64 stamp = timeStamp;
    // Must come first: the subtraction below is unsigned and would wrap to a huge number for a
    // stamp ahead of the clock. An equal stamp goes on and gives "0 seconds ago".
    if (stamp > now) {
        return QCoreApplication::translate("Models::EventItem", "just now", "Elapsed event time");
    }
    const quint64 elapsed = now - stamp;
    quint64 number = 0;
    QString unit;
    // Division drops the remainder: 3599 seconds give 59 minutes, 7199 give 1 hour and 90000 give
    // 1 day.
    if (elapsed <= 59) {
        number = elapsed;
        unit = QCoreApplication::translate("Models::EventItem", "seconds ago", "Elapsed event time");
    } else if (elapsed <= 3599) {
        number = elapsed / 60;
        unit = QCoreApplication::translate("Models::EventItem", "minutes ago", "Elapsed event time");
    } else if (elapsed <= 86399) {
        number = elapsed / 3600;
        unit = QCoreApplication::translate("Models::EventItem", "hours ago", "Elapsed event time");
    } else {
        number = elapsed / 86400;
        unit = QCoreApplication::translate("Models::EventItem", "days ago", "Elapsed event time");
    }
    return QStringLiteral("%1 %2").arg(QString::number(number), unit);
}

// True exactly when description() finds a sentence; processRAWEvents() uses it to refuse events it
// could not describe.
bool EventRecord::isDescribed() const
{
    return RangeModel::EventDescriptionMap(evtClass).contains(code);
}

namespace {

// Lets property() switch on a name. A new field needs a value here, an entry in fieldsByName() and
// a case in the switch.
enum class Field {
    AdapterID,
    AdapterSN,
    Code,
    DeviceID,
    EvtClass,
    EvtSeverity,
    ID,
    PackageVDName,
    Params,
    RaidAfterMigration,
    RaidBeforeMigration,
    SenseDataLength,
    SenseDatas,
    TimeStamp,
    AdapterDescription,
    Description,
    Source,
    DateTime,
    DateTimeElapsedString,
};

const QHash<QByteArray, Field>& fieldsByName()
{
    // Built on the first call and shared afterwards. Names must match exactly, including case.
    static const QHash<QByteArray, Field> fields{
        {"adapterID", Field::AdapterID},
        {"adapterSN", Field::AdapterSN},
        {"code", Field::Code},
        {"deviceID", Field::DeviceID},
        {"evtClass", Field::EvtClass},
        {"evtSeverity", Field::EvtSeverity},
        {"id", Field::ID},
        {"packageVDName", Field::PackageVDName},
        {"params", Field::Params},
        {"raidAfterMigration", Field::RaidAfterMigration},
        {"raidBeforeMigration", Field::RaidBeforeMigration},
        {"senseDataLength", Field::SenseDataLength},
        {"senseDatas", Field::SenseDatas},
        {"timeStamp", Field::TimeStamp},
        {"adapterDescription", Field::AdapterDescription},
        {"description", Field::Description},
        {"source", Field::Source},
        {"dateTime", Field::DateTime},
        {"dateTimeElapsedString", Field::DateTimeElapsedString},
    };
    return fields;
}

} // namespace

// An unknown name gives an invalid QVariant. Computed values are worked out on every call, so the
// elapsed time can change while the record does not.
QVariant EventRecord::property(const QByteArray& name) const
{
    const auto field = fieldsByName().constFind(name);
    if (field == fieldsByName().cend()) {
        return QVariant();
    }
    switch (*field) {
    case Field::AdapterID:
        return adapterID;
    case Field::AdapterSN:
        return adapterSN;
    case Field::Code:
        return code;
    case Field::DeviceID:
        return deviceID;
    case Field::EvtClass:
        return QVariant::fromValue(evtClass);
    case Field::EvtSeverity:
        return QVariant::fromValue(evtSeverity);
    case Field::ID:
        return id;
    case Field::PackageVDName:
        return packageVDName;
    case Field::Params:
        return QVariant::fromValue(params);
    case Field::RaidAfterMigration:
        return QVariant::fromValue(raidAfterMigration);
    case Field::RaidBeforeMigration:
        return QVariant::fromValue(raidBeforeMigration);
    case Field::SenseDataLength:
        return senseDataLength;
    case Field::SenseDatas:
        return QVariant::fromValue(senseDatas);
    case Field::TimeStamp:
        return QVariant::fromValue(qulonglong(timeStamp));
    case Field::AdapterDescription:
        return adapterDescription;
    case Field::Description:
        return description();
    case Field::Source:
        return source();
    case Field::DateTime:
        return dateTime();
    case Field::DateTimeElapsedString:
        return dateTimeElapsedString();
    }
    return QVariant();
}

bool EventRecord::serialize(QDataStream& stream) const
{
    if (!serializeFields(stream)) {
        return false;
    }
    // The stream carries no field names, so deserialize() has to read in this same order: base
    // fields first, then the description.
    stream << adapterDescription;
    // A QDataStream keeps its first error until it is reset, so one check after the last write is
    // enough.
    return stream.status() != QDataStream::WriteFailed;
}

// A failed read may leave the record partly overwritten; a caller that needs the old values reads
// into a copy, as EventItemPrivate does.
bool EventRecord::deserialize(QDataStream& stream)
{
    if (!deserializeFields(stream)) {
        return false;
    }
    stream >> adapterDescription;
    return stream.status() != QDataStream::ReadCorruptData;
}

// Changes adapterSN, which is both an index key and part of the hash, so it has to run before the
// record is added to an EventIndex.
void EventRecord::cleanDeviceTexts()
{
    adapterSN = DeviceText::clean(adapterSN);
    packageVDName = DeviceText::clean(packageVDName);
    adapterDescription = DeviceText::clean(adapterDescription);
}

// Leaves out order and adapterDescription, which the list model sets itself: an event fetched
// again still matches after another device has been selected.
bool EventRecord::sameEvent(const EventRecord& other) const
{
    return timeStamp == other.timeStamp && evtSeverity == other.evtSeverity && evtClass == other.evtClass &&
           code == other.code && adapterID == other.adapterID && deviceID == other.deviceID &&
           adapterSN == other.adapterSN && params == other.params;
}

// Covers the same fields as sameEvent(), so equal events hash alike. A field added here but not
// there would make EventIndex::contains() miss duplicates.
uint EventRecord::sameEventHash() const
{
    uint seed = qHash(adapterSN);
    for (const quint64 part : {quint64(timeStamp), quint64(code), quint64(int(evtClass)), quint64(int(evtSeverity)),
                               quint64(adapterID), quint64(deviceID)}) {
        seed = qHash(part, seed);
    }
    for (const int param : params) {
        // Each hash seeds the next, so the sequence of the parameters counts as well as their
        // values.
        seed = qHash(param, seed);
    }
    return seed;
}

} // namespace Models
