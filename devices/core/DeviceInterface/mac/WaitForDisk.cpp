/*
 * Polls for the disk: wait() keeps the deadline, and present() makes one look with a fresh
 * session, so nothing carries over between looks.
 */
#include "DeviceInterface/mac/WaitForDisk.h"

#include "platform/DiskArbitration.h"

#include <algorithm>

WaitForDisk::WaitForDisk(std::string bsdName) : m_awaited(std::move(bsdName)) {}

bool WaitForDisk::present() const
{
    const auto session = platform::DiskSession::create();
    if (!session)
        return false;
    const auto description = platform::DiskArbitration::copyDescription(
        platform::DiskArbitration::createDiskFromBSDName(*session, m_awaited));
    if (!description)
        return false;
    // Only disks that say they are external, as the kit's drives are.
    const auto internal = description->find(platform::diskkey::kDeviceInternal);
    // A missing key or a value that is not a boolean counts as internal, so such a disk never
    // matches.
    if (internal == description->end() || internal->second.toBool().value_or(true))
        return false;
    const auto name = description->find(platform::diskkey::kMediaBSDName);
    const std::string* text = name == description->end() ? nullptr : name->second.toString();
    return text && *text == m_awaited;
}

bool WaitForDisk::wait(platform::Clock::Duration limit) const
{
    if (m_awaited.empty())
        return true;
    const platform::HeldClock clock = platform::Clock::current();
    const platform::Clock::SteadyTime deadline = clock.steadyNow() + limit;
    for (;;) {
        if (present())
            return true;
        // Checked after the look, so even a zero limit looks once.
        const platform::Clock::SteadyTime now = clock.steadyNow();
        if (now >= deadline)
            return false;
        const auto left = std::chrono::duration_cast<platform::Clock::Duration>(deadline - now);
        // Cutting the last pause to the time left puts one more look at the deadline: a 600 ms
        // limit pauses 250, 250 and 100 ms.
        clock.sleepFor(std::min(kSlice, left));
    }
}
