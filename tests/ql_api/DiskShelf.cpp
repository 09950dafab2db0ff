/*
 * Simulates a controller's list commands from in-memory disk and port data. A request enters
 * through the responder that attach installs, goes to respond, which picks the list by the command
 * code in the first two block bytes, and ends in answer, which selects records by the list header
 * and writes the counts back. Requests without a header are first given one in a staging buffer,
 * so both package kinds share the same path. The shelf's fields are read anew on every request, so
 * a test may change them between calls.
 */
#include "DiskShelf.h"

#include "ListHeader.h"
#include "platform/Bytes.h"
#include "ql_api/DiskRecords.h"

#include <cstring>
#include <functional>

using namespace platform::bytes;
namespace lh = ql::list_header;

namespace {

// Fills a list answer: records for the ids selected by the header, in id order.
template <class Fill>
void answer(uint8_t* buffer, uint16_t recordSize, const std::vector<uint16_t>& ids, Fill fill, bool stuck)
{
    const uint8_t type = lh::type(buffer);
    // Selection and capacity come from the header the caller sent. For ids 1, 3, 5 with type 1,
    // start 2 and capacity 1, record 3 is written and the next start becomes 5.
    const uint16_t start = lh::start(buffer);
    const uint16_t capacity = lh::requested(buffer);
    uint16_t count = 0;
    uint16_t next = lh::kEndOfList;
    // The ids are taken in the order given and not sorted here. They must ascend, or continuing
    // from the next start would repeat or miss records.
    for (uint16_t id : ids) {
        if (type == 2 ? id != start : id < start)
            continue;
        // Reached only when another selected id exists but has no room, so a list that fits
        // exactly still ends with kEndOfList.
        if (count == capacity) {
            next = id;
            break;
        }
        // The capacity is the only limit on writing, so the buffer must hold the header plus that
        // many records.
        uint8_t* record = buffer + lh::kSize + static_cast<size_t>(count++) * recordSize;
        // Fields that fill does not set read as zero, whatever the buffer held before.
        std::memset(record, 0, recordSize);
        fill(record, id);
    }
    lh::setReturned(buffer, count);
    // A stuck answer points back to its own start, so a caller that follows it makes no progress.
    lh::setNextStart(buffer, stuck ? start : next);
}

}  // namespace

// Builds a zeroed request with room for the header and the full capacity; the returned count and
// next start stay 0 until something answers.
std::vector<uint8_t> listBuffer(uint8_t type, uint16_t start, uint16_t capacity, uint16_t recordSize)
{
    std::vector<uint8_t> list(lh::kSize + static_cast<size_t>(capacity) * recordSize, 0);
    lh::setType(list.data(), type);
    lh::setStart(list.data(), start);
    lh::setRequested(list.data(), capacity);
    return list;
}

// The responder keeps a pointer to this shelf, so the shelf must stay alive and in place for as
// long as the controller can be called.
void DiskShelf::attach(ScriptedController& controller)
{
    controller.responder = [this](const uint8_t* block, uint8_t* data, uint32_t length, uint8_t direction) -> uint8_t {
        // Direction 0 only sends the header ahead; there is nothing to fill in yet.
        if (direction == 0)
            return 0;
        // A predefined-package request carries only the records: the type and id are in block
        // byte 2, and the answer has no header.
        const bool paged = block[15] == 1;
        std::vector<uint8_t> staged;
        uint8_t* buffer = data;
        if (!paged) {
            // The caller's data has no room for a header, so one is built in front of a staged
            // copy. Block byte 2 = 255 becomes type 1 from 0; a value of 3 becomes type 2 with
            // start 3.
            staged.assign(lh::kSize + length, 0);
            lh::setType(staged.data(), block[2] == 255 ? 1 : 2);
            lh::setStart(staged.data(), block[2] == 255 ? 0 : block[2]);
            buffer = staged.data();
        }
        const uint8_t status = respond(block, buffer, length, paged);
        // Copies the whole length, zeros after the last record included, and does so for a failing
        // status too. The staged counts are dropped.
        if (!paged)
            std::memcpy(data, staged.data() + lh::kSize, length);
        return status;
    };
}

uint8_t DiskShelf::respond(const uint8_t* block, uint8_t* buffer, uint32_t length, bool paged)
{
    {
        // The ids passed in come from disks itself, so the fallback only completes the function.
        // With duplicate ids the first disk wins.
        auto find = [this](uint16_t id) -> const ShelfDisk& {
            for (const ShelfDisk& d : disks)
                if (d.id == id)
                    return d;
            return disks.front();
        };
        std::vector<uint16_t> ids;
        for (const ShelfDisk& d : disks)
            ids.push_back(d.id);
        const uint16_t op = static_cast<uint16_t>(block[0] << 8 | block[1]);
        if (!paged) {
            static const std::pair<uint16_t, uint16_t> sizes[] = {{0xF309, 248}, {0xF300, 248}, {0xF303, 8},
                                                                   {0xF10E, 8},  {0xF11E, 64},  {0xF703, 8}};
            // Without a header the capacity follows from the length: 992 bytes of 248-byte records
            // make 4. A new list needs its code here as well as in the switch, otherwise its
            // predefined capacity stays 0 and no record is written.
            for (auto [code, size] : sizes)
                if (code == op)
                    lh::setRequested(buffer, static_cast<uint16_t>(length / size));
        }
        switch (op) {
        case 0xF309:
        case 0xF300:
            // Fails only the extended list, before anything is written; 0xF300 still answers with
            // the same records.
            if (op == 0xF309 && extendedAnswer != 0)
                return extendedAnswer;
            answer(buffer, ql::hd_info::kSize, ids, [&](uint8_t* r, uint16_t id) {
                const ShelfDisk& d = find(id);
                setU16le(r, ql::hd_info::kID, id);
                r[ql::hd_info::kPresent] = d.present;
                r[ql::hd_info::kDeviceType] = d.deviceType;
                r[ql::hd_info::kDiskFlags] = d.diskFlags;
                r[ql::hd_info::kParentPort] = d.parentPort;
                setU64le(r, ql::hd_info::kSize64, d.blocks);
                setU32le(r, ql::hd_info::kBlockSize, d.blockSize);
            }, false);
            return 0;
        case 0xF303:
            answer(buffer, ql::hd_config::kSize, ids, [&](uint8_t* r, uint16_t id) {
                r[ql::hd_config::kWriteCache] = find(id).writeCache;
                r[ql::hd_config::kEncryptionFlags] = find(id).encryptionFlags;
                setU16le(r, ql::hd_config::kDiskID, id);
            }, false);
            return 0;
        case 0xF10E: {
            std::vector<uint16_t> listed;
            for (const ShelfDisk& d : disks)
                if (d.listedInRaidStatus)
                    listed.push_back(d.id);
            answer(buffer, ql::hd_raid_status::kSize, listed, [&](uint8_t* r, uint16_t id) {
                setU16le(r, ql::hd_raid_status::kDiskID, id);
                r[ql::hd_raid_status::kStatus] = find(id).raidStatus;
            }, pageNextDoesNotAdvance);
            // The status is returned after the list has been filled, so a failing answer still
            // leaves records in the buffer.
            return raidStatusAnswer;
        }
        case 0xF11E:
            answer(buffer, ql::hd_bga_status::kSize, ids, [&](uint8_t* r, uint16_t id) {
                setU16le(r, 0, id);
                r[ql::hd_bga_status::kUnused] = find(id).bgaUnused;
            }, false);
            return 0;
        case 0xF703: {
            std::vector<uint16_t> ports;
            for (size_t p = 0; p < portLinks.size(); ++p)
                ports.push_back(static_cast<uint16_t>(p));
            // A port's id is its position in portLinks, so the ids ascend without gaps.
            answer(buffer, ql::aes_port::kSize, ports, [&](uint8_t* r, uint16_t port) {
                r[0] = static_cast<uint8_t>(port);
                r[1] = portLinks[port];
            }, false);
            return 0;
        }
        // Other commands succeed with no records, which lets requests that the shelf does not
        // model pass.
        default:
            return 0;
        }
    }
}
