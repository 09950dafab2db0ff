#pragma once
// The interface's entry to formatting new arrays: creates formatting tasks, keeps those still
// active, lets the interface activate, start and cancel them by id, and forwards their progress.
// One lives for the program's life; everything runs on the GUI thread.

#include "devices/core/formatting/ArrayDriveIdentity.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

class DiskFormatterTask;

class DiskFormatter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList activeTaskList READ activeTaskList NOTIFY activeTaskListChanged)
    Q_PROPERTY(QStringList futureDriveLabels READ futureDriveLabels WRITE setFutureDriveLabels)

public:
    /** Why a new volume is not formatted; the interface tells the user, the log says it too. */
    enum NotFormattedReason {
        NoReason = 0,
        /** The enclosure's USB vendor and product are not known, so no drive can be the array's. */
        DrivesNotKnown,
        /** The device gave no number of drives to wait for. */
        NoDriveAwaited,
        /** The array's drives did not come within the task's time. */
        DrivesDidNotCome,
        /** A drive taken for the array already holds a partition or a file system. */
        DriveHoldsData,
        /** Without a unit serial, more drives of the enclosure's model came than awaited. */
        MoreDrivesThanAwaited,
        /** The disk utility failed on a drive. */
        DiskUtilityFailed,
        /** No formatting task could be started. */
        FormatterNotStarted,
        /** The array's drives were there before the task began to wait (the change ended while
         *  the window looked elsewhere, or before its events were read): it cannot see them come. */
        DrivesCameBeforeWaiting,
    };
    Q_ENUM(NotFormattedReason)

    /** The reason in English words, for the log. */
    static const char* describe(NotFormattedReason reason);

    explicit DiskFormatter(QObject* parent = nullptr);
    /** Cancels every task still in the list. */
    ~DiskFormatter() override;

    /** The ids of the tasks that still exist, in order of creation. */
    QStringList activeTaskList() const;
    QStringList futureDriveLabels() const;
    /** The live task of that id, first in list order; null when none. */
    DiskFormatterTask* task(const QString& uniqueTaskId) const;

public slots:
    /** A new task waiting for `diskCount` new drives (it waits once activated); its id. */
    QString waitFor(ushort diskCount, bool validatePartitionCount = true, bool autoStartFormatting = true,
                    bool noHandleDriveRemoval = false);
    bool activate(const QString& uniqueTaskId);
    bool activateLastAdded();
    bool startFormatting(const QString& uniqueTaskId);
    bool startFormattingLastAdded();
    bool cancel(const QString& uniqueTaskId);
    bool cancelLastAdded();
    void cancelAll();
    /** The volume names for the next task only. */
    void setFutureDriveLabels(const QStringList& futureDriveLabels);
    /** The drives of the array the next task formats, for that task only: the enclosure's USB
     *  vendor and product and the unit serials it reports for the new array (none: the vendor and
     *  product decide alone). A task without the vendor and product formats nothing. */
    void setFutureArrayDrives(int vendorId, int productId, const QStringList& units);
    void processFinishedTask(const QString& uniqueTaskId);
    /** A new array that the user wanted formatted gets no task at all: the user is told why, as
     *  for a failed format, with an empty id. */
    void reportNotFormatted(DiskFormatter::NotFormattedReason reason);

signals:
    void activeTaskListChanged();
    void taskActivated(QString uniqueId);
    void taskStarted(QString uniqueId);
    void taskComplete(QString uniqueId);
    void taskFailed(QString uniqueId);
    void taskFinished(QString uniqueId, bool ok);
    /** A new volume is not formatted for another reason than a cancel: the task could not tell
     *  the array's drives, the drives did not come in time, one was refused, the disk utility
     *  failed, or no task could be made (reportNotFormatted). The user must know that the new
     *  volume is not ready, and why. */
    void formattingFailed(QString uniqueId, DiskFormatter::NotFormattedReason reason);

private:
    void reportFailure(DiskFormatterTask* task, const QString& uniqueTaskId, bool ok);

    std::vector<QPointer<DiskFormatterTask>> m_tasks;
    /** Tasks stopped by a cancel: their failure is no news to anyone. */
    QStringList m_cancelled;
    QStringList m_futureDriveLabels;
    Kelvor::ArrayDriveIdentity m_futureArrayDrives;
};
