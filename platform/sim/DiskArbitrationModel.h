#pragma once
// The simulated machine's disk arbitration behind platform::DiskArbitration: the disks it knows
// (whole disks and partitions, by BSD name), the sessions that listen, the approval requests it
// sends them before a mount, unmount or eject, and the mounts it keeps in the mount table.
//
// Sessions are told on their own run loops. A request waits for every scheduled approval
// session's answer (bounded), without holding the model's lock, so approval callbacks may read
// descriptions. Any dissenter refuses the request, and the refusal is recorded.

#include "platform/DiskArbitration.h"
#include "platform/RunLoop.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

// The simulated session: callbacks, and messages that wait for the run loop it is scheduled on.
struct DiskSession::Private {
    explicit Private(bool approvalSession) : approval(approvalSession) {}

    /** Queues a message for the session's run loop; the oldest goes when the queue is full. */
    void post(std::function<void(Private&)> message);
    /** Performs the queued messages (on the run loop's thread). */
    void drain();

    const bool approval;
    std::mutex mutex;
    CallbackId nextId = 1;
    std::map<CallbackId, DiskCallback> appeared;
    std::map<CallbackId, DiskCallback> disappeared;
    std::map<CallbackId, ApprovalCallback> mountApprovals;
    std::map<CallbackId, ApprovalCallback> unmountApprovals;
    std::map<CallbackId, ApprovalCallback> ejectApprovals;
    std::map<CallbackId, DescriptionChangedCallback> descriptionChanged;
    std::map<CallbackId, std::pair<DiskMatch, DiskCallback>> peeks;
    std::deque<std::function<void(Private&)>> messages;
    std::shared_ptr<RunLoopSource> source;
    int schedules = 0;
    bool closed = false; // the session was released: messages are dropped at once
};

namespace sim {

class StorageModel;

/** One disk as the arbitration knows it. */
struct ArbitratedDisk {
    std::string bsdName;   // "disk4s1"
    std::string wholeName; // "disk4"
    bool whole = false;
    bool internal = false;
    bool mountable = false;
    std::string volumeKind; // "hfs", "exfat", ...
    std::string volumeName; // UTF-8
    uint64_t size = 0;
    uint64_t blockSize = 4096;
    std::string mountPoint; // empty while unmounted
};

/** A request that an approval session refused. */
struct RefusedRequest {
    std::string bsdName;
    std::string request; // "mount", "unmount" or "eject"
    ReturnCode status = 0;
    std::string text;
};

class DiskArbitrationModel {
public:
    enum class Request { Mount, Unmount, Eject };

    explicit DiskArbitrationModel(StorageModel& storage);

    // The backend of platform::DiskArbitration.
    void addSession(const std::shared_ptr<DiskSession::Private>& session);
    /** Reports the disks known now to one appeared callback of a session. */
    void reportKnownDisks(const std::shared_ptr<DiskSession::Private>& session, DiskSession::CallbackId id);
    std::optional<PropertyDictionary> description(const std::string& bsdName) const;
    DissenterRef mount(const std::string& bsdName);
    DissenterRef unmount(const std::string& bsdName, bool whole);
    DissenterRef eject(const std::string& bsdName);
    DissenterRef claim(const std::shared_ptr<DiskSession::Private>& session, const std::string& bsdName,
                       DiskArbitration::ReleaseCallback release);
    void unclaim(const DiskSession::Private* session, const std::string& bsdName);
    /** Drops every claim the session holds (it is being released). */
    void releaseClaims(const DiskSession::Private* session);
    bool isClaimed(const std::string& bsdName) const;

    // Test control.
    /** The disks appear (whole disk first); then each mountable one is mounted if the approval
     *  sessions agree. */
    void attach(const std::vector<ArbitratedDisk>& disks);
    /** The whole disk and its partitions go: their volumes are unmounted without asking, as
     *  when a cable is pulled, and the disks disappear. */
    void detach(const std::string& wholeName);
    /** The whole disk's partitions go (unmounted without asking) and `partitions` appear in
     *  their place, mounted as attach() mounts them: what erasing a disk does. */
    void replacePartitions(const std::string& wholeName, const std::vector<ArbitratedDisk>& partitions);
    /** Unmounts without asking (what a tool did on its own). */
    void forceUnmount(const std::string& bsdName, bool whole);
    /** Tells the sessions that keys of a disk's description changed; the keys go as given. */
    void announceDescriptionChanged(const std::string& bsdName, const PropertyArray& keys);
    /** What a successful run of the disk utility did: "unmountDisk [force] <disk>",
     *  "unmount [force] <volume>" and "eject <disk>" unmount. */
    void applyDiskUtility(const std::vector<std::string>& arguments);
    bool isMounted(const std::string& bsdName) const;
    std::string mountPoint(const std::string& bsdName) const;
    /** A silent disk never answers an unmount or eject: the request's completion is not called. */
    void setSilent(const std::string& bsdName, bool silent);
    bool isSilent(const std::string& bsdName) const;
    /** Refusals in order (the latest 256). */
    std::vector<RefusedRequest> refusals() const;
    void reset();

private:
    std::vector<std::shared_ptr<DiskSession::Private>> liveSessions();
    DissenterRef askApprovals(Request request, const std::string& bsdName);
    /** Lets the peek callbacks that match the new disk see it, waiting (bounded) for each. */
    void peek(const std::string& bsdName);
    /** Asks the claimant whether it gives the claim up; null when it agrees. */
    DissenterRef askRelease(const std::shared_ptr<DiskSession::Private>& claimant,
                            const DiskArbitration::ReleaseCallback& release, const std::string& bsdName);
    void dropClaimsLocked(const std::vector<std::string>& names);
    void record(Request request, const std::string& bsdName, const DissenterRef& dissenter);
    void broadcast(const std::function<void(DiskSession::Private&)>& message);
    void announceVolumePath(const std::string& bsdName);
    /** Unmounts the names given (with the lock not held) and announces the change. */
    void unmountNow(const std::vector<std::string>& names);
    std::vector<std::string> targetsOf(const std::string& bsdName, bool whole) const;

    StorageModel& storage_;
    mutable std::mutex mutex_;
    std::map<std::string, ArbitratedDisk> disks_;
    std::vector<std::weak_ptr<DiskSession::Private>> sessions_;
    std::deque<RefusedRequest> refusals_;
    struct Claim {
        std::weak_ptr<DiskSession::Private> session;
        DiskArbitration::ReleaseCallback release;
    };
    std::map<std::string, Claim> claims_;
    std::set<std::string> silent_;
};

/** "disk4s1" from "/dev/disk4s1" or "disk4s1"; empty when it is not a disk name. */
std::string diskNameOf(const std::string& device);

} // namespace sim
} // namespace platform
