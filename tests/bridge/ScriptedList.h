#pragma once
// A list request of a simulated controller answered from plain records, honouring the list
// header as a controller does (type 1: a page from a start index, type 2: the record with an id),
// with the misbehaviours a reader must survive.

#include "sim/devices/quillet/QuilletController.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct ScriptedList {
    ScriptedList(uint8_t cls, uint8_t fn, size_t size, size_t id)
        : requestClass(cls), function(fn), recordSize(size), idOffset(id)
    {
    }

    uint8_t requestClass = 0;
    uint8_t function = 0;
    size_t recordSize = 0;
    size_t idOffset = 0;
    std::vector<std::vector<uint8_t>> records;
    /** Pages answer this as their next start (with records), instead of the real one. */
    bool stuckNext = false;
    /** A page starting here comes back without records, still naming the next page (as a
     *  controller that leaves out what it will not show); 0xFFFF for none. */
    uint16_t emptyFrom = 0xFFFF;

    /** A record of `recordSize` zero bytes with its id filled in. */
    std::vector<uint8_t>& add(uint16_t id);
    /** Answers (class, function) of the controller from this list; the list must outlive it. */
    void attach(platform::sim::QuilletController& controller);
    /** Requests of this list the controller saw: (type, start, requested) of each. */
    static std::vector<std::array<uint16_t, 3>> calls(const platform::sim::QuilletController& controller,
                                                      uint8_t requestClass, uint8_t function);
};
