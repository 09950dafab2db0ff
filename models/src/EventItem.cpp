#include "models/EventItem.h"

#include "models/EventItemPrivate.h"

#include "EventDescription.h"

#include <platform/Clock.h>
#include <vocabulary/RangeModel.h>

#include <chrono>

namespace Models {

void EventItemPrivate::init()
{
    EventItem* q = q_func();
    QObject::connect(q, &EventItem::adapterDescriptionChanged, q, &EventItem::sourceChanged);
    QObject::connect(q, &EventItem::adapterDescriptionChanged, q, &EventItem::descriptionChanged);
    QObject::connect(q, &EventBridgeData::evtClassChanged, q, &EventItem::sourceChanged);
    QObject::connect(q, &EventBridgeData::evtClassChanged, q, &EventItem::descriptionChanged);
    QObject::connect(q, &EventBridgeData::codeChanged, q, &EventItem::descriptionChanged);
    QObject::connect(q, &EventBridgeData::timeStampChanged, q, &EventItem::dateTimeChanged);
    QObject::connect(q, &EventBridgeData::timeStampChanged, q, &EventItem::dateTimeStringChanged);
    QObject::connect(q, &EventBridgeData::timeStampChanged, q, &EventItem::dateTimeElapsedStringChanged);
}

bool EventItemPrivate::serialize(QDataStream& stream) const
{
    if (!EventBridgeDataPrivate::serialize(stream)) {
        return false;
    }
    stream << adapterDescription;
    return stream.status() != QDataStream::WriteFailed;
}

bool EventItemPrivate::deserialize(QDataStream& stream)
{
    if (!EventBridgeDataPrivate::deserialize(stream)) {
        return false;
    }
    stream >> adapterDescription;
    return stream.status() != QDataStream::ReadCorruptData;
}

namespace {

const char* const LabelComment =
    "Key, which will replace placeholder in event code description string. WARNING: use capitalized first letter in "
    "key, because we use toLower() function, if string doesn't start with placeholder... Otherwise we will use this "
    "key as is";

// "Device 0", "array 1": lower case unless the sentence starts with the label.
QString label(const EventDescription& text, const QString& word, int number)
{
    return QStringLiteral("%1 %2").arg(text.startsWithFirstPlaceholder() ? word : word.toLower(),
                                       QString::number(number));
}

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

constexpr int VDModifiedCode = 256;

} // namespace

QString EventItemPrivate::describeEventCode() const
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
    const QString deviceLabel = label(text, QObject::tr("Device", LabelComment), adapterID);
    const QString arrayLabel = label(text, QObject::tr("Array", LabelComment), deviceID);
    switch (evtClass) {
    case Class::EvtClass_ADAPTER:
        text.fill(adapterDescription.isEmpty() ? deviceLabel : adapterDescription);
        break;
    case Class::EvtClass_OEM:
        text.fill(adapterDescription.isEmpty() ? deviceLabel : adapterDescription);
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
    if (params.size() < text.parametersNeeded()) {
        return QObject::tr("Broken event parameters");
    }
    text.fillParameters(params);
    return text.text();
}

QString EventItemPrivate::describeEventSource() const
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

EventItem::EventItem(QObject* parent) : EventItem(std::make_unique<EventItemPrivate>(), parent) {}

EventItem::EventItem(std::unique_ptr<EventItemPrivate>&& d, QObject* parent) : EventBridgeData(std::move(d), parent)
{
    d_func()->init();
}

EventItem::~EventItem() = default;

EventItemPrivate* EventItem::d_func() const
{
    return static_cast<EventItemPrivate*>(m_private);
}

EventItem* EventItem::clone(const EventItem* other)
{
    if (!other || !other->d_func()) {
        return nullptr;
    }
    return new EventItem(std::make_unique<EventItemPrivate>(*other->d_func()), other->parent());
}

EventItem::Ptr EventItem::clone(const Ptr& other)
{
    return other ? Ptr(clone(other.get())) : Ptr();
}

QString EventItem::adapterDescription() const
{
    return d_func()->adapterDescription;
}

void EventItem::setAdapterDescription(const QString& value)
{
    if (d_func()->adapterDescription == value) {
        return;
    }
    d_func()->adapterDescription = value;
    emit adapterDescriptionChanged();
}

QString EventItem::description() const
{
    return d_func()->describeEventCode();
}

QString EventItem::source() const
{
    return d_func()->describeEventSource();
}

QDateTime EventItem::dateTime() const
{
    QDateTime local = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(timeStamp()), Qt::UTC).toLocalTime();
    local.setTime(local.time().addMSecs(-local.time().msec()));
    return local;
}

QString EventItem::dateTimeElapsedString() const
{
    const auto sinceEpoch = platform::Clock::current().now().time_since_epoch();
    // The platform's date-time gives "now" as unsigned 32-bit seconds.
    const quint64 now = static_cast<quint32>(std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count());
    const quint64 stamp = timeStamp();
    if (stamp > now) {
        return tr("just now", "Elapsed event time");
    }
    const quint64 elapsed = now - stamp;
    quint64 number = 0;
    QString unit;
    if (elapsed <= 59) {
        number = elapsed;
        unit = tr("seconds ago", "Elapsed event time");
    } else if (elapsed <= 3599) {
        number = elapsed / 60;
        unit = tr("minutes ago", "Elapsed event time");
    } else if (elapsed <= 86399) {
        number = elapsed / 3600;
        unit = tr("hours ago", "Elapsed event time");
    } else {
        number = elapsed / 86400;
        unit = tr("days ago", "Elapsed event time");
    }
    return QStringLiteral("%1 %2").arg(QString::number(number), unit);
}

bool EventItem::isDescribed() const
{
    return RangeModel::EventDescriptionMap(evtClass()).contains(code());
}

} // namespace Models
