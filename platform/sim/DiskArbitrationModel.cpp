/*
 * Plays the disk arbitration service: it keeps the attached disks, their mount points and claims,
 * and tells sessions of changes. News travels as messages: post() queues one on a session and
 * signals its run loop source, and drain() runs the queue. Requests that need an answer post a
 * message carrying a promise and wait for it a limited time. The model's mutex guards its tables
 * and each session's mutex guards its queue and callbacks; the two are not held together here, and
 * callbacks run with neither. State changed before a wait must therefore be looked up again after
 * it.
 */
#include "DiskArbitrationModel.h"

#include "platform/FileIdentity.h"
#include "platform/Paths.h"

#include "StorageModel.h"

#include <algorithm>
#include <chrono>
#include <future>

namespace platform {

namespace {
// Both limits drop the oldest entry for a new one, so a session that is not served, or a long run
// of refusals, does not grow without end.
constexpr size_t kMaxQueuedMessages = 1024;
constexpr size_t kMaxRefusals = 256;
// An approval session that does not answer within this time is passed over, as the service
// does with a session that hangs.
constexpr auto kApprovalWait = std::chrono::seconds(10);
} // namespace

void DiskSession::Private::post(std::function<void(Private&)> message)
{
    std::shared_ptr<RunLoopSource> toSignal;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (closed)
            return; // the message goes here, and with it any answer it was to give
        // The message dropped here may carry a promise; its waiter then gets a broken promise and
        // treats the session as one that gave no answer.
        if (messages.size() >= kMaxQueuedMessages)
            messages.pop_front();
        messages.push_back(std::move(message));
        toSignal = source;
    }
    // Signalled after the lock is released, so a drain started by it can take the lock at once.
    if (toSignal)
        toSignal->signal();
}

void DiskSession::Private::drain()
{
    for (;;) {
        std::function<void(Private&)> message;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (messages.empty())
                return;
            message = std::move(messages.front());
            messages.pop_front();
        }
        // Run without the lock, because a message takes it itself to copy callbacks, and a
        // callback may register, unregister or post. Messages added meanwhile are run by the same
        // loop.
        message(*this);
    }
}

namespace sim {

namespace {

const char* requestName(DiskArbitrationModel::Request request)
{
    switch (request) {
    case DiskArbitrationModel::Request::Mount:
        return "mount";
    case DiskArbitrationModel::Request::Unmount:
        return "unmount";
    case DiskArbitrationModel::Request::Eject:
        return "eject";
    }
    return "";
}

// Gives the table for the kind of request. The caller holds the session's mutex, or hands the
// table to snapshot(), which takes the mutex before reading it.
std::map<DiskSession::CallbackId, DiskSession::ApprovalCallback>& approvalsOf(DiskSession::Private& session,
                                                                              DiskArbitrationModel::Request request)
{
    switch (request) {
    case DiskArbitrationModel::Request::Mount:
        return session.mountApprovals;
    case DiskArbitrationModel::Request::Unmount:
        return session.unmountApprovals;
    case DiskArbitrationModel::Request::Eject:
        break;
    }
    return session.ejectApprovals;
}

// Copies the callbacks under the lock so they can be called without it. A callback may then change
// the tables without upsetting the loop over them, but one unregistered after the copy is still
// called this time.
template <typename Callback>
std::vector<Callback> snapshot(std::mutex& mutex, const std::map<DiskSession::CallbackId, Callback>& callbacks)
{
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<Callback> out;
    for (const auto& [id, callback] : callbacks)
        out.push_back(callback);
    return out;
}

// A volume that no file system recognises cannot be mounted, whatever its partition says.
bool mountableVolume(const ArbitratedDisk& disk)
{
    return disk.mountable && (disk.whole || !disk.volumeKind.empty());
}

void tellDisk(DiskSession::Private& session, bool appeared, const std::string& bsdName)
{
    const DiskRef disk = std::make_shared<const Disk>(bsdName);
    for (const auto& callback : snapshot(session.mutex, appeared ? session.appeared : session.disappeared))
        callback(disk);
}

} // namespace

// Brings a device path or name to the plain form used as the key of the tables, or gives an empty
// string. "/dev/disk2s1" becomes "disk2s1" and "disk2" stays. "disk2s" has no slice number and
// "disk2s1s1" has text left after the slice, so both are refused.
std::string diskNameOf(const std::string& device)
{
    std::string name = device;
    if (name.rfind("/dev/", 0) == 0)
        name = name.substr(5);
    // "disk" followed by a unit, optionally "s" and a slice: nothing else names a disk.
    if (name.size() < 5 || name.size() > 64 || name.rfind("disk", 0) != 0)
        return {};
    size_t i = 4;
    // Moves the position past a run of digits and says whether there was at least one.
    const auto digitsFrom = [&name](size_t& at) {
        const size_t start = at;
        while (at < name.size() && name[at] >= '0' && name[at] <= '9')
            ++at;
        return at > start;
    };
    if (!digitsFrom(i))
        return {};
    if (i == name.size())
        return name;
    if (name[i] != 's')
        return {};
    ++i;
    if (!digitsFrom(i) || i != name.size())
        return {};
    return name;
}

DiskArbitrationModel::DiskArbitrationModel(StorageModel& storage) : storage_(storage) {}

void DiskArbitrationModel::addSession(const std::shared_ptr<DiskSession::Private>& session)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The list holds weak pointers only; those of ended sessions are cleared out whenever a new
    // one is added, so the list does not keep growing.
    sessions_.erase(std::remove_if(sessions_.begin(), sessions_.end(),
                                   [](const std::weak_ptr<DiskSession::Private>& weak) { return weak.expired(); }),
                    sessions_.end());
    sessions_.push_back(session);
}

// Turns the weak pointers into strong ones under the lock, so callers can go through the sessions
// without it and none of them is destroyed while being asked.
std::vector<std::shared_ptr<DiskSession::Private>> DiskArbitrationModel::liveSessions()
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::shared_ptr<DiskSession::Private>> live;
    for (const auto& weak : sessions_) {
        if (auto session = weak.lock())
            live.push_back(session);
    }
    return live;
}

// Queues one message per attached disk for the callback with this id alone. The names are gathered
// under the lock and posted after it.
void DiskArbitrationModel::reportKnownDisks(const std::shared_ptr<DiskSession::Private>& session,
                                            DiskSession::CallbackId id)
{
    std::vector<std::string> names;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Whole disks before their partitions, as the service reports them.
        for (const auto& [name, disk] : disks_) {
            if (disk.whole)
                names.push_back(name);
        }
        for (const auto& [name, disk] : disks_) {
            if (!disk.whole)
                names.push_back(name);
        }
    }
    for (const std::string& name : names) {
        session->post([id, name](DiskSession::Private& self) {
            DiskSession::DiskCallback callback;
            {
                std::lock_guard<std::mutex> lock(self.mutex);
                // The callback is looked up on delivery, not on queueing, so one unregistered in
                // the meantime is not called.
                auto it = self.appeared.find(id);
                if (it == self.appeared.end())
                    return;
                callback = it->second;
            }
            callback(std::make_shared<const Disk>(name));
        });
    }
}

// Builds the description anew from the table at each call. Names and paths that are empty are left
// out rather than given as empty values, so an unmounted disk has no volume path, and a match on
// that key fails for it.
std::optional<PropertyDictionary> DiskArbitrationModel::description(const std::string& bsdName) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = disks_.find(diskNameOf(bsdName));
    if (it == disks_.end())
        return std::nullopt;
    const ArbitratedDisk& disk = it->second;
    PropertyDictionary description;
    description[diskkey::kMediaBSDName] = disk.bsdName;
    description[diskkey::kMediaWhole] = PropertyValue::boolean(disk.whole);
    description[diskkey::kMediaSize] = PropertyValue::number(static_cast<int64_t>(disk.size), 64);
    description[diskkey::kDeviceInternal] = PropertyValue::boolean(disk.internal);
    description[diskkey::kVolumeMountable] = PropertyValue::boolean(mountableVolume(disk));
    // Only partitions say whether their volume was recognised; a whole disk lacks the key.
    if (!disk.whole)
        description[diskkey::kVolumeRecognized] = PropertyValue::boolean(!disk.volumeKind.empty());
    if (!disk.volumeKind.empty())
        description[diskkey::kVolumeKind] = disk.volumeKind;
    if (!disk.volumeName.empty())
        description[diskkey::kVolumeName] = disk.volumeName;
    if (!disk.mountPoint.empty())
        description[diskkey::kVolumePath] = disk.mountPoint;
    return description;
}

void DiskArbitrationModel::broadcast(const std::function<void(DiskSession::Private&)>& message)
{
    for (auto& session : liveSessions())
        session->post(message);
}

// Keeps a refusal for refusals(). The dissenter must not be null, and the caller must not hold the
// mutex, which is taken here.
void DiskArbitrationModel::record(Request request, const std::string& bsdName, const DissenterRef& dissenter)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (refusals_.size() >= kMaxRefusals)
        refusals_.pop_front();
    refusals_.push_back({bsdName, requestName(request), dissenter->status, dissenter->text});
}

// Asks the approval sessions one after another and returns the first refusal, or null when none
// refuses. A session is passed over when it is served by no run loop or has no callback for this
// request. The caller must not hold the model's mutex, as callbacks may call the model, and must
// expect the disks to have changed on return.
DissenterRef DiskArbitrationModel::askApprovals(Request request, const std::string& bsdName)
{
    for (auto& session : liveSessions()) {
        {
            std::lock_guard<std::mutex> lock(session->mutex);
            if (!session->approval || session->schedules == 0 || approvalsOf(*session, request).empty())
                continue;
        }
        auto answer = std::make_shared<std::promise<DissenterRef>>();
        std::future<DissenterRef> answered = answer->get_future();
        session->post([answer, request, bsdName](DiskSession::Private& self) {
            const DiskRef disk = std::make_shared<const Disk>(bsdName);
            DissenterRef first;
            // Every callback of the session is asked, even after a refusal, but only the first
            // refusal counts.
            for (const auto& callback : snapshot(self.mutex, approvalsOf(self, request))) {
                DissenterRef dissenter = callback(disk);
                if (dissenter && !first)
                    first = std::move(dissenter);
            }
            answer->set_value(first);
        });
        // The message now holds the only reference to the promise. Were this one kept, a dropped
        // message would leave the wait below running its full 10 seconds.
        answer.reset(); // a message dropped with its session breaks the promise: no answer
        // The limit is for each session: two that hang hold the request up for about 20 seconds. A
        // late answer is ignored.
        if (answered.wait_for(kApprovalWait) != std::future_status::ready)
            continue;
        DissenterRef dissenter;
        try {
            // A promise destroyed without an answer also makes the future ready, and get() then
            // throws; that session counts as not objecting.
            dissenter = answered.get();
        } catch (const std::future_error&) {
            continue;
        }
        if (dissenter) {
            record(request, bsdName, dissenter);
            return dissenter;
        }
    }
    return nullptr;
}

void DiskArbitrationModel::announceVolumePath(const std::string& bsdName)
{
    announceDescriptionChanged(bsdName, PropertyArray{PropertyValue(diskkey::kVolumePath)});
}

// Mounts a volume in three steps: check it, ask for approval without the lock, then look it up
// again and mount it. Null means success, also for a volume that is mounted already, in which case
// nobody is asked.
DissenterRef DiskArbitrationModel::mount(const std::string& device)
{
    const std::string bsdName = diskNameOf(device);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = disks_.find(bsdName);
        if (it == disks_.end())
            return DiskArbitration::createDissenter(da::kNotFound, "no such disk");
        if (!mountableVolume(it->second))
            return DiskArbitration::createDissenter(da::kUnsupported, "no mountable volume");
        if (!it->second.mountPoint.empty())
            return nullptr;
    }
    if (DissenterRef dissenter = askApprovals(Request::Mount, bsdName))
        return dissenter;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The disk may have been detached or mounted while the approvals were asked, so the
        // earlier result cannot be used.
        auto it = disks_.find(bsdName);
        if (it == disks_.end())
            return DiskArbitration::createDissenter(da::kNotFound, "no such disk");
        ArbitratedDisk& disk = it->second;
        if (!disk.mountPoint.empty())
            return nullptr;
        // "/Volumes/<name>", made unique the way the system does it: " 1", " 2", ...
        const std::string base = "/Volumes/" + (disk.volumeName.empty() ? std::string("Untitled") : disk.volumeName);
        std::string point = base;
        // With "/Volumes/Data" and "/Volumes/Data 1" taken, the first turn moves on to " 1", the
        // second to " 2", and the third finds that free. Names are compared with the mount points
        // in this table alone.
        for (int n = 1;; ++n) {
            const bool taken = std::any_of(disks_.begin(), disks_.end(),
                                           [&point](const auto& entry) { return entry.second.mountPoint == point; });
            if (!taken)
                break;
            point = base + " " + std::to_string(n);
        }
        disk.mountPoint = point;
        MountEntry entry;
        entry.device = "/dev/" + bsdName;
        entry.mountPoint = point;
        entry.fsType = disk.volumeKind;
        entry.local = true;
        entry.blockSize = disk.blockSize;
        // A block size of 0 would divide by zero and gives 0 blocks instead. A disk of 1048576
        // bytes with blocks of 512 has 2048.
        entry.blocks = disk.blockSize ? disk.size / disk.blockSize : 0;
        storage_.addMount(entry);
        // A mounted volume is a real folder under the machine root, so files can be put on it.
        const AdministratorFileRights machine;
        Paths::makeDirs(Paths::system(point));
    }
    // Posted after the lock is released, since going through the sessions takes the same mutex.
    announceVolumePath(bsdName);
    return nullptr;
}

// Lists the mounted volumes a request covers: the named one, or every one sharing its whole disk.
// With "disk2s1" and whole set, a mounted "disk2s2" is listed too. An unknown or unmounted disk
// adds nothing. The caller holds the mutex.
std::vector<std::string> DiskArbitrationModel::targetsOf(const std::string& bsdName, bool whole) const
{
    std::vector<std::string> names;
    auto it = disks_.find(bsdName);
    if (it == disks_.end())
        return names;
    if (!whole) {
        if (!it->second.mountPoint.empty())
            names.push_back(bsdName);
        return names;
    }
    for (const auto& [name, disk] : disks_) {
        if (disk.wholeName == it->second.wholeName && !disk.mountPoint.empty())
            names.push_back(name);
    }
    return names;
}

// Clears the mount points and the storage model's entries in one locked step, then announces the
// change for each name. No approval is asked here, so callers that need it must have it already.
void DiskArbitrationModel::unmountNow(const std::vector<std::string>& names)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const std::string& name : names) {
            auto it = disks_.find(name);
            if (it == disks_.end())
                continue;
            it->second.mountPoint.clear();
            storage_.removeMount("/dev/" + name);
        }
    }
    for (const std::string& name : names)
        announceVolumePath(name);
}

DissenterRef DiskArbitrationModel::unmount(const std::string& device, bool whole)
{
    const std::string bsdName = diskNameOf(device);
    std::vector<std::string> names;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (disks_.find(bsdName) == disks_.end())
            return DiskArbitration::createDissenter(da::kNotFound, "no such disk");
        names = targetsOf(bsdName, whole);
    }
    // Unmounting a whole disk with nothing mounted on it succeeds; only a request for a single
    // volume is refused for that.
    if (names.empty() && !whole)
        return DiskArbitration::createDissenter(da::kNotMounted, "not mounted");
    // Everyone is asked about each volume before the first is unmounted, so one refusal leaves
    // them all mounted.
    for (const std::string& name : names) {
        if (DissenterRef dissenter = askApprovals(Request::Unmount, name))
            return dissenter;
    }
    unmountNow(names);
    return nullptr;
}

// Works on the whole disk even when given a partition. Sessions are asked for the eject alone, not
// for each unmount. The disk stays in the table, unmounted, until detach() removes it.
DissenterRef DiskArbitrationModel::eject(const std::string& device)
{
    const std::string bsdName = diskNameOf(device);
    std::string wholeName;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = disks_.find(bsdName);
        if (it == disks_.end())
            return DiskArbitration::createDissenter(da::kNotFound, "no such disk");
        wholeName = it->second.wholeName;
    }
    if (DissenterRef dissenter = askApprovals(Request::Eject, wholeName))
        return dissenter;
    forceUnmount(wholeName, true);
    return nullptr;
}

void DiskArbitrationModel::attach(const std::vector<ArbitratedDisk>& disks)
{
    std::vector<ArbitratedDisk> ordered = disks;
    // Whole disks go first, so a session hears of a disk before its partitions; otherwise the
    // given order is kept.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ArbitratedDisk& a, const ArbitratedDisk& b) { return a.whole && !b.whole; });
    std::vector<std::string> mountable;
    for (ArbitratedDisk disk : ordered) {
        disk.mountPoint.clear();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            disks_[disk.bsdName] = disk;
        }
        storage_.setWholeDisk(disk.bsdName, disk.wholeName);
        const std::string name = disk.bsdName;
        // The order matters: the disk is in the table so it can be described, peeks may then claim
        // it, and only after they finish do sessions hear that it appeared.
        peek(name);
        broadcast([name](DiskSession::Private& session) { tellDisk(session, true, name); });
        if (mountableVolume(disk))
            mountable.push_back(name);
    }
    // A claimed disk belongs to its claimant: the machine does not mount it on its own.
    for (const std::string& name : mountable) {
        if (!isClaimed(name))
            mount(name);
    }
}

// Unmounts without asking anyone, for a disk that is pulled out or a tool that does not wait for
// approval.
void DiskArbitrationModel::forceUnmount(const std::string& device, bool whole)
{
    std::vector<std::string> names;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        names = targetsOf(diskNameOf(device), whole);
    }
    unmountNow(names);
}

// Carries over to the table what a disk utility command does to the mounts. The first argument is
// the verb and the last the target, so for "unmountDisk force disk2" the middle word is skipped.
// Other verbs, and a verb alone, change nothing.
void DiskArbitrationModel::applyDiskUtility(const std::vector<std::string>& arguments)
{
    if (arguments.size() < 2)
        return;
    const std::string& verb = arguments.front();
    const std::string& target = arguments.back();
    if (verb == "unmountDisk" || verb == "eject")
        forceUnmount(target, true);
    else if (verb == "unmount")
        forceUnmount(target, false);
}

// Puts new partitions in place of all those of a disk, while the whole disk's own entry stays. The
// old ones are unmounted, removed with their claims and reported gone before the new ones are
// attached, so a name used again, such as "disk2s1", is first seen to disappear and then to
// appear.
void DiskArbitrationModel::replacePartitions(const std::string& wholeName,
                                             const std::vector<ArbitratedDisk>& partitions)
{
    std::vector<std::string> gone;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& [name, disk] : disks_) {
            if (disk.wholeName == wholeName && !disk.whole)
                gone.push_back(name);
        }
    }
    unmountNow(gone);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const std::string& name : gone)
            disks_.erase(name);
        dropClaimsLocked(gone);
    }
    for (const std::string& name : gone) {
        storage_.removeWholeDisk(name);
        broadcast([name](DiskSession::Private& session) { tellDisk(session, false, name); });
    }
    attach(partitions);
}

void DiskArbitrationModel::detach(const std::string& wholeName)
{
    // Unmounted while the entries still exist, since the targets are found through them; sessions
    // hear of the lost volume path before the disk disappears.
    forceUnmount(wholeName, true);
    std::vector<std::string> gone;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = disks_.begin(); it != disks_.end();) {
            if (it->second.wholeName == wholeName) {
                gone.push_back(it->first);
                it = disks_.erase(it);
            } else {
                ++it;
            }
        }
        dropClaimsLocked(gone);
    }
    // Partitions go before their whole disk.
    std::stable_sort(gone.begin(), gone.end(), [&wholeName](const std::string& a, const std::string& b) {
        return a != wholeName && b == wholeName;
    });
    for (const std::string& name : gone) {
        storage_.removeWholeDisk(name);
        broadcast([name](DiskSession::Private& session) { tellDisk(session, false, name); });
    }
}

void DiskArbitrationModel::announceDescriptionChanged(const std::string& bsdName, const PropertyArray& keys)
{
    broadcast([bsdName, keys](DiskSession::Private& session) {
        const DiskRef disk = std::make_shared<const Disk>(bsdName);
        for (const auto& callback : snapshot(session.mutex, session.descriptionChanged))
            callback(disk, keys);
    });
}

bool DiskArbitrationModel::isMounted(const std::string& bsdName) const
{
    return !mountPoint(bsdName).empty();
}

std::string DiskArbitrationModel::mountPoint(const std::string& bsdName) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = disks_.find(diskNameOf(bsdName));
    return it == disks_.end() ? std::string() : it->second.mountPoint;
}

std::vector<RefusedRequest> DiskArbitrationModel::refusals() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return {refusals_.begin(), refusals_.end()};
}

// Empties the tables and takes the mounts out of the storage model. Sessions stay known and are
// sent no messages about the disks that went.
void DiskArbitrationModel::reset()
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [name, disk] : disks_) {
        if (!disk.mountPoint.empty())
            storage_.removeMount("/dev/" + name);
    }
    disks_.clear();
    refusals_.clear();
    claims_.clear();
    silent_.clear();
}

void DiskArbitrationModel::setSilent(const std::string& bsdName, bool silent)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (silent)
        silent_.insert(diskNameOf(bsdName));
    else
        silent_.erase(diskNameOf(bsdName));
}

bool DiskArbitrationModel::isSilent(const std::string& bsdName) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return silent_.count(diskNameOf(bsdName)) > 0;
}

// Shows a newly attached disk to the sessions whose match fits it and waits for each of them, so
// that a claim made in the callback is in place before attach() decides about mounting.
void DiskArbitrationModel::peek(const std::string& bsdName)
{
    const std::optional<PropertyDictionary> found = description(bsdName);
    if (!found)
        return;
    const PropertyDictionary described = *found;
    const auto matches = [&described](const DiskMatch& match) {
        // Every key of the match must be in the description with an equal value. An empty match
        // therefore fits every disk.
        return std::all_of(match.begin(), match.end(), [&described](const auto& entry) {
            const auto it = described.find(entry.first);
            return it != described.end() && it->second == entry.second;
        });
    };
    for (auto& session : liveSessions()) {
        std::vector<DiskSession::DiskCallback> callbacks;
        {
            std::lock_guard<std::mutex> lock(session->mutex);
            if (session->schedules == 0)
                continue;
            for (const auto& [id, peek] : session->peeks) {
                if (matches(peek.first))
                    callbacks.push_back(peek.second);
            }
        }
        if (callbacks.empty())
            continue;
        auto done = std::make_shared<std::promise<void>>();
        std::future<void> finished = done->get_future();
        session->post([done, callbacks, bsdName](DiskSession::Private&) {
            const DiskRef disk = std::make_shared<const Disk>(bsdName);
            for (const auto& callback : callbacks)
                callback(disk);
            done->set_value();
        });
        // As with approvals, this leaves the promise to the message alone, so a dropped one ends
        // the wait early.
        done.reset();
        finished.wait_for(kApprovalWait); // a session that hangs is passed over
    }
}

// Asks the holder of a claim to give it up. Null means that it does; without a callback, a run
// loop or an answer in time, the claim stands and the caller gets the exclusive access refusal.
// This is the reverse of approvals, where silence lets the request pass.
DissenterRef DiskArbitrationModel::askRelease(const std::shared_ptr<DiskSession::Private>& claimant,
                                              const DiskArbitration::ReleaseCallback& release,
                                              const std::string& bsdName)
{
    const DissenterRef unanswered = DiskArbitration::createDissenter(da::kExclusiveAccess, "claimed");
    if (!release)
        return unanswered;
    {
        std::lock_guard<std::mutex> lock(claimant->mutex);
        if (claimant->schedules == 0)
            return unanswered;
    }
    auto answer = std::make_shared<std::promise<DissenterRef>>();
    std::future<DissenterRef> answered = answer->get_future();
    claimant->post([answer, release, bsdName](DiskSession::Private&) {
        answer->set_value(release(std::make_shared<const Disk>(bsdName)));
    });
    answer.reset();
    if (answered.wait_for(kApprovalWait) != std::future_status::ready)
        return unanswered;
    try {
        return answered.get();
    } catch (const std::future_error&) {
        return unanswered;
    }
}

// Claims a disk for a session. A free disk, or one whose claimant has ended, is taken at once, and
// a session that claims its own disk again only replaces its release callback. Otherwise the
// claimant is asked first, and its refusal is returned.
DissenterRef DiskArbitrationModel::claim(const std::shared_ptr<DiskSession::Private>& session,
                                         const std::string& device, DiskArbitration::ReleaseCallback release)
{
    const std::string bsdName = diskNameOf(device);
    std::shared_ptr<DiskSession::Private> claimant;
    DiskArbitration::ReleaseCallback claimantRelease;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (disks_.find(bsdName) == disks_.end())
            return DiskArbitration::createDissenter(da::kNotFound, "no such disk");
        auto it = claims_.find(bsdName);
        if (it != claims_.end())
            claimant = it->second.session.lock();
        if (!claimant || claimant == session) {
            claims_[bsdName] = Claim{session, std::move(release)};
            return nullptr;
        }
        claimantRelease = it->second.release;
    }
    // Asked without the lock: the claimant's callback may read descriptions.
    if (DissenterRef dissenter = askRelease(claimant, claimantRelease, bsdName))
        return dissenter;
    std::lock_guard<std::mutex> lock(mutex_);
    if (disks_.find(bsdName) == disks_.end())
        return DiskArbitration::createDissenter(da::kNotFound, "no such disk");
    auto it = claims_.find(bsdName);
    // Three outcomes are possible after the wait: the old claimant still stands and is replaced,
    // the claim has gone and the disk is free, or another live session has taken it and this
    // request is refused.
    if (it != claims_.end() && it->second.session.lock() != claimant && !it->second.session.expired())
        return DiskArbitration::createDissenter(da::kExclusiveAccess, "claimed"); // claimed again meanwhile
    claims_[bsdName] = Claim{session, std::move(release)};
    return nullptr;
}

void DiskArbitrationModel::unclaim(const DiskSession::Private* session, const std::string& device)
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = claims_.find(diskNameOf(device));
    // Only the holder can drop a claim; a call from another session leaves it in place.
    if (it != claims_.end() && it->second.session.lock().get() == session)
        claims_.erase(it);
}

void DiskArbitrationModel::releaseClaims(const DiskSession::Private* session)
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = claims_.begin(); it != claims_.end();) {
        const auto holder = it->second.session.lock();
        // Claims whose session has ended are cleared out on the same pass.
        if (!holder || holder.get() == session)
            it = claims_.erase(it);
        else
            ++it;
    }
}

bool DiskArbitrationModel::isClaimed(const std::string& bsdName) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = claims_.find(diskNameOf(bsdName));
    // A claim outlived by its entry does not count, so a disk is free once its session's data is
    // gone.
    return it != claims_.end() && !it->second.session.expired();
}

// The caller holds the mutex, so the disks and their claims leave the tables in one step. A disk
// attached later under the same name starts unclaimed.
void DiskArbitrationModel::dropClaimsLocked(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        claims_.erase(name);
}

} // namespace sim
} // namespace platform
