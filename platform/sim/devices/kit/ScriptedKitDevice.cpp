/*
 * Answers each command from a table keyed by operation code, so a test decides what the drive
 * behind the extension says. One mutex guards the script, the hook, the log and the online flag,
 * and the getters hand out copies made under it.
 */
#include "ScriptedKitDevice.h"

namespace platform::sim {

void ScriptedKitDevice::script(uint8_t operation, KitAnswer answer)
{
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[operation] = std::move(answer);
}

void ScriptedKitDevice::setHook(Hook hook)
{
    std::lock_guard<std::mutex> lock(mutex_);
    hook_ = std::move(hook);
}

std::deque<KitCommand> ScriptedKitDevice::log() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return log_;
}

bool ScriptedKitDevice::online() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return online_;
}

KitAnswer ScriptedKitDevice::command(const KitCommand& command)
{
    Hook hook;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        hook = hook_;
    }
    // The hook may block until the test lets it go: it runs without the lock.
    if (hook)
        hook(command);
    // Locked again only after the hook, so an answer the hook scripts is already the one this
    // command gets.
    std::lock_guard<std::mutex> lock(mutex_);
    log_.push_back(command);
    if (log_.size() > kLogLimit)
        log_.pop_front();
    const auto found = answers_.find(command.operation);
    return found == answers_.end() ? KitAnswer{} : found->second;
}

uint32_t ScriptedKitDevice::mediaOnline(bool online)
{
    std::lock_guard<std::mutex> lock(mutex_);
    online_ = online;
    return 0;
}

} // namespace platform::sim
