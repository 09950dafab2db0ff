#include "HIDLegendExchangeLock.h"

namespace Kelvor {

std::mutex& hidCommandMutex()
{
    // Never destroyed: an adapter thread may still end a command while the program exits.
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}

HIDLegendExchangeLock::HIDLegendExchangeLock(const HIDFeatureReportProvider& device, Scope scope,
                                             uint32_t sessionTimeoutMs)
    : device_(device)
{
    if (scope != Scope::SessionOnly)
        command_ = std::unique_lock<std::mutex>(hidCommandMutex());
    if (scope != Scope::CommandOnly)
        sessionHeld_ = device_.lockSession(sessionTimeoutMs);
    owns_ = scope == Scope::CommandOnly || sessionHeld_;
}

HIDLegendExchangeLock::~HIDLegendExchangeLock()
{
    if (sessionHeld_)
        device_.unlockSession();
    // command_ unlocks after the session, as it was taken before it.
}

} // namespace Kelvor
