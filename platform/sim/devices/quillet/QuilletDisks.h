#pragma once
// The disk part of the simulated controller: the disk records in their extended (F3 09) and
// basic (F3 00) forms, disk settings (F3 03 / F3 04), RAID roles (F1 0E), disk background
// activity (F1 1E), free space (F1 14), the encryption ports (F7 03), and the disk commands:
// spares (F1 0F / F1 29 / F1 11), metadata wipe (F1 0D), status (F1 12), media patrol (F1 18)
// and its control (F1 1D).

#include "QuilletState.h"

#include <cstdint>
#include <vector>

namespace platform::sim {

class QuilletController;
class QuilletEvents;

class QuilletDisks {
public:
    QuilletDisks(QuilletState& state, QuilletEvents& events);

    /** Encryption link byte per port (F7 03); ports without an entry answer 0. */
    std::vector<uint8_t>& portLinks() { return portLinks_; }

    void registerHandlers(QuilletController& controller);

    /** Takes a disk's metadata away: out of its group (the group goes when no member is left)
     *  and out of the spares. */
    void wipe(QuilletDisk& disk);
    /** Re-derives the arrays' health and announces what changed. */
    void refresh();

private:
    std::vector<uint16_t> listedIds(bool presentOnly) const;
    /** The disks a request of the disk records answers for: one for a disk `alone` finds none whose
     *  record is withheld. */
    std::vector<uint16_t> recordIds(bool alone) const;
    uint8_t raidStatusBits(const QuilletDisk& disk);
    uint8_t makeSpare(uint16_t diskId, const uint16_t* group);
    uint8_t unspare(uint16_t diskId);
    uint8_t setStatus(uint16_t diskId, uint8_t status);
    uint8_t startMediaPatrol(uint16_t diskId);
    uint8_t controlActivity(uint16_t diskId, uint8_t action);

    QuilletState& state_;
    QuilletEvents& events_;
    std::vector<uint8_t> portLinks_;
};

} // namespace platform::sim
