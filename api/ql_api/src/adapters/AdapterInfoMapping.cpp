// Normalisation of a freshly read adapter information record, so every caller sees consistent
// limits and capability bits whatever the firmware generation reported.
#include "AdapterData.h"
#include "platform/Bytes.h"
#include "ql_api/AdapterInfo.h"

#include <initializer_list>

namespace ai = ql::adapter_info;
using namespace platform::bytes;

// Corrects the record in place; a null record is ignored. The order matters: kMaxHD has to be
// settled before it is copied into kMaxPDPerVD.
void inner_MapAdapterInfo(uint8_t* record)
{
    if (!record)
        return;
    if (u8(record, ai::kMaxParityDisks) == 0)
        setU8(record, ai::kMaxParityDisks, 3);

    // The 16-bit limit leads: 240 sets the byte to 128 and stays 240, 60 sets it to 60, and 0 is
    // filled from the byte.
    const uint16_t maxPD = u16le(record, ai::kMaxPD);
    if (maxPD > 128)
        setU8(record, ai::kMaxHD, 128);
    else if (maxPD != 0)
        setU8(record, ai::kMaxHD, static_cast<uint8_t>(maxPD));
    else
        setU16le(record, ai::kMaxPD, u8(record, ai::kMaxHD));
    // Matters when kMaxPD was 0: a byte of 200 has gone into kMaxPD as 200 and is now cut to 128
    // itself.
    if (u8(record, ai::kMaxHD) > 128)
        setU8(record, ai::kMaxHD, 128);

    // A component version far above the driver's is garbage from older firmware.
    const uint32_t driverMajor = u32le(record, ai::kDriverVersion);
    // With a driver word of 2, a first word of 6 clears all four words of that version, while 5 is
    // kept.
    for (size_t offset : {ai::kExtraVersion, ai::kFirmwareVersion, ai::kBootLoaderVersion}) {
        if (u16le(record, offset) > static_cast<uint32_t>(driverMajor + 3)) {
            for (size_t i = 0; i < 4; ++i)
                setU16le(record, offset + 2 * i, 0);
        }
    }

    const uint16_t raidModes = u16le(record, ai::kSupportRAIDMode);
    if (raidModes != 0 && u16le(record, ai::kMaxTransferKB) == 1)
        setU16le(record, ai::kMaxTransferKB, 2);
    if ((raidModes & 0x0600) != 0 && u8(record, ai::kCrossInfoLimit) == 0)
        setU8(record, ai::kCrossInfoLimit, 1);
    if (u8(record, ai::kMaxPDPerVD) == 0)
        setU8(record, ai::kMaxPDPerVD, u8(record, ai::kMaxHD));

    // Bit 0x400000 implies 0x1000, which must be added before the kAESParameter test reads it.
    uint32_t features = u32le(record, ai::kAdvancedFeatures);
    if (features & 0x400000)
        features |= 0x1000;
    setU32le(record, ai::kAdvancedFeatures, features);
    if (u8(record, ai::kAESParameter) == 0 && (features & 0x1000))
        setU8(record, ai::kAESParameter, 10);
}
