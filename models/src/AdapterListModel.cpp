/*
 * Presents the connected adapters as rows, whose roles are read as AdapterItem properties, and
 * keeps one of them as the current item. The data and the work of fetching sit in
 * AdapterListModelPrivate; this class forwards to it and decides when to read again. The whole
 * list is refreshed by a timer, while incoming events only reread the current adapter, and only
 * when their code is one that matters to its record.
 */
#include "models/AdapterListModel.h"

#include "models/AdapterListModelPrivate.h"

#include <bridgeclient/Bridge.h>

#include <QDebug>

namespace Models {

namespace {

// The full refresh's period.
constexpr int RefreshIntervalMs = 300000;

// Codes of each event class that change what the adapter record says.
bool refreshesAdapter(unsigned code)
{
    switch (code) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 512:
    case 513:
        return true;
    default:
        return false;
    }
}

// Code 26 is left out of the otherwise unbroken run from 22 to 28.
bool refreshesAdapterFromMisc(unsigned code)
{
    switch (code) {
    case 22:
    case 23:
    case 24:
    case 25:
    case 27:
    case 28:
        return true;
    default:
        return false;
    }
}

bool refreshesAdapterFromOem(unsigned code)
{
    // The unsigned type does the lower bound's work: 0 to 15 match, while an event code of -1
    // arrives as 4294967295 and does not.
    return code <= 15;
}

bool refreshesAdapterFromForceUpdate(unsigned code)
{
    return code == 0;
}

bool anyEventMatches(const QVector<EventItem::Ptr>& events, bool (*matches)(unsigned))
{
    for (const EventItem::Ptr& event : events) {
        // Codes are compared as unsigned numbers, so a negative code never matches.
        if (event && matches(static_cast<unsigned>(event->code()))) {
            return true;
        }
    }
    return false;
}

} // namespace

AdapterListModel::AdapterListModel(QQmlEngine*, QJSEngine*, QObject* parent)
    : AbstractListModel(std::make_unique<AdapterListModelPrivate>(), parent)
{
    AdapterListModelPrivate* d = d_func();
    d->adapterRefreshTimer.setInterval(RefreshIntervalMs);
    d->adapterRefreshTimer.setSingleShot(false);
    // Queued, so the refresh runs from the event loop after the timeout signal has returned, not
    // inside it.
    connect(&d->adapterRefreshTimer, &QTimer::timeout, this, &AdapterListModel::fetchAll, Qt::QueuedConnection);
    d->adapterRefreshTimer.start();
}

AdapterListModel::~AdapterListModel() = default;

AdapterListModelPrivate* AdapterListModel::d_func() const
{
    return static_cast<AdapterListModelPrivate*>(m_private.get());
}

int AdapterListModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children; answering the count for them too would make every row a tree.
    return parent.isValid() ? 0 : d_func()->items.size();
}

QHash<int, QByteArray> AdapterListModel::roleNames() const
{
    return d_func()->roleNames<AdapterItem>();
}

QVariant AdapterListModel::data(const QModelIndex& index, int role) const
{
    const AdapterListModelPrivate* d = d_func();
    const int row = index.row();
    if (row < 0) {
        return QVariant();
    }
    if (row >= d->items.size()) {
        qCritical().nospace() << "Adapter row not in range: " << row;
        return QVariant();
    }
    const QHash<int, QByteArray>& roles = d->roleNames<AdapterItem>();
    const auto found = roles.constFind(role);
    if (found == roles.cend()) {
        qCritical().nospace() << "unknown role: " << role;
        return QVariant();
    }
    const AdapterItem::Ptr& item = d->items.at(row);
    // The role's name doubles as the name of a Qt property, so a role works only if AdapterItem
    // has a property spelled the same; otherwise QObject::property gives an invalid value.
    return item ? item->property(found.value().constData()) : QVariant();
}

const QVector<AdapterItem::Ptr>& AdapterListModel::data() const
{
    return d_func()->items;
}

// The pointer is borrowed: a refresh can replace the item and free it. Code that keeps the item
// must copy the shared pointer from currentItemPtr(), which itself returns only a reference to the
// model's member.
AdapterItem* AdapterListModel::currentItem() const
{
    return d_func()->currentItem.get();
}

const AdapterItem::Ptr& AdapterListModel::currentItemPtr() const
{
    return d_func()->currentItem;
}

bool AdapterListModel::fetchAll()
{
    return d_func()->fetchAll();
}

// Makes the row current and rereads it. The result tells whether its record changed, so false can
// also follow a successful selection.
bool AdapterListModel::extendItem(int modelIndex)
{
    return d_func()->setCurrentItem(modelIndex);
}

bool AdapterListModel::extendItem(const QString& serial)
{
    const QVector<AdapterItem::Ptr>& items = d_func()->items;
    for (int row = 0; row < items.size(); ++row) {
        if (items.at(row) && items.at(row)->serial() == serial) {
            return d_func()->setCurrentItem(row);
        }
    }
    return false;
}

bool AdapterListModel::extendCurrentItem()
{
    return d_func()->extendCurrentItem();
}

// A batch costs at most one reread, however many of its events match, and the first batch for an
// adapter triggers none. The three handlers below work the same way with their own codes.
void AdapterListModel::adapterEventListReceived(const QVector<EventItem::Ptr>& eventItemList,
                                                bool firstFetchForCurrentAdapter)
{
    if (!firstFetchForCurrentAdapter && anyEventMatches(eventItemList, refreshesAdapter)) {
        extendCurrentItem();
    }
}

void AdapterListModel::miscEventListReceived(const QVector<EventItem::Ptr>& eventItemList,
                                             bool firstFetchForCurrentAdapter)
{
    if (!firstFetchForCurrentAdapter && anyEventMatches(eventItemList, refreshesAdapterFromMisc)) {
        extendCurrentItem();
    }
}

void AdapterListModel::oemEventListReceived(const QVector<EventItem::Ptr>& eventItemList,
                                            bool firstFetchForCurrentAdapter)
{
    if (!firstFetchForCurrentAdapter && anyEventMatches(eventItemList, refreshesAdapterFromOem)) {
        extendCurrentItem();
    }
}

void AdapterListModel::internalForceUpdateEventListReceived(const QVector<EventItem::Ptr>& eventItemList,
                                                            bool firstFetchForCurrentAdapter)
{
    if (!firstFetchForCurrentAdapter && anyEventMatches(eventItemList, refreshesAdapterFromForceUpdate)) {
        extendCurrentItem();
    }
}

} // namespace Models
