/*
 * Picks fields out of NVMe Identify Controller data by fixed byte offsets, either to rebuild them
 * as an ATA identify block or to print them. Null arguments make both functions return without
 * effect.
 */
#include "DeviceInterface/common/VL_NVME.h"

#include <cstdio>
#include <string>

namespace {

void printText(const char* label, const uint8_t* field, size_t size)
{
    std::string text;
    // Ends at a zero byte or at the field size, since a full field carries no terminator.
    for (size_t i = 0; i < size && field[i]; ++i)
        text.push_back(static_cast<char>(field[i]));
    std::printf("%s:%s\n", label, text.c_str());
}

void printBytes(const char* label, const uint8_t* field, size_t size)
{
    std::printf("%s:", label);
    for (size_t i = 0; i < size; ++i)
        std::printf(" %02x", field[i]);
    std::printf("\n");
}

} // namespace

void VL_NVME::NVME_identify_to_SATA_identify(const uint8_t* identify, ATAIdentifyBlock* block)
{
    if (!identify || !block)
        return;
    // Clearing first leaves every field without a counterpart here at zero.
    block->bytes.fill(0);
    const char* text = reinterpret_cast<const char*>(identify);
    ATAString<10> serial;
    // Serial bytes 4 to 23 land at block byte 20, which is ATA word 10; firmware goes to word 23
    // (byte 46) and model to word 27 (byte 54).
    serial.fromCStr(text + 4, 20);
    serial.storeAt(*block, 20);
    ATAString<4> firmware;
    firmware.fromCStr(text + 64, 8);
    firmware.storeAt(*block, 46);
    ATAString<20> model;
    model.fromCStr(text + 24, 40);
    model.storeAt(*block, 54);
}

void VL_NVME::decodeNVMEIdentify(int, const uint8_t* identify)
{
    if (!identify)
        return;
    printText("SerialNumber", identify + 4, 20);
    printText("Model number", identify + 24, 40);
    printText("Firmware Rev", identify + 64, 8);
    printBytes("iEEE OUI", identify + 73, 3);
    printBytes("Multi interface", identify + 76, 1);
    printBytes("Max Transfert size", identify + 77, 1);
}
