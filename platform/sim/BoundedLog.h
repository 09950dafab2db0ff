#pragma once
// A log of the most recent entries, bounded by count and by the bytes they carry, so a
// simulated device that logs every exchange stays flat over hours of polling. The newest entry
// is always kept; the count of everything logged since the last clear keeps growing.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace platform::sim {

template <class T> class BoundedLog {
public:
    BoundedLog(size_t maxEntries, size_t maxBytes) : maxEntries_(maxEntries), maxBytes_(maxBytes) {}

    void push(T entry, size_t bytes)
    {
        entries_.push_back(std::move(entry));
        sizes_.push_back(bytes);
        bytes_ += bytes;
        ++total_;
        while (entries_.size() > 1 && (entries_.size() > maxEntries_ || bytes_ > maxBytes_)) {
            bytes_ -= sizes_.front();
            sizes_.pop_front();
            entries_.pop_front();
        }
    }
    void clear()
    {
        entries_.clear();
        sizes_.clear();
        bytes_ = 0;
        total_ = 0;
    }

    /** The kept entries, oldest first. */
    const std::deque<T>& entries() const { return entries_; }
    std::vector<T> copy() const { return {entries_.begin(), entries_.end()}; }
    /** Entries logged since the last clear, kept or not. */
    uint64_t total() const { return total_; }
    /** Bytes the kept entries carry. */
    size_t bytes() const { return bytes_; }

private:
    size_t maxEntries_;
    size_t maxBytes_;
    std::deque<T> entries_;
    std::deque<size_t> sizes_;
    size_t bytes_ = 0;
    uint64_t total_ = 0;
};

} // namespace platform::sim
