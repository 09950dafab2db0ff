/*
 * Holds the event log as model rows, mirrored in a cache file. Raw event texts are parsed,
 * filtered, announced by signal and then appended; removing rows rebuilds the index and saves the
 * cache. Every row carries an ascending order number, given on load or append, and the index
 * answers counts and positions per adapter from those numbers. Rows and index must therefore
 * change together, inside the begin and end calls that tell views about it.
 */
#include "models/EventListModel.h"

#include "models/CurrentItemsAggregator.h"
#include "models/EventListModelPrivate.h"

#include <QMetaEnum>
#include <QtDebug>

#include <algorithm>
#include <limits>
#include <map>

namespace Models {

namespace {

using Class = EnumTypes::EvtClassType;

// Events of these classes are announced by signal but never become rows, and they skip the checks
// that other classes must pass.
bool isInternal(Class evtClass)
{
    return evtClass == Class::EvtClass_INTERNAL_BRIDGE || evtClass == Class::EvtClass_INTERNAL_FORCE_UPDATE;
}

} // namespace

EventListModelPrivate::EventListModelPrivate(const QString& cacheFilePath)
    : notificationSender(new MailNotificationSender(nullptr)), cache(cacheFilePath)
{
}

EventListModel* EventListModelPrivate::q_func() const
{
    return static_cast<EventListModel*>(q_ptr);
}

// Needed after a removal. The remaining rows keep their order numbers; gaps do no harm, as lookups
// need ascending numbers, not consecutive ones.
void EventListModelPrivate::fillEventCountMap()
{
    index.rebuild(items);
}

void EventListModelPrivate::loadCache()
{
    // After damage the records before it are the log; the next change writes the file anew.
    cache.load(items);
    // Numbers are given afresh on each load, so an order number means nothing beyond the current
    // run.
    for (EventRecord& record : items) {
        record.order = nextOrder++;
    }
}

void EventListModelPrivate::saveCache()
{
    cache.save(items);
}

void EventListModelPrivate::append(EventRecord record)
{
    // The index stores the order, so it is set first; the record is moved last because the index
    // still reads it.
    record.order = nextOrder++;
    index.add(record);
    items.append(std::move(record));
}

EventListModel::EventListModel(const ProxyModels::CurrentItemsAggregator* aggregator, const QString& cacheFilePath,
                               QObject* parent)
    : AbstractListModel(std::make_unique<EventListModelPrivate>(cacheFilePath), parent)
{
    qRegisterMetaType<Models::EventItem::Ptr>("Models::EventItem::Ptr");
    qRegisterMetaType<QVector<Models::EventItem::Ptr>>("QVector<Models::EventItem::Ptr>");
    EventListModelPrivate* d = d_func();
    if (aggregator) {
        // As long as currentAdapter is null, processRAWEvents() drops every event that is not
        // internal.
        connect(aggregator, &ProxyModels::CurrentItemsAggregator::currentAdapterItemChanged, this,
                [d](const AdapterItem::Ptr& adapter) { d->currentAdapter = adapter; });
        aggregator->createSideEffectConnection(this);
    }
    // The order matters: loading numbers the rows, and the index is built from those numbers.
    d->loadCache();
    d->fillEventCountMap();
}

EventListModel::~EventListModel() = default;

EventListModelPrivate* EventListModel::d_func() const
{
    return static_cast<EventListModelPrivate*>(m_private.get());
}

int EventListModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children.
    return parent.isValid() ? 0 : d_func()->items.size();
}

QHash<int, QByteArray> EventListModel::roleNames() const
{
    return d_func()->roleNames<EventItem>();
}

QVariant EventListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::DoNotUseParent)) {
        qCritical() << "Event index not in range:" << index;
        return QVariant();
    }
    const EventRecord& item = d_func()->items.at(index.row());
    // These roles are answered straight from the record; the others need a role name, which
    // EventRecord::property() then looks up.
    switch (role) {
    case Role_AdapterSN:
        return item.adapterSN;
    case Role_Source:
        return item.source();
    case Role_DateTime:
        return item.dateTime();
    case Role_EvtSeverity:
        return QVariant::fromValue(item.evtSeverity);
    default:
        break;
    }
    const QHash<int, QByteArray>& roles = d_func()->roleNames<EventItem>();
    const auto name = roles.constFind(role);
    if (name == roles.cend()) {
        qCritical() << "unknown role:" << role;
        return QVariant();
    }
    return item.property(*name);
}

const QVector<EventRecord>& EventListModel::data() const
{
    return d_func()->items;
}

bool EventListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    EventListModelPrivate* d = d_func();
    if (count < 1) {
        qDebug() << "Row count to remove is less that 1:" << count;
        return false;
    }
    if (row < 0 || row >= d->items.size()) {
        qCritical() << "Event start index not in range:" << row;
        return false;
    }
    // Subtracting avoids an overflow of row + count. With 10 rows and row 8, two are left, so a
    // count of 3 is refused.
    if (count > d->items.size() - row) {
        qCritical() << "Event end index not in range:" << row << count;
        return false;
    }
    beginRemoveRows(parent, row, row + count - 1);
    d->items.erase(d->items.begin() + row, d->items.begin() + row + count);
    // Must come before endRemoveRows(), because listeners such as the last-N proxy ask for counts
    // and positions as soon as that signal arrives.
    d->fillEventCountMap();
    endRemoveRows();
    d->saveCache();
    return true;
}

bool EventListModel::remove(int row, int count)
{
    return removeRows(row, count, QModelIndex());
}

bool EventListModel::remove(int row)
{
    return remove(row, 1);
}

void EventListModel::clearAll(const QString& adapterSN)
{
    EventListModelPrivate* d = d_func();
    if (d->items.isEmpty() || eventCountByAdapter(adapterSN) == 0) {
        return;
    }
    // Announced as one block at the top: views then read every remaining row again.
    beginRemoveRows(QModelIndex(), 0, eventCountByAdapter(adapterSN) - 1);
    d->items.erase(std::remove_if(d->items.begin(), d->items.end(),
                                  [&](const EventRecord& item) { return item.adapterSN == adapterSN; }),
                   d->items.end());
    d->fillEventCountMap();
    endRemoveRows();
    d->saveCache();
    // The rows announced as removed need not be the ones erased. If rows A1, B1, A2 lose adapter
    // A, views drop rows 0 and 1 and still show A2 in the row that now holds B1. The empty role
    // list means that all roles may have changed.
    if (!d->items.isEmpty()) {
        emit dataChanged(index(0, 0), index(d->items.size() - 1, 0), {});
    }
}

// Position, among the adapter's own events, of its last event at or before the row, or -1 when it
// has none so far. For rows of adapters A, B, A, row 1 gives 0 for A and row 2 gives 1.
int EventListModel::rowMappedByAdapter(int row, const QString& adapterSN) const
{
    const EventListModelPrivate* d = d_func();
    if (d->items.isEmpty() || row < 0) {
        return -1;
    }
    // Rows past the end count the whole list.
    const EventRecord& upTo = d->items.at(qMin(row, d->items.size() - 1));
    return d->index.positionOf(upTo.order, adapterSN);
}

int EventListModel::eventCountByAdapter(const QString& adapterSN) const
{
    return d_func()->index.count(adapterSN);
}

// Order number at which the adapter's newest events begin. With 10 events and a count of 3 it is
// the order at position 7. When the count covers all events it is 0, so that none falls before it;
// a count below 1 gives the largest value, which makes the window empty.
quint64 EventListModel::newestEventsStart(const QString& adapterSN, int count) const
{
    const EventListModelPrivate* d = d_func();
    const int events = d->index.count(adapterSN);
    if (count < 1) {
        return std::numeric_limits<quint64>::max();
    }
    return events <= count ? 0 : d->index.orderAt(adapterSN, events - count);
}

// Takes orders rather than rows, since rows shift on removal while orders stay. The start is
// included and the end is not; the rows come out ascending, which lets the proxy join neighbours
// into runs.
QVector<int> EventListModel::adapterRowsArrivedBetween(const QString& adapterSN, quint64 from, quint64 to) const
{
    const EventListModelPrivate* d = d_func();
    QVector<int> rows;
    for (const quint64 order : d->index.ordersBetween(adapterSN, from, to)) {
        const int row = EventIndex::rowOf(order, d->items);
        if (row >= 0) {
            rows.append(row);
        }
    }
    return rows;
}

MailNotificationSender* EventListModel::notificationSender() const
{
    return d_func()->notificationSender.data();
}

// Works in three steps: filter and group by class, emit the signals, append the rows. The map
// sorts by class value, so a batch is stored class by class, with the order of arrival kept within
// each class.
void EventListModel::processRAWEvents(QStringList rawEventDataList, bool firstFetchForCurrentAdapter)
{
    EventListModelPrivate* d = d_func();
    std::map<int, QVector<EventItem::Ptr>> byClass;
    for (const QString& text : rawEventDataList) {
        auto item = std::make_shared<EventItem>();
        if (!item->parseXMLContent(text)) {
            continue;
        }
        if (!isInternal(item->evtClass())) {
            if (!item->isDescribed() || item->adapterSN().isEmpty() ||
                item->evtSeverity() == EnumTypes::EvtSeverityType::EvtSeverity_Undefined ||
                d->index.contains(item->record(), d->items) || !d->currentAdapter) {
                continue;
            }
            // The device shown now names the event, whichever device it came from.
            item->setAdapterDescription(d->currentAdapter->subDeviceDescription());
        }
        byClass[static_cast<int>(item->evtClass())].append(std::move(item));
    }

    QVector<EventItem::Ptr> combined;
    QVector<EventItem::Ptr> rowsToAdd;
    for (const auto& [evtClass, items] : byClass) {
        if (evtClass == static_cast<int>(Class::EvtClass_Undefined)) {
            continue;
        }
        combined += items;
        switch (static_cast<Class>(evtClass)) {
        case Class::EvtClass_INTERNAL_BRIDGE:
            emit internalBridgeEventsReceived(items, firstFetchForCurrentAdapter);
            // Skips rowsToAdd, so the event still reaches eventsReceived but adds no row.
            continue;
        case Class::EvtClass_INTERNAL_FORCE_UPDATE:
            emit internalForceUpdateEventsReceived(items, firstFetchForCurrentAdapter);
            continue;
        case Class::EvtClass_ADAPTER:
            emit adapterEventsReceived(items, firstFetchForCurrentAdapter);
            break;
        case Class::EvtClass_VD:
            emit vdEventsReceived(items, firstFetchForCurrentAdapter);
            break;
        case Class::EvtClass_HD:
            emit hdEventsReceived(items, firstFetchForCurrentAdapter);
            break;
        case Class::EvtClass_FLASH:
            emit flashEventsReceived(items, firstFetchForCurrentAdapter);
            break;
        case Class::EvtClass_MISC:
            emit miscEventsReceived(items, firstFetchForCurrentAdapter);
            break;
        case Class::EvtClass_OEM:
            emit oemEventsReceived(items, firstFetchForCurrentAdapter);
            break;
        // A class without a signal of its own is still stored and announced with the rest.
        default:
            break;
        }
        rowsToAdd += items;
    }

    if (!combined.isEmpty()) {
        // Directly connected receivers run before the rows are inserted and still see the old log.
        emit eventsReceived(combined, firstFetchForCurrentAdapter);
        const QMetaEnum classNames = QMetaEnum::fromType<EnumTypes::EvtClassType>();
        for (const EventItem::Ptr& item : combined) {
            qInfo().nospace() << "Notify UI about event class: "
                              << classNames.valueToKey(static_cast<int>(item->evtClass())) << ", code: " << item->code()
                              << ", <" << item->description() << ">";
            // The receiver gets a raw pointer; the shared pointer in combined keeps the item alive
            // during the call.
            emit newEventFound(item.get());
        }
    }

    if (rowsToAdd.isEmpty()) {
        return;
    }
    const int first = d->items.size();
    // The last row is inclusive: 3 events added to 10 rows are announced as 10 to 12.
    beginInsertRows(QModelIndex(), first, first + rowsToAdd.size() - 1);
    for (const EventItem::Ptr& item : rowsToAdd) {
        d->append(item->record());
    }
    endInsertRows();
    d->cache.store(d->items, rowsToAdd.size());
}

} // namespace Models
