#include "SCSICommandWorker.h"

#include "DeviceInterface/common/DeviceInterface.h"
#include "DeviceInterface/mac/stServiceConnection.h"
#include "devices/core/HexBytes.h"
#include "devices/core/Logging.h"
#include "platform/ThreadName.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <system_error>

namespace Kelvor {

namespace {

// Commands in flight, so a shutdown can let them end first. A worker whose command hangs in the
// device may still be ending it while the process exits: the count is never destroyed, so that
// thread never meets a mutex or condition that the exit has torn down.
struct RunningCount {
    std::mutex mutex;
    std::condition_variable changed;
    uint32_t running = 0;
};

RunningCount& runningCount()
{
    static RunningCount* const count = new RunningCount;
    return *count;
}

// Statuses after which the connection is not to be trusted: the extension could not be reached
// (the drive went, the connection broke) or its answer did not match the session.
bool connectionLost(int status)
{
    return status == KitStatus::kUnreachable || status == KitStatus::kHashMismatch;
}

} // namespace

// Counts a command from its hand-over to its end, or to its drop before it started.
struct SCSICommandWorker::RunningCommand {
    RunningCommand()
    {
        RunningCount& count = runningCount();
        std::lock_guard<std::mutex> lock(count.mutex);
        ++count.running;
    }
    ~RunningCommand()
    {
        RunningCount& count = runningCount();
        std::lock_guard<std::mutex> lock(count.mutex);
        --count.running;
        count.changed.notify_all();
    }
    RunningCommand(const RunningCommand&) = delete;
    RunningCommand& operator=(const RunningCommand&) = delete;
};

// What the caller and the worker share about one command, under the state's mutex. The caller's
// buffer is reachable only through here, and only while `callerWaiting` holds.
struct SCSICommandWorker::Job {
    Command command;
    uint8_t* callerBuffer = nullptr;
    platform::Clock::SteadyTime deadline;
    bool callerWaiting = true;
    bool started = false;
    bool done = false;
    // Ended after its deadline: a time-out, even when its caller had not looked yet.
    bool late = false;
    bool result = false;
    RunningCommand running;
};

// Shared by the owner and the thread, so a thread that outlives its owner still has it.
struct SCSICommandWorker::State {
    State(std::shared_ptr<DeviceInterface> kit, std::string logPrefix)
        : device(std::move(kit)), prefix(std::move(logPrefix))
    {
    }

    void serve();
    bool execute(Command& command);
    /** Opens the device and its connection when they are not open; false when the device cannot
     *  be opened. */
    bool ensureOpen();
    void closeDevice();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::shared_ptr<Job>> queue;
    bool started = false;
    bool stopping = false;
    bool busy = false;

    // The thread's own from here on.
    const std::shared_ptr<DeviceInterface> device;
    const std::string prefix;
    bool open = false;
    std::unique_ptr<stServiceConnection> connection;
};

void SCSICommandWorker::State::serve()
{
    platform::nameThisThread("scsi-commands");
    // The command that ended while the owner let go: it counts as running until the device is
    // closed, so a shutdown that waits for the running commands finds the drive given back.
    std::shared_ptr<Job> last;
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return stopping || !queue.empty(); });
        if (queue.empty())
            break;
        std::shared_ptr<Job> job = std::move(queue.front());
        queue.pop_front();
        job->started = true;
        busy = true;
        lock.unlock();
        const bool result = execute(job->command);
        const bool late = platform::Clock::current().steadyNow() > job->deadline;
        lock.lock();
        busy = false;
        Command& command = job->command;
        if (command.reading && job->callerWaiting && !late && command.length > 0)
            std::memcpy(job->callerBuffer, command.data.data(), command.length);
        job->late = late;
        job->result = result;
        job->done = true;
        changed.notify_all();
        if (stopping)
            last = std::move(job);
    }
    lock.unlock();
    closeDevice();
    last.reset();
}

bool SCSICommandWorker::State::ensureOpen()
{
    if (open)
        return true;
    const int opened = device->Open();
    if (opened != KitStatus::kSuccess) {
        Logging::error() << prefix << " sendCommandWithTimeout(). Failed to open device: " << opened;
        return false;
    }
    open = true;
    // Held from here on, each command shares it instead of attaching and detaching on its own.
    // When it cannot be had now, each command tries for itself.
    connection = std::make_unique<stServiceConnection>(device);
    if (!connection->isOpen())
        connection.reset();
    return true;
}

void SCSICommandWorker::State::closeDevice()
{
    connection.reset();
    if (open)
        device->Close();
    open = false;
}

bool SCSICommandWorker::State::execute(Command& command)
{
    if (!ensureOpen())
        return false;
    size_t transferred = 0;
    const int status = device->sendCmd(command.reading ? 0xD0 : 0xD1, command.cdb.data(), command.data.data(),
                                       command.length, &transferred);
    Logging::info() << prefix << " sendCommandWithTimeout(). sendCmd return code: " << status;
    Logging::debug() << prefix << " sendCommand(). Operation : " << (command.reading ? "Read" : "Write")
                     << ", error value = " << status;
    Logging::debug() << prefix << " CDB :" << HexBytes(command.cdb.data(), command.cdb.size());
    Logging::debug() << prefix << " Data :" << HexBytes(command.data.data(), command.length);
    // A drive that went, or a broken connection, is opened afresh by the next command.
    if (connectionLost(status))
        closeDevice();
    if (status != KitStatus::kSuccess) {
        Logging::error() << prefix << " sendCommandWithTimeout(). Command failed with status " << status;
        return false;
    }
    return true;
}

SCSICommandWorker::SCSICommandWorker(std::shared_ptr<DeviceInterface> device, std::string prefix)
    : m_state(std::make_shared<State>(std::move(device), std::move(prefix)))
{
}

SCSICommandWorker::~SCSICommandWorker()
{
    bool busy = false;
    std::deque<std::shared_ptr<Job>> dropped;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->stopping = true;
        busy = m_state->busy;
        dropped.swap(m_state->queue);
        m_state->changed.notify_all();
    }
    if (!m_thread.joinable())
        return;
    // An idle thread ends at once. One whose command hangs in the device is left to end it: it
    // holds the state and the device, and closes the device when it is done.
    if (busy)
        m_thread.detach();
    else
        m_thread.join();
}

std::optional<bool> SCSICommandWorker::run(Command command, uint8_t* buffer, const platform::HeldClock& clock,
                                           platform::Clock::SteadyTime deadline)
{
    auto job = std::make_shared<Job>();
    job->command = std::move(command);
    job->callerBuffer = buffer;
    job->deadline = deadline;

    std::unique_lock<std::mutex> lock(m_state->mutex);
    if (m_state->stopping)
        return false;
    if (!m_state->started) {
        try {
            m_thread = std::thread([state = m_state] { state->serve(); });
        } catch (const std::system_error& error) {
            Logging::error() << m_state->prefix
                             << " sendCommandWithTimeout(). Cannot start the command: " << error.what();
            return false;
        }
        m_state->started = true;
    }
    m_state->queue.push_back(job);
    m_state->changed.notify_all();

    while (!job->done) {
        const auto now = clock.steadyNow();
        if (now >= deadline)
            break;
        clock.waitOn(m_state->changed, lock, std::chrono::duration_cast<platform::Clock::Duration>(deadline - now),
                     [&] { return job->done; });
    }
    if (job->done && !job->late)
        return job->result;
    job->callerWaiting = false;
    // Not sent yet: it never will be, so nothing reaches the device after its caller has gone.
    if (!job->started) {
        auto& queue = m_state->queue;
        queue.erase(std::remove(queue.begin(), queue.end(), job), queue.end());
    }
    return std::nullopt;
}

uint32_t SCSICommandWorker::runningCommands()
{
    RunningCount& count = runningCount();
    std::lock_guard<std::mutex> lock(count.mutex);
    return count.running;
}

bool SCSICommandWorker::waitForRunningCommands(std::chrono::milliseconds timeout)
{
    RunningCount& count = runningCount();
    std::unique_lock<std::mutex> lock(count.mutex);
    return count.changed.wait_for(lock, timeout, [&count] { return count.running == 0; });
}

} // namespace Kelvor
