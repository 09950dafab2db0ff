#include "TwoBaySession.h"

namespace Kelvor {

TwoBaySession::TwoBaySession(Lock lock, Unlock unlock) : lock_(std::move(lock)), unlock_(std::move(unlock)) {}

bool TwoBaySession::acquire(uint32_t timeoutMs)
{
    // The lock file is polled with the mutex held: a thread that comes meanwhile waits for the
    // outcome instead of polling beside it.
    std::lock_guard<std::mutex> lock(mutex_);
    if (holders_ > 0) {
        ++holders_;
        return true;
    }
    if (!lock_(timeoutMs))
        return false;
    holders_ = 1;
    return true;
}

void TwoBaySession::release()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (holders_ == 0)
        return;
    if (--holders_ == 0)
        unlock_();
}

unsigned TwoBaySession::holders() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return holders_;
}

} // namespace Kelvor
