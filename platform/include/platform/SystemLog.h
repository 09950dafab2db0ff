#pragma once
// The system log: one entry per message, with its priority. On the simulated machine the entries
// stay in memory (the most recent ones), where tests read them.

#include <string>

namespace platform {

class SystemLog {
public:
    /** Priorities in the order of the system log's levels, most urgent first. */
    enum class Priority { Error = 3, Warning = 4, Notice = 5, Info = 6, Debug = 7 };

    /** Writes one entry. */
    static void write(Priority priority, const std::string& message);
};

} // namespace platform
