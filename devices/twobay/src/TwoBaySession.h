#pragma once
// The inter-process device lock of one two-bay device object, counted over the object's
// threads: the first thread in takes the lock file, the last one out releases it, so one
// thread's release never ends another's exchange. Peers still see the lock file that the HID
// session lock names and polls.

#include <cstdint>
#include <functional>
#include <mutex>

namespace Kelvor {

class TwoBaySession {
public:
    using Lock = std::function<bool(uint32_t timeoutMs)>;
    using Unlock = std::function<void()>;

    TwoBaySession(Lock lock, Unlock unlock);

    /** Joins the session, taking the lock file within `timeoutMs` when nobody holds it yet. */
    bool acquire(uint32_t timeoutMs);
    void release();
    unsigned holders() const;

private:
    Lock lock_;
    Unlock unlock_;
    mutable std::mutex mutex_;
    unsigned holders_ = 0;
};

/** A share of the session for the life of the object; test it before the exchange. */
class SessionHold {
public:
    SessionHold(TwoBaySession& session, uint32_t timeoutMs) : session_(session), held_(session.acquire(timeoutMs)) {}
    ~SessionHold()
    {
        if (held_)
            session_.release();
    }
    SessionHold(const SessionHold&) = delete;
    SessionHold& operator=(const SessionHold&) = delete;
    explicit operator bool() const { return held_; }

private:
    TwoBaySession& session_;
    bool held_;
};

} // namespace Kelvor
