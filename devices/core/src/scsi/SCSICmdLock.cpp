/*
 * Hands out a lock on one drive, backed by a file-based mutex named by the drive's serial number,
 * or null when there is no entry point or the mutex is not obtained.
 */
#include "devices/core/SCSICmdLock.h"

#include "devices/core/FileBasedMutex.h"
#include "devices/core/SCSIEntryPoint.h"
#include "devices/core/WideText.h"

namespace Kelvor {

struct SCSICmdLock::Holder {
    std::unique_ptr<FileBasedMutex> mutex;
};

SCSICmdLock::SCSICmdLock() : m_holder(std::make_unique<Holder>()) {}

SCSICmdLock::~SCSICmdLock() = default;

std::unique_ptr<SCSICmdLock> SCSICmdLock::getSessionLock(const SCSIEntryPoint* entry,
                                                         const std::chrono::milliseconds& timeout)
{
    if (!entry)
        return nullptr;
    const std::string name = narrowLow8(entry->getSerialNumber());
    auto lock = std::make_unique<SCSICmdLock>();
    lock->m_holder->mutex = std::make_unique<FileBasedMutex>(name.c_str());
    const auto count = timeout.count();
    // Clamped before narrowing: 5000000000 ms becomes 4294967295, where a bare cast would wrap to
    // 705032704; a negative time-out becomes 0.
    const uint32_t milliseconds = count <= 0 ? 0 : count > 0xFFFFFFFF ? 0xFFFFFFFFu : static_cast<uint32_t>(count);
    if (!lock->m_holder->mutex->tryLock(milliseconds))
        return nullptr;
    return lock;
}

} // namespace Kelvor
