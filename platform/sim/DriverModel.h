#pragma once
// The controller driver of the simulated machine. Other processes change and read it (the
// simulated kextload, systemextensionsctl, launchctl and ioreg, and the driver extension
// installer), so it lives in the machine's state folder, not in memory. What the driver leaves on
// the system (installed kernel extensions, launch daemon files) are real files under the machine
// root, at the system paths the tools name.
//
// Nothing here reaches World::instance(): a simulated tool or the installer must not read the
// machine description again, which would put the driver back as the description has it.

#include <functional>
#include <string>
#include <vector>

namespace platform::sim {

/** An I/O Registry entry of a driver's class and the BSD names of the disks below it, as
 *  "ioreg -r -c <class> -l" lists them. */
struct DriverRegistryEntry {
    std::string className;
    std::vector<std::string> bsdNames;
};

struct DriverState {
    bool dextEnabled = true;
    std::string dextVersion = "1.11.20";
    bool kextLoaded = false;
    /** The extension was activated and waits for the user's approval (while not enabled). */
    bool dextAwaitingApproval = false;
    /** An activation is approved at once, as on a system that asks nobody. */
    bool autoApprove = false;
    /** Version of the loaded kernel extension, as kextstat lists it. */
    std::string kextVersion = "1.3.21";
    /** The system policy lets the kernel extension load; otherwise kextload answers 27 until the
     *  user allows it. */
    bool kextAllowed = true;
    /** kextload answers with this exit status and loads nothing; -1: it does its work. */
    int kextloadExit = -1;
    /** Labels of the launch daemons launchctl has loaded. */
    std::vector<std::string> launchDaemons;
    /** What ioreg lists: entries stay until the device is unplugged, whatever is loaded. */
    std::vector<DriverRegistryEntry> registry;
};

class DriverModel {
public:
    /** The driver's bundle identifiers. */
    static constexpr const char* kKextIdentifier = "com.kelvor.driver.qlumi";
    static constexpr const char* kDextIdentifier = "com.kelvor.dext.qlumi";
    /** The driver extension version that the installer's request brings. */
    static constexpr const char* kInstallerDextVersion = "1.11.20";
    static constexpr size_t kMaxLaunchDaemons = 16;
    static constexpr size_t kMaxRegistryEntries = 8;
    static constexpr size_t kMaxBsdNames = 32;

    /** The driver as the state folder holds it; the default driver when there is none (or it is
     *  unreadable). */
    static DriverState state();
    static bool setState(const DriverState& state);
    /** A change made under the state folder's lock, so that processes do not lose each other's. */
    static bool update(const std::function<void(DriverState&)>& change);
    /** The user's approval: a waiting driver extension is enabled and the kernel extension is
     *  allowed. */
    static bool approve();
    /** Back to the default driver; the files it left on the system go too ("/Library/Extensions",
     *  "/Library/LaunchDaemons" and "/tmp" of the machine are left empty; "/tmp" is open to
     *  everybody, sticky, as on the real system). */
    static void reset();

    /** Puts a kernel extension bundle at `systemPath` ("/Library/Extensions/X.kext"): its
     *  Contents/Info.plist names `identifier` and `version`. */
    static bool installKext(const std::string& systemPath, const std::string& version,
                            const std::string& identifier = kKextIdentifier);
    /** The local file of a path that a tool of the simulated system is given: a path inside the
     *  machine root or the program's bundle stays as it is, any other absolute path is a system
     *  location under the machine root. */
    static std::string localPath(const std::string& path);
    /** Whether a local path lies inside the machine root (what the simulated tools may change). */
    static bool insideMachineRoot(const std::string& localPath);
    /** A version text the way the driver's tools show it: "1.11.20" is short version 1.11, build 20. */
    static std::string shortVersionOf(const std::string& version);
    static std::string buildOf(const std::string& version);
};

} // namespace platform::sim
