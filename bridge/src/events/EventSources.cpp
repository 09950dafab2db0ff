/*
 * Decides whether an event is new by comparing its sequence number with the last one kept for its
 * adapter. admit() finds or claims a slot, stamps it from a rising use counter and then tests the
 * number. It updates the table while answering, so the order of calls matters.
 */
#include "events/EventSources.h"

#include "log/Log.h"

namespace {
void logLine(Log& log, const char* tag, const char* format, int a, int b = 0)
{
    if (!log.isOn(Log::api_data))
        return;
    log.startLine(Log::api_data, tag);
    log.writeFormatInfo(format, a, b);
    log.endLine();
}
} // namespace

bool EventSources::admit(const Identity& identity, uint32_t sequence, Log& log)
{
    if (identity[0] == 0) {
        // It lands in the first empty slot and leaves it empty, as an all-zero slot is.
        for (size_t i = 0; i < kSlots; ++i) {
            if (m_identities[i][0] == 0) {
                logLine(log, "new seq", "adapter_count %d", static_cast<int>(i));
                break;
            }
        }
        return true;
    }
    size_t slot = kSlots;
    for (size_t i = 0; i < kSlots; ++i) {
        // Stopping at the first empty slot is enough: slots fill from the front, and a cleared one
        // is refilled within the same call.
        if (m_identities[i][0] == 0 || m_identities[i] == identity) {
            slot = i;
            break;
        }
    }
    if (slot == kSlots) {
        // Every slot holds another adapter: the one heard from least recently gives way.
        slot = 0;
        for (size_t i = 1; i < kSlots; ++i)
            if (m_lastUse[i] < m_lastUse[slot])
                slot = i;
        m_identities[slot] = Identity{};
    }
    m_lastUse[slot] = ++m_useCounter;
    if (m_identities[slot][0] == 0) {
        m_identities[slot] = identity;
        m_lastSequence[slot] = sequence;
        logLine(log, "new seq", "adapter_count %d", static_cast<int>(slot));
        return true;
    }
    logLine(log, "memcmp seq", "evt seq %d, mem seq %d", static_cast<int>(sequence),
            static_cast<int>(m_lastSequence[slot]));
    // Resetting to 0 lets the restarted numbering through: with 500 stored, event 1 passes and
    // event 2 then passes as well.
    if (sequence < 2) {
        m_lastSequence[slot] = 0;
        return true;
    }
    if (m_lastSequence[slot] < sequence) {
        m_lastSequence[slot] = sequence;
        return true;
    }
    return false;
}
