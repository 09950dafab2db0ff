#pragma once
// What the system reports about the controller's drivers: the enabled driver extension (from
// Darwin 23 on) and the kernel extension of older systems.

#include <optional>
#include <string>

namespace platform {

class SystemExtensions {
public:
    /** Version of the controller's enabled driver extension; nothing when none is enabled. */
    static std::optional<std::string> enabledDriverExtensionVersion();
    /** Whether the controller's kernel extension is loaded. */
    static bool kernelExtensionLoaded();
};

}  // namespace platform
