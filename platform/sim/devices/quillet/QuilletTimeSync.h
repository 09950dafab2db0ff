#pragma once
// The common pass-through (FD 00): a 20-byte head whose 16-bit value at byte 16 is the length of
// the data after it. The firmware takes SET TIMESTAMP (A4 0F) packets and sets its clock; every
// packet is kept for tests to look at.

#include <cstdint>
#include <optional>
#include <vector>

namespace platform::sim {

class QuilletController;

class QuilletTimeSync {
public:
    /** Every packet received, as it came. */
    const std::vector<std::vector<uint8_t>>& packets() const { return packets_; }
    /** The time the last SET TIMESTAMP packet set, in seconds since 1970. */
    std::optional<uint64_t> controllerTime() const { return time_; }

    void registerHandlers(QuilletController& controller);

private:
    std::vector<std::vector<uint8_t>> packets_;
    std::optional<uint64_t> time_;
};

} // namespace platform::sim
