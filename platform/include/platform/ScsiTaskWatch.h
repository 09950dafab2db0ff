#pragma once
// Lets a caller above a library that runs SCSI tasks for it (and folds every failure into one
// status) learn what happened to each task the library ran on the caller's thread: above all
// whether a device left one unanswered for its whole time-out, and which devices the call reached.
// Every backend of ScsiTask reports each task it executes to the watch installed on the executing
// thread, if any (see ScsiTask::execute): a backend that did not would leave a stopped device
// unnoticed.
//
// A watch also keeps a stopped device out of the call: once a device has left a task unanswered,
// every later task for that device on the thread fails at once with kAborted, unsent, for as long
// as the watch lives, while other devices are still asked. A library call that sends a stopped
// device several requests then costs one time-out, not one per request. A caller that already
// knows devices to be stopped names them when it installs the watch, and they cost the call none.

#include "platform/Registry.h"

#include <vector>

namespace platform {

class ScsiTaskWatch {
public:
    /** Watches the calling thread's tasks until destroyed; the tasks for the devices in `stopped`
     *  fail at once, unsent. A watch installed within another stands in for it for its own life. */
    explicit ScsiTaskWatch(std::vector<RegistryEntryId> stopped = {});
    ~ScsiTaskWatch();
    ScsiTaskWatch(const ScsiTaskWatch&) = delete;
    ScsiTaskWatch& operator=(const ScsiTaskWatch&) = delete;

    /** Tasks that ended unanswered (in kTimeout) on this thread while this watch was installed. */
    unsigned unanswered() const { return unanswered_; }
    /** The devices a task was meant for, answered or not, sent or not, in the order first met. */
    const std::vector<RegistryEntryId>& devicesMet() const { return met_; }
    /** The devices met that did not answer: one left a task unanswered, or was named stopped. */
    std::vector<RegistryEntryId> stoppedDevicesMet() const;

    /** For the backend, before it sends a task for `service` on the calling thread: false when
     *  the thread's watch fails the task at once. */
    static bool mayExecute(RegistryEntryId service);
    /** For the backend: a task for `service` executed on the calling thread has ended. */
    static void taskEnded(RegistryEntryId service, bool unanswered);

private:
    bool isStopped(RegistryEntryId service) const;
    void meet(RegistryEntryId service);

    ScsiTaskWatch* outer_;
    unsigned unanswered_ = 0;
    // A few devices at most: a call addresses one, a listing or a scan each controller.
    std::vector<RegistryEntryId> stopped_;
    std::vector<RegistryEntryId> met_;
};

} // namespace platform
