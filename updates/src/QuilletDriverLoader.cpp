/*
 * Decides which controller driver this macOS release needs, a kernel extension (kext) or a driver
 * extension (dext), and runs its installation, removal and status checks. init() removes a driver
 * already present and then calls load(), which branches on the Darwin major version; deInit() only
 * removes. Outcomes travel through members rather than return values: the m_init and m_deInit
 * fields hold result, code and text, and the completion signals carry the result. The tryContinue
 * methods resume after the user has granted a permission and emit initCompleted again.
 */
#include "updates/QuilletDriverLoader.h"

#include "updates/ControllerDriver.h"
#include "updates/DriverProbes.h"
#include "updates/DriverTools.h"
#include "updates/KernelVersion.h"

#include <platform/Paths.h>
#include <platform/Tools.h>

#include <QVersionNumber>
#include <QtDebug>

#include <future>
#include <system_error>

namespace Kelvor {

namespace {

const QString kKextIdentifier = QString::fromLatin1(ControllerDriver::kKextIdentifier);

int darwinMajor()
{
    KernelVersion version;
    GetKernelVersion(&version);
    return version.major;
}

QVersionNumber bundledKextVersion()
{
    return QVersionNumber::fromString(QString::fromLatin1(ControllerDriver::bundledKextFor(getArchitecture()).version));
}

QVersionNumber requiredDextVersion()
{
    return QVersionNumber::fromString(QString::fromLatin1(ControllerDriver::kRequiredDextVersion));
}

// A probe on a worker thread of its own; when no thread can be made, the probe runs on the
// caller's thread once its answer is asked for, so the checks still answer.
template <typename Probe> auto startProbe(Probe probe) -> std::future<decltype(probe())>
{
    try {
        return std::async(std::launch::async, probe);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, probe);
    }
}

} // namespace

QuilletDriverLoader::QuilletDriverLoader(QObject* parent)
    : QuilletDriverLoader(QString::fromStdString(platform::Paths::mainBundle()), parent)
{
}

QuilletDriverLoader::QuilletDriverLoader(const QString& mainBundlePath, QObject* parent)
    : QObject(parent), m_mainBundlePath(mainBundlePath)
{
    // Queued, so emitting forceInit or forceDeInit returns at once and the long work starts from
    // the event loop of this object's thread.
    connect(this, &QuilletDriverLoader::forceInit, this, &QuilletDriverLoader::init, Qt::QueuedConnection);
    connect(this, &QuilletDriverLoader::forceDeInit, this, &QuilletDriverLoader::deInit, Qt::QueuedConnection);
}

void QuilletDriverLoader::init()
{
    emit initStarted();
    const bool driverPresent = DriverProbes::isKextLoaded() || DriverProbes::isDextEnabled();
    // A driver that cannot be removed ends the installation here. The cause found by unload()
    // stays in the m_deInit fields, while the m_init fields get this general message.
    if (driverPresent && !unload()) {
        m_initResult = false;
        m_initErrorCode = -1;
        m_initError = QStringLiteral("Can't unload previously installed %1 driver. Can't continue driver installation!")
                          .arg(kKextIdentifier);
    } else {
        // The return value is not needed: load() clears m_initResult on entry and sets it only on
        // success.
        load();
        logInitOutcome();
    }
    emit initCompleted(m_initResult);
}

void QuilletDriverLoader::logInitOutcome() const
{
    if (m_initResult)
        qWarning("Driver successfully loaded!");
    else
        qCritical("Can't load suitable driver for MacOS platform!");
}

bool QuilletDriverLoader::load()
{
    // Cleared first, so that each early return below reports failure without setting it again.
    m_initResult = false;
    if (darwinMajor() >= ControllerDriver::kFirstDextDarwin) {
        if (DriverProbes::isDextEnabled()) {
            m_initResult = true;
            return true;
        }
        // Whether the installer could be started is not checked here, since the probe that follows
        // decides the outcome either way.
        startDriverExtensionInstaller();
        // The request and the user's approval end later; only the system's list tells.
        if (DriverProbes::isDextEnabled()) {
            m_initResult = true;
        } else {
            // The code -100 with an empty text keeps this case, where the extension is not enabled
            // yet, apart from the -1 and message of a missing bundled driver.
            m_initErrorCode = -100;
            m_initError.clear();
        }
        return m_initResult;
    }
    // When init() is the caller, a loaded kext has already been removed, so this serves calls that
    // come without that removal.
    if (DriverProbes::isKextLoaded())
        return load_validateAlreadyLoaded();
    const QFileInfo bundled = getBundledDriverInfo();
    if (!bundled.exists()) {
        m_initErrorCode = -1;
        m_initError = QStringLiteral("Driver loading failed: driverInfo not found!");
        qCritical().noquote() << m_initError;
        return false;
    }
    return installKext(bundled);
}

bool QuilletDriverLoader::startDriverExtensionInstaller()
{
    // "open" is given the installer's path as one argument: no shell reads the bundle's path,
    // whose quotes or dollar signs would otherwise run commands with administrator rights.
    const QString installer = QStringLiteral("%1/Contents/Drivers/%2")
                                  .arg(m_mainBundlePath, QString::fromLatin1(ControllerDriver::kInstallerBundleName));
    return DriverTools::run(QString::fromLatin1(platform::Tools::kOpen), {installer}).ran;
}

bool QuilletDriverLoader::load_validateAlreadyLoaded()
{
    const QVersionNumber installed = DriverProbes::installedKextVersion();
    const SystemFileInfo path = DriverProbes::findInstalledKext();
    const QVersionNumber bundled = bundledKextVersion();
    // Versions compare number by number, so an installed 1.10 counts as newer than a bundled 1.9
    // and is kept. An equal version is kept too.
    if (QVersionNumber::compare(installed, bundled) >= 0) {
        m_initResult = true;
        m_initErrorCode = 0;
        // m_initError is filled on success as well; the code 0 and m_initResult tell that it is
        // only information.
        m_initError = QStringLiteral("Driver (v %1) is already loaded at %2. Skip reloading")
                          .arg(installed.toString(), path.exists() ? path.filePath() : QStringLiteral("memory"));
        qWarning().noquote() << m_initError;
        return true;
    }
    m_initResult = false;
    m_initErrorCode = -1;
    m_initError = QStringLiteral("Driver (v %1) is already loaded at %2. But newly driver (v %3) required. Need to "
                                 "unload previously installed first!")
                      .arg(installed.toString(), path.filePath(), bundled.toString());
    qWarning().noquote() << m_initError;
    return false;
}

// Resumes the kext installation at kextload. Copying, mode and owner are not repeated, because
// installKext() had finished them before kextload was first tried. If the driver has been loaded
// in the meantime, only its version is checked.
void QuilletDriverLoader::tryContinueFromPermissionRequiredStep()
{
    if (DriverProbes::isKextLoaded())
        load_validateAlreadyLoaded();
    else
        loadFromKExtStep(findDestinationKextFile());
    logInitOutcome();
    emit initCompleted(m_initResult);
}

void QuilletDriverLoader::tryContinueFromDEXTPermissionRequiredStep()
{
    // Only the exact required version counts here, whereas isAlreadyInitialized() also accepts a
    // newer one. Otherwise the earlier result is sent out unchanged.
    if (DriverProbes::isDextEnabled() &&
        QVersionNumber::compare(DriverProbes::enabledDextVersion(), requiredDextVersion()) == 0) {
        m_initResult = true;
        m_initErrorCode = 0;
    }
    emit initCompleted(m_initResult);
}

void QuilletDriverLoader::deInit()
{
    // unload() clears m_deInitResult on entry, so the value read below belongs to this run even
    // after an early return.
    unload();
    if (m_deInitResult)
        qWarning("Driver successfully unloaded!");
    else
        qCritical("Can't unload suitable driver for MacOS platform!");
    emit deInitCompleted(m_deInitResult);
}

bool QuilletDriverLoader::isAlreadyInitialized()
{
    if (darwinMajor() >= ControllerDriver::kFirstDextDarwin) {
        auto version = startProbe(&DriverProbes::enabledDextVersion);
        return QVersionNumber::compare(version.get(), requiredDextVersion()) >= 0;
    }
    // All three start at once; leaving this scope waits for those whose answer was not needed.
    auto loaded = startProbe(&DriverProbes::isKextLoaded);
    auto installed = startProbe(&DriverProbes::findInstalledKext);
    auto version = startProbe(&DriverProbes::installedKextVersion);
    // An older version settles the answer first; being loaded and having a file on disk matter
    // only when the version is high enough.
    if (QVersionNumber::compare(version.get(), bundledKextVersion()) < 0)
        return false;
    if (!loaded.get())
        return false;
    return installed.get().exists();
}

bool QuilletDriverLoader::needAdminRights()
{
    auto installed = startProbe(&DriverProbes::findInstalledKext);
    // Below the first dext release the answer is yes whatever the probe finds, since installKext()
    // gives the bundle to root.
    if (darwinMajor() < ControllerDriver::kFirstDextDarwin) {
        installed.wait();
        return true;
    }
    // An old kernel extension must go, which needs the rights.
    return installed.get().exists();
}

bool QuilletDriverLoader::isOsVersionMoreThanMonterrey()
{
    // Darwin 21 is Monterey, so 22 and later give true; an unreadable release is -1 and gives
    // false.
    return darwinMajor() > 21;
}

bool QuilletDriverLoader::isOsVersionMoreThanSonoma()
{
    // Darwin 23 is Sonoma, so the first major version to give true is 24.
    return darwinMajor() > 23;
}

QFileInfo QuilletDriverLoader::getBundledDriverInfo() const
{
    // The bundle path may come with or without its final slash; choosing the pattern by it avoids
    // a doubled slash in the result.
    const QString pattern = m_mainBundlePath.endsWith(QLatin1Char('/')) ? QStringLiteral("%1Contents/Drivers/%2")
                                                                        : QStringLiteral("%1/Contents/Drivers/%2");
    return QFileInfo(pattern.arg(m_mainBundlePath,
                                 QString::fromLatin1(ControllerDriver::bundledKextFor(getArchitecture()).fileName)));
}

} // namespace Kelvor
