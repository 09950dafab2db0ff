#pragma once
// The event de-duplication table: per adapter identity (the 20-byte adapter serial) the last
// event sequence number passed on. Six slots, filled in order; when all six hold other adapters
// the least recently used slot is taken over, so a seventh adapter's events are not lost.
// Lives as long as the process.

#include <array>
#include <cstddef>
#include <cstdint>

class Log;

class EventSources {
public:
    static constexpr size_t kSlots = 6;
    static constexpr size_t kIdentitySize = 20;
    using Identity = std::array<uint8_t, kIdentitySize>;

    /** Whether the event numbered `sequence` of adapter `identity` is new: numbers above the
     *  last one passed, and 0 or 1 (a restarted controller), pass. An identity that starts with
     *  a zero byte names no adapter: its events always pass and take no slot. */
    bool admit(const Identity& identity, uint32_t sequence, Log& log);

    const std::array<Identity, kSlots>& identities() const { return m_identities; }
    const std::array<uint32_t, kSlots>& lastSequences() const { return m_lastSequence; }

private:
    std::array<Identity, kSlots> m_identities{};
    std::array<uint32_t, kSlots> m_lastSequence{};
    std::array<uint64_t, kSlots> m_lastUse{};
    uint64_t m_useCounter = 0;
};
