/*
 * Lists background tasks of arrays and disks and keeps them in step with the adapter, array and
 * disk lists. Their signals lead to rebuild, which turns the decoded records into candidate items
 * and calls fetchAll; that appends the new tasks and updates the existing rows. Control requests
 * go by row number through setControlOnly in the private object, which also holds the rows.
 * initExternalConnections has to succeed before rebuild can run, because rebuild uses the three
 * stored list pointers unchecked.
 */
#include "models/BackgroundTaskListModel.h"

#include "models/AdapterListModel.h"
#include "models/BackgroundTaskFields.h"
#include "models/BackgroundTaskListModelPrivate.h"
#include "models/PDListModel.h"
#include "models/PackageVDListModel.h"

#include <QDebug>
#include <QMetaProperty>

namespace Models {

using Status = EnumTypes::BGAStatusType;

BackgroundTaskListModel::BackgroundTaskListModel(QObject* parent)
    : AbstractListModel(std::make_unique<BackgroundTaskListModelPrivate>(), parent)
{
}

BackgroundTaskListModel::~BackgroundTaskListModel() = default;

BackgroundTaskListModelPrivate* BackgroundTaskListModel::d_func() const
{
    // The cast holds because the constructor creates exactly this private type.
    return static_cast<BackgroundTaskListModelPrivate*>(m_private.get());
}

int BackgroundTaskListModel::rowCount(const QModelIndex& parent) const
{
    // The rows of a list have no children of their own.
    return parent.isValid() ? 0 : d_func()->rows.size();
}

QVariant BackgroundTaskListModel::data(const QModelIndex& index, int role) const
{
    const auto& rows = d_func()->rows;
    if (!index.isValid() || index.row() < 0 || index.row() >= rows.size()) {
        return QVariant();
    }
    // Role names double as QObject property names: the role is translated to a name, and that
    // property is read from the item. A role added to the table therefore needs a property of the
    // same name on BackgroundTaskItem.
    const auto& roles = d_func()->roleNames<BackgroundTaskItem>();
    const auto found = roles.find(role);
    if (found == roles.end()) {
        qCritical().noquote() << "unknown role:" << role;
        return QVariant();
    }
    const auto& item = rows[index.row()];
    return item ? item->property(found.value().constData()) : QVariant();
}

QHash<int, QByteArray> BackgroundTaskListModel::roleNames() const
{
    return d_func()->roleNames<BackgroundTaskItem>();
}

const QVector<BackgroundTaskItem::Ptr>& BackgroundTaskListModel::data() const
{
    return d_func()->rows;
}

// Removes rows after asking for running and paused tasks to be aborted. The range must lie fully
// inside the list: with 5 rows, row 3 and count 2 removes rows 3 and 4, while count 3 is refused
// and nothing changes.
bool BackgroundTaskListModel::removeRows(int row, int count, const QModelIndex&)
{
    auto* d = d_func();
    if (row < 0 || row >= d->rows.size()) {
        qCritical().noquote() << "error: Index not in range!";
        return false;
    }
    if (row + count > d->rows.size()) {
        qCritical().noquote() << "error: Index interval not in range!";
        return false;
    }
    if (count < 1) {
        return false; // an empty or reversed range is no removal
    }
    // Must run before the removal, since setControlOnly finds the task by its row number. Its
    // result is not looked at, so a row goes away even if the request was turned down.
    for (int r = row; r < row + count; ++r) {
        const auto& item = d->rows[r];
        if (item && (item->isRunning() || item->isPaused())) {
            d->setControlOnly(r, EnumTypes::BGAControlType::BGAControl_Abort);
        }
    }
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    d->rows.remove(row, count);
    endRemoveRows();
    emit jobCountChanged();
    return true;
}

int BackgroundTaskListModel::abortedStatusCount() const
{
    return d_func()->jobWithStatusCount(Status::BGAStatus_Aborted);
}
int BackgroundTaskListModel::autoPausedStatusCount() const
{
    return d_func()->jobWithStatusCount(Status::BGAStatus_AutoPaused);
}
int BackgroundTaskListModel::failedStatusCount() const
{
    return d_func()->jobWithStatusCount(Status::BGAStatus_Failed);
}
int BackgroundTaskListModel::pausedStatusCount() const
{
    return d_func()->jobWithStatusCount(Status::BGAStatus_Paused);
}
int BackgroundTaskListModel::readyStatusCount() const
{
    return d_func()->jobWithStatusCount(Status::BGAStatus_Ready);
}
int BackgroundTaskListModel::runningStatusCount() const
{
    return d_func()->jobWithStatusCount(Status::BGAStatus_Running);
}

bool BackgroundTaskListModel::remove(int row, int count)
{
    return removeRows(row, count);
}

bool BackgroundTaskListModel::remove(int row)
{
    return removeRows(row, 1);
}

// Adds the new tasks first, so that the update steps after it run on the complete list.
// jobCountChanged is sent even when no row was added, because statuses may have changed and with
// them the per-status counts.
bool BackgroundTaskListModel::fetchAll()
{
    auto* d = d_func();
    const auto active = d->activeTasks();
    const auto fresh = d->filterNewTasks(active);
    // The guard is needed because an empty insert would announce a range that ends before it
    // starts. With 3 rows and 2 fresh tasks the announced range is 3 to 4.
    if (!fresh.isEmpty()) {
        const int n = d->rows.size();
        beginInsertRows(QModelIndex(), n, n + fresh.size() - 1);
        d->rows += fresh;
        endInsertRows();
    }
    d->updateActiveTasks(active);
    d->checkForAutoPausedTasksAndUpdateStatus(false);
    d->updateLostTasks();
    emit jobCountChanged();
    return true;
}

bool BackgroundTaskListModel::abort(int modelIndex)
{
    return d_func()->setControlOnly(modelIndex, EnumTypes::BGAControlType::BGAControl_Abort);
}
bool BackgroundTaskListModel::pause(int modelIndex)
{
    return d_func()->setControlOnly(modelIndex, EnumTypes::BGAControlType::BGAControl_Pause);
}
bool BackgroundTaskListModel::restart(int modelIndex)
{
    return d_func()->setControlOnly(modelIndex, EnumTypes::BGAControlType::BGAControl_Restart);
}
bool BackgroundTaskListModel::resume(int modelIndex)
{
    return d_func()->setControlOnly(modelIndex, EnumTypes::BGAControlType::BGAControl_Resume);
}

void BackgroundTaskListModel::eventDataListReceived(const QVector<EventItem::Ptr>& eventDataList, bool)
{
    if (d_func()->parseEventDataOnAlreadyExistedItems(eventDataList)) {
        fetchAll();
    }
}

// Checks the three lists before storing or connecting anything, so a false return leaves the model
// untouched. Call it once: connections to lambdas are not deduplicated, and a second call would
// make each signal rebuild twice. No rows are built here; the first signal from one of the lists
// does that.
bool BackgroundTaskListModel::initExternalConnections(const AdapterListModel* adapterListModel,
                                                      const PackageVDListModel* packageVDListModel,
                                                      const PDListModel* pdListModel)
{
    if (!adapterListModel) {
        qCritical().noquote() << "Can't init BackgroundTaskListModel with empty adapter list model!";
        return false;
    }
    if (!packageVDListModel) {
        qCritical().noquote() << "Can't init BackgroundTaskListModel with empty package vd list model!";
        return false;
    }
    if (!pdListModel) {
        qCritical().noquote() << "Can't init BackgroundTaskListModel with empty pd list model!";
        return false;
    }
    m_adapters = adapterListModel;
    m_arrays = packageVDListModel;
    m_disks = pdListModel;
    d_func()->currentAdapter = adapterListModel->currentItemPtr();

    const auto rebuildNow = [this] { rebuild(); };
    // Choosing another adapter clears the rows first, so tasks of the previous one do not linger.
    // The other signals keep the rows and update them in place.
    connect(adapterListModel, &AdapterListModel::newAdapterSelected, this, [this] {
        reset();
        rebuild();
    });
    connect(adapterListModel, &AdapterListModel::currentItemChanged, this, rebuildNow);
    connect(packageVDListModel, &QAbstractItemModel::rowsInserted, this, rebuildNow);
    connect(packageVDListModel, &QAbstractItemModel::rowsRemoved, this, rebuildNow);
    connect(packageVDListModel, &QAbstractItemModel::dataChanged, this, rebuildNow);
    connect(pdListModel, &QAbstractItemModel::rowsInserted, this, rebuildNow);
    connect(pdListModel, &QAbstractItemModel::rowsRemoved, this, rebuildNow);
    connect(pdListModel, &QAbstractItemModel::dataChanged, this, rebuildNow);
    return true;
}

// Drops the rows without the abort requests that removeRows sends, so the tasks themselves carry
// on. It does not signal jobCountChanged; the rebuild that follows does so through fetchAll.
void BackgroundTaskListModel::reset()
{
    auto* d = d_func();
    if (d->rows.isEmpty()) {
        return;
    }
    beginRemoveRows(QModelIndex(), 0, d->rows.size() - 1);
    d->rows.clear();
    endRemoveRows();
}

void BackgroundTaskListModel::rebuild()
{
    auto* d = d_func();
    d->currentAdapter = m_adapters->currentItemPtr();
    // From the fields the lists' records hold; a candidate that still shows its record as it is
    // stays the same object (a row may share it), any other is made afresh.
    const auto candidatesOf = [](const auto& records, const BackgroundTaskListModelPrivate::Tasks& before) {
        BackgroundTaskListModelPrivate::Tasks tasks;
        tasks.reserve(records.size());
        for (const auto& record : records) {
            // Records that are null or not decoded yet are skipped, so a position in the candidate
            // list can differ from the position in the record list.
            if (!record || !record->isDecoded()) {
                continue;
            }
            const BackgroundTaskFields fields = BackgroundTaskFields::of(*record);
            const int at = tasks.size();
            // Matching goes by position, not by id. With candidates for disks 1, 2 and 3, losing
            // disk 1 compares disk 2 with the old candidate 1, so the items for 2 and 3 are both
            // created anew.
            const bool unchanged = at < before.size() && before.at(at) && before.at(at)->showsFields(fields);
            tasks.append(unchanged ? before.at(at) : BackgroundTaskItem::fromFields(fields));
        }
        return tasks;
    };
    // The new list is complete before it replaces the old one, so the old candidates can be read
    // throughout.
    d->arrayCandidates = candidatesOf(m_arrays->data(), d->arrayCandidates);
    d->diskCandidates = candidatesOf(m_disks->data(), d->diskCandidates);
    // Runs after both candidate lists are replaced, so the rows are not updated from a mix of new
    // arrays and old disks.
    fetchAll();
}

} // namespace Models
