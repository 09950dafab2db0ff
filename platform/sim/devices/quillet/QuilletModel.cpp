/*
 * Joins the parts of the simulated controller around one shared state and one event queue, and
 * offers tests a way to change them while requests run. The constructor registers the parts'
 * request handlers, load builds the machine from a description, and the control methods then alter
 * it. These methods hold the machine's lock for their whole body, so a change and the event
 * announcing it appear together to other holders of that lock. Queries return copies, which stay
 * valid after the lock is released.
 */
#include "QuilletModel.h"

#include "QuilletController.h"
#include "QuilletEventCodes.h"
#include "platform/Clock.h"
#include "sim/World.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace platform::sim {

namespace {
// The lock lasts as long as the returned object, so callers must keep it in a named variable. The
// mutex is recursive, so a thread that already holds it can call in again.
std::unique_lock<std::recursive_mutex> machineLock()
{
    return std::unique_lock<std::recursive_mutex>(World::instance().mutex());
}
} // namespace

// Members are built in the order the class declares them, not the order written here. The state
// and the event queue come first because the other parts are handed references to them; keep them
// first when adding a part.
QuilletModel::QuilletModel(QuilletController& controller, uint8_t defaultLinkType)
    : settings_(events_, controller.identity().serial), disks_(state_, events_),
      arrays_(controller, state_, events_, disks_), smart_(state_), responder_(controller)
{
    settings_.oem().linkType = defaultLinkType;
    settings_.registerHandlers(controller);
    disks_.registerHandlers(controller);
    arrays_.registerHandlers();
    events_.registerHandlers(controller);
    smart_.registerHandlers(controller);
    timeSync_.registerHandlers(controller);
    flash_.registerHandlers(controller);
    // Background activities catch up with the clock just before a request is handled, so no timer
    // or thread is needed and the answer shows current progress. The hook and the handlers refer
    // to this model, which must therefore outlive their use by the controller.
    controller.setBeforeEachRequest([this] { arrays_.advanceActivities(platform::Clock::current().steadyNow()); });
}

// Fills in only what a description left empty, so given values survive.
void QuilletModel::completeDisk(QuilletDisk& disk)
{
    // The number is the id plus one, padded to eight digits: disk 0 becomes QLD00000001. Distinct
    // ids thus get distinct serials.
    if (disk.serial.empty()) {
        char serial[21];
        std::snprintf(serial, sizeof(serial), "QLD%08u", static_cast<unsigned>(disk.id) + 1u);
        disk.serial = serial;
    }
    if (disk.smart.empty())
        disk.smart = QuilletSmart::defaultAttributes(disk.solidState, disk.id);
    if (disk.blocks == 0)
        disk.blocks = 1953525168; // 1 TB of 512-byte blocks
}

// The order is disks, arrays, spares, events, as each step relies on the ones before. A failure
// returns at once and leaves what was built so far in place.
bool QuilletModel::load(const QuilletModelConfig& config, std::string* error)
{
    // Stores the reason if the caller passed a place for it, and returns false so that a check can
    // fail in one statement.
    auto fail = [error](const std::string& reason) {
        if (error)
            *error = reason;
        return false;
    };
    auto lock = machineLock();
    // Left unset, the link type given to the constructor stays.
    if (config.linkType)
        settings_.oem().linkType = *config.linkType;
    settings_.oem().lowPower = config.lowPower;
    settings_.oem().ringing = config.alarmRinging;
    arrays_.setActivityRate(config.activityRate.value_or(QuilletArrays::kDefaultActivityRate));
    // Each disk is taken by value because it is completed and then moved into the state, while the
    // description stays unchanged.
    for (QuilletDisk disk : config.disks) {
        // A repeated id is an error here, whereas addDisk treats it as a replacement.
        if (state_.disk(disk.id))
            return fail("disk " + std::to_string(disk.id) + " is described twice");
        completeDisk(disk);
        // A boot record is decided by the array a disk belongs to, so the disk's own setting is
        // cleared here and set again for members below.
        disk.bootRecord = false;
        state_.disks.push_back(std::move(disk));
    }
    state_.sortDisks();
    // Keeps the ids the controller gave, in the order of the description. Spares name an array by
    // its index there, so index 1 means groupIds[1], whatever id that is.
    std::vector<uint16_t> groupIds;
    for (const QuilletArraySpec& described : config.arrays) {
        uint16_t id = 0;
        // Any status but 0 is a refusal and ends the load, with the array's name and the status in
        // the reason.
        const uint8_t status =
            arrays_.createPackage(described.name, described.raid, described.parity, described.disks, described.stripeKiB, 3, &id);
        if (status != 0)
            return fail("array \"" + described.name + "\" refused by the controller with status " + std::to_string(status));
        QuilletGroup* group = state_.group(id);
        for (QuilletVirtualDisk& vd : group->virtualDisks) {
            vd.status = 15; // described arrays have long been initialised
            vd.cachePolicy = described.cachePolicy;
            vd.bootRecord = described.bootRecord;
        }
        // Members get the same boot record setting as the virtual disks of their group.
        for (uint16_t member : group->members)
            state_.disk(member)->bootRecord = described.bootRecord;
        groupIds.push_back(id);
    }
    for (const QuilletSpareSpec& spare : config.spares) {
        QuilletDisk* disk = state_.disk(spare.disk);
        // This catches an unknown id, a disk already in an array and a disk listed as a spare
        // twice. It works only after the arrays are built, when membership is known.
        if (!disk || state_.groupOfDisk(spare.disk) || disk->isSpare())
            return fail("spare disk " + std::to_string(spare.disk) + " is not a free disk");
        if (spare.array) {
            // The index counts from 0, so with two arrays only 0 and 1 are accepted.
            if (*spare.array >= groupIds.size())
                return fail("spare disk " + std::to_string(spare.disk) + " names an array that is not described");
            disk->dedicatedSpareOf = groupIds[*spare.array];
        } else {
            disk->globalSpare = true;
        }
    }
    // The machine starts with only the events it describes, numbered from 1 as by a controller
    // just started (the events of building its arrays above are gone).
    events_.restart();
    for (const QuilletEvent& event : config.events)
        events_.post(event);
    state_.refreshHealth(nullptr);
    return true;
}

// Replacing a disk posts no event for the old one, only the online event for the new one.
void QuilletModel::addDisk(QuilletDisk disk)
{
    auto lock = machineLock();
    completeDisk(disk);
    // The id is saved first because the disk is moved into the state before the event needs it.
    const uint16_t id = disk.id;
    state_.disks.erase(
        std::remove_if(state_.disks.begin(), state_.disks.end(), [id](const QuilletDisk& d) { return d.id == id; }),
        state_.disks.end());
    state_.disks.push_back(std::move(disk));
    state_.sortDisks();
    // The disk's own event is queued before refresh runs, so it comes ahead of any event that
    // refresh may cause.
    events_.post(quillet_event::kDiskClass, quillet_event::disk::kOnline, id);
    disks_.refresh();
}

bool QuilletModel::removeDisk(uint16_t id)
{
    auto lock = machineLock();
    const auto before = state_.disks.size();
    state_.disks.erase(
        std::remove_if(state_.disks.begin(), state_.disks.end(), [id](const QuilletDisk& d) { return d.id == id; }),
        state_.disks.end());
    // An unchanged size means no disk had this id; nothing is announced or refreshed then.
    if (state_.disks.size() == before)
        return false;
    events_.post(quillet_event::kDiskClass, quillet_event::disk::kOffline, id, quillet_severity::kWarning);
    disks_.refresh();
    return true;
}

// Going offline posts a warning each time, even for a disk already offline. Coming back posts no
// event here, but refresh runs in both cases.
bool QuilletModel::setDiskOffline(uint16_t id, bool offline)
{
    auto lock = machineLock();
    QuilletDisk* d = state_.disk(id);
    if (!d)
        return false;
    d->offline = offline;
    if (offline)
        events_.post(quillet_event::kDiskClass, quillet_event::disk::kSetDown, id, quillet_severity::kWarning);
    disks_.refresh();
    return true;
}

// An attribute with the same id is replaced as a whole, not merged; a new id goes to the end of
// the list. No event is posted.
bool QuilletModel::setSmartAttribute(uint16_t diskId, const QuilletSmartAttribute& attribute)
{
    auto lock = machineLock();
    QuilletDisk* d = state_.disk(diskId);
    if (!d)
        return false;
    auto it = std::find_if(d->smart.begin(), d->smart.end(),
                           [&](const QuilletSmartAttribute& a) { return a.id == attribute.id; });
    if (it != d->smart.end())
        *it = attribute;
    else
        d->smart.push_back(attribute);
    return true;
}

// Only the step from not exceeded to exceeded is announced. Setting true twice gives one event,
// while true, false, true gives two. The check must come before the flag is overwritten.
bool QuilletModel::setSmartExceeded(uint16_t diskId, bool exceeded)
{
    auto lock = machineLock();
    QuilletDisk* d = state_.disk(diskId);
    if (!d)
        return false;
    // The controller's SMART polling notices the disk passing its thresholds and says so.
    if (exceeded && !d->smartExceeded)
        events_.post(quillet_event::kDiskClass, quillet_event::disk::kSmartThresholdOver, diskId,
                     quillet_severity::kWarning);
    d->smartExceeded = exceeded;
    return true;
}

bool QuilletModel::setSatPassThrough(uint16_t diskId, bool answers)
{
    auto lock = machineLock();
    QuilletDisk* d = state_.disk(diskId);
    if (!d)
        return false;
    d->satPassThrough = answers;
    return true;
}

void QuilletModel::setLowPower(bool idle)
{
    auto lock = machineLock();
    settings_.oem().lowPower = idle;
}

void QuilletModel::setAlarmRinging(bool ringing)
{
    auto lock = machineLock();
    settings_.oem().ringing = ringing;
}

bool QuilletModel::alarmRinging() const
{
    auto lock = machineLock();
    return settings_.oem().ringing;
}

// Returns the sequence number the event was queued with, so a test can find it again in the host's
// answer. A raw event has no such number to return.
uint32_t QuilletModel::injectEvent(const QuilletEvent& event)
{
    auto lock = machineLock();
    return events_.post(event);
}

void QuilletModel::injectRawEvent(const QuilletDriverEvent& event)
{
    auto lock = machineLock();
    events_.postRaw(event);
}

size_t QuilletModel::pendingEvents() const
{
    auto lock = machineLock();
    return events_.pending();
}

void QuilletModel::setStuckPaging(uint8_t requestClass, uint8_t function, bool stuck)
{
    auto lock = machineLock();
    state_.setStuck(requestClass, function, stuck);
}

void QuilletModel::setProgress(uint16_t percent)
{
    auto lock = machineLock();
    arrays_.setProgress(percent);
}

void QuilletModel::finishActivities()
{
    auto lock = machineLock();
    arrays_.finishActivities();
}

void QuilletModel::setActivityRate(uint32_t percentPerMinute)
{
    auto lock = machineLock();
    arrays_.setActivityRate(percentPerMinute);
}

// The copy is made before the lock is released, so the caller can walk it while the machine
// changes. Changes to the copy do not reach the model.
std::vector<QuilletDisk> QuilletModel::disks() const
{
    auto lock = machineLock();
    return state_.disks;
}

std::vector<QuilletGroup> QuilletModel::groups() const
{
    auto lock = machineLock();
    return state_.groups;
}

// An unknown id gives an empty optional, so a caller can tell a missing disk from one with default
// values.
std::optional<QuilletDisk> QuilletModel::disk(uint16_t id) const
{
    auto lock = machineLock();
    for (const QuilletDisk& d : state_.disks)
        if (d.id == id)
            return d;
    return std::nullopt;
}

std::optional<QuilletGroup> QuilletModel::group(uint16_t id) const
{
    auto lock = machineLock();
    for (const QuilletGroup& g : state_.groups)
        if (g.id == id)
            return g;
    return std::nullopt;
}

std::vector<std::vector<uint8_t>> QuilletModel::timeSyncPackets() const
{
    auto lock = machineLock();
    return timeSync_.packets();
}

} // namespace platform::sim
