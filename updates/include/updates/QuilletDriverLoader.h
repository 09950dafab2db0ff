#pragma once
// The controller driver's loader. It decides whether the right driver is active (the kernel
// extension below Darwin 23, the DriverKit extension from Darwin 23 on), installs and loads it
// when it is not, removes an older one first, and reports through its fields and signals what the
// driver installation wizard branches on. Every change to the system is a tool run that must end
// with exit code 0; every member runs on the GUI thread and blocks it while tools run.
//
// Two checks are static and run before the application object exists: `main` asks them whether
// to restart with administrator rights.

#include "updates/SystemFileInfo.h"

#include <QFileInfo>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Kelvor {

class QuilletDriverLoader : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString initError READ initError NOTIFY initCompleted)
    Q_PROPERTY(int initErrorCode READ initErrorCode NOTIFY initCompleted)
    Q_PROPERTY(QString deInitError READ deInitError NOTIFY deInitCompleted)
    Q_PROPERTY(bool isOsVersionMoreThanSonoma READ isOsVersionMoreThanSonoma CONSTANT)

public:
    /** A loader of the program's own bundle. */
    explicit QuilletDriverLoader(QObject* parent = nullptr);

    QString initError() const { return m_initError; }
    /** 0 success; a failing installation step's exit code (27: blocked until the user allows
     *  it, 71: a restart is needed); -1 any other failure; -100 the driver extension waits for
     *  the user's approval. */
    int initErrorCode() const { return m_initErrorCode; }
    QString deInitError() const { return m_deInitError; }
    int deInitErrorCode() const { return m_deInitErrorCode; }

    /** Whether the right driver is active: from Darwin 23 on a DriverKit extension of at least
     *  the required version is enabled; before, the loaded kernel extension is at least the
     *  bundle's, and installed. Runs its probes on worker threads and returns once all ended. */
    Q_INVOKABLE static bool isAlreadyInitialized();
    /** Whether changing the driver needs administrator rights: always before Darwin 23, from then
     *  on only while an old kernel extension is installed. */
    Q_INVOKABLE static bool needAdminRights();
    /** Darwin 22 and later. */
    static bool isOsVersionMoreThanMonterrey();
    /** Darwin 24 and later. */
    static bool isOsVersionMoreThanSonoma();

    /** The kernel extension the bundle holds for this processor family. */
    QFileInfo getBundledDriverInfo() const;
    /** Installs and loads the driver for this Darwin release; the outcome is in the fields. */
    bool load();
    /** A kernel extension is loaded already: accepted when it is at least the bundle's version. */
    bool load_validateAlreadyLoaded();

    // The kernel-extension pipeline, each step a tool run.
    bool load_copyKextBundle(const QFileInfo& source, const SystemFileInfo& destination);
    bool load_applyChmodToKextBundle(const SystemFileInfo& kext);
    bool load_applyChownToKextBundle(const SystemFileInfo& kext);
    bool load_kextLoad(const SystemFileInfo& kext);
    /** Writes the launch daemon that loads `kext` at boot and loads it. */
    bool load_writePlist(const SystemFileInfo& kext);
    /** Where the kernel extension goes: the installed one when there is one, else
     *  "/Library/Extensions/KelvorQlumi.kext". */
    SystemFileInfo findDestinationKextFile() const;
    /** Loads `kext`, checks that it is loaded and, when its folder's path starts with
     *  "/Library/Extensions", registers its launch daemon. */
    bool loadFromKExtStep(const SystemFileInfo& kext);

    // Removal of whatever controller driver is present.
    bool unload();
    bool unload_launchctlUnload();
    bool unload_removePlist();
    /** Unmounts and ejects the whole disks the driver serves. */
    bool unload_detachDiskAndVolumes();
    bool unload_kextUnload();
    bool unload_removeKext(const QString& path);
    bool unload_dextUnload();

signals:
    void initStarted();
    void initCompleted(bool result);
    void deInitCompleted(bool result);
    /** Runs init() from the event loop. */
    void forceInit();
    /** Runs deInit() from the event loop. */
    void forceDeInit();

public slots:
    /** Removes an installed driver when one is present, then installs and loads the right one. */
    void init();
    /** After the user allowed the kernel extension: loads it again without copying it. */
    void tryContinueFromPermissionRequiredStep();
    /** After the user approved the driver extension: success once exactly the required version
     *  is enabled. */
    void tryContinueFromDEXTPermissionRequiredStep();
    /** Removes the driver. */
    void deInit();

protected:
    /** A loader of the bundle at `mainBundlePath` (the folder holding "Contents/Drivers"). */
    QuilletDriverLoader(const QString& mainBundlePath, QObject* parent);

private:
    enum class Step { Installation, Removal };
    /** One tool step: exit code 0 is success; a tool that did not start or did not end by itself
     *  fails with -1. The step's text and, on failure, its code go to the fields of its kind. */
    bool runStep(Step step, const QString& program, const QStringList& arguments);
    bool installKext(const QFileInfo& bundled);
    bool startDriverExtensionInstaller();
    QString launchDaemonPath() const;
    void logInitOutcome() const;

    QString m_mainBundlePath;
    bool m_initResult = false;
    bool m_deInitResult = false;
    QString m_initError;
    QString m_deInitError;
    int m_initErrorCode = 0;
    int m_deInitErrorCode = 0;
};

} // namespace Kelvor
