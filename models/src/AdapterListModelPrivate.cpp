/*
 * Fetches the adapters from the bridge, keeps the rows and the current item in step with them and
 * tells listeners what changed. A full refresh builds new items, compares them with the old,
 * updates the rows and picks the current item again by serial before it announces any device.
 * Narrower paths reread one item in place. A new current item is selected on the bridge before it
 * is announced. Newly seen devices also become telemetry records, except those of the first fetch.
 */
#include "models/AdapterListModelPrivate.h"

#include "models/AdapterListModel.h"
#include "models/ClockNow.h"
#include <telemetry/DeviceConnectedData.h>

#include <bridgeclient/Bridge.h>
#include <bridgeclient/XMLDomParser.h>

#include <QDebug>

#include <iterator>
#include <vector>

namespace Models {

namespace {

QString serialOf(const AdapterItem::Ptr& item)
{
    return item ? item->serial() : QString();
}

bool isTwoBayModel(int subDevice)
{
    return subDevice >= 128 && subDevice <= 134;
}

bool isMultiBayModel(int subDevice)
{
    return subDevice >= 1 && subDevice <= 4;
}

// A multi-bay device on a link other than Thunderbolt is not reported again this soon: such
// links drop and return while the device settles.
constexpr qint64 RepeatReportAfterSecs = 11;

} // namespace

AdapterListModelPrivate::AdapterListModelPrivate() = default;

AdapterListModelPrivate::~AdapterListModelPrivate() = default;

AdapterListModel* AdapterListModelPrivate::q_func() const
{
    return static_cast<AdapterListModel*>(q_ptr);
}

bool AdapterListModelPrivate::fetchAll()
{
    // During a firmware upload the adapters are not asked for here and the list stays as it is;
    // the caller sees success.
    if (Bridge::isFirmwareUploadInProgress()) {
        return true;
    }
    AdapterListModel* q = q_func();
    const QString previousSerial = serialOf(currentItem);

    QVector<AdapterItem::Ptr> fresh = fetchExtendedItems();
    // Equal means the same records in the same order, so two devices that swap places count as a
    // change. A null old item compares as empty text.
    bool unchanged = fresh.size() == items.size();
    for (int i = 0; unchanged && i < fresh.size(); ++i) {
        unchanged = fresh.at(i)->xmlContent() == (items.at(i) ? items.at(i)->xmlContent() : QString());
    }
    if (unchanged) {
        // Set here too: a start without devices takes this path, and the first one plugged in
        // later must count as new for telemetry.
        initialFetchDone.exchange(true);
        return true;
    }

    // Until the new current item is found below, listeners to the row signals see none. The old
    // pointer would be of no use, as a fetch creates new items even for known devices.
    currentItem.reset();
    QVector<AdapterItem::Ptr> newlyConnected;
    // Has to be done before applyAdapterList, which replaces the old items that the serials are
    // compared with.
    for (const AdapterItem::Ptr& item : fresh) {
        const QString serial = item->serial();
        bool known = false;
        for (const AdapterItem::Ptr& old : items) {
            known |= old && old->serial() == serial;
        }
        if (!known) {
            newlyConnected.append(item);
        }
    }

    applyAdapterList(fresh);

    for (const AdapterItem::Ptr& item : items) {
        if (item && item->serial() == previousSerial) {
            currentItem = item;
            break;
        }
    }
    if (!currentItem && !items.isEmpty()) {
        currentItem = items.first();
    }
    // Selected before anyone hears of the new current device, so listeners ask the right one.
    if (currentItem && !currentItem->serial().isEmpty()) {
        Bridge::selectAdapter(currentItem->serial());
    }
    // The postfixes must be ready before currentItemChanged, since the fresh items come without
    // them.
    fillSubDeviceNamePostfix();
    emit q->currentItemChanged(currentItem);

    if (currentItem) {
        for (const AdapterItem::Ptr& item : newlyConnected) {
            if (item->serial() != currentItem->serial()) {
                emit q->newAdapterConnected(item->serial(), item->subDeviceDescription(), item->alias());
            }
        }
    }
    if (initialFetchDone.load()) {
        processNewConnectedAdapterListForTelemetry(newlyConnected);
    }
    if (previousSerial != serialOf(currentItem)) {
        emit q->newAdapterSelected();
    }
    initialFetchDone.exchange(true);
    return true;
}

QVector<AdapterItem::Ptr> AdapterListModelPrivate::fetchExtendedItems() const
{
    const QString answer = Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter);
    const QStringList pieces = XMLDomParser::splitXMLByTag(answer, AdapterBridgeData::rootTagName());
    QVector<AdapterItem::Ptr> result;
    for (const QString& piece : pieces) {
        if (piece.isEmpty()) {
            continue;
        }
        auto item = std::make_shared<AdapterItem>();
        // A piece that cannot be parsed is dropped, so the result holds no null items; fetchAll
        // dereferences them without a check.
        if (!item->parseXMLContent(piece)) {
            qCritical().noquote() << "error: Can't parse data!" << piece;
            continue;
        }
        result.append(item);
    }
    // The list's answer gives a first version of each record; the request by serial replaces it
    // when its answer differs. If that request brings nothing, the first version is kept.
    for (const AdapterItem::Ptr& item : result) {
        extendBaseUpdateExistedItem(item);
    }
    return result;
}

// True only when a different record was read and parsed; an empty answer, the same text or a parse
// error gives false, and callers then stay silent. The item is updated in place, so pointers to it
// stay valid.
bool AdapterListModelPrivate::extendBaseUpdateExistedItem(const AdapterItem::Ptr& item)
{
    if (!item) {
        return false;
    }
    const QString answer = Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, item->serial());
    if (answer.isEmpty() || answer == item->xmlContent()) {
        return false;
    }
    if (!item->parseXMLContent(answer)) {
        qCritical().noquote() << "error: Can't parse data!";
        return false;
    }
    return true;
}

// Matches the row count first and then refills the rows that remain. Going from 2 to 3 devices
// inserts row 2 and sets kept to 2, so rows 0 and 1 are refilled; going from 3 to 1 removes rows 1
// and 2 and refills row 0. On return `fresh` holds the old items of the refilled rows.
void AdapterListModelPrivate::applyAdapterList(QVector<AdapterItem::Ptr>& fresh)
{
    AdapterListModel* q = q_func();
    const int oldCount = items.size();
    const int newCount = fresh.size();
    int kept = newCount;
    if (newCount > oldCount) {
        q->beginInsertRows(QModelIndex(), oldCount, newCount - 1);
        for (int i = oldCount; i < newCount; ++i) {
            items.append(fresh.at(i));
        }
        q->endInsertRows();
        kept = oldCount;
    } else if (newCount < oldCount) {
        q->beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
        items.resize(newCount);
        q->endRemoveRows();
    }
    if (kept <= 0) {
        return;
    }
    // Rows keep their places and take the device now at that place in the bridge's order.
    for (int i = 0; i < kept; ++i) {
        items[i].swap(fresh[i]);
    }
    emit q->dataChanged(q->index(0, 0), q->index(kept - 1, 0), {});
}

// Numbers equal names in row order: names A, B, A get 1, 1, 2. The whole list is numbered again
// each time, because one renamed device can shift the others.
void AdapterListModelPrivate::fillSubDeviceNamePostfix()
{
    if (items.isEmpty()) {
        return;
    }
    AdapterListModel* q = q_func();
    QHash<QString, int> seen;
    for (const AdapterItem::Ptr& item : items) {
        if (item) {
            item->setSubDeviceCurrentNamePostfix(++seen[item->subDeviceCurrentName()]);
        }
    }
    emit q->dataChanged(q->index(0, 0), q->index(items.size() - 1, 0),
                        {q->roleForName(QStringLiteral("subDeviceCurrentNamePostfix"))});
}

bool AdapterListModelPrivate::extendExistingItems(int first, int last)
{
    if (first < 0 || last < 0 || first >= items.size() || last >= items.size()) {
        qCritical().noquote() << "error: Index not in range!";
        return false;
    }
    if (first > last) {
        qCritical().noquote() << "error: Start index is more than stop index!";
        return false;
    }
    AdapterListModel* q = q_func();
    bool anyChanged = false;
    bool currentChanged = false;
    for (int row = first; row <= last; ++row) {
        if (extendBaseUpdateExistedItem(items.at(row))) {
            emit q->dataChanged(q->index(row, 0), q->index(row, 0), {});
            anyChanged = true;
            currentChanged |= items.at(row) == currentItem;
        }
    }
    if (anyChanged) {
        fillSubDeviceNamePostfix();
    }
    if (currentChanged) {
        emit q->currentItemChanged(currentItem);
    }
    return anyChanged;
}

int AdapterListModelPrivate::connectedAdapterCount()
{
    return XMLDomParser::splitXMLByTag(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter),
                                       AdapterBridgeData::rootTagName())
        .size();
}

bool AdapterListModelPrivate::setCurrentItem(int row)
{
    if (row < 0 || row >= items.size()) {
        qCritical().noquote() << "error: Index not in range!";
        return false;
    }
    // Fewer devices on the bridge than rows means the chosen row may no longer stand for a
    // connected device. The list is then fetched again and the requested row is not selected.
    if (connectedAdapterCount() < items.size()) {
        fetchAll();
        return true;
    }
    AdapterListModel* q = q_func();
    const QString previousSerial = serialOf(currentItem);
    const AdapterItem::Ptr& chosen = items.at(row);
    if (chosen && !chosen->serial().isEmpty()) {
        Bridge::selectAdapter(chosen->serial());
    }
    const AdapterItem* previous = currentItem.get();
    // Set before the reread, so that extendExistingItems recognises the row as the current item
    // and announces a changed record.
    currentItem = chosen;
    const bool changed = extendExistingItems(row, row);
    if (currentItem.get() != previous) {
        emit q->currentItemChanged(currentItem);
    }
    if (serialOf(currentItem) != previousSerial) {
        emit q->newAdapterSelected();
    }
    return changed;
}

bool AdapterListModelPrivate::extendCurrentItem()
{
    if (!currentItem || !extendBaseUpdateExistedItem(currentItem)) {
        return false;
    }
    AdapterListModel* q = q_func();
    const int row = items.indexOf(currentItem);
    if (row >= 0) {
        emit q->dataChanged(q->index(row, 0), q->index(row, 0), {});
    }
    fillSubDeviceNamePostfix();
    emit q->currentItemChanged(currentItem);
    return true;
}

// Decides per device whether this connection is reported. An unknown serial, or a known one with
// another sub-device or link, is reported. With nothing changed, sub-devices 128 to 134 are
// reported each time, 1 to 4 each time over Thunderbolt and otherwise only after the wait, and the
// rest not again.
void AdapterListModelPrivate::processNewConnectedAdapterListForTelemetry(const QVector<AdapterItem::Ptr>& newItems)
{
    if (newItems.isEmpty()) {
        return;
    }
    std::vector<Telemetry::ActionData::Ptr> records;
    for (const AdapterItem::Ptr& item : newItems) {
        if (!item) {
            continue;
        }
        const QString serial = item->serial();
        const int subDevice = static_cast<int>(item->subDevice());
        const int link = static_cast<int>(item->adapterLinkType());
        const QDateTime now = clockNow();
        const auto known = connectedDevices.find(serial);
        bool report = true;
        if (known != connectedDevices.end() && known->second.subDevice == subDevice &&
            known->second.adapterLinkType == link) {
            if (isTwoBayModel(subDevice)) {
                report = true;
            } else if (isMultiBayModel(subDevice)) {
                report = link == static_cast<int>(EnumTypes::AdapterLinkType::AdapterLink_TB) ||
                         known->second.lastReportTime.secsTo(now) >= RepeatReportAfterSecs;
            } else {
                report = false;
            }
        }
        if (!report) {
            continue;
        }
        records.push_back(
            std::make_unique<Telemetry::DeviceConnectedData>(now.toUTC().toMSecsSinceEpoch(), serial, subDevice, link));
        // Written only for reported devices, so a skipped return does not start the wait anew:
        // with 11 seconds to wait, a return 8 seconds after a report is skipped and one at 12
        // seconds is reported, both measured from that same report.
        connectedDevices[serial] = ConnectedDeviceState{subDevice, link, now};
    }
    if (!records.empty()) {
        emit q_func()->telemetryRecordFound(records);
    }
}

} // namespace Models
