/*
 * Creates disk formatting tasks, lists them in the order they were added and controls them by id
 * or as the last one added. Labels and array drives set in advance are held here until waitFor
 * hands them to the next task, so they must be set before it. That task does nothing until
 * activate starts its thread. Its signals are passed on to this object's listeners, and its finish
 * takes it off the list. Tasks delete themselves, so the list holds QPointers, which turn null.
 */
#include "devices/core/formatting/DiskFormatter.h"

#include "devices/core/formatting/DiskFormatterTask.h"

#include <QDebug>

namespace {

// A task whose thread never ran is not deleted by the end of its thread: it goes once it has
// finished, so no task object is left behind.
void releaseWhenFinishedUnstarted(DiskFormatterTask* task)
{
    QObject::connect(task, &DiskFormatterTask::taskFinished, task, [task] {
        // With a running thread, QThread::finished does the deleting (connected in waitFor).
        // Should the thread end just before this check, a second deleteLater does no harm.
        if (!task->isRunning())
            task->deleteLater();
    });
}

} // namespace

DiskFormatter::DiskFormatter(QObject* parent) : QObject(parent)
{
    m_tasks.reserve(12);
}

DiskFormatter::~DiskFormatter()
{
    // Tasks have no parent to delete them. Stopping each one makes it finish, which leads to its
    // own deletion.
    cancelAll();
}

QStringList DiskFormatter::activeTaskList() const
{
    QStringList ids;
    for (const auto& task : m_tasks) {
        if (task)
            ids.append(task->uniqueId());
    }
    return ids;
}

QStringList DiskFormatter::futureDriveLabels() const
{
    return m_futureDriveLabels;
}

void DiskFormatter::setFutureDriveLabels(const QStringList& futureDriveLabels)
{
    if (m_futureDriveLabels != futureDriveLabels)
        m_futureDriveLabels = futureDriveLabels;
}

void DiskFormatter::setFutureArrayDrives(int vendorId, int productId, const QStringList& units)
{
    // Out-of-range ids become 0 instead of wrapping: 4660 is kept, 65536 and -1 give 0. A zero id
    // makes isKnown() false, so the identity then owns no drive.
    const auto id = [](int value) { return value > 0 && value <= 0xFFFF ? static_cast<uint16_t>(value) : uint16_t{0}; };
    m_futureArrayDrives = {};
    m_futureArrayDrives.vendorId = id(vendorId);
    m_futureArrayDrives.productId = id(productId);
    for (const QString& unit : units) {
        if (!unit.trimmed().isEmpty())
            m_futureArrayDrives.units.push_back(unit.toStdWString());
    }
}

DiskFormatterTask* DiskFormatter::task(const QString& uniqueTaskId) const
{
    for (const auto& task : m_tasks) {
        if (task && task->uniqueId() == uniqueTaskId)
            return task;
    }
    return nullptr;
}

QString DiskFormatter::waitFor(ushort diskCount, bool validatePartitionCount, bool autoStartFormatting,
                               bool noHandleDriveRemoval)
{
    auto* task = new DiskFormatterTask(diskCount, validatePartitionCount, autoStartFormatting, noHandleDriveRemoval,
                                       DiskFormatterTask::makeUniqueId());
    // Labels and array drives serve one task only: both are cleared once handed over, so a later
    // waitFor does not inherit them.
    task->setDriveLabels(m_futureDriveLabels);
    m_futureDriveLabels.clear();
    task->setArrayDrives(m_futureArrayDrives);
    m_futureArrayDrives = {};
    connect(task, &DiskFormatterTask::taskActivated, this, &DiskFormatter::taskActivated);
    connect(task, &DiskFormatterTask::taskStarted, this, &DiskFormatter::taskStarted);
    connect(task, &DiskFormatterTask::taskFinished, this, &DiskFormatter::taskFinished);
    connect(task, &DiskFormatterTask::taskComplete, this, &DiskFormatter::taskComplete);
    connect(task, &DiskFormatterTask::taskFailed, this, &DiskFormatter::taskFailed);
    // Connected after the forwarding of taskFinished, so listeners of that signal can still look
    // the task up by id, unless cancel has already removed it.
    connect(task, &DiskFormatterTask::taskFinished, this, &DiskFormatter::processFinishedTask);
    connect(task, &QThread::finished, task, &QObject::deleteLater);
    releaseWhenFinishedUnstarted(task);
    m_tasks.emplace_back(task);
    emit activeTaskListChanged();
    return task->uniqueId();
}

bool DiskFormatter::activate(const QString& uniqueTaskId)
{
    if (uniqueTaskId.isEmpty())
        return false;
    DiskFormatterTask* task = this->task(uniqueTaskId);
    if (!task)
        return false;
    // True means only that the thread was asked to start. The task begins to wait for drives
    // later, when its own activate() runs from the event queue.
    task->start(QThread::InheritPriority);
    return true;
}

bool DiskFormatter::activateLastAdded()
{
    if (m_tasks.empty() || !m_tasks.back())
        return false;
    return activate(m_tasks.back()->uniqueId());
}

bool DiskFormatter::startFormatting(const QString& uniqueTaskId)
{
    if (uniqueTaskId.isEmpty()) {
        qCritical() << "DiskFormatter: Task ID is invalid!";
        return false;
    }
    DiskFormatterTask* task = this->task(uniqueTaskId);
    if (!task) {
        qCritical().noquote() << "DiskFormatter: Failed to find specified task by id:" << uniqueTaskId;
        return false;
    }
    // True means the request was delivered, not that formatting began. A waiting task with no
    // drives chosen yet remembers it and starts once they arrive.
    emit task->forceFormat();
    return true;
}

bool DiskFormatter::startFormattingLastAdded()
{
    if (m_tasks.empty()) {
        qCritical() << "DiskFormatter: Task List is empty!";
        return false;
    }
    if (!m_tasks.back()) {
        qCritical() << "DiskFormatter: Specified Task is invalid!";
        return false;
    }
    return startFormatting(m_tasks.back()->uniqueId());
}

bool DiskFormatter::cancel(const QString& uniqueTaskId)
{
    if (uniqueTaskId.isEmpty())
        return false;
    for (auto it = m_tasks.begin(); it != m_tasks.end(); ++it) {
        if (*it && (*it)->uniqueId() == uniqueTaskId) {
            QPointer<DiskFormatterTask> task = *it;
            // Erased before the stop, so processFinishedTask finds no entry and the list change is
            // announced once. The copy above is needed because erase invalidates the iterator.
            m_tasks.erase(it);
            emit activeTaskListChanged();
            emit task->forceStop();
            return true;
        }
    }
    return false;
}

bool DiskFormatter::cancelLastAdded()
{
    if (m_tasks.empty() || !m_tasks.back())
        return false;
    return cancel(m_tasks.back()->uniqueId());
}

void DiskFormatter::cancelAll()
{
    // Stopping a task removes its entry at once (processFinishedTask): work on a copy.
    const std::vector<QPointer<DiskFormatterTask>> tasks = m_tasks;
    for (const auto& task : tasks) {
        if (task)
            emit task->forceStop();
    }
    // Drops what processFinishedTask did not take out, such as entries whose task is already gone.
    m_tasks.clear();
    emit activeTaskListChanged();
}

void DiskFormatter::processFinishedTask(const QString& uniqueTaskId)
{
    if (m_tasks.empty() || uniqueTaskId.isEmpty())
        return;
    for (auto it = m_tasks.begin(); it != m_tasks.end(); ++it) {
        if (*it && (*it)->uniqueId() == uniqueTaskId) {
            m_tasks.erase(it);
            emit activeTaskListChanged();
            return;
        }
    }
}
