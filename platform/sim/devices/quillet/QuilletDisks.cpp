/*
 * Answers the disk requests of the simulated controller from the shared state and changes that
 * state on the disk commands. registerHandlers() binds the request numbers to lambdas: the list
 * reads pick disk ids and fill one record per id, while the commands decode the request block and
 * return a status byte. Commands that can alter an array's health end in refresh(), which posts
 * the health changes after the state is settled. The handlers capture this object, so it has to
 * live as long as the controller may run them.
 */
#include "QuilletDisks.h"

#include "QuilletController.h"
#include "QuilletEventCodes.h"
#include "QuilletEvents.h"
#include "QuilletListAnswer.h"
#include "platform/Bytes.h"
#include "platform/Clock.h"

#include <algorithm>

namespace platform::sim {

namespace {
namespace b = platform::bytes;
namespace qs = quillet_status;
namespace ev = quillet_event;
using Kind = QuilletController::HandlerKind;

// The disk id is little-endian in bytes 2 and 3 of the block, so 05 00 there means disk 5. The
// disk commands and the cache write below share this layout.
uint16_t diskOf(const QuilletRequest& request)
{
    return b::u16le(request.block.data(), 2);
}

// _HD_Info as the firmware fills it.
constexpr size_t kInfoSize = 248;
// Both record forms share this layout and differ in bytes 66, 70 and 71. A hidden disk of disk
// type 2 gets flags 0x20 in the extended form, with the type in byte 70, but 0x22 in the basic
// form, where the type is merged into the flags.
void fillInfo(uint8_t* r, const QuilletDisk& d, bool extended)
{
    b::setU16le(r, 0, 0); // hangs on the adapter itself
    r[4] = d.port;
    b::setU16le(r, 36, d.id);
    r[38] = d.present ? 1 : 0;
    uint8_t flags = d.hidden ? 0x20 : 0;
    if (extended) {
        r[70] = d.diskType;
        r[71] = d.deviceType;
    } else {
        // The basic form has no device type byte: "not a plain disk" is bit 3 of the flags, and
        // the flags byte is the disk's type.
        flags |= d.diskType;
        // Device type 13 is exempt from the bit because the basic form still names it in byte 71;
        // other nonzero types are reduced to bit 3 and a zero there.
        if (d.deviceType != 0 && d.deviceType != 13)
            flags |= 0x08;
        r[71] = d.deviceType == 13 ? 13 : 0;
    }
    r[66] = flags;
    b::setU32le(r, 72, d.feature);
    // The three texts are cut at their field widths of 40, 20 and 8 bytes, so a long name cannot
    // run into the field behind it.
    b::copyIn(r, 76, d.model.data(), std::min<size_t>(d.model.size(), 40));
    b::copyIn(r, 116, d.serial.data(), std::min<size_t>(d.serial.size(), 20));
    b::copyIn(r, 136, d.firmware.data(), std::min<size_t>(d.firmware.size(), 8));
    b::setU64le(r, 144, d.blocks);
    b::setU32le(r, 164, d.blockSize);
    r[184] = d.solidState ? 1 : 0;
}
} // namespace

QuilletDisks::QuilletDisks(QuilletState& state, QuilletEvents& events) : state_(state), events_(events) {}

std::vector<uint16_t> QuilletDisks::listedIds(bool presentOnly) const
{
    std::vector<uint16_t> ids;
    for (const QuilletDisk& d : state_.disks)
        if (!presentOnly || d.present)
            ids.push_back(d.id);
    return ids;
}

// Starts from the absent disks too, since their records are still listed with byte 38 at 0. A
// withheld record is dropped for a request about one disk only; a request for the list still shows
// it. The lookup is dereferenced unchecked because the ids were just taken from the same state.
std::vector<uint16_t> QuilletDisks::recordIds(bool alone) const
{
    std::vector<uint16_t> ids = listedIds(false);
    if (alone)
        ids.erase(
            std::remove_if(ids.begin(), ids.end(), [this](uint16_t id) { return state_.disk(id)->recordWithheld; }),
            ids.end());
    return ids;
}

// Builds the role byte from one role and two conditions laid over it. Group membership wins over
// the spare flags, and a global spare over a dedicated one. An offline group member with no
// activity gives 0x02 | 0x08 = 0x0A; an offline disk without a role gives 0x09.
uint8_t QuilletDisks::raidStatusBits(const QuilletDisk& d)
{
    // A spare that stands by is free as well: the controller reports a global spare as 0x05 and
    // a dedicated one as 0x41 (the status codes "Global Spare (Free)" and "Dedicated Spare (Free)").
    uint8_t bits = 0;
    if (state_.groupOfDisk(d.id))
        bits |= 0x02;
    else if (d.globalSpare)
        bits |= 0x04 | 0x01;
    else if (d.dedicatedSpareOf)
        bits |= 0x40 | 0x01;
    else
        bits |= 0x01;
    if (d.offline)
        bits |= 0x08;
    if (d.activity.running())
        bits |= 0x20;
    return bits;
}

// The changes are collected first and posted afterwards, so health events go out when the new
// health has been worked out for the arrays as a whole.
void QuilletDisks::refresh()
{
    std::vector<std::pair<uint16_t, uint8_t>> changes;
    state_.refreshHealth(&changes);
    for (auto [vd, status] : changes)
        events_.postHealth(vd, status);
}

// Clears the spare roles and the boot record, then takes the disk out of its group. The member
// slot is overwritten with 0xFFFF instead of erased, so the other members keep their positions:
// {1, 2} without disk 1 becomes {0xFFFF, 2}. Target members are simply removed from their list.
void QuilletDisks::wipe(QuilletDisk& disk)
{
    disk.globalSpare = false;
    disk.dedicatedSpareOf.reset();
    disk.bootRecord = false;
    if (QuilletGroup* g = state_.groupOfDisk(disk.id)) {
        std::replace(g->members.begin(), g->members.end(), disk.id, static_cast<uint16_t>(0xFFFF));
        g->targetMembers.erase(std::remove(g->targetMembers.begin(), g->targetMembers.end(), disk.id),
                               g->targetMembers.end());
        // The deletion event needs the group's data, so it is posted before the group is removed.
        // The pointer must not be used after removeGroup().
        if (std::none_of(g->members.begin(), g->members.end(), [this](uint16_t id) { return state_.usable(id); })) {
            // No member keeps the group's metadata: the group is gone.
            events_.postGroupDeleted(*g);
            state_.removeGroup(g->id);
        }
    }
    // Posted whether or not the disk had a role. The refresh comes last so that health is worked
    // out from the final membership.
    events_.post(ev::kDiskClass, ev::disk::kSetFree, disk.id);
    refresh();
}

// A null group asks for a global spare, otherwise the spare is dedicated to the group pointed at.
// The order of the checks decides the status when several reasons apply: a missing disk is
// reported before an unknown group, and group membership before an existing spare role. Nothing is
// changed or announced on a refusal.
uint8_t QuilletDisks::makeSpare(uint16_t diskId, const uint16_t* group)
{
    QuilletDisk* d = state_.disk(diskId);
    if (!d || !d->present)
        return qs::kNoDisk;
    if (group && !state_.group(*group))
        return qs::kInvalidVirtualDisk;
    if (state_.groupOfDisk(diskId))
        return qs::kDiskAssigned;
    if (d->isSpare())
        return qs::kIsSpare;
    if (group)
        d->dedicatedSpareOf = *group;
    else
        d->globalSpare = true;
    events_.post(ev::kDiskClass, ev::disk::kSpareAssigned, diskId);
    return qs::kOk;
}

// Unlike makeSpare() this does not ask for the disk to be present, so a spare that was pulled can
// still be released. Both kinds of spare are cleared without looking at which one it was.
uint8_t QuilletDisks::unspare(uint16_t diskId)
{
    QuilletDisk* d = state_.disk(diskId);
    if (!d)
        return qs::kNoDisk;
    if (!d->isSpare())
        return qs::kNotSpare;
    d->globalSpare = false;
    d->dedicatedSpareOf.reset();
    events_.post(ev::kDiskClass, ev::disk::kSpareRemoved, diskId);
    return qs::kOk;
}

// Status 3 brings a disk back and 2 takes it down; another value is refused before anything
// changes. Only going down posts a disk event here, while the effect on the arrays is announced by
// refresh() in both cases.
uint8_t QuilletDisks::setStatus(uint16_t diskId, uint8_t status)
{
    QuilletDisk* d = state_.disk(diskId);
    if (!d || !d->present)
        return qs::kNoDisk;
    if (status == 3) {
        d->offline = false;
    } else if (status == 2) {
        d->offline = true;
        // A disk that is down cannot go on with its patrol, so its activity is replaced by a fresh
        // one and its progress is lost.
        d->activity = QuilletActivity();
        events_.post(ev::kDiskClass, ev::disk::kSetDown, diskId, quillet_severity::kWarning);
    } else {
        return qs::kInvalidParameter;
    }
    refresh();
    return qs::kOk;
}

// One patrol runs at a time across the whole controller: a running activity on another disk
// refuses the request just as one on this disk does.
uint8_t QuilletDisks::startMediaPatrol(uint16_t diskId)
{
    QuilletDisk* d = state_.disk(diskId);
    if (!d || !d->present)
        return qs::kNoDisk;
    if (d->offline)
        return qs::kInvalidParameter;
    if (std::any_of(state_.disks.begin(), state_.disks.end(),
                    [](const QuilletDisk& x) { return x.activity.running(); }))
        return qs::kMediaPatrolRunning;
    d->activity = QuilletActivity{1, 1, 0};
    // Progress is counted from this stamp, so it has to be the moment of the start; otherwise time
    // from before the patrol would count towards it.
    d->activity.countedUntil = platform::Clock::current().steadyNow();
    events_.post(ev::kDiskClass, ev::disk::kPatrolStarted, diskId);
    return qs::kOk;
}

// Steers a running patrol; a disk without one is refused whatever the action. Action 0 is accepted
// and changes nothing. Action and state numbers are easily mixed up: action 2 pauses and stores
// state 3, action 3 resumes and stores state 1.
uint8_t QuilletDisks::controlActivity(uint16_t diskId, uint8_t action)
{
    QuilletDisk* d = state_.disk(diskId);
    if (!d)
        return qs::kNoDisk;
    if (!d->activity.running())
        return qs::kNoActivity;
    switch (action) {
    case 0:
        return qs::kOk;
    case 2:
        d->activity.state = 3;
        events_.post(ev::kDiskClass, ev::disk::kPatrolPaused, diskId);
        return qs::kOk;
    case 3:
        d->activity.state = 1;
        events_.post(ev::kDiskClass, ev::disk::kPatrolResumed, diskId);
        return qs::kOk;
    case 4:
    case 7:
        // Both actions abort and post the same event, but the value left in the second field
        // differs: 2 after action 4, and 0 after action 7.
        d->activity = QuilletActivity{0, static_cast<uint8_t>(action == 4 ? 2 : 0), 0};
        events_.post(ev::kDiskClass, ev::disk::kPatrolAborted, diskId);
        return qs::kOk;
    default:
        return qs::kInvalidParameter;
    }
}

void QuilletDisks::registerHandlers(QuilletController& controller)
{
    // The two forms share one body. Which one a handler serves is fixed here at registration,
    // through the captured flag.
    for (uint8_t function : {uint8_t(0x09), uint8_t(0x00)}) {
        const bool extended = function == 0x09;
        controller.setHandler(0xF3, function, Kind::Read,
                              [this, extended](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
                                  QuilletListAnswer list(request, kInfoSize);
                                  // Type 2 is the request for a single disk, which is why it alone
                                  // makes recordIds() drop withheld records.
                                  list.answer(
                                      recordIds(list.type() == 2),
                                      [&](uint8_t* r, uint16_t id) { fillInfo(r, *state_.disk(id), extended); }, reply,
                                      qs::kNoDisk, state_.stuck(0xF3, extended ? 0x09 : 0x00),
                                      [](uint8_t* r) { r[38] = 0; });
                              });
    }
    controller.setHandler(0xF3, 0x03, Kind::Read,
                          [this](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
                              QuilletListAnswer list(request, 8);
                              list.answer(
                                  listedIds(true),
                                  [&](uint8_t* r, uint16_t id) {
                                      const QuilletDisk& d = *state_.disk(id);
                                      r[0] = d.writeCache;
                                      r[3] = d.currentSpeed;
                                      r[4] = d.encryptionFlags;
                                      b::setU16le(r, 6, id);
                                  },
                                  reply, qs::kNoDisk, state_.stuck(0xF3, 0x03),
                                  [](uint8_t* r) { b::setU16le(r, 6, 0xFFFF); });
                          });
    controller.setHandler(0xF3, 0x04, Kind::Write,
                          [this](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
                              QuilletDisk* d = state_.disk(diskOf(request));
                              if (!d || !d->present) {
                                  reply.status = qs::kNoDisk;
                                  return;
                              }
                              // The controller pads the data to the host's buffer length, so this
                              // refuses only requests where both are shorter than 8 bytes. Of
                              // those bytes just the first is used.
                              if (request.data.size() < 8) {
                                  reply.status = qs::kInvalidParameter;
                                  return;
                              }
                              if (d->writeCache != request.data[0]) {
                                  d->writeCache = request.data[0] ? 1 : 0;
                                  events_.post(ev::kDiskClass, ev::disk::kCachePolicyChanged, d->id);
                              }
                          });
    controller.setHandler(0xF1, 0x0E, Kind::Read,
                          [this](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
                              QuilletListAnswer list(request, 8);
                              list.answer(
                                  listedIds(true),
                                  [&](uint8_t* r, uint16_t id) {
                                      const QuilletDisk& d = *state_.disk(id);
                                      b::setU16le(r, 0, id);
                                      // A disk that is no dedicated spare also reads 0 here; bit
                                      // 0x40 of byte 4 is what marks a dedicated spare.
                                      b::setU16le(r, 2, d.dedicatedSpareOf.value_or(0));
                                      r[4] = raidStatusBits(d);
                                  },
                                  reply, qs::kNoDisk, state_.stuck(0xF1, 0x0E),
                                  [](uint8_t* r) { b::setU16le(r, 0, 0xFFFF); });
                          });
    controller.setHandler(
        0xF1, 0x1E, Kind::Read, [this](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
            QuilletListAnswer list(request, 64);
            list.answer(
                listedIds(true),
                [&](uint8_t* r, uint16_t id) {
                    const QuilletDisk& d = *state_.disk(id);
                    b::setU16le(r, 0, id);
                    b::setU16le(r, 2, d.activity.percent);
                    r[4] = d.activity.type;
                    r[6] = d.activity.state;
                },
                reply, qs::kNoDisk, state_.stuck(0xF1, 0x1E), [](uint8_t* r) { r[5] = 0xFF; });
        });
    controller.setHandler(
        0xF1, 0x14, Kind::Read, [this](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
            std::vector<uint16_t> free;
            // This is narrower than bit 0x01 of the role byte: spares and offline disks may carry
            // that bit but offer no space for a new group.
            for (const QuilletDisk& d : state_.disks)
                if (d.present && !d.offline && !d.isSpare() && !state_.groupOfDisk(d.id))
                    free.push_back(d.id);
            QuilletListAnswer list(request, 16);
            list.answer(
                free,
                [&](uint8_t* r, uint16_t id) {
                    const QuilletDisk& d = *state_.disk(id);
                    b::setU16le(r, 0, id);
                    b::setU16le(r, 4, static_cast<uint16_t>(d.blockSize));
                    // The reserved blocks are held back from the offer. The comparison guards the
                    // unsigned subtraction, which would wrap to a huge size on a disk smaller than
                    // the reserve.
                    b::setU64le(r, 8, d.blocks > kQuilletReservedBlocks ? d.blocks - kQuilletReservedBlocks : 0);
                },
                reply, qs::kNoDisk, false, [](uint8_t* r) { b::setU16le(r, 0, 255); });
        });
    controller.setHandler(0xF7, 0x03, Kind::Read,
                          [this](QuilletController& self, const QuilletRequest& request, QuilletReply& reply) {
                              std::vector<uint16_t> ports;
                              // The port count is read from the identity on each request, so a
                              // change to it shows in the next answer.
                              for (uint16_t p = 0; p < self.identity().portCount; ++p)
                                  ports.push_back(p);
                              QuilletListAnswer list(request, 8);
                              list.answer(
                                  ports,
                                  [&](uint8_t* r, uint16_t port) {
                                      r[0] = static_cast<uint8_t>(port);
                                      r[1] = port < portLinks_.size() ? portLinks_[port] : 0;
                                  },
                                  reply, qs::kInvalidParameter);
                          });

    // Wraps a function that returns a status as a handler of class F1. The function is captured by
    // copy because the handler outlives this call; the controller reference is used only while
    // registering.
    auto command = [&controller](uint8_t function, std::function<uint8_t(const QuilletRequest&)> run) {
        controller.setHandler(0xF1, function, Kind::Other,
                              [run](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
                                  reply.status = run(request);
                              });
    };
    command(0x0F, [this](const QuilletRequest& r) { return makeSpare(diskOf(r), nullptr); });
    command(0x29, [this](const QuilletRequest& r) {
        const uint16_t group = b::u16le(r.block.data(), 4);
        // The address of a local is enough, as makeSpare() reads the group during the call and
        // stores its value.
        return makeSpare(diskOf(r), &group);
    });
    command(0x11, [this](const QuilletRequest& r) { return unspare(diskOf(r)); });
    // No role is checked here: wiping a group member is allowed and may take the whole group with
    // it.
    command(0x0D, [this](const QuilletRequest& r) -> uint8_t {
        QuilletDisk* d = state_.disk(diskOf(r));
        if (!d || !d->present)
            return qs::kNoDisk;
        wipe(*d);
        return qs::kOk;
    });
    command(0x12, [this](const QuilletRequest& r) { return setStatus(diskOf(r), r.block[4]); });
    command(0x18, [this](const QuilletRequest& r) { return startMediaPatrol(diskOf(r)); });
    command(0x1D, [this](const QuilletRequest& r) { return controlActivity(diskOf(r), r.block[4]); });
}

} // namespace platform::sim
