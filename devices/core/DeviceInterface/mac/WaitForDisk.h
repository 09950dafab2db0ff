#pragma once
// Waits, for a bounded time, until the disk-arbitration service describes an external disk with a
// given BSD name; a disk present already counts as appeared. It looks on the calling thread, once
// a slice: the wait ends on what the service knows, never on when another thread gets to deliver
// a notification, so a manual clock cannot run the time out while the disk is there.

#include "platform/Clock.h"

#include <string>

class WaitForDisk {
public:
    /** The pause between two looks; with a manual clock it moves the clock on. */
    static constexpr platform::Clock::Duration kSlice = std::chrono::milliseconds(250);

    /** An empty name: waiting for it succeeds at once. */
    explicit WaitForDisk(std::string bsdName);

    /** True when the disk was there within `limit`. */
    bool wait(platform::Clock::Duration limit) const;

private:
    bool present() const;

    std::string m_awaited;
};
