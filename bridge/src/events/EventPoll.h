#pragma once
// One event poll of an adapter: drains the controller's event queue in batches of 30 until a
// batch brings nothing, drops class 13 (array created or deleted) and what was passed on before,
// and answers the rest as the list "Events", virtual-disk events decorated with the disk's name
// and RAID levels.

#include "events/EventSources.h"

#include <cstdint>
#include <string>

class Log;
class StructMiddle;

class EventPoll {
public:
    static constexpr uint8_t kBatch = 30;
    /** Batches per poll at most; the rest waits in the controller for the next poll. */
    static constexpr int kMaxBatches = 1024;

    EventPoll(uint8_t adapter, EventSources& sources, Log& log) : m_adapter(adapter), m_sources(sources), m_log(log) {}

    /** Polls and returns the printed "Events" list. */
    std::string run();

private:
    void describe(StructMiddle& record, const uint8_t* event, const EventSources::Identity& identity);
    void decorate(StructMiddle& record, const uint8_t* event, uint16_t code);

    uint8_t m_adapter;
    EventSources& m_sources;
    Log& m_log;
};
