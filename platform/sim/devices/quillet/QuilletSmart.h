#pragma once
// Disk pass-through for SMART: the ATA record (FB 00: 16-byte head, data from byte 16) and the
// SCSI record carrying ATA PASS-THROUGH(12) (FB 01: 56-byte head, data from byte 56), both with
// the disk id high byte first in the request block. Each disk answers SMART RETURN STATUS
// (LBA mid 0x4F, or 0x2C once a threshold is exceeded), ENABLE OPERATIONS, READ DATA and READ
// THRESHOLDS from its attribute table.

#include "QuilletState.h"

#include <array>
#include <cstdint>
#include <vector>

namespace platform::sim {

class QuilletController;

class QuilletSmart {
public:
    explicit QuilletSmart(QuilletState& state);

    void registerHandlers(QuilletController& controller);

    /** The 512-byte SMART READ DATA sector of a disk. */
    static std::array<uint8_t, 512> dataSector(const QuilletDisk& disk);
    /** The 512-byte SMART READ THRESHOLDS sector of a disk. */
    static std::array<uint8_t, 512> thresholdSector(const QuilletDisk& disk);
    /** The attribute table a disk starts with. */
    static std::vector<QuilletSmartAttribute> defaultAttributes(bool solidState, uint16_t seed);

private:
    /** Runs one SMART command; false when the disk does not take it. Registers are the
     *  feature, sector count and LBA mid as the command carried them. */
    uint8_t run(QuilletDisk& disk, uint8_t feature, uint8_t command, uint8_t* lbaMid, uint8_t* lbaHigh, uint8_t* data,
                size_t room);

    QuilletState& state_;
};

} // namespace platform::sim
