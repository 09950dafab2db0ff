#include "devices/core/formatting/DiskFormatterTask.h"

#include "devices/core/DADiskHandler.h"
#include "devices/core/DeviceDiscovery.h"
#include "devices/core/DriveHotPlugRemovalHandler.h"
#include "devices/core/Logging.h"
#include "devices/core/formatting/DiskUtilExecutor.h"
#include "platform/DiskArbitration.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>
#include <QUuid>

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

using Kelvor::AbstractDriveEntryPoint;
using Kelvor::DriveList;

namespace {

std::string narrow(const std::wstring& text)
{
    return QString::fromStdWString(text).toStdString();
}

bool hasWholeDiskFileSystem(const AbstractDriveEntryPoint& drive)
{
    const std::wstring path = drive.getBSDName();
    const std::wstring prefix = L"/dev/";
    if (path.compare(0, prefix.size(), prefix) != 0)
        return false;
    const auto description = platform::DiskArbitration::copyDescription(
        std::make_shared<platform::Disk>(narrow(path.substr(prefix.size()))));
    return description && description->count(platform::diskkey::kVolumeKind) != 0;
}

/** Neither a partition nor a file system on the whole disk: nothing of anyone's on it. */
bool isBlank(const AbstractDriveEntryPoint& drive)
{
    return drive.getPartitionCount() == 0 && !hasWholeDiskFileSystem(drive);
}

} // namespace

class DiskFormatterTaskPrivate {
public:
    QString uniqueId;
    ushort diskCount = 0;
    QStringList driveLabels;
    // Fixed before the mount-approval callback is registered; read there without a lock.
    Kelvor::ArrayDriveIdentity arrayDrives;
    bool validateNonEmptyPartitionList = true;
    bool autoStartFormatting = true;
    bool forceStartFormatting = false;
    bool noHandleDriveRemoval = false; // recorded only: removals are handled alike
    std::unique_ptr<QTimer> startupTimer;
    int startupTimeout = DiskFormatterTask::kDefaultStartupTimeout;
    DiskFormatterTask::State state = DiskFormatterTask::Created;
    DriveList previousDriveState;
    DriveList drivesToFormat;
    std::vector<bool> executorResults;
    std::unique_ptr<Kelvor::DriveHotPlugRemovalHandler> hotPlugHandler;
    std::unique_ptr<Kelvor::DADiskHandler> diskHandler;
    // Touched by the mount-approval callback on the disk handler's thread as well.
    std::mutex refusedMutex;
    std::unique_ptr<platform::DiskSession> session;
    std::vector<platform::DiskRef> refusedDisks;
    std::vector<QPointer<Kelvor::DiskUtilExecutor>> executors;

    /** The drives present now that can be formatted, in discovery order. */
    static DriveList collectNewState();
    static bool usable(const std::shared_ptr<AbstractDriveEntryPoint>& drive);
    static void logState(const char* prefix, const DriveList& drives);
    /** The drives of `drives` that belong to the array, in their order. */
    DriveList arrayDrivesAmong(const DriveList& drives) const;
    /** Known by the enclosure's model alone: any drive of the model may be the array's. */
    bool byModelAlone() const { return !arrayDrives.hasUnitSerial(); }
    /** Known by model alone, more drives of the model came since the task began to wait than it
     *  waits for (`newState` is the drives present now): it cannot tell which are the array's. */
    bool moreOfTheModelThanAwaited(const DriveList& newState, const DriveList& newArrayDrives) const;
    platform::DissenterRef approveMount(const platform::DiskRef& disk);
    void releaseExecutors();
};

bool DiskFormatterTaskPrivate::usable(const std::shared_ptr<AbstractDriveEntryPoint>& drive)
{
    return drive && drive->validateEntryPoint() && drive->isMediaAccessible();
}

DriveList DiskFormatterTaskPrivate::collectNewState()
{
    DriveList state;
    for (auto& drive :
         Kelvor::DeviceDiscovery::getAllDrives(0, 0, Kelvor::IEntryPoint::AccessMode(3), Kelvor::IEntryPoint::Shared)) {
        if (usable(drive))
            state.push_back(std::move(drive));
    }
    return state;
}

void DiskFormatterTaskPrivate::logState(const char* prefix, const DriveList& drives)
{
    for (size_t i = 0; i < drives.size(); ++i) {
        const auto& drive = drives[i];
        qInfo().nospace() << prefix << " idx: " << i;
        qInfo().nospace() << prefix << " Part Count: " << drive->getPartitionCount();
        qInfo().nospace() << prefix << " Mounted: " << (drive->getMounted() ? "true" : "false");
        qInfo().nospace() << prefix << " Capacity: " << drive->getCapacity();
    }
}

DriveList DiskFormatterTaskPrivate::arrayDrivesAmong(const DriveList& drives) const
{
    DriveList owned;
    for (const auto& drive : drives) {
        if (drive && arrayDrives.owns(*drive))
            owned.push_back(drive);
    }
    return owned;
}

bool DiskFormatterTaskPrivate::moreOfTheModelThanAwaited(const DriveList& newState,
                                                         const DriveList& newArrayDrives) const
{
    // A shorter list's difference names drives that went, not drives that came.
    return byModelAlone() && newState.size() >= previousDriveState.size() && newArrayDrives.size() > diskCount;
}

platform::DissenterRef DiskFormatterTaskPrivate::approveMount(const platform::DiskRef& disk)
{
    // No volume mounts while the task waits. Ordinary volumes are remembered, to be mounted again
    // when the task stops.
    platform::DissenterRef dissenter =
        platform::DiskArbitration::createDissenter(platform::da::kNotPermitted, "mount disallowed");
    const auto description = platform::DiskArbitration::copyDescription(disk);
    if (!description)
        return dissenter;
    const auto find = [&](const char* key) -> const platform::PropertyValue* {
        auto it = description->find(key);
        return it == description->end() ? nullptr : &it->second;
    };
    const platform::PropertyValue* whole = find(platform::diskkey::kMediaWhole);
    const platform::PropertyValue* mountable = find(platform::diskkey::kVolumeMountable);
    const platform::PropertyValue* kind = find(platform::diskkey::kVolumeKind);
    const platform::PropertyValue* name = find(platform::diskkey::kVolumeName);
    if (!whole || !mountable || !kind || !name || !kind->toString() || !name->toString())
        return dissenter;
    const bool isEfi = QString::fromStdString(*kind->toString()).compare("msdos", Qt::CaseInsensitive) == 0 &&
                       QString::fromStdString(*name->toString()).compare("EFI", Qt::CaseInsensitive) == 0;
    if (whole->toBool().value_or(false) || !mountable->toBool().value_or(false) || isEfi)
        return dissenter;
    std::lock_guard<std::mutex> lock(refusedMutex);
    if (session) {
        if (auto refused = platform::DiskArbitration::createDiskFromBSDName(*session, disk->bsdName()))
            refusedDisks.push_back(std::move(refused));
    }
    return dissenter;
}

void DiskFormatterTaskPrivate::releaseExecutors()
{
    for (auto& executor : executors) {
        if (executor)
            executor->deleteLater();
    }
    executors.clear();
}

DiskFormatterTask::DiskFormatterTask(QString uniqueId, QObject* parent)
    : DiskFormatterTask(0, true, true, false, std::move(uniqueId), parent)
{
}

DiskFormatterTask::DiskFormatterTask(ushort diskCount, bool validateNonEmptyPartitionList, bool autoStartFormatting,
                                     bool noHandleDriveRemoval, QString uniqueId, QObject* parent)
    : QThread(parent), d(std::make_unique<DiskFormatterTaskPrivate>())
{
    d->uniqueId = std::move(uniqueId);
    d->diskCount = diskCount;
    d->validateNonEmptyPartitionList = validateNonEmptyPartitionList;
    d->autoStartFormatting = autoStartFormatting;
    d->noHandleDriveRemoval = noHandleDriveRemoval;
    connect(this, &DiskFormatterTask::forceStop, this, &DiskFormatterTask::stopExecutors);
    connect(this, &DiskFormatterTask::forceFormat, this, &DiskFormatterTask::forceStartExecutors);
    // Emitted on the new thread: activate() runs on the task's own thread, through its queue.
    connect(this, &QThread::started, this, &DiskFormatterTask::activate);
    connect(this, &DiskFormatterTask::taskFinished, this, &QThread::quit);
}

DiskFormatterTask::~DiskFormatterTask()
{
    d->releaseExecutors();
    d->hotPlugHandler.reset();
    d->diskHandler.reset();
    {
        std::lock_guard<std::mutex> lock(d->refusedMutex);
        d->refusedDisks.clear();
        d->session.reset();
    }
    d->startupTimer.reset();
    // The thread ends with taskFinished; one still running is stopped before it is destroyed.
    quit();
    wait();
}

QString DiskFormatterTask::makeUniqueId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

ushort DiskFormatterTask::diskCount() const
{
    return d->diskCount;
}
bool DiskFormatterTask::validateNonEmptyPartitionList() const
{
    return d->validateNonEmptyPartitionList;
}
bool DiskFormatterTask::autoStartFormatting() const
{
    return d->autoStartFormatting;
}
int DiskFormatterTask::startupTimeout() const
{
    return d->startupTimeout;
}
QString DiskFormatterTask::uniqueId() const
{
    return d->uniqueId;
}
DiskFormatterTask::State DiskFormatterTask::state() const
{
    return d->state;
}
bool DiskFormatterTask::isActivated() const
{
    return d->state == Activated;
}
bool DiskFormatterTask::isStarted() const
{
    return d->state == Started;
}
bool DiskFormatterTask::isFinished() const
{
    return d->state == Finished;
}

void DiskFormatterTask::setDiskCount(ushort diskCount)
{
    if (d->state != Created || d->diskCount == diskCount)
        return;
    d->diskCount = diskCount;
    emit diskCountChanged();
}

void DiskFormatterTask::setValidateNonEmptyPartitionList(bool validate)
{
    if (d->state != Created || d->validateNonEmptyPartitionList == validate)
        return;
    d->validateNonEmptyPartitionList = validate;
    emit validateNonEmptyPartitionListChanged();
}

void DiskFormatterTask::setAutoStartFormatting(bool autoStart)
{
    if (d->state != Created || d->autoStartFormatting == autoStart)
        return;
    d->autoStartFormatting = autoStart;
    emit autoStartFormattingChanged();
}

void DiskFormatterTask::setStartupTimeout(int milliseconds)
{
    if (d->state != Created || d->startupTimeout == milliseconds)
        return;
    d->startupTimeout = milliseconds;
    emit startupTimeoutChanged();
}

void DiskFormatterTask::setDriveLabels(const QStringList& labels)
{
    d->driveLabels = labels;
}

void DiskFormatterTask::setArrayDrives(const Kelvor::ArrayDriveIdentity& identity)
{
    if (d->state != Created)
        return;
    d->arrayDrives = identity;
}

Kelvor::ArrayDriveIdentity DiskFormatterTask::arrayDrives() const
{
    return d->arrayDrives;
}

bool DiskFormatterTask::activate()
{
    if (d->state != Created || d->diskCount == 0)
        return false;
    qInfo().nospace().noquote() << "DiskFormatterTask::activate"
                                << " ID: " << d->uniqueId << ", Waiting disk count: " << d->diskCount
                                << ", Partition validation: " << (d->validateNonEmptyPartitionList ? "true" : "false");
    d->hotPlugHandler = std::make_unique<Kelvor::DriveHotPlugRemovalHandler>();
    d->diskHandler = std::make_unique<Kelvor::DADiskHandler>();
    {
        std::lock_guard<std::mutex> lock(d->refusedMutex);
        d->refusedDisks.clear();
        d->session = platform::DiskSession::create();
    }
    d->previousDriveState = DiskFormatterTaskPrivate::collectNewState();
    // The hot-plug callbacks run on the handler's thread: they only post to the task.
    QPointer<DiskFormatterTask> self(this);
    d->hotPlugHandler->registerArrivalHandler(Kelvor::DriveHotPlugRemovalHandler::Handler(
        [self] { QMetaObject::invokeMethod(self, "processGeneralDiskArrivalHandler", Qt::QueuedConnection); }));
    d->hotPlugHandler->registerRemovalHandler(Kelvor::DriveHotPlugRemovalHandler::Handler(
        [self] { QMetaObject::invokeMethod(self, "processGeneralDiskRemoveHandler", Qt::QueuedConnection); }));
    DiskFormatterTaskPrivate* data = d.get();
    d->diskHandler->registerDiskMountApproval(
        [data](const platform::DiskRef& disk) { return data->approveMount(disk); });
    startTimeoutTimer();
    d->state = Activated;
    emit taskActivated(d->uniqueId);
    return true;
}

void DiskFormatterTask::reject()
{
    qCritical() << "DiskFormatterTask: Invalid HDD configuration!";
    d->state = Rejected;
    stopExecutors();
}

void DiskFormatterTask::startTimeoutTimer()
{
    d->startupTimer = std::make_unique<QTimer>();
    d->startupTimer->setInterval(d->startupTimeout);
    connect(d->startupTimer.get(), &QTimer::timeout, this, &DiskFormatterTask::startupTimedOut);
    d->startupTimer->start();
}

void DiskFormatterTask::startupTimedOut()
{
    if (d->state != Activated)
        return;
    d->state = TimedOut;
    stopExecutors();
}

void DiskFormatterTask::processGeneralDiskRemoveHandler()
{
    if (d->state != Activated) {
        qWarning() << "processGeneralDiskRemoveHandler: Task is not in Activated state";
        return;
    }
    qInfo() << "processGeneralDiskRemoveHandler: update previous Drive state";
    DriveList kept;
    for (auto& drive : d->previousDriveState) {
        if (DiskFormatterTaskPrivate::usable(drive))
            kept.push_back(std::move(drive));
    }
    d->previousDriveState = std::move(kept);
}

void DiskFormatterTask::processGeneralDiskArrivalHandler()
{
    if (d->state != Activated) {
        qWarning() << "processGeneralDiskArrivalHandler: Task is not in Activated";
        return;
    }
    DriveList newState = DiskFormatterTaskPrivate::collectNewState();
    qInfo() << "processGeneralDiskArrivalHandler: New State:";
    DiskFormatterTaskPrivate::logState("[NS]", newState);
    // Only the array's own drives count: a stick plugged in meanwhile is never chosen.
    const DriveList difference =
        d->arrayDrivesAmong(Kelvor::DeviceDiscovery::diffDrives(d->previousDriveState, newState));
    qInfo() << "processGeneralDiskArrivalHandler: VDiff State:";
    DiskFormatterTaskPrivate::logState("[VDS]", difference);
    if (d->moreOfTheModelThanAwaited(newState, difference)) {
        reject();
        return;
    }
    // Drives known by model alone are chosen already: the task only watches for more of the model
    // until formatting starts.
    if (!d->drivesToFormat.empty())
        return;
    if (difference.empty() || difference.size() < d->diskCount) {
        qWarning().nospace() << "processGeneralDiskArrivalHandler: empty diff. set for HDD states: vDiff size: "
                             << difference.size() << ", disk count to format: " << d->diskCount;
        return;
    }
    if (newState.size() < d->previousDriveState.size()) {
        qWarning() << "processGeneralDiskArrivalHandler: new drive state set is not equivalent to the old one!";
        return;
    }
    d->drivesToFormat.assign(difference.begin(), difference.begin() + d->diskCount);
    // Mounts are no longer refused. Known by a unit serial, the task needs no more drive
    // notifications; known by model alone, it still counts the drives of the model that come, from
    // where it began to wait.
    d->diskHandler.reset();
    if (!d->byModelAlone()) {
        d->previousDriveState = std::move(newState);
        d->hotPlugHandler.reset();
    }
    qInfo().nospace() << "processGeneralDiskArrivalHandler: flag forceStartFormatting: "
                      << (d->forceStartFormatting ? "true" : "false")
                      << ", autoStartFormatting: " << (d->autoStartFormatting ? "true" : "false");
    if (d->forceStartFormatting || d->autoStartFormatting) {
        qInfo() << "processGeneralDiskArrivalHandler: start executors";
        startExecutors();
        return;
    }
    // What it waits for now is the change's end, which the two-bay family holds until the
    // enclosure names its new layout (two minutes at most): the time of a start asked for early,
    // from now, so a volume that came is not given up as one that never did.
    d->startupTimeout = kForcedStartupTimeout;
    startTimeoutTimer();
}

namespace {

std::string hex4(uint16_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%4x", value);
    return text;
}

void logDrive(const AbstractDriveEntryPoint& drive)
{
    using Kelvor::Logging::info;
    info() << "Device found:";
    info() << "HDD BSDName: " << narrow(drive.getBSDName());
    info() << "HDD VendorID: 0x" << hex4(drive.getVendorID());
    info() << "HDD ProductID: 0x" << hex4(drive.getProductID());
    info() << "HDD VendorName: " << narrow(drive.getVendorName());
    info() << "HDD ProductName: " << narrow(drive.getProductName());
    info() << "HDD serial number: " << narrow(drive.getSerialNumber());
    info() << "HDD removable: " << (drive.getRemovableMedia() ? 1 : 0);
    info() << "HDD interface: " << drive.getPhysicalInterface();
    info() << "HDD capacity: " << drive.getCapacity();
    info() << "HDD isMounted: " << (drive.getMounted() ? 1 : 0);
    info() << "Get mounted volumes on HDD:";
    for (const std::wstring& volume : drive.getMountedVolumes())
        info() << "HDD mounted volume: " << narrow(volume);
    info() << "Get partition count on HDD: " << drive.getPartitionCount();
}

} // namespace

bool DiskFormatterTask::startExecutors()
{
    if (d->state != Activated) {
        qCritical() << "DiskFormatterTask: Task is not in state: Activated";
        return false;
    }
    if (d->drivesToFormat.empty()) {
        qCritical() << "DiskFormatterTask: Task has nothing to format!";
        return false;
    }
    if (d->byModelAlone()) {
        // The last look: a drive of the model may have come since the last notification.
        const DriveList newState = DiskFormatterTaskPrivate::collectNewState();
        if (d->moreOfTheModelThanAwaited(
                newState, d->arrayDrivesAmong(Kelvor::DeviceDiscovery::diffDrives(d->previousDriveState, newState)))) {
            reject();
            return false;
        }
        d->hotPlugHandler.reset();
    }
    std::vector<std::pair<Kelvor::DiskUtilExecutor*, std::shared_ptr<AbstractDriveEntryPoint>>> prepared;
    const auto refuse = [&] {
        reject();
        for (auto& [executor, drive] : prepared)
            executor->deleteLater();
        return false;
    };
    // Every drive is checked before any is touched: one refused drive leaves all of them as
    // they are. A drive known by model alone may be another enclosure's: only a blank one is taken.
    const bool mustBeBlank = d->validateNonEmptyPartitionList || d->byModelAlone();
    for (const auto& drive : d->drivesToFormat) {
        if (!drive) {
            qCritical() << "DiskFormatterTask: drive entry point is invalid!";
            return refuse();
        }
        logDrive(*drive);
        // A file system on the whole disk, without a partition table, is user data too.
        if (mustBeBlank && !isBlank(*drive)) {
            qCritical() << "DiskFormatterTask: Found existing partitions; skip to avoid formatting of existing user "
                           "data!";
            return refuse();
        }
        if (!d->driveLabels.isEmpty())
            drive->setDriveLabel(d->driveLabels.takeFirst().toStdWString());
        auto* executor = new Kelvor::DiskUtilExecutor();
        connect(executor, &Kelvor::DiskUtilExecutor::finished, this, &DiskFormatterTask::executorFinished);
        prepared.emplace_back(executor, drive);
    }
    d->state = Started;
    emit taskStarted(d->uniqueId);
    if (d->state != Started) {
        // Stopped by a receiver of taskStarted: nothing may start any more.
        for (auto& [executor, drive] : prepared)
            executor->deleteLater();
        return false;
    }
    for (auto& [executor, drive] : prepared) {
        d->executors.emplace_back(executor);
        executor->executeScript(drive);
    }
    return true;
}

void DiskFormatterTask::forceStartExecutors()
{
    if (startExecutors())
        return;
    d->forceStartFormatting = true;
    d->startupTimeout = kForcedStartupTimeout;
    startTimeoutTimer();
}

void DiskFormatterTask::executorFinished(bool ok)
{
    if (d->state != Started)
        return;
    d->executorResults.push_back(ok);
    if (d->executorResults.size() == d->drivesToFormat.size())
        stopExecutors();
}

bool DiskFormatterTask::stopExecutors()
{
    if (d->state == Finished)
        return false;
    bool success = false;
    if (d->state == Started) {
        // Complete only when every drive reported and none failed: a run stopped half-way is
        // not a formatted array.
        success = d->executorResults.size() == d->drivesToFormat.size();
        QString results;
        for (bool result : d->executorResults) {
            success = success && result;
            results += result ? QStringLiteral("1 ") : QStringLiteral("0 ");
        }
        qWarning().noquote() << "Diskpart script finished with results: [ " + results + "]";
        qWarning() << "All diskpart processes finishedFlag, all handlers will be cleared!";
    } else {
        qWarning() << "Diskpart executors not started!";
        qWarning() << "All handlers will be cleared!";
    }
    d->state = Finished;
    if (d->startupTimer)
        d->startupTimer->stop();
    d->hotPlugHandler.reset();
    d->diskHandler.reset();
    std::vector<platform::DiskRef> refused;
    {
        std::lock_guard<std::mutex> lock(d->refusedMutex);
        refused.swap(d->refusedDisks);
    }
    for (const platform::DiskRef& disk : refused)
        platform::DiskArbitration::mount(disk, [](const platform::DiskRef&, const platform::DissenterRef&) {});
    {
        std::lock_guard<std::mutex> lock(d->refusedMutex);
        d->session.reset();
    }
    d->releaseExecutors();
    d->previousDriveState.clear();
    d->drivesToFormat.clear();
    d->executorResults.clear();
    if (success)
        emit taskComplete(d->uniqueId);
    else
        emit taskFailed(d->uniqueId);
    emit taskFinished(d->uniqueId, success);
    return true;
}
