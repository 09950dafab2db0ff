#pragma once
// The controller's firmware store: self-flash chunks (F6 00) after a pre-data announcement
// (F6 05), the SPC-4 detail record (F6 03), and WRITE BUFFER / READ BUFFER on the device's own
// service. Every image received is kept per image type for tests to compare.

#include <cstdint>
#include <map>
#include <vector>

namespace platform::sim {

class QuilletController;
struct ScsiCommand;
struct ScsiResponse;

class QuilletFlash {
public:
    void registerHandlers(QuilletController& controller);
    /** WRITE BUFFER (3B) and READ BUFFER (3C) on the device; false for other commands. */
    bool executeBufferCommand(const ScsiCommand& command, ScsiResponse* response);

    /** The image received for a type (self-flash chunks, or buffers written for it). */
    std::vector<uint8_t> image(uint8_t type) const;
    /** The pre-data announcements: (type, length). */
    const std::vector<std::pair<uint32_t, uint32_t>>& announcements() const { return announcements_; }
    /** The next `count` self-flash chunks are answered as "nothing taken". */
    void refuseChunks(int count) { refusals_ = count; }
    /** SPC-4 settings: chunk size (READ BUFFER descriptor), first buffer id, wide ids, and
     *  whether the detail record reports the image area as not usable (bytes 8-10). */
    void setSpc4(uint32_t chunkSize, uint8_t firstBufferId, bool wideIds, bool refused = false);
    /** Bytes the controller holds for READ BUFFER reads back (the image area). */
    void setAreaContents(std::vector<uint8_t> bytes) { area_ = std::move(bytes); }
    const std::vector<std::vector<uint8_t>>& bufferWrites() const { return writes_; }

private:
    std::map<uint8_t, std::vector<uint8_t>> images_;
    std::vector<std::pair<uint32_t, uint32_t>> announcements_;
    uint8_t currentType_ = 3;
    int refusals_ = 0;
    uint32_t chunkSize_ = 4096;
    uint8_t firstBufferId_ = 1;
    bool wideIds_ = false;
    bool refused_ = false;
    std::vector<uint8_t> area_;
    std::vector<std::vector<uint8_t>> writes_;  // CDB and data of every WRITE BUFFER
};

}  // namespace platform::sim
