/*
 * Erases a drive by running the macOS disk utility several times in a row: unmount the volumes,
 * force the whole disk off, erase it, then list it to see whether a partition appeared. Each
 * command runs on a pool thread, and a future watcher brings its result back to processNextStep,
 * which picks the next command from the current step. The state of a run sits in Data, and
 * executeScript resets it before anything else. A failing command ends the run early.
 */
#include "devices/core/formatting/DiskUtilExecutor.h"

#include "devices/core/Logging.h"
#include "devices/core/MacDriveEntryPoint.h"
#include "devices/core/formatting/DumpFileManager.h"
#include "platform/Tools.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace Kelvor {

// Named outside the anonymous namespace: the executor's data, which every file may name, holds a
// watcher of it.
struct DiskUtilityResult {
    // Tells whether the tool could be run at all; a tool that ran and failed shows in
    // tool.exitStatus instead.
    platform::ReturnCode started = platform::ret::kError;
    platform::ToolResult tool;
};

namespace {

// Works on a pool thread and uses no executor member. It holds its own share of the stop flag, so
// the flag stays valid even if the executor is destroyed while the tool still runs.
DiskUtilityResult runDiskUtility(const std::vector<std::string>& arguments, std::shared_ptr<std::atomic<bool>> stop)
{
    DiskUtilityResult result;
    result.started = platform::Tools::run(platform::Tools::kDiskUtility, arguments, &result.tool, *stop);
    return result;
}

} // namespace

struct DiskUtilExecutor::Data {
    QPointer<QFutureWatcher<DiskUtilityResult>> command; // the running command, if any
    std::shared_ptr<std::atomic<bool>> stopCommand;      // set: the running command is killed
    QString bsdName;
    // Consumed from the front, one unmount command for each entry.
    QStringList volumesToUnmount;
    QString volumeName;
    // The step whose command was started last. It stays NotStarted while single volumes are being
    // unmounted.
    Pipeline step = NotStarted;
    std::shared_ptr<AbstractDriveEntryPoint> drive;
    QByteArray output; // of the last command
    bool reported = false;
};

DiskUtilExecutor::DiskUtilExecutor(QObject* parent) : AbstractLaunchHelper(parent), d(std::make_unique<Data>()) {}

DiskUtilExecutor::~DiskUtilExecutor()
{
    // Nothing may be signalled from here on. The backup goes with the executor, so a restore has
    // to happen during its lifetime.
    const QSignalBlocker blocker(this);
    exitDiskUtil();
    DumpFileManager::deleteConfigFileBackup();
}

// The drive's own label wins. Without one, the name is built from vendor and product if either
// mentions the maker, and is a fixed default otherwise.
QString DiskUtilExecutor::volumeNameFor(const AbstractDriveEntryPoint& drive)
{
    const QString label = QString::fromStdWString(drive.getDriveLabel());
    if (!label.isEmpty())
        return label;
    const QString vendor = QString::fromStdWString(drive.getVendorName());
    const QString product = QString::fromStdWString(drive.getProductName());
    const QString maker = QStringLiteral("Kelvor");
    if (!vendor.contains(maker, Qt::CaseInsensitive) && !product.contains(maker, Qt::CaseInsensitive))
        return QStringLiteral("Kelvor Drive");
    QString name = QStringLiteral("%1 %2").arg(vendor.trimmed(), product.trimmed()).trimmed();
    // Vendor and product may both begin with the maker: "Kelvor" and "Kelvor X5" join to "Kelvor
    // Kelvor X5", which becomes "Kelvor X5".
    name.replace(QRegularExpression(QStringLiteral("(Kelvor ){2,}")), QStringLiteral("Kelvor "));
    name.replace(QRegularExpression(QStringLiteral("( ){2,}")), QStringLiteral(" "));
    return name;
}

void DiskUtilExecutor::executeScript(const std::shared_ptr<AbstractDriveEntryPoint>& drive)
{
    resetCachedData();
    if (!drive) {
        notifyAboutFinished(false);
        return;
    }
    d->drive = drive;
    d->bsdName = QString::fromStdWString(drive->getBSDName());
    // The commands and the partition search use the bare name: "/dev/disk2" becomes "disk2".
    if (d->bsdName.startsWith(QLatin1String("/dev/")))
        d->bsdName = d->bsdName.mid(5);
    if (d->bsdName.isEmpty()) {
        notifyAboutFinished(false);
        return;
    }
    d->volumeName = volumeNameFor(*drive);
    for (const std::wstring& volume : drive->getMountedVolumes())
        d->volumesToUnmount.append(QString::fromStdWString(volume));
    // Starts the chain as if a previous command had just succeeded.
    processNextStep(0, QProcess::NormalExit);
}

// Called once to start the run and then after each command that could be run. Two mounted volumes
// make five commands: unmount twice, unmountDisk, eraseDisk and list.
void DiskUtilExecutor::processNextStep(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (d->reported)
        return;
    // A failure at any step, even a single volume that will not unmount, ends the run before the
    // next command.
    if (exitCode != 0 || exitStatus != QProcess::NormalExit) {
        exitDiskUtil();
        notifyAboutFinished(false);
        return;
    }
    switch (d->step) {
    case NotStarted:
        // The step is not advanced here, so the next success comes back to this case until the
        // list is empty.
        if (!d->volumesToUnmount.isEmpty()) {
            startCommand({QStringLiteral("unmount"), d->volumesToUnmount.takeFirst()});
        } else {
            startCommand({QStringLiteral("unmountDisk"), QStringLiteral("force"), d->bsdName});
            // Setting the step after the start is in time, because the watcher reports through the
            // event loop and not from within startCommand.
            d->step = UnMount;
        }
        break;
    case UnMount:
        startCommand({QStringLiteral("eraseDisk"), QStringLiteral("JHFS+"), d->volumeName, d->bsdName});
        d->step = EraseDisk;
        break;
    case EraseDisk:
        startCommand({QStringLiteral("list"), d->bsdName});
        d->step = Verification;
        break;
    case Verification:
        verify();
        break;
    }
}

// True when the listing names at least one partition of the disk. For "disk2", "disk2s1" counts,
// while a line with only "disk2" does not.
bool DiskUtilExecutor::listingShowsPartition(const QByteArray& listing, const QString& bsdName)
{
    QByteArray raw = listing;
    // Text after a first zero byte is ignored.
    const int nul = raw.indexOf('\0');
    if (nul >= 0)
        raw.truncate(nul);
    const QString output = QString::fromUtf8(raw);
    Logging::info() << "DiskUtil [Pipeline::Verification]: BSD name: " << bsdName.toStdString();
    Logging::info() << "DiskUtil [Pipeline::Verification]: data: " << output.toStdString();
    // The name is escaped so that it is matched literally inside the pattern.
    const QRegularExpression partition(QRegularExpression::escape(bsdName) + QStringLiteral("s(\\d)"),
                                       QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    return partition.match(output).hasMatch();
}

void DiskUtilExecutor::verify()
{
    const bool found = listingShowsPartition(d->output, d->bsdName);
    Logging::info() << "DiskUtil [Pipeline::Verification]: found volumes: " << (found ? "true" : "false");
    exitDiskUtil();
    // The outcome is told first; the dump file goes back afterwards, whatever the outcome.
    const std::shared_ptr<AbstractDriveEntryPoint> drive = d->drive;
    notifyAboutFinished(found);
    if (auto* mac = dynamic_cast<MacDriveEntryPoint*>(drive.get())) {
        // Mount points are tried in order until one takes the file.
        for (const std::wstring& point : mac->getVolumeMountedPoints()) {
            if (DumpFileManager::restoreConfigFile(point))
                break;
        }
    }
}

void DiskUtilExecutor::startCommand(const QStringList& arguments)
{
    std::vector<std::string> argv;
    for (const QString& argument : arguments)
        argv.push_back(argument.toStdString());
    d->output.clear();
    auto* watcher = new QFutureWatcher<DiskUtilityResult>(this);
    d->command = watcher;
    // Connected before setFuture, so that a command which ends at once is still noticed.
    connect(watcher, &QFutureWatcher<DiskUtilityResult>::finished, this, [this, watcher] {
        const DiskUtilityResult result = watcher->result();
        watcher->deleteLater();
        // A finish already on its way when the command was given up must not advance the run that
        // replaced it.
        if (d->command != watcher)
            return; // no longer listened to
        d->command = nullptr;
        if (result.started != platform::ret::kSuccess) {
            parseProcessError();
            return;
        }
        d->output = QByteArray::fromStdString(result.tool.output);
        // A negative exit status is passed on as a crash with code -1; zero and above pass
        // unchanged as a normal exit.
        const bool crashed = result.tool.exitStatus < 0;
        processNextStep(crashed ? -1 : result.tool.exitStatus, crashed ? QProcess::CrashExit : QProcess::NormalExit);
    });
    // Each command gets a fresh flag, so stopping an old one cannot stop its successor.
    d->stopCommand = std::make_shared<std::atomic<bool>>(false);
    watcher->setFuture(QtConcurrent::run(runDiskUtility, argv, d->stopCommand));
}

void DiskUtilExecutor::parseProcessError()
{
    if (d->reported)
        return;
    exitDiskUtil();
    notifyAboutFinished(false);
}

void DiskUtilExecutor::resetCachedData()
{
    {
        // An earlier run that is still going is given up silently, before its data is cleared.
        const QSignalBlocker blocker(this);
        exitDiskUtil();
    }
    d->bsdName.clear();
    d->volumesToUnmount.clear();
    d->volumeName.clear();
    d->drive.reset();
    d->output.clear();
    d->step = NotStarted;
    d->reported = false;
}

// Stops listening first, then asks the tool to stop. It does not wait for the tool to end, and
// calling it with nothing running is harmless.
void DiskUtilExecutor::exitDiskUtil()
{
    if (d->command) {
        d->command->disconnect(this);
        d->command->deleteLater();
        d->command = nullptr;
    }
    if (d->stopCommand) {
        d->stopCommand->store(true);
        d->stopCommand.reset();
    }
}

void DiskUtilExecutor::notifyAboutFinished(bool ok)
{
    // Set before the signals: a slot may start a new run, which clears the flag, and setting it
    // afterwards would block that run's next step.
    d->reported = true;
    if (ok) {
        emit complete();
        emit finished(true);
    } else {
        emit failed();
        emit finished(false);
    }
}

} // namespace Kelvor
