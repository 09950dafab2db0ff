#include "DeviceInterface/mac/WaitForDisk.h"

WaitForDisk::WaitForDisk(std::string bsdName) : m_awaited(std::move(bsdName))
{
    if (m_awaited.empty())
        return;
    m_listening = m_thread.start(
        [this](platform::RunLoop& loop) {
            m_session = platform::DiskSession::create();
            if (!m_session)
                return false;
            m_callback = m_session->registerDiskAppeared([this](const platform::DiskRef& disk) { diskAppeared(disk); });
            m_session->scheduleWithRunLoop(loop);
            return m_callback != 0;
        },
        [this](platform::RunLoop& loop) {
            if (!m_session)
                return;
            m_session->unregisterCallback(m_callback);
            m_session->unscheduleFromRunLoop(loop);
            m_session.reset();
        });
}

WaitForDisk::~WaitForDisk()
{
    if (m_listening)
        m_thread.stop();
}

void WaitForDisk::diskAppeared(const platform::DiskRef& disk)
{
    if (!disk)
        return;
    const auto description = platform::DiskArbitration::copyDescription(disk);
    if (!description)
        return;
    // External disks only, as the kit's drives are.
    const auto internal = description->find(platform::diskkey::kDeviceInternal);
    if (internal != description->end() && internal->second.toBool().value_or(false))
        return;
    const auto name = description->find(platform::diskkey::kMediaBSDName);
    const std::string* text = name == description->end() ? nullptr : name->second.toString();
    if (!text || *text != m_awaited)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_appeared = true;
    m_signal.notify_all();
}

bool WaitForDisk::wait(platform::Clock::Duration limit)
{
    if (m_awaited.empty())
        return true;
    if (!m_listening)
        return false;
    const platform::HeldClock clock = platform::Clock::current();
    const platform::Clock::SteadyTime deadline = clock.steadyNow() + limit;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        const platform::Clock::SteadyTime before = clock.steadyNow();
        if (clock.waitOn(m_signal, lock, kSlice, [this] { return m_appeared; }))
            return true;
        if (clock.steadyNow() >= deadline)
            return false;
        // A clock that stands still while waiting (a manual one) is moved on by a sleep.
        if (clock.steadyNow() == before) {
            lock.unlock();
            clock.sleepFor(kSlice);
            lock.lock();
        }
    }
}
