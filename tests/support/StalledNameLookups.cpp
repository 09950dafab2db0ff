/*
 * Defines getaddrinfo for the whole process, so that look-ups of chosen names block until a test
 * releases them. The resolver threads and the StalledNameLookups object meet in one shared Stall,
 * guarded by its mutex. A matching look-up counts itself, sleeps until the release counter moves,
 * then fails; any other goes on to the next getaddrinfo in the process.
 */
#include "StalledNameLookups.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>

#include <dlfcn.h>
#include <netdb.h>

namespace {

// Process-wide and never destroyed: a resolver thread may still be inside a look-up at exit.
struct Stall {
    std::mutex mutex;
    std::condition_variable changed;
    std::set<std::string> names;
    bool stalling = false;
    unsigned letGoes = 0; // a waiting look-up ends when this moves on
    size_t begun = 0;
    size_t waiting = 0;
};

Stall& stall()
{
    static auto* state = new Stall;
    return *state;
}

// A safety bound only: a look-up normally waits until the test lets it go.
constexpr auto kSafetyBound = std::chrono::seconds(20);

// True when the look-up was stalled (and has now been let go).
bool stalled(const char* node)
{
    Stall& state = stall();
    std::unique_lock<std::mutex> lock(state.mutex);
    // A null node is legal for getaddrinfo and has to be ruled out before it is turned into a
    // string for the set.
    if (!node || !state.stalling || state.names.count(node) == 0)
        return false;
    ++state.begun;
    ++state.waiting;
    state.changed.notify_all();
    // The counter is compared with this snapshot, so a release ends just the waits begun before
    // it: one that saw 3 ends at 4.
    const unsigned seen = state.letGoes;
    state.changed.wait(lock, [&] { return state.letGoes != seen; });
    --state.waiting;
    state.changed.notify_all();
    return true;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int getaddrinfo(const char* __restrict node,
                                                                  const char* __restrict service,
                                                                  const addrinfo* __restrict hints,
                                                                  addrinfo** __restrict result)
{
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    // RTLD_NEXT finds the definition after this one; a call by name would come straight back here.
    static const auto next = reinterpret_cast<Lookup>(::dlsym(RTLD_NEXT, "getaddrinfo"));
    if (stalled(node))
        return EAI_AGAIN;
    return next ? next(node, service, hints, result) : EAI_SYSTEM;
}

namespace tw::test {

StalledNameLookups::StalledNameLookups(std::vector<std::string> names)
{
    Stall& state = stall();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.names = std::set<std::string>(names.begin(), names.end());
    state.stalling = true;
    // The other counters stay, as look-ups of an earlier scope may still be returning.
    state.begun = 0;
}

StalledNameLookups::~StalledNameLookups()
{
    letGo();
    Stall& state = stall();
    std::unique_lock<std::mutex> lock(state.mutex);
    state.changed.wait_for(lock, kSafetyBound, [&] { return state.waiting == 0; });
}

size_t StalledNameLookups::begun() const
{
    std::lock_guard<std::mutex> lock(stall().mutex);
    return stall().begun;
}

size_t StalledNameLookups::waiting() const
{
    std::lock_guard<std::mutex> lock(stall().mutex);
    return stall().waiting;
}

bool StalledNameLookups::waitForLookups(size_t count) const
{
    Stall& state = stall();
    std::unique_lock<std::mutex> lock(state.mutex);
    return state.changed.wait_for(lock, kSafetyBound, [&] { return state.begun >= count; });
}

void StalledNameLookups::letGo()
{
    Stall& state = stall();
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        // Changed together with the counter under the lock, so no look-up can start waiting after
        // the release.
        state.stalling = false;
        ++state.letGoes;
    }
    state.changed.notify_all();
}

} // namespace tw::test
