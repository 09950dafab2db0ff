// platform::ElevatedEnvironment's own variables on Linux over the simulated machine. The target
// system's backend needs none: its window server is reached without the environment.
#include "platform/ElevatedEnvironment.h"

namespace platform {

std::vector<std::string> ElevatedEnvironment::platformVariables()
{
    return {// The X display the window opens on, and the file of its access key when it is not the
            // home folder's .Xauthority.
            "DISPLAY", "XAUTHORITY",
            // The simulated machine (Paths.h): its description, its root folder, the folder of the
            // controller library's key files, and the temporary folder every user shares.
            "TARNWELL_MACHINE", "TARNWELL_MACHINE_ROOT", "TARNWELL_IPC_KEY_DIR", "TARNWELL_SHARED_TMP_DIR"};
}

} // namespace platform
