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
    explicit DiskFormatter(QObject* parent = nullptr);
    /** Cancels every task still in the list. */
    ~DiskFormatter() override;

    /** The ids of the tasks that still exist, in order of creation. */
    QStringList activeTaskList() const;
    QStringList futureDriveLabels() const;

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

signals:
    void activeTaskListChanged();
    void taskActivated(QString uniqueId);
    void taskStarted(QString uniqueId);
    void taskComplete(QString uniqueId);
    void taskFailed(QString uniqueId);
    void taskFinished(QString uniqueId, bool ok);

private:
    friend class DiskFormatterTestAccess;
    /** The live task of that id, first in list order; null when none. */
    DiskFormatterTask* task(const QString& uniqueTaskId) const;

    std::vector<QPointer<DiskFormatterTask>> m_tasks;
    QStringList m_futureDriveLabels;
    Kelvor::ArrayDriveIdentity m_futureArrayDrives;
};
