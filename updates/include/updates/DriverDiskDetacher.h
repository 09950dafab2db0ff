#pragma once
// Takes the driver's disks away before the driver goes: each whole disk is unmounted (all its
// volumes) and then ejected through disk arbitration. The answers come through the calling
// thread's run loop, which is run in one-second slices (serving Qt's events too) until the disk
// answered or the time limit passed.

#include <QStringList>

#include <chrono>

namespace Kelvor {

class DriverDiskDetacher {
public:
    explicit DriverDiskDetacher(std::chrono::nanoseconds timeout);

    /** True when every disk that could be named went; a disk that refused (a dissenter to its
     *  unmount or eject) or did not answer in time fails it. No disks: true. */
    bool detach(const QStringList& wholeDisks) const;

private:
    std::chrono::nanoseconds m_timeout;
};

} // namespace Kelvor
