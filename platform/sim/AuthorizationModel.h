#pragma once
// The authorisation references the simulated system hands out and the administrator rights each
// holds. Bounded: a fixed number of references, a fixed number of rights each, one scripted
// failure of a privileged run.

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace platform::sim {

class AuthorizationModel {
public:
    static constexpr size_t kMaxReferences = 256;
    static constexpr size_t kMaxRights = 64;

    /** A new reference without rights; 0 when all are taken. */
    uint64_t create();
    bool holds(uint64_t reference, const std::string& right) const;
    /** False when the reference is unknown or full. */
    bool grant(uint64_t reference, const std::string& right);
    void free(uint64_t reference);
    /** The next privileged run fails with `status` (the system's code) and starts nothing. */
    void failNextRun(int32_t status);
    /** The scripted failure of this run, taken; 0 when none. */
    int32_t takeRunFailure();
    void reset();

private:
    mutable std::mutex mutex_;
    uint64_t next_ = 1;
    std::map<uint64_t, std::set<std::string>> rights_;
    int32_t runFailure_ = 0;
};

} // namespace platform::sim
