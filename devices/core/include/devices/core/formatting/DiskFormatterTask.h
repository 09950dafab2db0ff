#pragma once
// Waits for the new drives of a created or changed array, refuses every volume mount while it
// waits, then has each chosen drive erased and given a volume by a disk utility
// executor, and reports its progress and outcome. Only drives of the array being made are
// chosen (ArrayDriveIdentity): any other drive that appears meanwhile is left alone. Where the
// enclosure reports no unit serial, its drives are known by its model alone: only blank drives
// are taken, and when more of the model come before formatting starts than the task waits for,
// the task is rejected. A start-up timer ends a task that does not find its drives (drives found
// before a start that is not automatic wait the forced time for it).
//
// The thread only runs an event loop: the task object stays on the thread that made it (the GUI
// thread), and all its work runs there. Starting the thread activates the task; taskFinished
// ends the thread.

#include "devices/core/formatting/ArrayDriveIdentity.h"

#include <QString>
#include <QStringList>
#include <QThread>

#include <memory>

class DiskFormatterTaskPrivate;

class DiskFormatterTask : public QThread {
    Q_OBJECT
    Q_PROPERTY(ushort diskCount READ diskCount WRITE setDiskCount NOTIFY diskCountChanged)
    Q_PROPERTY(bool validateNonEmptyPartitionList READ validateNonEmptyPartitionList WRITE
                   setValidateNonEmptyPartitionList NOTIFY validateNonEmptyPartitionListChanged)
    Q_PROPERTY(bool autoStartFormatting READ autoStartFormatting WRITE setAutoStartFormatting NOTIFY
                   autoStartFormattingChanged)
    Q_PROPERTY(int startupTimeout READ startupTimeout WRITE setStartupTimeout NOTIFY startupTimeoutChanged)
    Q_PROPERTY(QString uniqueId READ uniqueId CONSTANT)

public:
    static constexpr int kDefaultStartupTimeout = 120000;
    static constexpr int kForcedStartupTimeout = 300000;

    DiskFormatterTask(QString uniqueId, QObject* parent = nullptr);
    DiskFormatterTask(ushort diskCount, bool validateNonEmptyPartitionList, bool autoStartFormatting,
                      bool noHandleDriveRemoval, QString uniqueId, QObject* parent = nullptr);
    /** Releases what the task holds; refused volumes are not mounted again here. */
    ~DiskFormatterTask() override;

    /** A new random identity: 36 upper-case characters, no braces. */
    static QString makeUniqueId();

    ushort diskCount() const;
    bool validateNonEmptyPartitionList() const;
    bool autoStartFormatting() const;
    int startupTimeout() const;
    QString uniqueId() const;
    // The setters change nothing once the task was activated.
    void setDiskCount(ushort diskCount);
    void setValidateNonEmptyPartitionList(bool validate);
    void setAutoStartFormatting(bool autoStart);
    void setStartupTimeout(int milliseconds);
    /** Volume names, handed to the chosen drives in order. */
    void setDriveLabels(const QStringList& labels);

    bool isActivated() const;
    bool isStarted() const;
    bool isFinished() const;

    /** Posted by the hot-plug handler when a whole disk came or went. */
    Q_INVOKABLE void processGeneralDiskArrivalHandler();
    Q_INVOKABLE void processGeneralDiskRemoveHandler();

public slots:
    /** Starts waiting: false unless the task was only created and has drives to wait for. */
    bool activate();

signals:
    void diskCountChanged();
    void validateNonEmptyPartitionListChanged();
    void autoStartFormattingChanged();
    void startupTimeoutChanged();
    void taskActivated(QString uniqueId);
    void taskStarted(QString uniqueId);
    void taskComplete(QString uniqueId);
    void taskFailed(QString uniqueId);
    void taskFinished(QString uniqueId, bool ok);
    /** Ends the task at once; it fails unless every drive was formatted. */
    void forceStop();
    /** Starts formatting now, or as soon as the drives are found (also when sent before
     *  activation: the task then waits the forced time-out). */
    void forceFormat();

private slots:
    bool startExecutors();
    void forceStartExecutors();
    bool stopExecutors();
    void executorFinished(bool ok);

private:
    friend class DiskFormatter;
    friend class DiskFormatterTaskPrivate;
    friend class DiskFormatterTaskTestAccess;
    enum State { Created = 0, Activated = 1, Started = 2, Rejected = 3, TimedOut = 4, Finished = 5 };

    /** The drives of the array being made; without them the task chooses none. Fixed once
     *  activated. */
    void setArrayDrives(const Kelvor::ArrayDriveIdentity& identity);
    Kelvor::ArrayDriveIdentity arrayDrives() const;
    State state() const;
    void startTimeoutTimer();
    void startupTimedOut();
    /** Refuses the chosen drives: nothing is formatted and the task fails. */
    void reject();

    std::unique_ptr<DiskFormatterTaskPrivate> d;
};
