#pragma once
// The per-drive lock that serialises command sequences across processes: a FileBasedMutex named
// after the drive's serial number, held for as long as the lock object lives.

#include <chrono>
#include <memory>

class FileBasedMutex;

namespace Kelvor {

class SCSIEntryPoint;

class SCSICmdLock {
public:
    SCSICmdLock();
    ~SCSICmdLock();
    SCSICmdLock(const SCSICmdLock&) = delete;
    SCSICmdLock& operator=(const SCSICmdLock&) = delete;

    /** The drive's lock, taken within `timeout`; none without an entry or when it stays held. */
    static std::unique_ptr<SCSICmdLock> getSessionLock(const SCSIEntryPoint* entry,
                                                       const std::chrono::milliseconds& timeout);

private:
    struct Holder;
    std::unique_ptr<Holder> m_holder;
};

} // namespace Kelvor
