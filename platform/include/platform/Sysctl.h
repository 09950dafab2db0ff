#pragma once
// Kernel values by name: the operating-system release, and what drivers publish (such as the
// controller driver's firmware-ready flag).

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class Sysctl {
public:
    /** A 4-byte integer value; nothing when the name does not exist or is no integer. */
    static std::optional<int32_t> readInt32(const std::string& name);
    static std::optional<int64_t> readInt64(const std::string& name);
    /** A text value; nothing when the name does not exist or is no text. */
    static std::optional<std::string> readString(const std::string& name);
};

}  // namespace platform
