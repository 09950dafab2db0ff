#include "models/EventListModel.h"

#include "models/AdapterListModel.h"
#include "models/EventListModelPrivate.h"

#include <QMetaEnum>
#include <QtDebug>

#include <algorithm>
#include <map>

namespace Models {

namespace {

using Class = EnumTypes::EvtClassType;

bool sameEvent(const EventItem& a, const EventItem& b)
{
    return a.timeStamp() == b.timeStamp() && a.evtSeverity() == b.evtSeverity() && a.evtClass() == b.evtClass() &&
           a.code() == b.code() && a.adapterID() == b.adapterID() && a.adapterSN() == b.adapterSN() &&
           a.params() == b.params();
}

bool isInternal(Class evtClass)
{
    return evtClass == Class::EvtClass_INTERNAL_BRIDGE || evtClass == Class::EvtClass_INTERNAL_FORCE_UPDATE;
}

} // namespace

EventListModelPrivate::EventListModelPrivate(const AdapterListModel* adapterList, const QString& cacheFilePath)
    : adapters(adapterList), notificationSender(new MailNotificationSender(nullptr)), cache(cacheFilePath)
{
}

EventListModel* EventListModelPrivate::q_func() const
{
    return static_cast<EventListModel*>(q_ptr);
}

void EventListModelPrivate::fillEventCountMap()
{
    rowsByAdapter.clear();
    for (int row = 0; row < items.size(); ++row) {
        rowsByAdapter[items.at(row)->adapterSN()].append(row);
    }
}

void EventListModelPrivate::loadCache()
{
    if (cache.load(items) == EventCache::LoadResult::Damaged) {
        // Whatever followed the damage is lost either way; replacing the file now keeps the next
        // start from tripping over it again.
        qWarning() << "The event cache was damaged; kept" << items.size() << "events from" << cache.path();
        cache.save(items);
    }
}

void EventListModelPrivate::saveCache() const
{
    cache.save(items);
}

bool EventListModelPrivate::isKnown(const EventItem& item) const
{
    const auto rows = rowsByAdapter.constFind(item.adapterSN());
    if (rows == rowsByAdapter.cend()) {
        return false;
    }
    return std::any_of(rows->cbegin(), rows->cend(), [&](int row) { return sameEvent(*items.at(row), item); });
}

QString EventListModelPrivate::adapterDescriptionFor(const EventItem& item) const
{
    if (adapters) {
        for (const AdapterItem::Ptr& adapter : adapters->data()) {
            if (adapter && adapter->serial() == item.adapterSN()) {
                return adapter->subDeviceDescription();
            }
        }
    }
    return currentAdapter ? currentAdapter->subDeviceDescription() : QString();
}

EventListModel::EventListModel(const AdapterListModel* adapters, const QString& cacheFilePath, QObject* parent)
    : AbstractListModel(std::make_unique<EventListModelPrivate>(adapters, cacheFilePath), parent)
{
    qRegisterMetaType<Models::EventItem::Ptr>("Models::EventItem::Ptr");
    qRegisterMetaType<QVector<Models::EventItem::Ptr>>("QVector<Models::EventItem::Ptr>");
    EventListModelPrivate* d = d_func();
    if (adapters) {
        d->currentAdapter = adapters->currentItemPtr();
        connect(adapters, &AdapterListModel::currentItemChanged, this, &EventListModel::setCurrentAdapter);
    }
    d->loadCache();
    d->fillEventCountMap();
}

EventListModel::~EventListModel() = default;

EventListModelPrivate* EventListModel::d_func() const
{
    return static_cast<EventListModelPrivate*>(m_private.get());
}

void EventListModel::setCurrentAdapter(const AdapterItem::Ptr& adapter)
{
    d_func()->currentAdapter = adapter;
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
    const EventItem::Ptr& item = d_func()->items.at(index.row());
    switch (role) {
    case Role_AdapterSN:
        return item ? QVariant(item->adapterSN()) : QVariant();
    case Role_Source:
        return item ? QVariant(item->source()) : QVariant();
    case Role_DateTime:
        return item ? QVariant(item->dateTime()) : QVariant();
    case Role_EvtSeverity:
        return item ? QVariant::fromValue(item->evtSeverity()) : QVariant();
    default:
        break;
    }
    const QHash<int, QByteArray>& roles = d_func()->roleNames<EventItem>();
    const auto name = roles.constFind(role);
    if (name == roles.cend()) {
        qCritical() << "unknown role:" << role;
        return QVariant();
    }
    return item ? item->property(name->constData()) : QVariant();
}

const QVector<EventItem::Ptr>& EventListModel::data() const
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
    if (count > d->items.size() - row) {
        qCritical() << "Event end index not in range:" << row << count;
        return false;
    }
    beginRemoveRows(parent, row, row + count - 1);
    d->items.erase(d->items.begin() + row, d->items.begin() + row + count);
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
                                  [&](const EventItem::Ptr& item) { return item->adapterSN() == adapterSN; }),
                   d->items.end());
    d->fillEventCountMap();
    endRemoveRows();
    d->saveCache();
    if (!d->items.isEmpty()) {
        emit dataChanged(index(0, 0), index(d->items.size() - 1, 0), {});
    }
}

int EventListModel::rowMappedByAdapter(int row, const QString& adapterSN) const
{
    const EventListModelPrivate* d = d_func();
    if (d->items.isEmpty()) {
        return -1;
    }
    const auto rows = d->rowsByAdapter.constFind(adapterSN);
    if (rows == d->rowsByAdapter.cend()) {
        return -1;
    }
    const auto upTo = std::upper_bound(rows->cbegin(), rows->cend(), row);
    return static_cast<int>(upTo - rows->cbegin()) - 1;
}

int EventListModel::eventCountByAdapter(const QString& adapterSN) const
{
    const auto rows = d_func()->rowsByAdapter.constFind(adapterSN);
    return rows == d_func()->rowsByAdapter.cend() ? 0 : rows->size();
}

MailNotificationSender* EventListModel::notificationSender() const
{
    return d_func()->notificationSender.data();
}

QString EventListModel::cacheFilePath() const
{
    return d_func()->cache.path();
}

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
                item->evtSeverity() == EnumTypes::EvtSeverityType::EvtSeverity_Undefined || d->isKnown(*item) ||
                !d->currentAdapter) {
                continue;
            }
            item->setAdapterDescription(d->adapterDescriptionFor(*item));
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
        default:
            break;
        }
        rowsToAdd += items;
    }

    if (!combined.isEmpty()) {
        emit eventsReceived(combined, firstFetchForCurrentAdapter);
        const QMetaEnum classNames = QMetaEnum::fromType<EnumTypes::EvtClassType>();
        for (const EventItem::Ptr& item : combined) {
            qInfo().nospace() << "Notify UI about event class: "
                              << classNames.valueToKey(static_cast<int>(item->evtClass())) << ", code: " << item->code()
                              << ", <" << item->description() << ">";
            emit newEventFound(item.get());
        }
    }

    if (!rowsToAdd.isEmpty()) {
        const int first = d->items.size();
        beginInsertRows(QModelIndex(), first, first + rowsToAdd.size() - 1);
        d->items += rowsToAdd;
        d->fillEventCountMap();
        endInsertRows();
        d->saveCache();
    }
}

} // namespace Models
