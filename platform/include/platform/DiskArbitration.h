#pragma once
// The disk-arbitration service: disks (whole disks and their partitions) known by BSD name,
// sessions that are told of disks appearing, going and changing, approval sessions that may
// refuse a mount, unmount or eject, and the mount, unmount and eject requests themselves.
//
// A session delivers its callbacks on the run loop it is scheduled on; messages wait while it is
// not scheduled. Registering for appearances also reports the disks known at that moment.

#include "platform/PropertyValue.h"
#include "platform/ReturnCode.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class RunLoop;

/** Return codes of the disk-arbitration service, with the platform's values. */
namespace da {
constexpr ReturnCode kError = 0xF8DA0001;
constexpr ReturnCode kBusy = 0xF8DA0002;
constexpr ReturnCode kBadArgument = 0xF8DA0003;
constexpr ReturnCode kExclusiveAccess = 0xF8DA0004;
constexpr ReturnCode kNoResources = 0xF8DA0005;
constexpr ReturnCode kNotFound = 0xF8DA0006;
constexpr ReturnCode kNotMounted = 0xF8DA0007;
constexpr ReturnCode kNotPermitted = 0xF8DA0008;
constexpr ReturnCode kNotPrivileged = 0xF8DA0009;
constexpr ReturnCode kNotReady = 0xF8DA000A;
constexpr ReturnCode kNotWritable = 0xF8DA000B;
constexpr ReturnCode kUnsupported = 0xF8DA000C;
} // namespace da

/** Keys of a disk description. */
namespace diskkey {
constexpr const char* kMediaWhole = "MediaWhole";           // bool
constexpr const char* kMediaBSDName = "MediaBSDName";       // "disk4s1"
constexpr const char* kMediaSize = "MediaSize";             // bytes
constexpr const char* kVolumeMountable = "VolumeMountable"; // bool
constexpr const char* kVolumeKind = "VolumeKind";           // "hfs", "exfat", ...
constexpr const char* kVolumeName = "VolumeName";
constexpr const char* kVolumePath = "VolumePath";         // the mount point; absent while unmounted
constexpr const char* kDeviceInternal = "DeviceInternal"; // bool
/** On partitions: false when no file system on the machine recognises the volume. */
constexpr const char* kVolumeRecognized = "VolumeRecognized"; // bool
} // namespace diskkey

/** A match: a disk matches when its description holds every key with an equal value. */
using DiskMatch = PropertyDictionary;
namespace diskmatch {
/** Partitions whose volume no file system recognises. */
inline DiskMatch volumeUnrecognized()
{
    return {{diskkey::kVolumeRecognized, PropertyValue::boolean(false)}};
}
} // namespace diskmatch

/** A disk object: names one disk by its BSD name. Holding the pointer retains it. */
class Disk {
public:
    explicit Disk(std::string bsdName) : bsdName_(std::move(bsdName)) {}
    /** "disk4s1", without "/dev/". */
    const std::string& bsdName() const { return bsdName_; }

private:
    std::string bsdName_;
};
using DiskRef = std::shared_ptr<const Disk>;

/** Why a request was refused. */
struct Dissenter {
    ReturnCode status = da::kNotPermitted;
    std::string text;
};
/** Null approves. */
using DissenterRef = std::shared_ptr<const Dissenter>;

class DiskSession {
public:
    using CallbackId = uint64_t;
    using DiskCallback = std::function<void(const DiskRef& disk)>;
    using ApprovalCallback = std::function<DissenterRef(const DiskRef& disk)>;
    /** The keys of the description that changed, as the service lists them (texts, normally). */
    using DescriptionChangedCallback = std::function<void(const DiskRef& disk, const PropertyArray& keys)>;

    /** A session; nullptr when none can be made. */
    static std::unique_ptr<DiskSession> create();
    /** A session that may also answer approval requests. */
    static std::unique_ptr<DiskSession> createApproval();
    /** Releases the session's claims. */
    ~DiskSession();
    DiskSession(const DiskSession&) = delete;
    DiskSession& operator=(const DiskSession&) = delete;

    /** Each registration answers an id for unregister(); 0 when refused (an approval callback
     *  on a session that is not an approval session, or an empty callable). */
    CallbackId registerDiskAppeared(DiskCallback callback);
    CallbackId registerDiskDisappeared(DiskCallback callback);
    CallbackId registerMountApproval(ApprovalCallback callback);
    CallbackId registerUnmountApproval(ApprovalCallback callback);
    CallbackId registerEjectApproval(ApprovalCallback callback);
    CallbackId registerDescriptionChanged(DescriptionChangedCallback callback);
    /** Told of each appearing disk that matches, before any session hears of it, so the callback
     *  may claim it first. Disks known already are not peeked at. */
    CallbackId registerDiskPeek(const DiskMatch& match, DiskCallback callback);
    void unregisterCallback(CallbackId id);

    /** Callbacks run on `loop`'s thread from now on. */
    void scheduleWithRunLoop(RunLoop& loop);
    void unscheduleFromRunLoop(RunLoop& loop);

    struct Private;
    const std::shared_ptr<Private>& data() const { return d; }

private:
    explicit DiskSession(bool approval);
    std::shared_ptr<Private> d;
};

class DiskArbitration {
public:
    /** Options of unmount(). */
    enum UnmountOption : uint32_t { UnmountDefault = 0, UnmountWhole = 0x1, UnmountForce = 0x80000 };
    /** Told when a request has ended: the dissenter, or null on success. */
    using CompletionCallback = std::function<void(const DiskRef& disk, const DissenterRef& dissenter)>;

    /** The BSD name of the whole disk ("disk1") of a device path or BSD name ("/dev/disk1s1",
     *  "disk1s1"); nothing when the service does not know the device. */
    static std::optional<std::string> wholeDiskName(const std::string& device);

    /** A disk object for "/dev/diskN..." or "diskN..."; nullptr when the name is not a disk
     *  name. The disk need not be attached (yet, or any more). */
    static DiskRef createDiskFromBSDName(const DiskSession& session, const std::string& name);
    /** The disk's description; nothing when the disk is not attached. */
    static std::optional<PropertyDictionary> copyDescription(const DiskRef& disk);
    static DissenterRef createDissenter(ReturnCode status, std::string text);

    /** Mounts the volume at its default place, after every approval session agreed. The
     *  completion runs on the calling thread before the call returns. */
    static void mount(const DiskRef& disk, const CompletionCallback& completion);
    /** Unmounts the volume, or with UnmountWhole every volume of the disk's whole disk. */
    static void unmount(const DiskRef& disk, uint32_t options, const CompletionCallback& completion);
    /** Unmounts every volume of the whole disk so that its media can go, after every approval
     *  session agreed to the eject. */
    static void eject(const DiskRef& disk, const CompletionCallback& completion);

    /** Asked, on the claimant's run loop, whether it gives its claim up to another: null agrees. */
    using ReleaseCallback = std::function<DissenterRef(const DiskRef& disk)>;
    /** Claims the disk for `session` until it is unclaimed or the session is released. A disk
     *  claimed by another session goes over only when that claimant's release callback agrees;
     *  otherwise the claim fails with its dissenter (kExclusiveAccess when it gave none in time).
     *  Claiming one's own disk again replaces the release callback. The completion runs on the
     *  calling thread before the call returns. */
    static void claim(DiskSession& session, const DiskRef& disk, ReleaseCallback release,
                      const CompletionCallback& completion);
    /** Gives up `session`'s claim of the disk; nothing when it holds none. */
    static void unclaim(DiskSession& session, const DiskRef& disk);
    /** Whether any session holds a claim of the disk. */
    static bool isClaimed(const DiskRef& disk);
};

} // namespace platform
