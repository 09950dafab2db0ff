/*
 * Keeps a set of granted right names for each live reference, with one mutex over all of it so
 * that calls from several threads do not interleave. A reference comes from create(), gains rights
 * through grant(), is queried with holds() and ends with free().
 */
#include "AuthorizationModel.h"

namespace platform::sim {

uint64_t AuthorizationModel::create()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (rights_.size() >= kMaxReferences)
        return 0;
    // Numbers only count up, so the number of a freed reference is not handed to a later caller.
    const uint64_t reference = next_++;
    rights_[reference];
    return reference;
}

bool AuthorizationModel::holds(uint64_t reference, const std::string& right) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = rights_.find(reference);
    return found != rights_.end() && found->second.count(right) != 0;
}

bool AuthorizationModel::grant(uint64_t reference, const std::string& right)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = rights_.find(reference);
    // A right already held is granted again even at the limit of 64, since the set does not grow.
    if (found == rights_.end() || (found->second.size() >= kMaxRights && !found->second.count(right)))
        return false;
    found->second.insert(right);
    return true;
}

void AuthorizationModel::free(uint64_t reference)
{
    std::lock_guard<std::mutex> lock(mutex_);
    rights_.erase(reference);
}

void AuthorizationModel::failNextRun(int32_t status)
{
    std::lock_guard<std::mutex> lock(mutex_);
    runFailure_ = status;
}

int32_t AuthorizationModel::takeRunFailure()
{
    std::lock_guard<std::mutex> lock(mutex_);
    const int32_t status = runFailure_;
    runFailure_ = 0;
    return status;
}

void AuthorizationModel::reset()
{
    // The references held by long-lived callers stay usable; a new machine has granted nothing.
    std::lock_guard<std::mutex> lock(mutex_);
    runFailure_ = 0;
    for (auto& [reference, rights] : rights_)
        rights.clear();
}

} // namespace platform::sim
