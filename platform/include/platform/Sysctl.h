#pragma once
// Kernel values by name: the operating-system release, and what drivers publish (such as the
// controller driver's firmware-ready flag).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Sysctl {
public:
    /** A 4-byte integer value; nothing when the name does not exist or is no integer. */
    static std::optional<int32_t> readInt32(const std::string& name);
    static std::optional<int64_t> readInt64(const std::string& name);
    /** A text value; nothing when the name does not exist or is no text. */
    static std::optional<std::string> readString(const std::string& name);

    /** One running process: its id and the program it was started as (its first argument). */
    struct ProcessEntry {
        int pid = 0;
        std::string executable;
    };
    /** The running processes in ascending id order, at most kMaxProcesses. */
    static std::vector<ProcessEntry> listProcesses();
    static constexpr size_t kMaxProcesses = 65536;
};

} // namespace platform
