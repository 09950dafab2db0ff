/*
 * Keeps the list of disks in step with the device, spending as few bridge queries as the events
 * allow. Each event handler sorts incoming events into no action, a reread of single rows or a
 * fetch of the whole list, and passes the work to the private object, which holds the items and
 * the current one. The same items answer which disks are large enough to serve as spares for a
 * given set.
 */
#include "models/PDListModel.h"

#include "models/PDListModelPrivate.h"

#include <QDebug>

#include <limits>

namespace Models {

namespace {

enum class Refresh { None, Row, All };

// What a disk event changes in the list: a change of a disk's presence or role changes the list,
// a change of its state or SMART its row.
Refresh refreshFor(int code)
{
    switch (code) {
    case 0:  // offline
    case 1:  // online
    case 2:  // set down
    case 3:  // time-out
    case 7:  // plugged in
    case 8:  // plugged out
    case 9:  // spare assigned
    case 10: // spare removed
    case 55: // taken offline: plain disk, crypto disk, cipher mismatch
    case 56:
    case 57:
        return Refresh::All;
    case 4:
    case 5:
    case 6:
    case 36:
    case 37:
    case 38:
    case 54:
    case 59:
    case 60:
    case 61:
    case 512:
    case 513:
        return Refresh::Row;
    // The range is checked after the single codes, so 20 refreshes its row, while 27 falls outside
    // and changes nothing.
    default:
        // SMART thresholds and polling, bad blocks, cache mode and disk checks.
        return code >= 11 && code <= 26 ? Refresh::Row : Refresh::None;
    }
}

bool refreshesDisksFromArrayEvent(int code)
{
    // Covers 0 to 6, 70 to 89 and 256. Such array events trigger a fetch of the disks as well,
    // although they do not arrive as disk events.
    return (code >= 0 && code <= 6) || (code >= 70 && code <= 89) || code == 256;
}

constexpr int INTERNAL_FORCE_UPDATE_PD = 2;

} // namespace

PDListModelPrivate::PDListModelPrivate() : ItemListModelPrivate(Bridge::ArrayInfo_PD, "PD row not in range: ") {}

QVariant PDListModelPrivate::currentKey(const PDItem::Ptr& item) const
{
    // The key is the serial, not the row or the id, so it does not depend on where the disk stands
    // in the list.
    return item ? item->serial() : QString();
}

bool PDListModelPrivate::extendBaseUpdateExistedItem(const PDItem::Ptr& item, bool* changed) const
{
    if (changed) {
        *changed = false;
    }
    if (!item) {
        return false;
    }
    const QString record = Bridge::getSingleInfo(Bridge::SingleInfo_PD, item->id());
    if (record.isEmpty()) {
        return false;
    }
    // An identical record is a success without parsing, and changed stays false; this spares the
    // item a needless update.
    if (item->xmlContent() == record) {
        return true;
    }
    // Set before parsing, so it tells that the record differs, not that it was taken over; the
    // return value tells the latter.
    if (changed) {
        *changed = true;
    }
    if (!item->parseXMLContent(record)) {
        qCritical().noquote() << "error: Can't parse data!";
        return false;
    }
    return true;
}

PDListModel::PDListModel(QQmlEngine*, QJSEngine*, QObject* parent)
    : ItemListModel(std::make_unique<PDListModelPrivate>(), parent)
{
}

PDListModel::~PDListModel() = default;

PDListModelPrivate* PDListModel::d_func() const
{
    return static_cast<PDListModelPrivate*>(m_private.get());
}

bool PDListModel::fetchAll()
{
    return d_func()->fetchAll();
}

bool PDListModel::extendItem(int modelIndex)
{
    return d_func()->setCurrentItem(modelIndex);
}

bool PDListModel::extendCurrentItem()
{
    return d_func()->extendCurrentItem();
}

quint64 PDListModel::getGibibytes(quint64 bytes)
{
    // Gives units of 10^9 bytes, rounded to the nearest: 499800000000 becomes 499800, plus 500 is
    // 500300, divided by 1000 is 500. Adding 500 before the integer division does the rounding.
    return ((bytes / 1000000) + 500) / 1000;
}

quint64 PDListModel::smallestListedSize(const QList<int>& diskIdx) const
{
    // If none of the given ids is in the list, this maximum is returned, and no real disk size
    // reaches it; the spare queries then find nothing.
    quint64 minimum = std::numeric_limits<quint64>::max();
    for (const PDItem::Ptr& item : d_func()->items) {
        if (item && diskIdx.contains(item->id())) {
            minimum = qMin(minimum, getGibibytes(item->size()));
        }
    }
    return minimum;
}

QVector<PDItem::Ptr> PDListModel::availableSparePD(const QList<int>& diskIdx) const
{
    const quint64 minimum = smallestListedSize(diskIdx);
    QVector<PDItem::Ptr> result;
    for (const PDItem::Ptr& item : d_func()->items) {
        // A candidate must be outside the given set, free and at least as large as its smallest
        // disk. With listed sizes 500 and 1000, a free disk of 500 qualifies and one of 480 does
        // not. Because rounded sizes are compared, a disk slightly smaller in bytes can still
        // match.
        if (item && !diskIdx.contains(item->id()) && item->pdStatus() == EnumTypes::PDStatusType::PDStatus_Free &&
            getGibibytes(item->size()) >= minimum) {
            result.append(item);
        }
    }
    return result;
}

bool PDListModel::isCurrentPDAvailableAsSpare(const QList<int>& diskIdx) const
{
    const PDItem::Ptr& current = d_func()->current;
    // Tests only that there is a current disk and that its size suffices; its status and its
    // membership in the set are not looked at.
    return current && getGibibytes(current->size()) >= smallestListedSize(diskIdx);
}

void PDListModel::vdEventListReceived(const QVector<EventItem::Ptr>& eventItemList, bool firstFetchForCurrentAdapter)
{
    // Events of the first batch after an adapter is chosen are not acted on.
    if (firstFetchForCurrentAdapter) {
        return;
    }
    for (const EventItem::Ptr& event : eventItemList) {
        if (event && refreshesDisksFromArrayEvent(event->code())) {
            // One full fetch covers whatever the remaining events would ask for, so the loop ends
            // here.
            d_func()->fetchAll();
            return;
        }
    }
}

void PDListModel::hdEventListReceived(const QVector<EventItem::Ptr>& eventItemList, bool firstFetchForCurrentAdapter)
{
    if (firstFetchForCurrentAdapter) {
        return;
    }
    PDListModelPrivate* d = d_func();
    QList<int> rows;
    for (const EventItem::Ptr& event : eventItemList) {
        if (!event) {
            continue;
        }
        const int row = d->rowOfId(event->deviceID());
        const Refresh refresh = refreshFor(event->code());
        // An id that is not in the list forces a full fetch even when the event code itself would
        // change nothing. Rows gathered so far are dropped, as the full fetch includes them.
        if (row < 0 || refresh == Refresh::All) {
            d->fetchAll();
            return;
        }
        if (refresh == Refresh::Row) {
            // Two events for one disk put its row in the list twice.
            rows << row;
        }
    }
    d->extendRows(rows);
}

void PDListModel::internalForceUpdateEventListReceived(const QVector<EventItem::Ptr>& eventItemList, bool)
{
    PDListModelPrivate* d = d_func();
    QList<int> rows;
    for (const EventItem::Ptr& event : eventItemList) {
        if (!event) {
            continue;
        }
        const int row = d->rowOfId(event->deviceID());
        // The id is tested before the code, so an unknown disk leads to a full fetch whatever the
        // code is. Unlike the two handlers above, this one also acts on a first batch.
        if (row < 0) {
            fetchAll();
            return;
        }
        if (event->code() == INTERNAL_FORCE_UPDATE_PD) {
            rows << row;
        }
    }
    d->extendRows(rows);
}

} // namespace Models
