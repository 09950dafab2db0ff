#pragma once
// The common pass-through (FD 00): a 20-byte head whose 16-bit value at byte 16 is the length of
// the data after it. The firmware takes SET TIMESTAMP (A4 0F) packets and sets its clock; the
// latest packets are kept for tests to look at, bounded like the other logs because the program
// syncs the clock on every adapter refresh.

#include "sim/BoundedLog.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform::sim {

class QuilletController;

class QuilletTimeSync {
public:
    /** The latest packets received, oldest first, as they came. */
    std::vector<std::vector<uint8_t>> packets() const { return packets_.copy(); }
    /** Packets received since the device was made, kept or not. */
    uint64_t packetCount() const { return packets_.total(); }
    /** The time the last SET TIMESTAMP packet set, in seconds since 1970. */
    std::optional<uint64_t> controllerTime() const { return time_; }

    void registerHandlers(QuilletController& controller);

private:
    BoundedLog<std::vector<uint8_t>> packets_{256, 64u << 10};
    std::optional<uint64_t> time_;
};

} // namespace platform::sim
