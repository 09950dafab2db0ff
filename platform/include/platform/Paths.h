#pragma once
// Where files live. The home folder and the temporary folder are real; the macOS system
// locations the code names ("/Library/...", "/etc/db.xml", "/twl/storage/...") are mapped under
// a machine root, so a run writes nothing outside the home folder, /tmp and the build tree.
//
// Environment: HOME, TMPDIR, TARNWELL_MACHINE_ROOT (default ~/.tarnwell/machine) and
// TARNWELL_IPC_KEY_DIR (the folder of the System V key files, default "/tmp/").

#include <string>

namespace platform {

class Paths {
public:
    /** The user's home folder, without a trailing slash. */
    static std::string home();
    /** The temporary folder (TMPDIR or /tmp), without a trailing slash. */
    static std::string tempDir();
    /** The folder under which system locations are mapped, without a trailing slash. */
    static std::string machineRoot();
    /** Maps an absolute system path such as "/etc/db.xml" under the machine root. */
    static std::string system(const std::string& absolutePath);
    /** Folder of the System V key files, with a trailing slash ("/tmp/" by default). */
    static std::string ipcKeyDir();
    /** Folder for machine state that other processes must see (simulated tools). */
    static std::string stateDir();
    /** The program's application bundle, with a trailing slash: the folder whose
     *  "Contents/Drivers" holds the controller's kernel extensions and the driver extension
     *  installer. */
    static std::string mainBundle();

    /** Creates a folder and its parents (mode 0700 for new ones); true when it exists. Links
     *  are never followed inside the machine root, and elsewhere only those of the superuser or
     *  the effective user; a machine root owned by neither the effective nor the real user is
     *  refused. */
    static bool makeDirs(const std::string& path);
};

} // namespace platform
