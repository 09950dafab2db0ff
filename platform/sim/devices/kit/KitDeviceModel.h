#pragma once
// What the device-access kit's kernel extension hands on to the drive behind it, once a request
// has passed its checks: one operation with its command block and data.

#include <array>
#include <cstdint>
#include <vector>

namespace platform::sim {

struct KitCommand {
    uint8_t operation = 0;
    std::array<uint8_t, 12> cdb{};
    /** The data written (data to the device); empty for reads. */
    std::vector<uint8_t> data;
    /** The length the request gave: the bytes written, or the room for the bytes read. */
    uint32_t length = 0;
};

struct KitAnswer {
    uint32_t status = 0;
    /** The bytes read; cut to the request's length. */
    std::vector<uint8_t> data;
};

class KitDeviceModel {
public:
    virtual ~KitDeviceModel() = default;
    /** Runs one operation; called from the caller's thread, possibly from several at once. */
    virtual KitAnswer command(const KitCommand& command) = 0;
    virtual uint32_t mediaOnline(bool online) = 0;
};

} // namespace platform::sim
