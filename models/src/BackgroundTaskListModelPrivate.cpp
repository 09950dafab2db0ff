/*
 * Keeps the rows of a background task list in step with array and disk candidates and with
 * incoming events. Candidates are first reduced to those with an active activity and status. They
 * then replace the unfinished row of the same device and activity, or are returned as new for the
 * caller to list. Events are translated by class and code into an outcome, which is written to one
 * fitting row and makes it final. Final rows are no longer matched, so a refresh leaves their
 * result in place and a later job can be listed beside them. Rows can share their objects with the
 * candidates, so a status set through a row shows in both.
 */
#include "models/BackgroundTaskListModelPrivate.h"

#include "models/BackgroundTaskListModel.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/commands/PDBGAControl.h>
#include <bridgeclient/commands/PackageVDBGAControl.h>

#include <QDebug>

#include <memory>

namespace Models {

namespace {

using Status = EnumTypes::BGAStatusType;

constexpr int NoActivity = -1;

// What an event code means for a row: the status to set, and whether the row is also marked as
// lost because its device is gone.
struct EventOutcome {
    Status status;
    bool lost;
    int activity; // the activity the event reports on; NoActivity for events about the device
};

// Both -1 and 0 stand for no job, so an item that is neither array nor disk, which activityOf maps
// to -1, is dropped here as well.
bool isActiveCode(int activity)
{
    return activity != -1 && activity != 0;
}

bool isActiveStatus(Status status)
{
    return status != Status::BGAStatus_Undefined && status != Status::BGAStatus_None;
}

int activityOf(const BackgroundTaskItem& item)
{
    if (item.isVDTaskType()) {
        return static_cast<int>(item.vdBGAType());
    }
    return item.isPDTaskType() ? static_cast<int>(item.pdBGAType()) : NoActivity;
}

// Array event codes come in groups of ten per activity; within a group 4 is abort, 5 complete
// and 7 error.
int arrayActivityOfGroup(int group)
{
    using VD = EnumTypes::VDBGAType;
    switch (group) {
    case 2:
        return static_cast<int>(VD::VDBGA_CheckOnly);
    case 3:
        return static_cast<int>(VD::VDBGA_CheckAndFix);
    case 4:
        return static_cast<int>(VD::VDBGA_InitQuick);
    case 5:
        return static_cast<int>(VD::VDBGA_InitBackGround);
    case 6:
        return static_cast<int>(VD::VDBGA_InitForeGround);
    case 7:
        return static_cast<int>(VD::VDBGA_Rebuild);
    case 8:
        return static_cast<int>(VD::VDBGA_Migrate);
    default:
        return NoActivity;
    }
}

bool arrayOutcome(int code, EventOutcome& outcome)
{
    // These two codes concern the array itself and must be caught before the division below, where
    // they would land in group 0, which has no activity.
    if (code == 0 || code == 3) { // offline, deleted
        outcome = {Status::BGAStatus_Failed, true, NoActivity};
        return true;
    }
    // Code 75, for example, splits into group 7 (rebuild) and ending 5, which gives Ready for the
    // rebuild row. Code 14 falls in group 1, which has no activity, and is ignored.
    const int activity = arrayActivityOfGroup(code / 10);
    if (activity == NoActivity) {
        return false;
    }
    switch (code % 10) {
    case 4:
        outcome = {Status::BGAStatus_Aborted, false, activity};
        return true;
    case 5:
        outcome = {Status::BGAStatus_Ready, false, activity};
        return true;
    case 7:
        outcome = {Status::BGAStatus_Failed, false, activity};
        return true;
    default:
        return false;
    }
}

// Disk codes follow no grouping and are listed one by one. The same number can mean something else
// for an array: 24 is a failed media patrol here but an aborted check in arrayOutcome, so the
// event class has to be known first.
bool diskOutcome(int code, EventOutcome& outcome)
{
    const int patrol = static_cast<int>(EnumTypes::PDBGAType::PDBGA_MediaPatrol);
    switch (code) {
    case 0:
        outcome = {Status::BGAStatus_Failed, true, NoActivity};
        return true; // offline
    case 21:
        outcome = {Status::BGAStatus_Aborted, false, patrol};
        return true;
    case 22:
        outcome = {Status::BGAStatus_Ready, false, patrol};
        return true;
    case 24:
        outcome = {Status::BGAStatus_Failed, false, patrol};
        return true;
    default:
        return false;
    }
}

// Tells whether some event code can name this activity. The range 2 to 8 has to match the cases of
// arrayActivityOfGroup; a group added there but not here would let its rows be picked as a
// fallback by events of other activities.
bool isMappedActivity(bool array, int activity)
{
    if (!array) {
        return activity == static_cast<int>(EnumTypes::PDBGAType::PDBGA_MediaPatrol);
    }
    for (int group = 2; group <= 8; ++group) {
        if (arrayActivityOfGroup(group) == activity) {
            return true;
        }
    }
    return false;
}

// Device IDs are compared only together with this check, so an array and a disk with equal numbers
// are not taken for each other.
bool sameKind(const BackgroundTaskItem& row, const BackgroundTaskItem& candidate)
{
    return (candidate.isVDTaskType() && row.isVDTaskType()) || (candidate.isPDTaskType() && row.isPDTaskType());
}

// A row stands for a candidate when kind, device and activity agree and the row is not final. The
// activity counts because one device can have several rows, such as a check and a rebuild of the
// same array.
bool matches(const BackgroundTaskItem& row, const BackgroundTaskItem& candidate)
{
    if (!candidate.isVDTaskType() && !candidate.isPDTaskType()) {
        return false;
    }
    return sameKind(row, candidate) && !row.isMarkedAsFinal() && row.deviceID() == candidate.deviceID() &&
           activityOf(row) == activityOf(candidate);
}

bool runningOrPaused(const BackgroundTaskItem& item)
{
    return item.isRunning() || item.isPaused();
}

// Drops null entries, so the lists built from it can be dereferenced without a further check. The
// result holds the same objects as the input, in the same order.
BackgroundTaskListModelPrivate::Tasks active(const BackgroundTaskListModelPrivate::Tasks& candidates)
{
    BackgroundTaskListModelPrivate::Tasks result;
    for (const auto& item : candidates) {
        if (item && isActiveCode(activityOf(*item)) && isActiveStatus(item->status())) {
            result.append(item);
        }
    }
    return result;
}

} // namespace

BackgroundTaskListModel* BackgroundTaskListModelPrivate::q_func() const
{
    return static_cast<BackgroundTaskListModel*>(q_ptr);
}

// Both ends are inclusive and must be existing rows. The empty role list tells views that any role
// may have changed.
void BackgroundTaskListModelPrivate::rowChanged(int first, int last)
{
    auto* q = q_func();
    emit q->dataChanged(q->index(first), q->index(last), {});
}

BackgroundTaskListModelPrivate::Tasks BackgroundTaskListModelPrivate::activePackageVDTasks() const
{
    return active(arrayCandidates);
}

BackgroundTaskListModelPrivate::Tasks BackgroundTaskListModelPrivate::activePDTasks() const
{
    return active(diskCandidates);
}

BackgroundTaskListModelPrivate::Tasks BackgroundTaskListModelPrivate::activeTasks() const
{
    return activePackageVDTasks() + activePDTasks();
}

// Candidates must not be null, which activeTasks ensures. They are compared with the rows only,
// not with each other, so two equal candidates in one call are both returned.
BackgroundTaskListModelPrivate::Tasks BackgroundTaskListModelPrivate::filterNewTasks(const Tasks& candidates) const
{
    Tasks result;
    for (const auto& candidate : candidates) {
        // A row shares its candidate's object until the next rebuild: once an event has finished
        // that row, the candidate is the finished row itself and must not be listed a second time.
        const bool known = std::any_of(rows.begin(), rows.end(), [&](const BackgroundTaskItem::Ptr& row) {
            return row && (row == candidate || matches(*row, *candidate));
        });
        if (!known) {
            result.append(candidate);
        }
    }
    return result;
}

BackgroundTaskListModelPrivate::Tasks BackgroundTaskListModelPrivate::filterNewTasks() const
{
    return filterNewTasks(activeTasks());
}

// Puts the candidate's object in place of the row's old one, so the row shows fresh values and
// shares that object from then on. Candidates without a matching row are skipped here;
// filterNewTasks finds those.
void BackgroundTaskListModelPrivate::updateActiveTasks(const Tasks& candidates)
{
    for (const auto& candidate : candidates) {
        for (int row = 0; row < rows.size(); ++row) {
            if (rows[row] && matches(*rows[row], *candidate)) {
                rows[row] = candidate;
                rowChanged(row, row);
                // One candidate refreshes one row at most; going on would put the same object into
                // two rows.
                break;
            }
        }
    }
}

void BackgroundTaskListModelPrivate::updateActiveTasks()
{
    updateActiveTasks(activeTasks());
}

// Without force this acts only while the current adapter is in low power mode. The return value
// tells whether that condition held, not whether a row changed, so it is true for an empty list
// too.
bool BackgroundTaskListModelPrivate::checkForAutoPausedTasksAndUpdateStatus(bool force)
{
    if (!force && !(currentAdapter && currentAdapter->lowPowerMode())) {
        return false;
    }
    for (const auto& row : rows) {
        if (row && !row->isMarkedAsFinal() && runningOrPaused(*row)) {
            row->setStatus(Status::BGAStatus_AutoPaused);
        }
    }
    // With no rows the last index would be -1, which names no row.
    if (!rows.isEmpty()) {
        rowChanged(0, rows.size() - 1);
    }
    return true;
}

// Presence is judged by kind and device ID alone, so a row whose device is still known stays
// untouched even if its job has ended. The caller should therefore pass all known devices, as the
// overload below does, and not just those with active jobs.
void BackgroundTaskListModelPrivate::updateLostTasks(const Tasks& known)
{
    for (int row = 0; row < rows.size(); ++row) {
        const auto& item = rows[row];
        if (!item) {
            continue;
        }
        const bool present = std::any_of(known.begin(), known.end(), [&](const BackgroundTaskItem::Ptr& candidate) {
            return candidate && sameKind(*item, *candidate) && candidate->deviceID() == item->deviceID();
        });
        if (present) {
            continue;
        }
        // A job that was under way on a vanished device ends as failed, final and lost. A row that
        // was already final keeps its status and only gains the lost mark.
        if (runningOrPaused(*item)) {
            item->setStatus(Status::BGAStatus_Failed);
            item->setMarkedAsFinal(true);
            item->setMarkedAsLost(true);
        } else if (item->isMarkedAsFinal()) {
            item->setMarkedAsLost(true);
        }
        rowChanged(row, row);
    }
}

void BackgroundTaskListModelPrivate::updateLostTasks()
{
    updateLostTasks(arrayCandidates + diskCandidates);
}

int BackgroundTaskListModelPrivate::eventTarget(bool array, int deviceID, int activity) const
{
    // An event that names its activity finishes a row of that activity; a row whose activity no
    // event names, and an event about the whole array or disk, take the first unfinished row.
    int fallback = -1;
    for (int row = 0; row < rows.size(); ++row) {
        const auto& item = rows[row];
        if (!item || (array ? !item->isVDTaskType() : !item->isPDTaskType()) || item->deviceID() != deviceID ||
            item->isAutoPaused() || item->isMarkedAsFinal()) {
            continue;
        }
        const int rowActivity = activityOf(*item);
        if (activity == NoActivity || rowActivity == activity) {
            return row;
        }
        // Only the first such row is remembered, and the search goes on because a later row may
        // still match the activity exactly. A row whose activity has its own event codes is left
        // waiting for those.
        if (fallback < 0 && !isMappedActivity(array, rowActivity)) {
            fallback = row;
        }
    }
    return fallback;
}

// Returns false only for an empty batch; true does not mean that a row was changed. Within a batch
// the events are applied in order, and each one that finds a row makes it final, so a second event
// for the same device moves on to another unfinished row.
bool BackgroundTaskListModelPrivate::parseEventDataOnAlreadyExistedItems(const QVector<EventItem::Ptr>& events)
{
    if (events.isEmpty()) {
        return false;
    }
    const int lowPower = 14;
    // Low power is looked for in the whole batch before anything else. Once found, the unfinished
    // running or paused rows become auto-paused and the remaining events of the batch are not
    // applied.
    for (const auto& event : events) {
        if (event && event->evtClass() == EnumTypes::EvtClassType::EvtClass_OEM && event->code() == lowPower) {
            checkForAutoPausedTasksAndUpdateStatus(true);
            return true;
        }
    }
    for (const auto& event : events) {
        if (!event) {
            continue;
        }
        const bool array = event->evtClass() == EnumTypes::EvtClassType::EvtClass_VD;
        const bool disk = event->evtClass() == EnumTypes::EvtClassType::EvtClass_HD;
        EventOutcome outcome{};
        // The outcome is filled only when the class fits and the code is known; all other events
        // are skipped before a row is looked up.
        if (!(array && arrayOutcome(event->code(), outcome)) && !(disk && diskOutcome(event->code(), outcome))) {
            continue;
        }
        const int row = eventTarget(array, event->deviceID(), outcome.activity);
        if (row < 0) {
            continue;
        }
        rows[row]->setStatus(outcome.status);
        rows[row]->setMarkedAsFinal(true);
        rows[row]->setMarkedAsLost(outcome.lost);
        rowChanged(row, row);
    }
    return true;
}

// Sends the control for the row's device and reports whether the bridge returned no error. The row
// itself is not changed here; its status follows with a later refresh or event.
bool BackgroundTaskListModelPrivate::setControlOnly(int row, EnumTypes::BGAControlType control)
{
    if (row < 0 || row >= rows.size()) {
        qCritical().noquote() << "error: Index not in range!";
        return false;
    }
    // The item's kind picks the command, since arrays and disks are controlled by different ones.
    // A null item or one of neither kind sends nothing.
    const auto& item = rows[row];
    std::unique_ptr<Commands::AbstractCommand> command;
    if (item && item->isVDTaskType()) {
        command = std::make_unique<Commands::PackageVDBGAControl>(control, item->deviceID(), nullptr);
    } else if (item && item->isPDTaskType()) {
        command = std::make_unique<Commands::PDBGAControl>(control, item->deviceID(), nullptr);
    } else {
        return false;
    }
    return Bridge::sendCommand(command.get()) == EnumTypes::ErrorType::Error_NoError;
}

// Final rows are counted as well, since only the status is compared.
int BackgroundTaskListModelPrivate::jobWithStatusCount(EnumTypes::BGAStatusType status) const
{
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [status](const BackgroundTaskItem::Ptr& row) {
        return row && row->status() == status;
    }));
}

} // namespace Models
