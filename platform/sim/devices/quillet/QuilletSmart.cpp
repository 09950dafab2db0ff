/*
 * Answers SMART commands for the simulated disks, which reach it in two pass-through records of
 * the controller. Each handler checks a feature bit of the controller, the record's size and the
 * disk, then hands the ATA registers, found at the places its own record gives them, to one shared
 * routine. That routine works directly on the reply, which begins as a copy of the request, so
 * changed registers and the sector travel back in place. Sectors are built from the disk's
 * attribute table on each read, so a change to the table shows in the next one.
 */
#include "QuilletSmart.h"

#include "QuilletController.h"
#include "platform/Bytes.h"

#include <algorithm>

namespace platform::sim {

namespace {
namespace b = platform::bytes;
namespace qs = quillet_status;

constexpr uint8_t kSmartCommand = 0xB0;
constexpr uint8_t kReturnStatus = 0xDA;
constexpr uint8_t kEnable = 0xD8;
constexpr uint8_t kReadData = 0xD0;
constexpr uint8_t kReadThresholds = 0xD1;
// Goes out as the reply status, with the same value as quillet_status::kFailed.
constexpr uint8_t kAborted = 1;

// Sets the last byte so that all 512 bytes add up to 0 modulo 256. A sum of 0x10 gives 0xF0; a sum
// of 0 gives 0x100, which the cast turns into 0. It must run after every other byte is in place.
void checksum(std::array<uint8_t, 512>& sector)
{
    uint8_t sum = 0;
    for (size_t i = 0; i < 511; ++i)
        sum = static_cast<uint8_t>(sum + sector[i]);
    sector[511] = static_cast<uint8_t>(0x100 - sum);
}
} // namespace

QuilletSmart::QuilletSmart(QuilletState& state) : state_(state) {}

std::vector<QuilletSmartAttribute> QuilletSmart::defaultAttributes(bool solidState, uint16_t seed)
{
    auto raw = [](uint64_t value) {
        std::array<uint8_t, 6> bytes{};
        // Low byte first: 5200 is 0x1450 and becomes 50 14 00 00 00 00.
        for (size_t i = 0; i < 6; ++i)
            bytes[i] = static_cast<uint8_t>(value >> (8 * i));
        return bytes;
    };
    std::vector<QuilletSmartAttribute> table = {
        {1, 0x000F, 100, 100, raw(0), 6},
        {5, 0x0033, 100, 100, raw(0), 10},
        {9, 0x0032, 98, 98, raw(1200u + seed * 37u), 0},
        {12, 0x0032, 100, 100, raw(40u + seed), 0},
        {194, 0x0022, 64, 52, raw(36), 0},
        {197, 0x0012, 100, 100, raw(0), 0},
    };
    // Either kind of disk ends up with seven attributes: 177 goes at the end for solid state,
    // while 3 goes between 5 and 9 for the others.
    if (solidState)
        table.push_back({177, 0x0013, 99, 99, raw(12), 5});
    else
        table.insert(table.begin() + 2, {3, 0x0027, 97, 96, raw(5200), 21});
    return table;
}

std::array<uint8_t, 512> QuilletSmart::dataSector(const QuilletDisk& disk)
{
    std::array<uint8_t, 512> sector{};
    b::setU16le(sector.data(), 0, 0x0010);
    for (size_t i = 0; i < disk.smart.size() && i < 30; ++i) {
        const QuilletSmartAttribute& a = disk.smart[i];
        // Slots of 12 bytes start at byte 2, so the second one is at byte 14 and the thirtieth
        // ends at byte 361. The raw value fills bytes 5 to 10 of a slot and byte 11 stays zero.
        uint8_t* slot = sector.data() + 2 + 12 * i;
        slot[0] = a.id;
        b::setU16le(slot, 1, a.flags);
        slot[3] = a.current;
        slot[4] = a.worst;
        std::copy(a.raw.begin(), a.raw.end(), slot + 5);
    }
    checksum(sector);
    return sector;
}

std::array<uint8_t, 512> QuilletSmart::thresholdSector(const QuilletDisk& disk)
{
    std::array<uint8_t, 512> sector{};
    b::setU16le(sector.data(), 0, 0x0010);
    for (size_t i = 0; i < disk.smart.size() && i < 30; ++i) {
        // Same slot positions as in dataSector, so entry i of both sectors belongs to the same
        // attribute.
        sector[2 + 12 * i] = disk.smart[i].id;
        sector[3 + 12 * i] = disk.smart[i].threshold;
    }
    checksum(sector);
    return sector;
}

// The LBA registers are input and output: they must arrive as 0x4F and 0xC2, and RETURN STATUS
// changes both to report an exceeded threshold, leaving them alone otherwise. The result is a
// reply status, not a flag.
uint8_t QuilletSmart::run(QuilletDisk& disk, uint8_t feature, uint8_t command, uint8_t* lbaMid, uint8_t* lbaHigh,
                          uint8_t* data, size_t room)
{
    if (command != kSmartCommand || *lbaMid != 0x4F || *lbaHigh != 0xC2)
        return kAborted; // not a SMART command: the disk aborts it
    switch (feature) {
    case kReturnStatus:
        if (disk.smartExceeded) {
            *lbaMid = 0x2C;
            *lbaHigh = 0xF4;
        }
        return qs::kOk;
    case kEnable:
        disk.smartEnabled = true;
        return qs::kOk;
    case kReadData:
    case kReadThresholds: {
        // Both reads need SMART enabled and room for a whole sector; nothing is written to data
        // otherwise.
        if (!disk.smartEnabled || room < 512)
            return kAborted;
        const auto sector = feature == kReadData ? dataSector(disk) : thresholdSector(disk);
        std::copy(sector.begin(), sector.end(), data);
        return qs::kOk;
    }
    default:
        return kAborted;
    }
}

void QuilletSmart::registerHandlers(QuilletController& controller)
{
    using Kind = QuilletController::HandlerKind;
    // FB 00: the ATA registers at the head, the sector after it.
    controller.setHandler(0xFB, 0x00, Kind::Read,
                          [this](QuilletController& self, const QuilletRequest& request, QuilletReply& reply) {
                              if (!(self.identity().advancedFeatures & 0x08000000)) {
                                  reply.status = qs::kInvalidRequest;
                                  return;
                              }
                              reply.data = request.data;
                              QuilletDisk* disk = state_.disk(b::u16be(request.block.data(), 2));
                              // This check has to come before the subtraction of 16 below, which
                              // would wrap around on a shorter record.
                              if (reply.data.size() < 16) {
                                  reply.status = qs::kInvalidParameter;
                                  return;
                              }
                              if (!disk || !disk->present) {
                                  reply.status = qs::kNoDisk;
                                  return;
                              }
                              uint8_t* head = reply.data.data();
                              // The smaller of the length the head asks for and the bytes really
                              // there: 512 asked in a 527-byte record leaves 511, and a sector
                              // read is aborted.
                              const size_t room = std::min<size_t>(b::u16le(head, 8), reply.data.size() - 16);
                              reply.status = run(*disk, head[0], head[6], &head[3], &head[4], head + 16, room);
                          });
    // FB 01: ATA PASS-THROUGH(12) in the command block, the sector from byte 56.
    controller.setHandler(0xFB, 0x01, Kind::Read,
                          [this](QuilletController& self, const QuilletRequest& request, QuilletReply& reply) {
                              if (!(self.identity().advancedFeatures2 & 0x04)) {
                                  reply.status = qs::kInvalidRequest;
                                  return;
                              }
                              reply.data = request.data;
                              QuilletDisk* disk = state_.disk(b::u16be(request.block.data(), 2));
                              if (reply.data.size() < 56 || reply.data[0] != 0xA1) {
                                  reply.status = qs::kInvalidParameter;
                                  return;
                              }
                              if (!disk || !disk->present) {
                                  reply.status = qs::kNoDisk;
                                  return;
                              }
                              if (!disk->satPassThrough) {
                                  reply.status = qs::kInvalidRequest; // the disk does not answer the translated form
                                  return;
                              }
                              uint8_t* cdb = reply.data.data();
                              const size_t room = std::min<size_t>(b::u16le(cdb, 16), reply.data.size() - 56);
                              // The command block keeps the registers elsewhere than the FB 00
                              // head: feature at 3, LBA mid and high at 6 and 7, command at 9.
                              reply.status = run(*disk, cdb[3], cdb[9], &cdb[6], &cdb[7], cdb + 56, room);
                          });
}

} // namespace platform::sim
