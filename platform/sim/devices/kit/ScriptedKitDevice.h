#pragma once
// A drive behind the kit's kernel extension that answers from a script: an answer per operation
// code (status 0 and no data when none is scripted), a hook that runs before each answer (a test
// blocks a command there or moves the clock on), and a log of the last commands.

#include "KitDeviceModel.h"

#include <deque>
#include <functional>
#include <map>
#include <mutex>

namespace platform::sim {

class ScriptedKitDevice : public KitDeviceModel {
public:
    using Hook = std::function<void(const KitCommand&)>;
    static constexpr size_t kLogLimit = 256;

    /** Every later command with `operation` gets `answer`. */
    void script(uint8_t operation, KitAnswer answer);
    void setHook(Hook hook);
    /** The last kLogLimit commands, oldest first. */
    std::deque<KitCommand> log() const;
    bool online() const;

    KitAnswer command(const KitCommand& command) override;
    uint32_t mediaOnline(bool online) override;

private:
    mutable std::mutex mutex_;
    std::map<uint8_t, KitAnswer> answers_;
    Hook hook_;
    std::deque<KitCommand> log_;
    bool online_ = true;
};

} // namespace platform::sim
