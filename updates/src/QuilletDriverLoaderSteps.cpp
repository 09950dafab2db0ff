// The loader's steps that change the system: the kernel-extension pipeline (copy, mode, owner,
// kextload, launch daemon) and the removal of whatever controller driver is present.
#include "updates/QuilletDriverLoader.h"

#include "updates/ControllerDriver.h"
#include "updates/DriverDiskDetacher.h"
#include "updates/DriverProbes.h"
#include "updates/DriverTools.h"
#include "updates/KernelVersion.h"
#include "updates/LaunchDaemonPlist.h"

#include <platform/FileIdentity.h>
#include <platform/Tools.h>

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtDebug>

namespace Kelvor {

namespace {

// The kext's bundle identifier also serves as the launch daemon's label and as part of its file's
// path, so the steps that install and those that remove find the same job.
const QString kKextIdentifier = QString::fromLatin1(ControllerDriver::kKextIdentifier);

QString tool(const char* path)
{
    return QString::fromLatin1(path);
}

} // namespace

// Runs one tool and records the outcome in the m_init or the m_deInit fields, depending on the
// step. Success replaces only the text and leaves the code as it was, so a caller that fails for a
// reason of its own after a successful tool must set the code itself.
bool QuilletDriverLoader::runStep(Step step, const QString& program, const QStringList& arguments)
{
    const bool installation = step == Step::Installation;
    const QString pipeline =
        installation ? QStringLiteral("Driver loading pipeline") : QStringLiteral("Driver unloading pipeline");
    const QString command = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
    QString& text = installation ? m_initError : m_deInitError;
    const DriverTools::Run run = DriverTools::run(program, arguments);
    // A tool that could not start, or that a signal ended, failed whatever code it leaves.
    const bool succeeded = run.ran && run.exitCode == 0;
    if (succeeded) {
        text = QStringLiteral("%1: %2 successfully finished").arg(pipeline, command);
    } else {
        // A tool that ran and left 71 is recorded as 71; one that did not run to its end is
        // recorded as -1, because its exit code means nothing.
        const int code = run.ran ? run.exitCode : -1;
        (installation ? m_initErrorCode : m_deInitErrorCode) = code;
        text = QStringLiteral("%1: %2; return code is: %3").arg(pipeline, command).arg(code);
    }
    qWarning().noquote() << text;
    return succeeded;
}

QString QuilletDriverLoader::launchDaemonPath() const
{
    return QString::fromLatin1(ControllerDriver::kLaunchDaemonPathPattern).arg(kKextIdentifier);
}

// Copies the bundle, sets its mode and owner, then loads it, stopping at the first failure. The
// order matters: the copy keeps the source's mode and owner, and macOS refuses to load a kext that
// does not belong to root and wheel, so both are corrected before kextload runs. Files already
// copied stay in place after a failure, and tryContinueFromPermissionRequiredStep() builds on
// that.
bool QuilletDriverLoader::installKext(const QFileInfo& bundled)
{
    const SystemFileInfo destination = findDestinationKextFile();
    if (!load_copyKextBundle(bundled, destination))
        return false;
    DriverProbes::syncFileSystems();
    if (!load_applyChmodToKextBundle(destination))
        return false;
    DriverProbes::syncFileSystems();
    if (!load_applyChownToKextBundle(destination))
        return false;
    DriverProbes::syncFileSystems();
    return loadFromKExtStep(destination);
}

bool QuilletDriverLoader::load_copyKextBundle(const QFileInfo& source, const SystemFileInfo& destination)
{
    // The "/." after the source copies what is in the bundle, not the bundle folder itself.
    // Without it, copying onto an existing destination would put one bundle inside the other.
    return runStep(Step::Installation, tool(platform::Tools::kCopy),
                   {QStringLiteral("-a"), QStringLiteral("%1/.").arg(source.filePath()),
                    QStringLiteral("%1/").arg(destination.filePath())});
}

bool QuilletDriverLoader::load_applyChmodToKextBundle(const SystemFileInfo& kext)
{
    // With 755 the owner may write and everyone may read and enter; -R applies it to the whole
    // bundle.
    return runStep(Step::Installation, tool(platform::Tools::kChmod),
                   {QStringLiteral("-R"), QStringLiteral("755"), kext.filePath()});
}

bool QuilletDriverLoader::load_applyChownToKextBundle(const SystemFileInfo& kext)
{
    return runStep(Step::Installation, tool(platform::Tools::kChown),
                   {QStringLiteral("-R"), QStringLiteral("root:wheel"), kext.filePath()});
}

bool QuilletDriverLoader::load_kextLoad(const SystemFileInfo& kext)
{
    return runStep(Step::Installation, tool(platform::Tools::kKextLoad),
                   {kext.filePath(), QStringLiteral("-v"), QStringLiteral("6")});
}

// Writes the launch daemon's file and registers it with launchd, so that the kext is loaded again
// at each start.
bool QuilletDriverLoader::load_writePlist(const SystemFileInfo& kext)
{
    const SystemFileInfo plist(launchDaemonPath());
    bool written = false;
    {
        // The system's launch daemons: written with the administrator's rights.
        const platform::AdministratorFileRights system;
        // QSaveFile writes to a temporary file and puts it in place at commit(). If opening,
        // writing or setting permissions fails, commit() is not reached and an earlier plist stays
        // whole. The permissions are set before that, so the file never appears under its final
        // name with others.
        QSaveFile file(plist.localFilePath());
        // launchd reads the daemons of every user; they are not secret.
        written = file.open(QIODevice::WriteOnly) &&
                  file.write(LaunchDaemonPlist::text(kKextIdentifier, kext.filePath()).toUtf8()) >= 0 &&
                  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                      QFileDevice::ReadOther) &&
                  file.commit();
    }
    if (!written) {
        // The last step's success text stays; its code must not read as success to the wizard.
        m_initErrorCode = -1;
        return false;
    }
    // The -w clears the disabled mark that the "unload -wF" of an earlier removal leaves on this
    // label; without it launchd could go on ignoring the job.
    return runStep(Step::Installation, tool(platform::Tools::kLaunchCtl),
                   {QStringLiteral("load"), QStringLiteral("-w"), plist.filePath()});
}

// An installed kext is replaced where it lies, so that no second copy of the same driver appears
// in another folder. The default path is used only when none is found.
SystemFileInfo QuilletDriverLoader::findDestinationKextFile() const
{
    const SystemFileInfo installed = DriverProbes::findInstalledKext();
    if (installed.exists())
        return installed;
    qWarning("Previously installed path not found, use /Library/Extensions");
    return SystemFileInfo(QString::fromLatin1(ControllerDriver::kDefaultKextPath));
}

// The shared end of a first installation and of one resumed after the user's permission.
// m_initResult becomes true only after the last step, so a kext that is loaded but whose launch
// daemon could not be set up still counts as a failure.
bool QuilletDriverLoader::loadFromKExtStep(const SystemFileInfo& kext)
{
    if (!load_kextLoad(kext))
        return false;
    if (!DriverProbes::isKextLoaded()) {
        // kextload reported success, but the system does not list the driver: kextload's text
        // stays, and the code must not read as success to the wizard.
        m_initErrorCode = -1;
        return false;
    }
    // Only a driver in the system's folder comes back at every start.
    if (kext.path().startsWith(QString::fromLatin1(ControllerDriver::kExtensionsFolder), Qt::CaseSensitive) &&
        !load_writePlist(kext))
        return false;
    m_initResult = true;
    return true;
}

// Removes the driver from the outside in: the launch daemon that would load it again, the disks
// that use it, the loaded kext, its files, and last the driver extension. From the disks onward
// each step needs the one before it, so a failure returns with m_deInitResult still false. With
// nothing installed, the steps for kext and dext count as done.
bool QuilletDriverLoader::unload()
{
    m_deInitResult = false;
    // The launch daemon is taken out whatever becomes of it.
    unload_launchctlUnload();
    unload_removePlist();
    DriverProbes::syncFileSystems();
    if (!unload_detachDiskAndVolumes())
        return false;
    DriverProbes::syncFileSystems();
    // A single remaining instance of either class stops the removal before kextunload and before
    // any file is deleted, so the kext in use keeps its bundle on disk.
    if (DriverProbes::countRegistryClassInstances(QString::fromLatin1(ControllerDriver::kKextClass)) > 0 ||
        DriverProbes::countRegistryClassInstances(QString::fromLatin1(ControllerDriver::kDextClass)) > 0) {
        m_deInitErrorCode = -1;
        m_deInitError = QStringLiteral("Driver %1 unloading failed: retain count is more than 1 after disk ejecting! "
                                       "Driver will be unloaded after device unplug!")
                            .arg(kKextIdentifier);
        qWarning().noquote() << m_deInitError;
        return false;
    }
    if (!unload_kextUnload())
        return false;
    // Finding no installed bundle is not an error: a kext can be loaded without one being found,
    // and the driver extension still has to be dealt with.
    const SystemFileInfo installed = DriverProbes::findInstalledKext();
    if (installed.exists()) {
        if (!unload_removeKext(installed.filePath()))
            return false;
        DriverProbes::syncFileSystems();
    }
    if (!unload_dextUnload())
        return false;
    // The tools' exit codes are not enough. If the uninstall tool returns 0 but the extension is
    // still listed as enabled, the removal counts as failed.
    m_deInitResult = !DriverProbes::isKextLoaded() && !DriverProbes::isDextEnabled();
    return m_deInitResult;
}

// Returns true as well when there is nothing to unload. unload() ignores the answer, so a failure
// shows only in the m_deInit code and text.
bool QuilletDriverLoader::unload_launchctlUnload()
{
    const SystemFileInfo plist(launchDaemonPath());
    if (!plist.exists())
        return true;
    const DriverTools::Run listed = DriverTools::run(tool(platform::Tools::kLaunchCtl), {QStringLiteral("list")});
    // A label that launchd does not list is not loaded, and only its file is left for
    // unload_removePlist().
    if (!listed.output.contains(kKextIdentifier, Qt::CaseSensitive))
        return true;
    return runStep(Step::Removal, tool(platform::Tools::kLaunchCtl),
                   {QStringLiteral("unload"), QStringLiteral("-wF"), plist.filePath()});
}

bool QuilletDriverLoader::unload_removePlist()
{
    const SystemFileInfo plist(launchDaemonPath());
    if (!plist.exists())
        return true;
    bool removed = false;
    {
        // The scope keeps the administrator's rights to the deletion alone; they end before the
        // outcome is logged.
        const platform::AdministratorFileRights system;
        removed = QFile::remove(plist.localFilePath());
    }
    if (removed) {
        m_deInitError = QStringLiteral("Driver unloading pipeline: %1 removed").arg(plist.filePath());
        qWarning().noquote() << m_deInitError;
        return true;
    }
    m_deInitErrorCode = -1;
    m_deInitError = QStringLiteral("Driver unloading pipeline: Can't remove %1").arg(plist.filePath());
    qWarning().noquote() << m_deInitError;
    return false;
}

bool QuilletDriverLoader::unload_detachDiskAndVolumes()
{
    // Whole disks only, from the kernel extension's class and then the driver extension's.
    static const QRegularExpression wholeDisk(QStringLiteral("(^disk\\d{1,}$)"));
    QStringList disks;
    for (const char* className : {ControllerDriver::kKextClass, ControllerDriver::kDextClass}) {
        for (const QString& name : DriverProbes::listBsdNamesOfClass(QString::fromLatin1(className))) {
            const QString trimmed = name.trimmed();
            // "disk4" passes and "disk4s1" does not, since a partition goes with its whole disk.
            // The name is trimmed first because a leading space would fail the anchored pattern.
            if (wholeDisk.match(trimmed).hasMatch())
                disks << trimmed;
        }
    }
    // Each disk's unmount and eject is awaited for at most 30 s.
    return DriverDiskDetacher(std::chrono::nanoseconds(29'999'999'999)).detach(disks);
}

bool QuilletDriverLoader::unload_kextUnload()
{
    // kextunload fails for a kext that is not loaded, so that case is answered as done before the
    // tool is run.
    if (!DriverProbes::isKextLoaded())
        return true;
    // The -b names the kext by identifier instead of path, so it can be unloaded even when its
    // bundle is not found on disk.
    return runStep(Step::Removal, tool(platform::Tools::kKextUnload),
                   {QStringLiteral("-b"), kKextIdentifier, QStringLiteral("-v"), QStringLiteral("6")});
}

bool QuilletDriverLoader::unload_removeKext(const QString& path)
{
    // An empty path must never reach a forced recursive delete. unload() calls this only after
    // exists(), which is already false for an empty path, so this guards other callers.
    if (path.isEmpty()) {
        qCritical("Driver unloading failed: driver path not found!");
        return false;
    }
    return runStep(Step::Removal, tool(platform::Tools::kRemove), {QStringLiteral("-rf"), path});
}

bool QuilletDriverLoader::unload_dextUnload()
{
    KernelVersion version;
    GetKernelVersion(&version);
    // Darwin 22 and earlier, and an unreadable release (-1), skip the uninstall and count as done.
    // If the extension is enabled there, the last check in unload() still reports failure.
    if (version.major <= 22 || !DriverProbes::isDextEnabled())
        return true;
    // The tool expects a team identifier before the bundle identifier; the dash stands for none.
    const DriverTools::Run removed = DriverTools::run(
        tool(platform::Tools::kSystemExtensionsCtl),
        {QStringLiteral("uninstall"), QStringLiteral("-"), QString::fromLatin1(ControllerDriver::kDextIdentifier)});
    return removed.ran && removed.exitCode == 0;
}

} // namespace Kelvor
