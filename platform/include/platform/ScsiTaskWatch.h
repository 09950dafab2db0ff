#pragma once
// Lets a caller above a library that runs SCSI tasks for it (and folds every failure into one
// status) learn what happened to each task the library ran on the caller's thread: above all
// whether a device left one unanswered for its whole time-out. Every backend of ScsiTask reports
// each task it executes to the watch installed on the executing thread, if any (see
// ScsiTask::execute): a backend that did not would leave a stopped device unnoticed.
//
// A watch also ends a stopped device's part of the call early: once a device has left a task
// unanswered, every later task for that device on the thread fails at once with kAborted, unsent,
// for as long as the watch lives, while other devices are still asked. A library call that sends a
// stopped device several requests then costs one time-out, not one per request.

#include "platform/Registry.h"

#include <functional>
#include <vector>

namespace platform {

class ScsiTaskWatch {
public:
    /** Called on the executing thread as each of its tasks ends: `unanswered` when the device
     *  left it unanswered for its time-out (the task ended in kTimeout). */
    using Observer = std::function<void(bool unanswered)>;

    /** Watches the calling thread's tasks until destroyed; a watch installed within another
     *  stands in for it for its own life. */
    explicit ScsiTaskWatch(Observer observer = {});
    ~ScsiTaskWatch();
    ScsiTaskWatch(const ScsiTaskWatch&) = delete;
    ScsiTaskWatch& operator=(const ScsiTaskWatch&) = delete;

    /** Tasks that ended unanswered on this thread while this watch was installed. */
    unsigned unanswered() const { return unanswered_; }
    /** The devices that left them so. */
    size_t devicesThatLeftOneUnanswered() const { return silent_.size(); }

    /** For the backend, before it sends a task for `service` on the calling thread: false when
     *  the thread's watch fails the task at once. */
    static bool mayExecute(RegistryEntryId service);
    /** For the backend: a task for `service` executed on the calling thread has ended. */
    static void taskEnded(RegistryEntryId service, bool unanswered);

private:
    Observer observer_;
    ScsiTaskWatch* outer_;
    unsigned unanswered_ = 0;
    std::vector<RegistryEntryId> silent_; // a few devices at most: a call addresses one, a scan each
};

} // namespace platform
