/*
 * Answers a library's requests as a controller with groups, VDs, blocks and events would, from
 * plain lists that a test fills in. attach() puts a responder in front of the disk shelf's own; it
 * brings requests without a list header into the form with one and hands them to respond(). That
 * function picks the answer by the two command bytes and passes on reads it does not know to the
 * disk shelf. List answers share one paging routine, which the test can make claim too many
 * records or never move on. The shelf must outlive the controller's use of it.
 */
#include "ArrayShelf.h"

#include "ListHeader.h"
#include "platform/Bytes.h"
#include "ql_api/ArrayRecords.h"
#include "ql_api/BlockRecords.h"
#include "ql_api/EventRecords.h"

#include <algorithm>
#include <cstring>

using namespace platform::bytes;
namespace lh = ql::list_header;

namespace {

// Joins the first two command bytes with the first one on top: F1 22 becomes 0xF122.
uint16_t op(const uint8_t* block)
{
    return static_cast<uint16_t>(block[0] << 8 | block[1]);
}

// The record size of the list commands answered here. 0 means that the command is no such list,
// and attach() then leaves its buffer alone; 0xF103 is absent because it returns a single record
// without a header.
uint16_t recordSizeOf(uint16_t code)
{
    switch (code) {
    case 0xF122:
        return ql::dg_info::kSize;
    case 0xF12A:
        return ql::dg_config::kSize;
    case 0xF102:
        return ql::ld_info::kSize;
    case 0xF105:
        return ql::ld_status::kSize;
    case 0xF106:
        return ql::ld_config::kSize;
    case 0xF200:
        return ql::block_info::kSize;
    default:
        return 0;
    }
}

// Records for the ids the header selects, in the order given.
template <class Fill>
void answer(uint8_t* buffer, uint16_t recordSize, const std::vector<uint16_t>& ids, Fill fill, uint16_t claimExtra,
            bool stuck, bool clear = true)
{
    // The header is both question and answer: what was asked is read first, since the end of this
    // function writes the count and the next start into it.
    const uint8_t type = lh::type(buffer);
    const uint16_t start = lh::start(buffer);
    const uint16_t capacity = lh::requested(buffer);
    uint16_t count = 0;
    // Stays so unless a selected record finds no room.
    uint16_t next = lh::kEndOfList;
    for (size_t index = 0; index < ids.size(); ++index) {
        // The start field is an id when one record is asked for by id, and a position in the list
        // otherwise.
        if (type == lh::kTypeById ? ids[index] != start : index < start)
            continue;
        // Tested after the selection, so the next start names a record that is really left. With
        // three ids, start 0 and room for two, it becomes 2; with room for three the list ends.
        if (count == capacity) {
            next = static_cast<uint16_t>(index);
            break;
        }
        uint8_t* record = buffer + lh::kSize + static_cast<size_t>(count++) * recordSize;
        if (clear)
            std::memset(record, 0, recordSize);
        fill(record, index);
    }
    // claimExtra makes the controller report more records than it wrote, but not more than were
    // asked for: 2 written, 5 extra and room for 4 gives 4.
    lh::setReturned(buffer, static_cast<uint16_t>(std::min<unsigned>(count + claimExtra, capacity)));
    // A stuck list names the page just read as the next one, so a reader that trusts it would
    // loop.
    lh::setNextStart(buffer, stuck ? start : next);
}

// Fills the field with zeros and copies at most room bytes. A text that fills the whole field has
// no closing zero.
void setText(uint8_t* field, const std::string& text, size_t room)
{
    std::memset(field, 0, room);
    std::memcpy(field, text.data(), std::min(text.size(), room));
}

} // namespace

// Builds one raw event record for the events queue; fields not given here stay zero.
DriverEvent ArrayShelf::event(uint16_t cls, uint16_t code, uint32_t time, uint32_t sequence, uint8_t severity,
                              uint16_t device)
{
    namespace de = ql::driver_event;
    DriverEvent e{};
    setU32le(e.data(), de::kTimeStamp, time);
    setU32le(e.data(), de::kSequenceNo, sequence);
    // The class takes the upper 16 bits and the code the lower: class 2 with code 3 gives
    // 0x00020003.
    setU32le(e.data(), de::kClassCode, static_cast<uint32_t>(cls) << 16 | code);
    e[de::kSeverity] = severity;
    setU16le(e.data(), de::kDeviceID, device);
    return e;
}

void ArrayShelf::attach(ScriptedController& controller)
{
    // The order matters: the disk shelf installs its responder, that one is kept as next, and only
    // then is it replaced.
    shelf.attach(controller);
    next = controller.responder;
    controller.responder = [this](const uint8_t* block, uint8_t* data, uint32_t length, uint8_t direction) -> uint8_t {
        const uint16_t code = op(block);
        const uint16_t recordSize = recordSizeOf(code);
        // Writes, commands without list records and reads that bring their own header (byte 15 is
        // 1) need no rewriting.
        if (direction == 0 || recordSize == 0 || block[15] == 1)
            return respond(block, data, length, direction);
        // A predefined-package request carries only the records: the type and id are in block
        // byte 2, and the answer has no header.
        std::vector<uint8_t> staged(lh::kSize + length, 0);
        // 255 in byte 2 stands for the whole list; another value is the id of the one record
        // wanted.
        lh::setType(staged.data(), block[2] == 255 ? lh::kTypeFromStart : lh::kTypeById);
        lh::setStart(staged.data(), block[2] == 255 ? 0 : block[2]);
        // Only whole records count as room; the size cannot be 0 here, as that case returned
        // above.
        lh::setRequested(staged.data(), static_cast<uint16_t>(length / recordSize));
        std::memcpy(staged.data() + lh::kSize, data, length); // places left alone keep their marks
        const uint8_t status = respond(block, staged.data(), length, direction);
        // Only the records go back. The header with its count stays behind, as the caller has no
        // place for it.
        std::memcpy(data, staged.data() + lh::kSize, length);
        return status;
    };
}

uint8_t ArrayShelf::respond(const uint8_t* block, uint8_t* buffer, uint32_t length, uint8_t direction)
{
    const uint16_t code = op(block);
    // A failure set by the test comes before everything else, for writes as well as reads, and
    // leaves the buffer untouched.
    if (auto failure = failures.find(code); failure != failures.end())
        return failure->second;
    // Other writes are accepted and change nothing on the shelf.
    if (direction == 0)
        return 0;
    // The ids keep the order of the list, so the index that answer() passes to a fill function
    // also indexes groups; the same goes for vdIds and vds.
    auto groupIds = [this] {
        std::vector<uint16_t> ids;
        for (const ShelfGroup& g : groups)
            ids.push_back(g.id);
        return ids;
    };
    auto vdIds = [this] {
        std::vector<uint16_t> ids;
        for (const ShelfVD& v : vds)
            ids.push_back(v.id);
        return ids;
    };
    // Shared by the list of VDs and the read of a single one, so both give the same record.
    auto fillVD = [](uint8_t* r, const ShelfVD& v) {
        namespace li = ql::ld_info;
        setU16le(r, li::kVDID, v.id);
        r[li::kStatus] = v.status;
        r[li::kBGAState] = v.bgaState;
        setU16le(r, li::kStripeSize, v.stripeBlocks);
        r[li::kRAIDMode] = v.raid;
        r[li::kPDCount] = v.pdCount;
        setU16le(r, li::kDGID, v.group);
        setU64le(r, li::kSizeField, v.sizeBlocks);
        setText(r + li::kName, v.name, 16);
        // Block ids are made up from the VD's id: VD 2 gets 32, 33 and so on. The second condition
        // keeps a large pdCount inside the field.
        for (uint8_t i = 0; i < v.pdCount && i < li::kBlockIDCount; ++i)
            setU16le(r, li::kBlockIDs + 2u * i, static_cast<uint16_t>(v.id * 16 + i));
        for (size_t i = v.pdCount; i < li::kBlockIDCount; ++i)
            setU16le(r, li::kBlockIDs + 2 * i, 0x1234); // the controller's leftovers
        setU32le(r, li::kBlockSize, v.blockSize);
    };

    switch (code) {
    case 0xF122:
        answer(
            buffer, ql::dg_info::kSize, groupIds(),
            [&](uint8_t* r, size_t i) {
                namespace di = ql::dg_info;
                // Only the used id entries are written: the rest keep what the library put there.
                const ShelfGroup& g = groups[i];
                setU16le(r, di::kDGID, g.id);
                setText(r + di::kName, g.name, 16);
                r[di::kRAIDMode] = g.raid;
                setU16le(r, di::kStripeSize, g.stripeBlocks);
                setU32le(r, di::kBlockSize, g.blockSize);
                setU64le(r, di::kSizeField, g.sizeBlocks);
                setU64le(r, di::kFreeSize, g.freeBlocks);
                r[di::kPDCount] = static_cast<uint8_t>(g.disks.size());
                for (size_t k = 0; k < g.disks.size(); ++k)
                    setU16le(r, di::kPDIDs + 2 * k, g.disks[k]);
                r[di::kVDCount] = static_cast<uint8_t>(g.vds.size());
                for (size_t k = 0; k < g.vds.size(); ++k) {
                    setU16le(r, di::kVDIDs + 2 * k, g.vds[k]);
                    // A test may leave sizes out: a VD without an entry reports 0.
                    setU64le(r, di::kVDSizes + 8 * k, k < g.vdSizeBlocks.size() ? g.vdSizeBlocks[k] : 0);
                }
                setU16le(r, di::kWord660, g.word660);
            },
            claimExtra, false, false);
        return 0;
    case 0xF12A:
        answer(
            buffer, ql::dg_config::kSize, groupIds(),
            [&](uint8_t* r, size_t i) {
                r[0] = static_cast<uint8_t>(groups[i].id);
                setText(r + ql::dg_config::kName, groups[i].name, 16);
            },
            claimExtra, false);
        return 0;
    case 0xF102:
        answer(
            buffer, ql::ld_info::kSize, vdIds(), [&](uint8_t* r, size_t i) { fillVD(r, vds[i]); }, claimExtra, false);
        return 0;
    case 0xF103: {
        // This command names its VD in bytes 2 and 3 of the block, and the buffer holds nothing
        // but the record.
        const uint16_t id = u16le(block, 2);
        for (const ShelfVD& v : vds)
            if (v.id == id) {
                std::memset(buffer, 0, length);
                fillVD(buffer, v);
                return 0;
            }
        // No VD has that id: the read fails with status 8 and the buffer is left as it was.
        return 8;
    }
    case 0xF105:
        answer(
            buffer, ql::ld_status::kSize, vdIds(),
            [&](uint8_t* r, size_t i) {
                namespace ls = ql::ld_status;
                r[ls::kStatus] = vds[i].status;
                r[ls::kBGAType] = vds[i].bgaType;
                setU16le(r, ls::kBGAPercentage, vds[i].bgaPercent);
                setU16le(r, ls::kVDID, vds[i].id);
            },
            claimExtra, stuckPaging);
        // The status list is one of those that stuckPaging keeps from moving on.
        return 0;
    case 0xF106:
        answer(
            buffer, ql::ld_config::kSize, vdIds(),
            [&](uint8_t* r, size_t i) {
                r[ql::ld_config::kConfigState] = vds[i].configState;
                setText(r + ql::ld_config::kName, vds[i].name, 16);
            },
            claimExtra, false);
        return 0;
    case 0xF200: {
        namespace bi = ql::block_info;
        struct Block {
            uint16_t disk, group;
        };
        // One block for each disk of each group, numbered across the groups: disks {1, 2} and {3}
        // give blocks 0, 1 and 2, and block 2 is on disk 3.
        std::vector<Block> blocks;
        std::vector<uint16_t> ids;
        for (const ShelfGroup& g : groups)
            for (uint16_t d : g.disks) {
                // Uses the size before the push, so the id equals the block's index in both lists.
                ids.push_back(static_cast<uint16_t>(ids.size()));
                blocks.push_back({d, g.id});
            }
        answer(
            buffer, bi::kSize, ids,
            [&](uint8_t* r, size_t i) {
                setU16le(r, bi::kBlockID, static_cast<uint16_t>(i));
                setU16le(r, bi::kPDID, blocks[i].disk);
                setU16le(r, bi::kBlockState, 3);
                setU16le(r, bi::kDGID, blocks[i].group);
                setU16le(r, bi::kBlockSize, 512);
            },
            0, false);
        return 0;
    }
    case 0xF11F: { // create or query a group: a new id and the size it gets
        namespace dp = ql::dg_param;
        // Only the mark for a new group is replaced by an id; a query for an existing group keeps
        // its own.
        if (u16le(buffer, dp::kDGID) == dp::kNewGroup)
            setU16le(buffer, dp::kDGID, newGroupId);
        setU64le(buffer, dp::kSizeField, 2000000);
        return 0;
    }
    case 0xF120:
        setU64le(buffer, ql::vd_param::kSizeField, 1000000);
        return 0;
    case 0xF014: {
        namespace dp = ql::dg_param;
        // The package holds the group's parameters as one part, so the same two fields are written
        // at that part's offset.
        setU16le(buffer + ql::package_param::kDGPart, dp::kDGID, newGroupId);
        setU64le(buffer + ql::package_param::kDGPart, dp::kSizeField, 2000000);
        return 0;
    }
    case 0xF400: {
        namespace ea = ql::event_answer;
        // Counted even when no event is left, so a test can see how often the library asked.
        ++eventRequests;
        std::memset(buffer, 0, length);
        // Claims a full answer of zeroed events each time and leaves the queue alone, so the
        // source never seems to run dry.
        if (endlessEmptyEvents) {
            buffer[ea::kCount] = ea::kMaxEvents;
            return 0;
        }
        uint8_t count = 0;
        // Events leave the queue as they are delivered, so each is handed out once, and what does
        // not fit waits for the next request.
        while (count < ea::kMaxEvents && !events.empty()) {
            std::memcpy(buffer + ea::kEvents + count * 64u, events.front().data(), 64);
            events.pop_front();
            ++count;
        }
        buffer[ea::kCount] = count;
        return 0;
    }
    case 0xF309:
    case 0xF300: {
        // Read before the disk shelf answers, because its answer overwrites the next start in the
        // same header.
        const uint16_t start = lh::start(buffer);
        const uint8_t status = next(block, buffer, length, direction);
        // Without a header (byte 15 is not 1) there is no next start to set, and writing one would
        // damage the records.
        if (stuckPaging && block[15] == 1)
            lh::setNextStart(buffer, start);
        return status;
    }
    default:
        // Reads that concern neither arrays nor events go to the disk shelf's responder.
        return next(block, buffer, length, direction);
    }
}
