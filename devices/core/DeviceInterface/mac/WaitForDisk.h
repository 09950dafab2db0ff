#pragma once
// Waits, for a bounded time, until the disk-arbitration service reports an external disk with a
// given BSD name. It listens from its construction on, so a disk that appears between the request
// that brings it and the wait is not missed; a disk present already counts as appeared.

#include "platform/Clock.h"
#include "platform/DiskArbitration.h"
#include "platform/ObserverThread.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

class WaitForDisk {
public:
    /** Sleeps between checks of the appearance, so a manual clock moves on. */
    static constexpr platform::Clock::Duration kSlice = std::chrono::milliseconds(250);

    /** An empty name sets nothing up; waiting for it succeeds at once. */
    explicit WaitForDisk(std::string bsdName);
    ~WaitForDisk();
    WaitForDisk(const WaitForDisk&) = delete;
    WaitForDisk& operator=(const WaitForDisk&) = delete;

    /** True when the disk was reported within `limit`. */
    bool wait(platform::Clock::Duration limit);

private:
    void diskAppeared(const platform::DiskRef& disk);

    std::string m_awaited;
    std::mutex m_mutex;
    std::condition_variable m_signal;
    bool m_appeared = false;
    bool m_listening = false;
    std::unique_ptr<platform::DiskSession> m_session;
    platform::DiskSession::CallbackId m_callback = 0;
    platform::ObserverThread m_thread{"wait-for-disk"};
};
