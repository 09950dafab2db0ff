#pragma once
// What the program knows of the Quillet controller's driver, which it installs but does not make:
// its identifiers, the files the program's bundle holds for it, and where it is installed.

namespace Kelvor::ControllerDriver {

/** Bundle identifiers of the kernel extension and of the DriverKit extension. */
constexpr const char* kKextIdentifier = "com.kelvor.driver.qlumi";
constexpr const char* kDextIdentifier = "com.kelvor.dext.qlumi";
/** I/O Registry classes: the kernel extension's service, and the class below which the DriverKit
 *  extension's disks lie. */
constexpr const char* kKextClass = "com_kelvor_qlumi";
constexpr const char* kDextClass = "IOUserSCSIParallelInterfaceController";
/** The DriverKit extension version the installer brings. */
constexpr const char* kRequiredDextVersion = "1.11.20";
/** The Darwin release from which the DriverKit extension replaces the kernel extension. */
constexpr int kFirstDextDarwin = 23;

/** Inside the bundle's "Contents/Drivers". */
constexpr const char* kInstallerBundleName = "Kelvor Driver Installer.app";

constexpr const char* kExtensionsFolder = "/Library/Extensions";
constexpr const char* kDefaultKextPath = "/Library/Extensions/KelvorQlumi.kext";
/** With the kext identifier for %1. */
constexpr const char* kLaunchDaemonPathPattern = "/Library/LaunchDaemons/%1.plist";

struct BundledKext {
    const char* fileName;
    const char* version;
};
/** The kernel extension the bundle holds for a processor family (Kelvor::getArchitecture): 1 for
 *  Apple silicon or a translated process, 0 for Intel. */
BundledKext bundledKextFor(int architecture);

} // namespace Kelvor::ControllerDriver
