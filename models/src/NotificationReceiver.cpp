/*
 * Polls the bridge for event records and hands them on as raw XML, sorted by event class. A timer
 * tick, a queued request signal, init() or newAdapterSelected() leads to fetchAllEvents(), which
 * starts the timer, reads the text and passes it through two parseAllEvents() steps: one splits it
 * into records, the other groups and emits them. The firstFetchForCurrentAdapter flag is not
 * interpreted here; it travels with the raw signals so that receivers can tell an initial batch
 * from later news.
 */
#include "models/NotificationReceiver.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/XMLDomParser.h>
#include <bridgeclient/records/EventBridgeData.h>

#include <map>

namespace {

using Class = EnumTypes::EvtClassType;
using RawSignal = void (NotificationReceiver::*)(QStringList, bool);

// Returns a pointer to a member signal, which the caller emits through this. Null means the class
// has no signal of its own.
RawSignal signalOfClass(int evtClass)
{
    switch (static_cast<Class>(evtClass)) {
    case Class::EvtClass_ADAPTER:
        return &NotificationReceiver::rawAdapterEventsReceived;
    case Class::EvtClass_VD:
        return &NotificationReceiver::rawVDEventsReceived;
    case Class::EvtClass_HD:
        return &NotificationReceiver::rawHDEventsReceived;
    case Class::EvtClass_FLASH:
        return &NotificationReceiver::rawFlashEventsReceived;
    case Class::EvtClass_MISC:
        return &NotificationReceiver::rawMiscEventsReceived;
    case Class::EvtClass_OEM:
        return &NotificationReceiver::rawOEMEventsReceived;
    case Class::EvtClass_INTERNAL_BRIDGE:
        return &NotificationReceiver::rawInternalBridgeEventsReceived;
    case Class::EvtClass_INTERNAL_FORCE_UPDATE:
        return &NotificationReceiver::rawInternalForceUpdateEventsReceived;
    default:
        return nullptr;
    }
}

} // namespace

NotificationReceiver::NotificationReceiver(QQmlEngine*, QJSEngine*, QObject* parent)
    : QObject(parent), m_fetchTimer(new ClockTimer())
{
    m_fetchTimer->setSingleShot(false);
    m_fetchTimer->setInterval(DefaultFetchIntervalMs);
    // Timer ticks take the overload without an argument, which counts as a later fetch. Queued
    // delivery runs the slot from this object's event loop, not inside the emitter's call.
    connect(m_fetchTimer, &ClockTimer::timeout, this, qOverload<>(&NotificationReceiver::fetchAllEvents),
            Qt::QueuedConnection);
    connect(this, qOverload<bool>(&NotificationReceiver::fetchAllEventsSignal), this,
            qOverload<bool>(&NotificationReceiver::fetchAllEvents), Qt::QueuedConnection);
    connect(this, qOverload<>(&NotificationReceiver::fetchAllEventsSignal), this,
            qOverload<>(&NotificationReceiver::fetchAllEvents), Qt::QueuedConnection);
    connect(this, &NotificationReceiver::setFetchEventIntervalSignal, this,
            &NotificationReceiver::setFetchEventInterval, Qt::QueuedConnection);
}

NotificationReceiver::~NotificationReceiver()
{
    // The timer was created without a parent, so it is deleted by hand. Cutting its connections
    // first keeps it from signalling into an object that is being destroyed.
    m_fetchTimer->disconnect();
    m_fetchTimer->stop();
    delete m_fetchTimer;
}

bool NotificationReceiver::fetchAllEvents(bool firstFetchForCurrentAdapter)
{
    m_fetchTimer->start();
    return parseAllEvents(Bridge::getEvent(), firstFetchForCurrentAdapter);
}

bool NotificationReceiver::fetchAllEvents()
{
    return fetchAllEvents(false);
}

bool NotificationReceiver::parseAllEvents(QString&& text, bool firstFetchForCurrentAdapter)
{
    if (text.isEmpty()) {
        return false;
    }
    return parseAllEvents(XMLDomParser::splitXMLByTag(text, Models::EventBridgeData::rootTagName()),
                          firstFetchForCurrentAdapter);
}

bool NotificationReceiver::parseAllEvents(QStringList&& list, bool firstFetchForCurrentAdapter)
{
    // The map fixes the sending order: ascending class number, and arrival order within a class.
    // Records a, b, c of classes 2, 1, 2 become 1: {b} and 2: {a, c}, and the combined list reads
    // b, a, c.
    std::map<int, QStringList> byClass;
    for (QString& text : list) {
        if (text.isEmpty()) {
            continue;
        }
        Models::EventBridgeData record;
        if (!record.parseXMLContent(text)) {
            continue;
        }
        // Moved only now, because parseXMLContent() above still had to read the text.
        byClass[static_cast<int>(record.evtClass())].append(std::move(text));
    }
    if (byClass.empty()) {
        return false;
    }
    QStringList combined;
    for (const auto& [evtClass, texts] : byClass) {
        if (texts.isEmpty() || evtClass == static_cast<int>(Class::EvtClass_Undefined)) {
            continue;
        }
        combined.append(texts);
        // A class without its own signal still reaches listeners through the combined list.
        if (RawSignal rawSignal = signalOfClass(evtClass)) {
            emit(this->*rawSignal)(texts, firstFetchForCurrentAdapter);
        }
    }
    if (!combined.isEmpty()) {
        emit rawEventsReceived(combined, firstFetchForCurrentAdapter);
    }
    // True means that at least one record could be parsed, even if all of those were of the
    // undefined class and nothing was emitted.
    return true;
}

void NotificationReceiver::init()
{
    if (!m_fetchTimer->isActive()) {
        m_fetchTimer->start();
    }
    fetchAllEvents(true);
}

void NotificationReceiver::newAdapterSelected()
{
    fetchAllEvents(true);
}

bool NotificationReceiver::restartFetchTimer()
{
    m_fetchTimer->start();
    return true;
}

void NotificationReceiver::setFetchEventInterval(int interval)
{
    m_fetchTimer->setInterval(interval);
}
