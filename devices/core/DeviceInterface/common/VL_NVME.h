#pragma once
// NVMe identify data as the kit shows it: converted into an ATA identify block so that callers
// read one layout for every drive, or printed for a look by hand.

#include "DeviceInterface/common/ATAIdentifyBlock.h"

#include <cstdint>

class VL_NVME {
public:
    /** Bytes of NVMe Identify Controller data both functions read: up to the end of the
     *  largest-transfer field. */
    static constexpr size_t kIdentifyBytesRead = 78;

    /** `identify` holds at least kIdentifyBytesRead bytes. */
    static void NVME_identify_to_SATA_identify(const uint8_t* identify, ATAIdentifyBlock* block);
    /** Prints serial, model, firmware, IEEE OUI, multi-interface and largest transfer. */
    static void decodeNVMEIdentify(int unused, const uint8_t* identify);
};
