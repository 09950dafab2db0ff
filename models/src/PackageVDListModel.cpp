/*
 * Keeps the list of arrays in step with incoming events and turns the same events into telemetry
 * records. An array event batch is handled in a fixed order: choose between a full reload and
 * single rows, capture records for arrays about to change, refresh, then report the rest from the
 * refreshed rows. Disk events matter only when a spare is assigned or removed, and forced updates
 * reread the rows they name. Events carry a device ID, which is mapped to a row afresh at each use
 * because a reload can move or drop rows.
 */
#include "models/PackageVDListModel.h"

#include "models/PackageVDListModelPrivate.h"

#include <devices/core/formatting/DumpFileManager.h>

#include <QDebug>

namespace Models {

namespace {

// Row rereads just the array named by the event, All reloads the whole list, and None leaves the
// rows alone.
enum class Refresh { None, Row, All };

// What an array event changes in the list.
Refresh arrayRefreshFor(int code)
{
    // For example, code 3 (delete) reloads the list, code 35 (fix complete) rereads one row, and
    // code 100 changes nothing.
    if (code >= 0 && code <= 3) {
        return Refresh::All;
    }
    if ((code >= 4 && code <= 90) || code == 256 || code == 512 || code == 513) {
        return Refresh::Row;
    }
    return Refresh::None;
}

constexpr int VD_OFFLINE = 0;
constexpr int VD_ONLINE = 1;
constexpr int VD_CREATE = 2;
constexpr int VD_DELETE = 3;
constexpr int VD_DEGRADE = 4;
constexpr int VD_PARTIALLYOPTIMAL = 5;
constexpr int VD_FIX_COMPLETE = 35;
constexpr int VD_INIT_QUICK_COMPLETE = 45;
constexpr int VD_INIT_BACK_COMPLETE = 55;
constexpr int VD_INIT_FORE_COMPLETE = 65;
constexpr int VD_REBUILD_COMPLETE = 75;
constexpr int VD_MODIFY = 256;

constexpr int INTERNAL_FORCE_UPDATE_VD = 1;
constexpr int HD_ASSIGN_SPARE = 9;
constexpr int HD_REMOVE_SPARE = 10;

// Stands in for a RAID level, disk count or status that can't be read, such as when the event's
// array is not in the list.
constexpr int Unknown = -1;

// An event reduced to what telemetry needs. Level and disk count are left out because they are
// looked up by ID when the record is built.
struct Note {
    int id;
    qint64 timeMs;
    int status = Unknown; // status notes only
};

qint64 eventTimeMs(const EventItem& event)
{
    return event.dateTime().toMSecsSinceEpoch();
}

} // namespace

PackageVDListModelPrivate::PackageVDListModelPrivate()
    : ItemListModelPrivate(Bridge::ArrayInfo_PackageVD, "PackageVD row not in range: ")
{
}

QVariant PackageVDListModelPrivate::currentKey(const PackageVDItem::Ptr& item) const
{
    return item ? item->id() : -1;
}

// Returns true when the item matches the bridge's data afterwards, whether or not anything had to
// be parsed. An empty answer or a parse failure gives false. The changed pointer may be null.
bool PackageVDListModelPrivate::extendBaseUpdateExistedItem(const PackageVDItem::Ptr& item, bool* changed) const
{
    if (changed) {
        *changed = false;
    }
    if (!item) {
        return false;
    }
    const QString record = Bridge::getSingleInfo(Bridge::SingleInfo_PackageVD, item->id());
    if (record.isEmpty()) {
        return false;
    }
    const QString distribution = Bridge::getSingleInfo(Bridge::SingleInfo_VDDistribution, item->id());
    if (distribution.isEmpty()) {
        return false;
    }
    // Both texts must match to skip parsing, since the disk distribution can change while the main
    // record stays the same.
    if (item->xmlContent() == record && item->vdDistributionXMLContent() == distribution) {
        return true;
    }
    // Set before parsing, so a caller also learns of a change when one of the parsers then fails,
    // possibly after the first text was already taken in.
    if (changed) {
        *changed = true;
    }
    if (!item->parseXMLContent(record)) {
        qCritical().noquote() << "error: Can't parse data!";
        return false;
    }
    if (!item->parseVDDistributionXMLContent(distribution)) {
        qCritical().noquote() << "error: Can't parse VD distribution data!";
        return false;
    }
    return true;
}

// Has to run before the refresh: once the list is reloaded, a deleted array has no row left to
// read its level and disk count from. An array that is already absent still yields a record, with
// Unknown for both values.
RecordsBeforeRefresh PackageVDListModelPrivate::recordsBeforeRefresh(const QVector<EventItem::Ptr>& events) const
{
    RecordsBeforeRefresh before;
    for (const EventItem::Ptr& event : events) {
        if (!event || (event->code() != VD_OFFLINE && event->code() != VD_DELETE)) {
            continue;
        }
        const int row = rowOfId(event->deviceID());
        const PackageVDItem::Ptr item = row < 0 ? PackageVDItem::Ptr() : items.at(row);
        const int raid = item ? static_cast<int>(item->raid()) : Unknown;
        const int count = item ? item->disks().size() : Unknown;
        if (event->code() == VD_DELETE) {
            before.deletions.push_back(std::make_unique<Telemetry::BaseRAIDVolumeData>(
                Telemetry::ActionType::RaidVolumeDelete, eventTimeMs(*event), raid, count));
        } else {
            before.offlineAlerts.push_back(std::make_unique<Telemetry::ExtendedRAIDVolumeData>(
                Telemetry::ActionType::RaidAlert, eventTimeMs(*event), raid, count,
                static_cast<int>(EnumTypes::VDStatusType::VDStatus_Offline)));
        }
    }
    return before;
}

// Runs after the refresh, so a newly created array can be found by ID and modified arrays show
// their new level and disk count. It takes over the records captured earlier and sends them along
// with its own.
void PackageVDListModelPrivate::reportTelemetry(const QVector<EventItem::Ptr>& events, RecordsBeforeRefresh&& before)
{
    std::vector<Note> creations;
    std::vector<Note> modifications;
    std::vector<Note> statuses;
    for (const EventItem::Ptr& event : events) {
        if (!event) {
            continue;
        }
        const Note note{event->deviceID(), eventTimeMs(*event)};
        auto status = [&note](int value) { return Note{note.id, note.timeMs, value}; };
        switch (event->code()) {
        case VD_ONLINE:
            // Coming online implies no particular status, so the note carries Unknown and the
            // array's current status is reported below.
            statuses.push_back(status(Unknown));
            break;
        case VD_CREATE:
            creations.push_back(note);
            break;
        case VD_DEGRADE:
            statuses.push_back(status(1));
            break;
        case VD_PARTIALLYOPTIMAL:
            statuses.push_back(status(5));
            break;
        case VD_FIX_COMPLETE:
        case VD_INIT_BACK_COMPLETE:
        case VD_INIT_FORE_COMPLETE:
        case VD_REBUILD_COMPLETE:
            statuses.push_back(status(15));
            break;
        case VD_INIT_QUICK_COMPLETE:
            statuses.push_back(status(0));
            break;
        case VD_MODIFY:
            modifications.push_back(note);
            break;
        default:
            break;
        }
    }

    auto volumeRecords = [this](const std::vector<Note>& notes, Telemetry::ActionType type) {
        std::vector<Telemetry::ActionData::Ptr> records;
        for (const Note& note : notes) {
            const int row = rowOfId(note.id);
            const PackageVDItem::Ptr item = row < 0 ? PackageVDItem::Ptr() : items.at(row);
            records.push_back(std::make_unique<Telemetry::BaseRAIDVolumeData>(
                type, note.timeMs, item ? static_cast<int>(item->raid()) : Unknown,
                item ? item->disks().size() : Unknown));
        }
        return records;
    };

    // Offline alerts captured before the refresh open the list, and alerts from the other status
    // events follow in event order.
    std::vector<Telemetry::ActionData::Ptr> alerts = std::move(before.offlineAlerts);
    auto alert = [&alerts](const Note& note, int raid, int count, int status) {
        alerts.push_back(std::make_unique<Telemetry::ExtendedRAIDVolumeData>(Telemetry::ActionType::RaidAlert,
                                                                             note.timeMs, raid, count, status));
    };
    for (const Note& note : statuses) {
        const int row = rowOfId(note.id);
        if (row < 0) {
            alert(note, Unknown, Unknown, note.status);
            continue;
        }
        const PackageVDItem::Ptr& item = items.at(row);
        const int raid = static_cast<int>(item->raid());
        const int count = item->disks().size();
        if (item->raid() == EnumTypes::RAIDType::RAID_0) {
            // A RAID 0 array has nothing to initialise: "not initialised" reads as initialised.
            if (note.status != Unknown) {
                // A finished quick initialisation is noted as 0 and so goes out as 15 here, while
                // a degrade keeps its 1.
                alert(note, raid, count, note.status == 0 ? 15 : note.status);
            }
            continue;
        }
        int recorded = Unknown;
        if (note.status != Unknown) {
            alert(note, raid, count, note.status);
            recorded = note.status;
        }
        const int now = static_cast<int>(item->vdStatus());
        // The event's status and the present one are both reported if they differ. A degrade event
        // gives 1: if the array still reads 1, one alert is sent, but if it already reads 15, a
        // second alert with 15 follows.
        if (now != recorded) {
            alert(note, raid, count, now);
        }
    }

    PackageVDListModel* q = q_func();
    // The signal is emitted four times in a row, for creations, deletions, modifications and
    // alerts, even when a group is empty.
    emit q->telemetryRecordFound(volumeRecords(creations, Telemetry::ActionType::RaidVolumeCreate));
    emit q->telemetryRecordFound(before.deletions);
    emit q->telemetryRecordFound(volumeRecords(modifications, Telemetry::ActionType::RaidVolumeModify));
    emit q->telemetryRecordFound(alerts);
}

PackageVDListModel::PackageVDListModel(QQmlEngine*, QJSEngine*, QObject* parent)
    : ItemListModel(std::make_unique<PackageVDListModelPrivate>(), parent)
{
    // Queued, so the work starts from the event loop and not inside the code that emitted the
    // signal.
    connect(this, &PackageVDListModel::extendCurrentItemSignal, this, &PackageVDListModel::extendCurrentItem,
            Qt::QueuedConnection);
}

PackageVDListModel::~PackageVDListModel() = default;

PackageVDListModelPrivate* PackageVDListModel::d_func() const
{
    return static_cast<PackageVDListModelPrivate*>(m_private.get());
}

bool PackageVDListModel::fetchAll()
{
    return d_func()->fetchAll();
}

bool PackageVDListModel::extendItem(int modelIndex)
{
    return d_func()->setCurrentItem(modelIndex);
}

bool PackageVDListModel::extendCurrentItem()
{
    // The backup made around formatting a new array's volume is no longer needed.
    DumpFileManager::deleteConfigFileBackup();
    return d_func()->extendCurrentItem();
}

QStringList PackageVDListModel::arrayNameList() const
{
    QStringList names;
    for (const PackageVDItem::Ptr& item : d_func()->items) {
        // A null entry adds an empty string, which keeps positions in this list equal to model
        // rows.
        names << (item ? item->name() : QString());
    }
    return names;
}

// Case matters: with an array called "Data" present, "data" still counts as unique.
bool PackageVDListModel::checkUnique(const QString& name) const
{
    return !arrayNameList().contains(name, Qt::CaseSensitive);
}

void PackageVDListModel::vdEventListReceived(const QVector<EventItem::Ptr>& eventItemList,
                                             bool firstFetchForCurrentAdapter)
{
    PackageVDListModelPrivate* d = d_func();
    bool refreshAll = false;
    QList<int> rows;
    for (const EventItem::Ptr& event : eventItemList) {
        // Once a full reload is due, the remaining events can't add anything to the refresh;
        // telemetry walks the batch separately.
        if (!event || refreshAll) {
            continue;
        }
        const int row = d->rowOfId(event->deviceID());
        // An ID without a row means the list is out of date, so it is reloaded whatever the event
        // code says.
        if (row < 0) {
            refreshAll = true;
            continue;
        }
        switch (arrayRefreshFor(event->code())) {
        case Refresh::All:
            refreshAll = true;
            break;
        case Refresh::Row:
            rows << row;
            break;
        case Refresh::None:
            break;
        }
    }
    // Must stay ahead of fetchAll() and extendRows(), which may replace the data these records are
    // built from.
    RecordsBeforeRefresh before = d->recordsBeforeRefresh(eventItemList);
    // On the first fetch for an adapter the rows are left as they are, but the events still go to
    // telemetry.
    if (!firstFetchForCurrentAdapter) {
        if (refreshAll) {
            fetchAll();
        } else {
            d->extendRows(rows);
        }
    }
    d->reportTelemetry(eventItemList, std::move(before));
}

void PackageVDListModel::hdEventListReceived(const QVector<EventItem::Ptr>& eventItemList,
                                             bool firstFetchForCurrentAdapter)
{
    if (firstFetchForCurrentAdapter) {
        return;
    }
    for (const EventItem::Ptr& event : eventItemList) {
        if (event && (event->code() == HD_ASSIGN_SPARE || event->code() == HD_REMOVE_SPARE)) {
            // A single reload covers the whole batch, so the first spare event found ends the
            // search.
            fetchAll();
            return;
        }
    }
}

void PackageVDListModel::internalForceUpdateEventListReceived(const QVector<EventItem::Ptr>& eventItemList, bool)
{
    PackageVDListModelPrivate* d = d_func();
    QList<int> rows;
    for (const EventItem::Ptr& event : eventItemList) {
        if (!event) {
            continue;
        }
        const int row = d->rowOfId(event->deviceID());
        // One unknown ID makes the rows collected so far pointless, because the full reload
        // rereads them too.
        if (row < 0) {
            qWarning() << this << "Actualize all available data";
            fetchAll();
            return;
        }
        if (event->code() == INTERNAL_FORCE_UPDATE_VD) {
            rows << row;
        }
    }
    d->extendRows(rows);
}

} // namespace Models
