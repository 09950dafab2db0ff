#pragma once
// The rules that keep the task rows in step with the device: which records are active, which of
// them are new, how events finish a row, low-power auto-pause, vanished arrays and disks, and the
// control request of one row.

#include "models/AbstractListModelPrivate.h"
#include "models/AdapterItem.h"
#include "models/BackgroundTaskItem.h"
#include "models/EventItem.h"

#include <vocabulary/EnumTypes.h>

#include <QVector>

namespace Models {

class BackgroundTaskListModel;

class BackgroundTaskListModelPrivate : public AbstractListModelPrivate {
public:
    using Tasks = QVector<BackgroundTaskItem::Ptr>;

    BackgroundTaskListModelPrivate() = default;

    Tasks activePackageVDTasks() const;
    Tasks activePDTasks() const;
    Tasks activeTasks() const;
    /** The candidates that no unfinished row of the same kind, device and activity matches. */
    Tasks filterNewTasks(const Tasks& candidates) const;
    Tasks filterNewTasks() const;
    /** Points each matching row at its fresh candidate. */
    void updateActiveTasks(const Tasks& candidates);
    void updateActiveTasks();
    /** Running and paused unfinished rows become auto-paused when forced or the adapter is in
     *  low-power mode; false when the rule did not run. */
    bool checkForAutoPausedTasksAndUpdateStatus(bool force);
    /** Rows whose array or disk is not among known: running or paused ones fail; all get lost. */
    void updateLostTasks(const Tasks& known);
    void updateLostTasks();
    /** False only for an empty batch. */
    bool parseEventDataOnAlreadyExistedItems(const QVector<EventItem::Ptr>& events);
    bool setControlOnly(int row, EnumTypes::BGAControlType control);
    int jobWithStatusCount(EnumTypes::BGAStatusType status) const;

    AdapterItem::Ptr currentAdapter;
    Tasks rows;
    Tasks arrayCandidates;
    Tasks diskCandidates;

private:
    BackgroundTaskListModel* q_func() const;
    void rowChanged(int first, int last);
    int eventTarget(bool array, int deviceID, int activity) const;
};

} // namespace Models
