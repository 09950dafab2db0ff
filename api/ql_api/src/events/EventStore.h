#pragma once
// The process-wide store of events that the last controller answer held beyond what the caller
// asked for; they are handed out first by the next event fetch, whatever adapter it names.

#include <cstdint>

struct AdapterData;

struct LocalEventMemory {
    uint8_t events[64][64]; // driver layout
    uint16_t count;
    uint8_t adapterNo; // the adapter the stored events came from
};

extern "C" {
extern LocalEventMemory local_event_memory;
extern uint16_t m_posReadEvent;

/** One event request: reads the 388-byte event answer into `answer`. */
uint8_t inner_getEventFromDriver(AdapterData* adapter, uint8_t* answer);
}
