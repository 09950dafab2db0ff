#pragma once
// Waits for the new drives of a created or changed array, refuses every volume mount while it
// waits, then has each chosen drive erased and given a volume by a disk utility
// executor, and reports its progress and outcome. Only drives of the array being made are
// chosen (ArrayDriveIdentity): any other drive that appears meanwhile is left alone. Where the
// enclosure reports no unit serial, its drives are known by its model alone: only blank drives
// are taken, and when more of the model come before formatting starts than the task waits for,
// none is formatted. A start-up timer ends a task that does not find its drives (drives found
// before a start that is not automatic wait the forced time for it); a task that
// cannot know its drives ends at once, and so does one asked to start (the change has ended)
// whose array's drives were there before it began to wait, as it can never see them come. Every
// end without formatted drives is logged and reported with its reason.
//
// The thread only runs an event loop: the task object stays on the thread that made it (the GUI
// thread), and all its work runs there. Starting the thread activates the task; taskFinished
// ends the thread.

#include "devices/core/formatting/ArrayDriveIdentity.h"
#include "devices/core/formatting/DiskFormatter.h"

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
    enum State { Created = 0, Activated = 1, Started = 2, Rejected = 3, TimedOut = 4, Finished = 5 };
    Q_ENUM(State)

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
    /** The drives of the array being made; without it the task chooses none. Fixed once
     *  activated. */
    void setArrayDrives(const Kelvor::ArrayDriveIdentity& identity);
    Kelvor::ArrayDriveIdentity arrayDrives() const;

    State state() const;
    bool isActivated() const;
    bool isStarted() const;
    bool isFinished() const;
    /** Why the task ended without formatting; NoReason while it runs, once it formatted its
     *  drives, and when it was stopped before. */
    DiskFormatter::NotFormattedReason notFormattedReason() const;

    /** Posted by the hot-plug handler when a whole disk came or went. */
    Q_INVOKABLE void processGeneralDiskArrivalHandler();
    Q_INVOKABLE void processGeneralDiskRemoveHandler();

public slots:
    /** Starts waiting: false unless the task was only created, has drives to wait for and knows
     *  the enclosure's drives (arrayDrives().isKnown()). */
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
    /** The thread started: activate, or end as not formatted when the task cannot wait. */
    void activateOnStart();
    bool startExecutors();
    void forceStartExecutors();
    bool stopExecutors();
    void executorFinished(bool ok);

private:
    void startTimeoutTimer();
    void startupTimedOut();
    /** Ends the task without formatting, saying why in the log; the task fails. */
    void endNotFormatted(DiskFormatter::NotFormattedReason reason);

    std::unique_ptr<DiskFormatterTaskPrivate> d;
};
