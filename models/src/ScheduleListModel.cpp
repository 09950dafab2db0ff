/*
 * Lists the scheduled jobs known to the bridge and lets callers add or remove them. fetchAll() is
 * the centre: it reads the records, names each one's target array, and swaps the result into the
 * rows. It runs when another adapter or array is selected, when arrays appear or vanish, and after
 * an add command. Removing rows sends a command per schedule and edits the list directly, whereas
 * the deletion of an array removes its schedules by command and then reloads.
 */
#include "models/ScheduleListModel.h"

#include "models/AbstractListModelPrivate.h"
#include "models/AdapterListModel.h"
#include "models/PackageVDListModel.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/XMLDomParser.h>
#include <bridgeclient/commands/AddSchedule.h>
#include <bridgeclient/commands/RemoveSchedule.h>
#include <vocabulary/EventTypes.h>

#include <QtDebug>

namespace Models {

namespace {

// Shown as the target when a schedule's array can't be named.
const QString& noTarget()
{
    static const QString text = QStringLiteral("---");
    return text;
}

bool removeSchedule(int index)
{
    Commands::RemoveSchedule request;
    request.setIndex(index);
    return Bridge::sendCommand(&request) == EnumTypes::ErrorType::Error_NoError;
}

} // namespace

class ScheduleListModelPrivate : public AbstractListModelPrivate {
public:
    ScheduleListModelPrivate(const AdapterListModel* adapterList, const PackageVDListModel* arrayList)
        : adapters(adapterList), arrays(arrayList)
    {
    }

    ScheduleListModel* q_func() const { return static_cast<ScheduleListModel*>(q_ptr); }
    // Points at the adapter model's own shared pointer, so use it at once and don't store it. Null
    // covers both a missing model and no selected adapter.
    const AdapterItem::Ptr* currentAdapter() const
    {
        return adapters && adapters->currentItemPtr() ? &adapters->currentItemPtr() : nullptr;
    }
    int currentArrayID() const
    {
        // The value -1 means no array is selected, which addSchedule() treats as a refusal.
        return arrays && arrays->currentItemPtr() ? arrays->currentItemPtr()->id() : -1;
    }
    QMap<int, QString> arrayNames() const;
    void replaceRows(QVector<ScheduleItem::Ptr>&& fresh);

    const AdapterListModel* adapters;
    const PackageVDListModel* arrays;
    QVector<ScheduleItem::Ptr> items;
};

QMap<int, QString> ScheduleListModelPrivate::arrayNames() const
{
    QMap<int, QString> names;
    if (arrays) {
        for (const PackageVDItem::Ptr& item : arrays->data()) {
            if (item) {
                names.insert(item->id(), item->name());
            }
        }
    }
    return names;
}

// Changes the row count at the end of the list and refreshes the rest in place, so views are not
// reset. Going from 3 rows to 5 inserts rows 3 and 4 and then reports rows 0 to 2 as changed;
// going from 5 to 3 removes rows 3 and 4 first.
void ScheduleListModelPrivate::replaceRows(QVector<ScheduleItem::Ptr>&& fresh)
{
    ScheduleListModel* q = q_func();
    const int n = items.size();
    const int m = fresh.size();
    if (m > n) {
        q->beginInsertRows(QModelIndex(), n, m - 1);
        for (int k = n; k < m; ++k) {
            items.append(fresh.at(k));
        }
        q->endInsertRows();
    } else if (m < n) {
        q->beginRemoveRows(QModelIndex(), m, n - 1);
        items.resize(m);
        q->endRemoveRows();
    }
    const int common = std::min(n, m);
    // With the list empty before or after, no row was kept, and common - 1 would not be a valid
    // row.
    if (common == 0) {
        return;
    }
    for (int k = 0; k < common; ++k) {
        items[k] = fresh.at(k);
    }
    // The empty role list tells views that any role may have changed.
    emit q->dataChanged(q->index(0, 0), q->index(common - 1, 0), {});
}

ScheduleListModel::ScheduleListModel(QQmlEngine*, QJSEngine*, QObject* parent)
    : ScheduleListModel(AdapterListModel::instance(), PackageVDListModel::instance(), parent)
{
}

ScheduleListModel::ScheduleListModel(const AdapterListModel* adapters, const PackageVDListModel* arrays,
                                     QObject* parent)
    : AbstractListModel(std::make_unique<ScheduleListModelPrivate>(adapters, arrays), parent)
{
    // Queued: a burst of array changes reloads once per signal, after the sender has finished.
    if (adapters) {
        connect(adapters, &AdapterListModel::newAdapterSelected, this, &ScheduleListModel::fetchAll,
                Qt::QueuedConnection);
    }
    if (arrays) {
        connect(arrays, &PackageVDListModel::currentItemChanged, this, &ScheduleListModel::fetchAll,
                Qt::QueuedConnection);
        connect(arrays, &QAbstractItemModel::rowsInserted, this, &ScheduleListModel::fetchAll, Qt::QueuedConnection);
        connect(arrays, &QAbstractItemModel::rowsRemoved, this, &ScheduleListModel::fetchAll, Qt::QueuedConnection);
    }
}

ScheduleListModel::~ScheduleListModel() = default;

ScheduleListModelPrivate* ScheduleListModel::d_func() const
{
    return static_cast<ScheduleListModelPrivate*>(m_private.get());
}

int ScheduleListModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children.
    return parent.isValid() ? 0 : d_func()->items.size();
}

QHash<int, QByteArray> ScheduleListModel::roleNames() const
{
    return d_func()->roleNames<ScheduleItem>();
}

QVariant ScheduleListModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    // An invalid index has row -1 and is answered quietly, while a row past the end is logged as
    // an error.
    if (row < 0) {
        return QVariant();
    }
    if (row >= d_func()->items.size()) {
        qCritical() << "Schedule row not in range: " << row;
        return QVariant();
    }
    const QHash<int, QByteArray>& roles = d_func()->roleNames<ScheduleItem>();
    const auto name = roles.constFind(role);
    if (name == roles.cend()) {
        qCritical() << "unknown role: " << role;
        return QVariant();
    }
    const ScheduleItem::Ptr& item = d_func()->items.at(row);
    // The role's name doubles as the item's property name, so every role in roleNames() is read
    // through the property system.
    return item ? item->property(name->constData()) : QVariant();
}

const QVector<ScheduleItem::Ptr>& ScheduleListModel::data() const
{
    return d_func()->items;
}

bool ScheduleListModel::fetchAll()
{
    ScheduleListModelPrivate* d = d_func();
    // During a firmware upload the bridge isn't asked for schedules; the present rows stay and the
    // call counts as a success.
    if (Bridge::isFirmwareUploadInProgress()) {
        return true;
    }
    const AdapterItem::Ptr* current = d->currentAdapter();
    if (!current) {
        return false;
    }
    const QStringList texts = XMLDomParser::splitXMLByTag(Bridge::getArrayInfo(Bridge::ArrayInfo_Schedule),
                                                          ScheduleBridgeData::rootTagName());
    QVector<ScheduleItem::Ptr> fresh;
    for (const QString& text : texts) {
        if (text.isEmpty()) {
            continue;
        }
        auto item = std::make_shared<ScheduleItem>();
        if (!item->parseXMLContent(text)) {
            qCritical() << "error: "
                        << "Can't parse data!" << text;
            // A record that can't be parsed is left out, and the others are still shown.
            continue;
        }
        fresh.append(std::move(item));
    }
    const QMap<int, QString> names = d->arrayNames();
    const QString currentSerial = (*current)->serial();
    for (const ScheduleItem::Ptr& item : fresh) {
        // Array names come from the current adapter's list, so an ID is looked up only if the
        // serial number matches. A schedule of another adapter with array ID 0 shows "---" and not
        // the name of the local array 0.
        const bool ownDevice = item->adapterSN() == currentSerial;
        item->setTarget(ownDevice ? names.value(item->packageVDID(), noTarget()) : noTarget());
    }
    // Targets are filled in before this point, so views never see a fresh item without one.
    d->replaceRows(std::move(fresh));
    return true;
}

bool ScheduleListModel::addSchedule(EnumTypes::VDBGAType vdBGAType, EnumTypes::ScheduleType scheduleType,
                                    QTime settingTime, QDate settingDate, int settingDateSupplement)
{
    ScheduleListModelPrivate* d = d_func();
    const AdapterItem::Ptr* current = d->currentAdapter();
    const int array = d->currentArrayID();
    if (!current || array < 0) {
        return false;
    }
    Commands::AddSchedule request;
    request.setAdapterID((*current)->id());
    request.setPackageVDID(array);
    request.setVDBGAType(vdBGAType);
    request.setScheduleType(scheduleType);
    request.setSettingTime(settingTime);
    request.setSettingDate(settingDate);
    request.setSettingDateSupplement(settingDateSupplement);
    const EnumTypes::ErrorType answer = Bridge::sendCommand(&request);
    // The list is reread even if the command failed, but the return value reflects only the
    // command's answer.
    fetchAll();
    return answer == EnumTypes::ErrorType::Error_NoError;
}

bool ScheduleListModel::addSchedule(EnumTypes::VDBGAType vdBGAType, EnumTypes::ScheduleType scheduleType,
                                    QTime settingTime, QDate settingDate)
{
    return addSchedule(vdBGAType, scheduleType, settingTime, settingDate, 0);
}

bool ScheduleListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    ScheduleListModelPrivate* d = d_func();
    if (row < 0 || row >= d->items.size()) {
        qCritical() << "error: "
                    << "Index not in range!";
        return false;
    }
    // Comparing with the rows left after the start avoids adding row and count, which could
    // overflow. With 5 rows and row 3, a count of up to 2 is accepted.
    if (count < 1 || count > d->items.size() - row) {
        qCritical() << "error: "
                    << "Index interval not in range!";
        return false;
    }
    beginRemoveRows(parent, row, row + count - 1);
    bool allRemoved = true;
    for (int r = row; r < row + count; ++r) {
        // The command stands to the left of &&, so a failure doesn't keep the later schedules from
        // being sent. The rows are taken out either way, and the result tells whether every
        // command succeeded.
        allRemoved = removeSchedule(d->items.at(r)->id()) && allRemoved;
    }
    d->items.erase(d->items.begin() + row, d->items.begin() + row + count);
    endRemoveRows();
    return allRemoved;
}

bool ScheduleListModel::remove(int row, int count)
{
    return removeRows(row, count, QModelIndex());
}

bool ScheduleListModel::remove(int row)
{
    return remove(row, 1);
}

void ScheduleListModel::clear()
{
    // An empty list is skipped because removeRows() would reject row 0 and log an error. Clearing
    // also sends a remove command for each schedule, so it is more than emptying the view.
    if (!d_func()->items.isEmpty()) {
        removeRows(0, d_func()->items.size());
    }
}

void ScheduleListModel::vdEventListReceived(const QVector<EventItem::Ptr>& eventItemList, bool)
{
    ScheduleListModelPrivate* d = d_func();
    bool sent = false;
    for (const EventItem::Ptr& event : eventItemList) {
        if (!event || event->code() != static_cast<int>(EventTypes::VDEventType::VD_DELETE)) {
            continue;
        }
        const AdapterItem::Ptr* current = d->currentAdapter();
        if (!current) {
            continue;
        }
        for (const ScheduleItem::Ptr& item : d->items) {
            // Both the array ID and the adapter's serial must match, so schedules of other
            // adapters with the same array ID are kept.
            if (item->packageVDID() == event->deviceID() && item->adapterSN() == (*current)->serial()) {
                removeSchedule(item->id());
                sent = true;
            }
        }
    }
    // The reload waits until the loops are done, since replaceRows() alters the items being
    // walked. One reload serves all deletions in the batch, whatever the commands answered.
    if (sent) {
        fetchAll();
    }
}

} // namespace Models
