#pragma once
// The simulated machine's system log behind platform::SystemLog: the most recent entries, bounded,
// for tests to read.

#include "BoundedLog.h"
#include "platform/SystemLog.h"

#include <mutex>
#include <string>
#include <vector>

namespace platform::sim {

struct SystemLogEntry {
    SystemLog::Priority priority;
    std::string message;
};

class SystemLogModel {
public:
    SystemLogModel();

    void append(SystemLog::Priority priority, const std::string& message);
    /** The kept entries, oldest first. */
    std::vector<SystemLogEntry> entries() const;
    /** True when a kept entry contains `text`. */
    bool contains(const std::string& text) const;
    /** How many kept entries contain `text`. */
    size_t count(const std::string& text) const;
    void reset();

private:
    mutable std::mutex mutex_;
    BoundedLog<SystemLogEntry> log_;
};

} // namespace platform::sim
