// Background activities of virtual disks: rebuild, initialisation, consistency check, their
// control, and the progress and completion that tests drive.
#include "QuilletArrayRecords.h"
#include "QuilletArrays.h"
#include "QuilletDisks.h"
#include "QuilletEventCodes.h"
#include "QuilletEvents.h"
#include "platform/Bytes.h"
#include "platform/Clock.h"

#include <algorithm>

namespace platform::sim {

namespace {
namespace b = platform::bytes;
namespace qs = quillet_status;
namespace ev = quillet_event;
namespace act = quillet_activity;
namespace vds = quillet_vd_status;
using namespace quillet_records;

// Initialisation types of the initialise request.
constexpr uint8_t kInitQuick = 0;
// The highest type initialise() accepts. Type 1, which has no name here, takes the same immediate
// path as the quick type but posts the foreground events.
constexpr uint8_t kInitBackground = 2;
// Block byte 5 of the initialise request that clears the boot record instead.
constexpr uint8_t kClearBootRecord = 15;

// Actions of the control requests.
constexpr uint8_t kActionNone = 0;
constexpr uint8_t kActionPause = 2;
constexpr uint8_t kActionResume = 3;
constexpr uint8_t kActionAbort = 4;
constexpr uint8_t kActionStop = 7; // aborts as well
} // namespace

// A rebuild of a virtual disk's or a group's missing members onto the listed disks.
void QuilletArrays::rebuildRequest(const QuilletRequest& request, QuilletReply& reply)
{
    namespace rp = rebuild_param;
    const std::vector<uint8_t>& r = request.data;
    // The size is tested first, since the count and type bytes are read from the same buffer.
    if (r.size() < rp::kSize || r[rp::kCount] == 0 ||
        (r[rp::kType] != rp::kOfVirtualDisk && r[rp::kType] != rp::kOfGroup)) {
        reply.status = qs::kInvalidParameter;
        return;
    }
    const uint16_t id = b::u16le(r.data(), rp::kId);
    QuilletGroup* g = r[rp::kType] == rp::kOfGroup ? state_.group(id) : state_.groupOfVirtualDisk(id);
    if (!g) {
        reply.status = qs::kInvalidVirtualDisk;
        return;
    }
    std::vector<uint16_t> ids;
    // Bounded by the count byte and by the data, and both bytes of an id have to be there. A count
    // of 4 with room for two ids gives two ids; if none fits, rebuild() refuses the empty list.
    for (size_t i = 0; i < r[rp::kCount] && rp::kIds + 2 * i + 1 < r.size(); ++i)
        ids.push_back(b::u16le(r.data(), rp::kIds + 2 * i));
    reply.status = rebuild(*g, ids);
}

// A rebuild of a virtual disk onto the one disk in block bytes 4-5.
void QuilletArrays::rebuildOntoDiskRequest(const QuilletRequest& request, QuilletReply& reply)
{
    QuilletGroup* g = state_.groupOfVirtualDisk(requestId(request));
    reply.status = g ? rebuild(*g, {b::u16le(request.block.data(), 4)}) : qs::kInvalidVirtualDisk;
}

void QuilletArrays::initialiseRequest(const QuilletRequest& request, QuilletReply& reply)
{
    // With the clear value in block byte 5, initialise() returns before it looks at the type in
    // byte 4.
    reply.status = initialise(requestId(request), request.block[4], request.block[5] == kClearBootRecord);
}

void QuilletArrays::checkRequest(const QuilletRequest& request, QuilletReply& reply)
{
    reply.status = check(requestId(request), request.block[4]);
}

void QuilletArrays::controlVirtualDiskRequest(const QuilletRequest& request, QuilletReply& reply)
{
    QuilletVirtualDisk* vd = nullptr;
    // The lookup fills vd along with the group it returns, so vd may be dereferenced only when g
    // is not null.
    QuilletGroup* g = state_.groupOfVirtualDisk(requestId(request), &vd);
    reply.status = g ? control(*g, *vd, request.block[4]) : qs::kInvalidVirtualDisk;
}

// Control of a group's own activity (rebuild or migration), which runs on its first virtual disk.
void QuilletArrays::controlGroupRequest(const QuilletRequest& request, QuilletReply& reply)
{
    QuilletGroup* g = state_.group(requestId(request));
    if (!g) {
        reply.status = qs::kInvalidVirtualDisk;
        return;
    }
    // The test for an empty list also guards the front() call below.
    if (g->activityCode == 0 || g->virtualDisks.empty()) {
        reply.status = qs::kNoActivity;
        return;
    }
    reply.status = control(*g, g->virtualDisks.front(), request.block[4]);
}

void QuilletArrays::pauseAllRequest(const QuilletRequest&, QuilletReply&)
{
    // Disk patrols are left alone here. A virtual disk that is already paused gets no second
    // event, because control() returns early for it.
    for (QuilletGroup& g : state_.groups)
        for (QuilletVirtualDisk& v : g.virtualDisks)
            if (v.activity.running())
                control(g, v, kActionPause);
}

void QuilletArrays::startActivity(QuilletVirtualDisk& vd, uint8_t type)
{
    vd.activity = QuilletActivity{type, act::kRunning, 0};
    // The start time has to be stamped here: advance() treats a missing stamp as "counted until
    // now", so the time between the start and its first call would earn no progress.
    vd.activity.countedUntil = platform::Clock::current().steadyNow();
    events_.post(ev::kVirtualDiskClass, ev::activityCode(type, ev::vd::kStarted), vd.id);
}

void QuilletArrays::postImmediateInit(uint16_t vd, uint8_t initType)
{
    // These initialisations take no simulated time: started and completed are posted back to back
    // and no activity is set. The caller adjusts the virtual disk's status.
    const uint16_t base = initType == kInitQuick ? ev::vd::kQuickInitBase : ev::vd::kForegroundInitBase;
    events_.post(ev::kVirtualDiskClass, static_cast<uint16_t>(base + ev::vd::kStarted), vd);
    events_.post(ev::kVirtualDiskClass, static_cast<uint16_t>(base + ev::vd::kCompleted), vd);
}

uint8_t QuilletArrays::rebuild(QuilletGroup& g, const std::vector<uint16_t>& ids)
{
    // All refusals come before the first change, so a rejected rebuild leaves the group and the
    // disks as they were.
    if (ids.empty())
        return qs::kInvalidParameter;
    if (g.activityCode != 0)
        return qs::kActivityRunning;
    std::vector<size_t> slots;
    // Collects the positions, not the ids, of unusable members, because the new disks must take
    // over exactly those places in the member list.
    for (size_t i = 0; i < g.members.size(); ++i)
        if (!state_.usable(g.members[i]))
            slots.push_back(i);
    if (slots.empty())
        return qs::kVirtualDiskFunctional;
    // Fewer disks than free slots are accepted; the remaining slots simply stay missing.
    if (ids.size() > slots.size())
        return qs::kInvalidParameter;
    for (uint16_t id : ids) {
        QuilletDisk* d = state_.disk(id);
        if (!d || !d->present || d->offline)
            return qs::kNoDisk;
        if (state_.groupOfDisk(id))
            return qs::kDiskAssigned;
        // A spare dedicated to this very group may be used, and so may a global spare; both roles
        // are dropped further down.
        if (d->dedicatedSpareOf && *d->dedicatedSpareOf != g.id)
            return qs::kIsSpare;
        if (d->blockSize != g.blockSize)
            return qs::kBlockSizeMismatch;
        std::vector<uint16_t> serving;
        for (uint16_t member : g.members)
            if (state_.usable(member))
                serving.push_back(member);
        // The new disk must offer at least as many blocks as the members still serving. With no
        // serving member there is nothing to compare against, and the size is not tested.
        if (!serving.empty() && state_.perDiskBlocks({id}) < state_.perDiskBlocks(serving))
            return qs::kTargetSmaller;
    }
    // The i-th disk goes into the i-th free slot. With members {1, gone, 3, gone} and ids {7} the
    // slots are {1, 3}, so disk 7 lands at index 1 and index 3 stays missing.
    for (size_t i = 0; i < ids.size(); ++i) {
        QuilletDisk* d = state_.disk(ids[i]);
        d->globalSpare = false;
        d->dedicatedSpareOf.reset();
        g.members[slots[i]] = ids[i];
    }
    // While this code is set, new virtual disks, initialisations, checks, migrations and further
    // rebuilds of the group are refused.
    g.activityCode = act::kRebuild;
    // Kept so that an abort can take these disks out again. In a migration the same field holds
    // the complete new member list instead.
    g.targetMembers = ids; // the disks being rebuilt onto
    for (QuilletVirtualDisk& v : g.virtualDisks)
        startActivity(v, act::kRebuild);
    disks_.refresh();
    return qs::kOk;
}

uint8_t QuilletArrays::initialise(uint16_t id, uint8_t type, bool clearBootRecord)
{
    QuilletVirtualDisk* vd = nullptr;
    QuilletGroup* g = state_.groupOfVirtualDisk(id, &vd);
    if (!g)
        return qs::kInvalidVirtualDisk;
    // Clearing the boot record is a separate operation that ignores type, status and running
    // activities. It clears the mark on the virtual disk and on every member disk that can be
    // found.
    if (clearBootRecord) {
        vd->bootRecord = false;
        for (uint16_t member : g->members)
            if (QuilletDisk* d = state_.disk(member))
                d->bootRecord = false;
        return qs::kOk;
    }
    if (type > kInitBackground)
        return qs::kInvalidParameter;
    if (vd->status == vds::kOffline)
        return qs::kNotReady;
    if (vd->activity.running() || g->activityCode != 0)
        return qs::kActivityRunning;
    // Only the background type becomes a real activity. The status stays "not initialised" until
    // completeActivity() raises it, and check() refuses the virtual disk until then.
    if (type == kInitBackground) {
        vd->status = vds::kNotInitialised;
        startActivity(*vd, act::kBackgroundInit);
        return qs::kOk;
    }
    postImmediateInit(id, type);
    // Any other status, such as degraded, is kept: initialising does not bring back a missing
    // member.
    if (vd->status == vds::kNotInitialised)
        vd->status = vds::kFunctional;
    return qs::kOk;
}

uint8_t QuilletArrays::check(uint16_t id, uint8_t fix)
{
    QuilletVirtualDisk* vd = nullptr;
    QuilletGroup* g = state_.groupOfVirtualDisk(id, &vd);
    if (!g)
        return qs::kInvalidVirtualDisk;
    if (fix > 1)
        return qs::kInvalidParameter;
    // Tested ahead of the initialisation state, so an offline or degraded virtual disk reports
    // "not ready". A check starts only when neither the virtual disk nor its group is busy.
    if (vd->status == vds::kOffline || vd->status == vds::kDegraded)
        return qs::kNotReady;
    if (vd->status == vds::kNotInitialised)
        return qs::kNotInitialised;
    if (vd->activity.running() || g->activityCode != 0)
        return qs::kActivityRunning;
    startActivity(*vd, fix ? act::kCheckAndFix : act::kCheck);
    return qs::kOk;
}

uint8_t QuilletArrays::control(QuilletGroup& g, QuilletVirtualDisk& vd, uint8_t action)
{
    // A paused activity must count as running() too, otherwise the resume action below could never
    // be reached.
    if (!vd.activity.running())
        return qs::kNoActivity;
    const uint8_t type = vd.activity.type;
    switch (action) {
    case kActionNone:
        return qs::kOk;
    case kActionPause:
        // Pausing twice, like resuming what already runs, succeeds without another event.
        if (vd.activity.state == act::kPaused)
            return qs::kOk;
        vd.activity.state = act::kPaused;
        events_.post(ev::kVirtualDiskClass, ev::activityCode(type, ev::vd::kPaused), vd.id);
        return qs::kOk;
    case kActionResume:
        if (vd.activity.state == act::kRunning)
            return qs::kOk;
        vd.activity.state = act::kRunning;
        events_.post(ev::kVirtualDiskClass, ev::activityCode(type, ev::vd::kResumed), vd.id);
        return qs::kOk;
    case kActionAbort:
    case kActionStop:
        events_.post(ev::kVirtualDiskClass, ev::activityCode(type, ev::vd::kAborted), vd.id);
        if (type == act::kRebuild) {
            // The disks rebuilt onto hold no usable data yet: they leave the group again.
            for (uint16_t id : g.targetMembers)
                std::replace(g.members.begin(), g.members.end(), id, kNoId);
        }
        // Rebuild and migration are the activities that also mark the group. An aborted migration
        // needs no undoing of members, because they are not replaced before it completes.
        if (type == act::kRebuild || type == act::kMigration) {
            g.activityCode = 0;
            g.targetMembers.clear();
        }
        // The aborted state stays visible after the type is gone, whereas a completed activity is
        // reset to its default.
        vd.activity = QuilletActivity{0, act::kAborted, 0};
        disks_.refresh();
        return qs::kOk;
    default:
        return qs::kInvalidAction;
    }
}

// Sets the progress directly, without regard to the clock. Even 100 completes nothing here; that
// is left to finishActivities() or advanceActivities().
void QuilletArrays::setProgress(uint16_t percent)
{
    for (QuilletGroup& g : state_.groups)
        for (QuilletVirtualDisk& v : g.virtualDisks)
            if (v.activity.running()) {
                v.activity.percent = percent;
                // Both fields are set together because advance() continues from the larger one.
                // For 40 percent this stores 40000; a stale higher value would undo a step
                // backwards.
                v.activity.milliPercent = percent * 1000u;
                events_.post(ev::kVirtualDiskClass, ev::activityCode(v.activity.type, ev::vd::kProgress), v.id,
                             quillet_severity::kInfo, percent);
            }
    for (QuilletDisk& d : state_.disks)
        if (d.activity.running()) {
            d.activity.percent = percent;
            d.activity.milliPercent = percent * 1000u;
            events_.post(ev::kDiskClass, ev::disk::kPatrolProgress, d.id, quillet_severity::kInfo, percent);
        }
}

// Does not refresh the disks itself. Both callers do so once after their loops, however many
// activities completed in the pass.
void QuilletArrays::completeActivity(QuilletGroup& g, QuilletVirtualDisk& v)
{
    // Copied because the activity is reset before the type is needed for the last time.
    const uint8_t type = v.activity.type;
    events_.post(ev::kVirtualDiskClass, ev::activityCode(type, ev::vd::kCompleted), v.id);
    if (type == act::kBackgroundInit || type == act::kQuickInit)
        v.status = vds::kFunctional;
    v.activity = QuilletActivity();
    if (type == act::kMigration) {
        g.members = g.targetMembers;
        g.raid = g.targetRaid;
        g.parity = g.targetParity;
        g.blocks = quilletGroupCapacity(g.raid, g.members.size(), g.parity, state_.perDiskBlocks(g.members));
    }
    if (type == act::kRebuild || type == act::kMigration) {
        g.activityCode = 0;
        g.targetMembers.clear();
    }
}

void QuilletArrays::completePatrol(QuilletDisk& d)
{
    events_.post(ev::kDiskClass, ev::disk::kPatrolCompleted, d.id);
    d.activity = QuilletActivity();
}

// Completes whatever is under way, regardless of the percentage reached, through the same
// functions as completion by time.
void QuilletArrays::finishActivities()
{
    for (QuilletGroup& g : state_.groups)
        for (QuilletVirtualDisk& v : g.virtualDisks)
            if (v.activity.running())
                completeActivity(g, v);
    for (QuilletDisk& d : state_.disks)
        if (d.activity.running())
            completePatrol(d);
    disks_.refresh();
}

// Credits the time since the last call to one activity. Returns 100 when it is done, the multiple
// of kProgressStep reached when a new one was crossed, and 0 when there is nothing to report.
uint16_t QuilletArrays::advance(QuilletActivity& a, std::chrono::steady_clock::time_point now) const
{
    const auto last = a.countedUntil.value_or(now);
    // A paused activity, a rate of zero or a clock that has not moved on earns nothing. The stamp
    // still moves to now, so that stretch is not credited later; the zero test also protects the
    // division below.
    if (a.state != act::kRunning || activityRate_ == 0 || now <= last) {
        a.countedUntil = now;
        return 0;
    }
    // Percent per minute over microseconds, in thousandths of a percent. Only the time that
    // earned whole thousandths is counted off, so frequent requests lose nothing.
    // Beyond a few days every job at any rate is done; the bound keeps the product in range.
    constexpr uint64_t kLongestCount = 1000000000000ull;
    const uint64_t micros = std::min<uint64_t>(
        static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now - last).count()),
        kLongestCount);
    const uint64_t earned = micros * activityRate_ / 60000;
    // Moves the stamp by the time paid for, not up to now. At 2 percent per minute, 50000
    // microseconds earn 1 thousandth, which costs 30000; the other 20000 count towards the next
    // call.
    a.countedUntil = last + std::chrono::microseconds(earned * 60000 / activityRate_);
    // Takes the larger of the two stored values, so progress recorded only as whole percent is not
    // lost, and caps the sum at 100 percent.
    const uint64_t progress =
        std::min<uint64_t>(std::max<uint64_t>(a.milliPercent, a.percent * 1000ull) + earned, 100000);
    a.milliPercent = static_cast<uint32_t>(progress);
    const uint16_t before = a.percent;
    a.percent = static_cast<uint16_t>(progress / 1000);
    if (a.percent >= 100)
        return 100;
    // Several steps crossed at once give one report. Were the step 10, going from 18 to 43 would
    // return 40, and going from 41 to 43 would return 0.
    return a.percent / kProgressStep != before / kProgressStep ? a.percent / kProgressStep * kProgressStep : 0;
}

void QuilletArrays::advanceActivities(std::chrono::steady_clock::time_point now)
{
    bool completed = false;
    for (QuilletGroup& g : state_.groups) {
        for (QuilletVirtualDisk& v : g.virtualDisks) {
            // Idle virtual disks count as 0 and cause neither an event nor a completion.
            const uint16_t reached = v.activity.running() ? advance(v.activity, now) : 0;
            if (reached == 100)
                completeActivity(g, v);
            else if (reached != 0)
                events_.post(ev::kVirtualDiskClass, ev::activityCode(v.activity.type, ev::vd::kProgress), v.id,
                             quillet_severity::kInfo, reached);
            completed |= reached == 100;
        }
    }
    for (QuilletDisk& d : state_.disks) {
        const uint16_t reached = d.activity.running() ? advance(d.activity, now) : 0;
        if (reached == 100)
            completePatrol(d);
        else if (reached != 0)
            events_.post(ev::kDiskClass, ev::disk::kPatrolProgress, d.id, quillet_severity::kInfo, reached);
        completed |= reached == 100;
    }
    // Plain progress needs no refresh; one call covers everything completed in this pass.
    if (completed)
        disks_.refresh();
}

} // namespace platform::sim
