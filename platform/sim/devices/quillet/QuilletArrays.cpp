/*
 * Connects the array requests to their handlers and derives the id lists and block numbers those
 * handlers share. Each request class and function pair is routed to one member function, which
 * works on the common state. Blocks are not stored anywhere: they are computed from the present
 * disks on every call, so a block number is only a position in the current list. Handlers answer
 * nothing until registerHandlers() has run.
 */
#include "QuilletArrays.h"

#include "QuilletArrayRecords.h"

#include <algorithm>

namespace platform::sim {

QuilletArrays::QuilletArrays(QuilletController& controller, QuilletState& state, QuilletEvents& events,
                             QuilletDisks& disks)
    : controller_(controller), state_(state), events_(events), disks_(disks)
{
}

// A new request needs only a row here and a member function taking the request and the reply.
void QuilletArrays::registerHandlers()
{
    using Kind = QuilletController::HandlerKind;
    static const Route routes[] = {
        // Lists and settings
        {0xF1, 0x22, Kind::Read, &QuilletArrays::listGroups},
        {0xF1, 0x2A, Kind::Read, &QuilletArrays::listGroupSettings},
        {0xF1, 0x2B, Kind::Write, &QuilletArrays::writeGroupSettings},
        {0xF1, 0x02, Kind::Read, &QuilletArrays::listVirtualDisks},
        {0xF1, 0x03, Kind::Read, &QuilletArrays::readMigrationTarget},
        {0xF1, 0x05, Kind::Read, &QuilletArrays::listActivities},
        {0xF1, 0x06, Kind::Read, &QuilletArrays::listVirtualDiskSettings},
        {0xF1, 0x07, Kind::Write, &QuilletArrays::writeVirtualDiskSettings},
        {0xF2, 0x00, Kind::Read, &QuilletArrays::listBlocks},
        {0xF2, 0x01, Kind::Read, &QuilletArrays::listDiskBlocks},
        {0xF1, 0x15, Kind::Read, &QuilletArrays::readBootRecords},
        // Creation, deletion, migration
        {0xF1, 0x1F, Kind::Read, &QuilletArrays::createGroupRequest},
        {0xF1, 0x20, Kind::Read, &QuilletArrays::createVirtualDiskRequest},
        {0xF0, 0x14, Kind::Read, &QuilletArrays::createPackageRequest},
        {0xF1, 0x04, Kind::Other, &QuilletArrays::deleteVirtualDiskRequest},
        {0xF1, 0x21, Kind::Other, &QuilletArrays::deleteGroupRequest},
        {0xF0, 0x15, Kind::Read, &QuilletArrays::deletePackageRequest},
        {0xF1, 0x26, Kind::Write, &QuilletArrays::migrateRequest},
        // Background activities
        {0xF1, 0x23, Kind::Write, &QuilletArrays::rebuildRequest},
        {0xF1, 0x08, Kind::Other, &QuilletArrays::rebuildOntoDiskRequest},
        {0xF1, 0x0A, Kind::Other, &QuilletArrays::initialiseRequest},
        {0xF1, 0x09, Kind::Other, &QuilletArrays::checkRequest},
        {0xF1, 0x0C, Kind::Other, &QuilletArrays::controlVirtualDiskRequest},
        {0xF1, 0x27, Kind::Other, &QuilletArrays::controlGroupRequest},
        {0xF1, 0x13, Kind::Other, &QuilletArrays::pauseAllRequest},
    };
    for (const Route& route : routes) {
        // The member pointer is copied into the closure together with this. The object must
        // therefore stay alive and at the same address for as long as the controller may call its
        // handlers.
        const Handler handler = route.handler;
        controller_.setHandler(route.requestClass, route.function, route.kind,
                               [this, handler](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
                                   (this->*handler)(request, reply);
                               });
    }
}

// Absent disks are left out, so later blocks move up: with disks 0, 1 and 2 and disk 1 absent,
// disk 2 is block 1, and it becomes block 2 when disk 1 returns. Do not keep block numbers across
// such a change.
std::vector<QuilletArrays::Block> QuilletArrays::blocks() const
{
    std::vector<Block> result;
    for (const QuilletDisk& d : state_.disks) {
        if (!d.present)
            continue;
        const QuilletGroup* g = state_.groupOfDisk(d.id);
        result.push_back({d.id, g ? g->id : quillet_records::kNoBlock, d.blockSize, d.blocks});
    }
    return result;
}

// Rebuilds the list on each call and searches it, so the result matches the current disks. An
// absent or unknown disk gives kNoBlock.
uint16_t QuilletArrays::blockOf(uint16_t disk) const
{
    const auto all = blocks();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].disk == disk)
            return static_cast<uint16_t>(i);
    return quillet_records::kNoBlock;
}

std::vector<uint16_t> QuilletArrays::groupIds() const
{
    std::vector<uint16_t> ids;
    for (const QuilletGroup& g : state_.groups)
        ids.push_back(g.id);
    return ids;
}

// Collecting goes group by group, so ids come out mixed when a later group holds a lower one:
// groups with 2, 5 and 1 give 1, 2, 5 after the sort. groupIds() in contrast keeps the order of
// the state.
std::vector<uint16_t> QuilletArrays::virtualDiskIds() const
{
    std::vector<uint16_t> ids;
    for (const QuilletGroup& g : state_.groups)
        for (const QuilletVirtualDisk& v : g.virtualDisks)
            ids.push_back(v.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace platform::sim
