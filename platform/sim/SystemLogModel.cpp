/*
 * Keeps recent log entries, bounded by their number and by message bytes, behind one mutex that
 * writers and readers share.
 */
#include "SystemLogModel.h"

namespace platform::sim {

namespace {
constexpr size_t kKeptEntries = 4096;
constexpr size_t kKeptBytes = 4 * 1024 * 1024;
} // namespace

SystemLogModel::SystemLogModel() : log_(kKeptEntries, kKeptBytes) {}

void SystemLogModel::append(SystemLog::Priority priority, const std::string& message)
{
    std::lock_guard<std::mutex> lock(mutex_);
    log_.push(SystemLogEntry{priority, message}, message.size());
}

std::vector<SystemLogEntry> SystemLogModel::entries() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return log_.copy();
}

bool SystemLogModel::contains(const std::string& text) const
{
    // Takes no lock here, because count locks the same mutex and std::mutex is not recursive.
    return count(text) > 0;
}

size_t SystemLogModel::count(const std::string& text) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    size_t found = 0;
    for (const SystemLogEntry& entry : log_.entries()) {
        // An entry counts once however often it holds the text; an empty text matches every entry.
        if (entry.message.find(text) != std::string::npos)
            ++found;
    }
    return found;
}

void SystemLogModel::reset()
{
    std::lock_guard<std::mutex> lock(mutex_);
    log_.clear();
}

} // namespace platform::sim
