#pragma once
// The one instance of a class of the telemetry library: built on first use and kept for the life
// of the process (the program never ends it; tests do, with release()).

#include <atomic>

namespace Telemetry {

template <class T> class ProcessWideInstance {
public:
    /** The instance; on first use the one `build` gives. A build that gives null keeps nothing,
     *  so a later call builds anew. Not guarded against two first uses at once: only the
     *  client's set-up builds. */
    template <class Build> T* get(Build build)
    {
        if (T* existing = instance)
            return existing;
        T* built = build();
        instance = built;
        return built;
    }
    /** The instance when it was built, else null; builds nothing. */
    T* existing() const { return instance; }
    /** Ends the instance. */
    void release() { delete instance.exchange(nullptr); }

private:
    std::atomic<T*> instance{nullptr};
};

} // namespace Telemetry
