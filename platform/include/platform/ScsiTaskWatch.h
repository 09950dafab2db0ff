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
//
// And a caller can have a device it knows stopped probed without waiting for it: the first task of
// the call that reaches past the device's own front end is sent detached (the backend runs it to
// its end without the caller, whose task fails at once as a stopped device's does, and the device
// is stopped for the rest of the watch), and the caller later learns from the detached task
// whether the device answered it. INQUIRY and TEST UNIT READY do not count: an enclosure's bridge
// answers them itself for a controller behind it that has stopped, so they go as usual.

#include "platform/Registry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

/** A task a watch had sent detached: whether it has ended yet, and how. Safe on any thread. */
class ScsiDetachedTask {
public:
    virtual ~ScsiDetachedTask() = default;
    /** Empty while the device may still answer it; then whether the device left it unanswered
     *  for its whole time-out. */
    virtual std::optional<bool> unanswered() const = 0;
};

class ScsiTaskWatch {
public:
    /** A device probed, and its detached task. */
    struct Probe {
        RegistryEntryId device = 0;
        std::shared_ptr<const ScsiDetachedTask> task;
    };

    /** Watches the calling thread's tasks until destroyed; the tasks for the devices in `stopped`
     *  fail at once, unsent, and the devices in `probed` are probed. A watch installed within
     *  another stands in for it for its own life. */
    explicit ScsiTaskWatch(std::vector<RegistryEntryId> stopped = {}, std::vector<RegistryEntryId> probed = {});
    ~ScsiTaskWatch();
    ScsiTaskWatch(const ScsiTaskWatch&) = delete;
    ScsiTaskWatch& operator=(const ScsiTaskWatch&) = delete;

    /** Tasks that ended unanswered (in kTimeout) on this thread while this watch was installed. */
    unsigned unanswered() const { return unanswered_; }
    /** The devices a task was meant for, answered or not, sent or not, in the order first met. */
    const std::vector<RegistryEntryId>& devicesMet() const { return met_; }
    /** The devices met that did not answer: one left a task unanswered, was named stopped, or
     *  was probed. */
    std::vector<RegistryEntryId> stoppedDevicesMet() const;
    /** The probes sent, one a device at most, in order. */
    const std::vector<Probe>& probes() const { return probes_; }

    /** For the backend, before it sends a task for `service` on the calling thread: false when
     *  the thread's watch fails the task at once. */
    static bool mayExecute(RegistryEntryId service);
    /** For the backend, once mayExecute allowed a task for `service` whose command begins with
     *  `operation`: true when the task is the watch's probe of that device. The backend then
     *  starts it without waiting for it, hands it over with taskDetached, and fails the caller's
     *  task at once with kAborted. */
    static bool detaches(RegistryEntryId service, uint8_t operation);
    /** For the backend: the probe of `service` runs detached as `task`. */
    static void taskDetached(RegistryEntryId service, std::shared_ptr<const ScsiDetachedTask> task);
    /** For the backend: a task for `service` executed on the calling thread has ended. */
    static void taskEnded(RegistryEntryId service, bool unanswered);

private:
    bool isStopped(RegistryEntryId service) const;
    void meet(RegistryEntryId service);

    ScsiTaskWatch* outer_;
    unsigned unanswered_ = 0;
    // A few devices at most: a call addresses one, a listing or a scan each controller.
    std::vector<RegistryEntryId> stopped_;
    std::vector<RegistryEntryId> probed_;
    std::vector<RegistryEntryId> met_;
    std::vector<Probe> probes_;
};

} // namespace platform
