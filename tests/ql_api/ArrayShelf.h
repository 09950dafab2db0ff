#pragma once
// A scripted controller's disk groups, virtual disks, block map and event queue on top of its
// disk shelf: answers the group, virtual-disk and block lists from plain records, hands out
// events destructively six at a time, gives new groups an id, and passes every other request on
// to the disk shelf.

#include "DiskShelf.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

struct ShelfGroup {
    uint16_t id;
    uint8_t raid = 5;
    std::vector<uint16_t> disks = {};
    uint16_t stripeBlocks = 128;
    uint64_t sizeBlocks = 0;
    uint64_t freeBlocks = 0;
    uint32_t blockSize = 512;
    std::vector<uint16_t> vds = {};
    std::vector<uint64_t> vdSizeBlocks = {};
    uint16_t word660 = 0;
    std::string name = "group";
};

struct ShelfVD {
    uint16_t id;
    uint8_t status = 15;
    uint8_t bgaState = 0;
    uint8_t bgaType = 0;
    uint16_t bgaPercent = 0;
    uint16_t stripeBlocks = 128;
    uint8_t raid = 5;
    uint8_t pdCount = 3;
    uint64_t sizeBlocks = 0;
    uint16_t group = 0;
    uint32_t blockSize = 512;
    uint8_t configState = 15;
    std::string name = "volume";
};

using DriverEvent = std::array<uint8_t, 64>;

struct ArrayShelf {
    DiskShelf shelf;
    std::vector<ShelfGroup> groups;
    std::vector<ShelfVD> vds;
    std::deque<DriverEvent> events;
    std::map<uint16_t, uint8_t> failures; // (class << 8 | function) -> status of that request
    uint16_t claimExtra = 0;              // lists claim this many records more than they fill
    bool stuckPaging = false;             // disk and status lists answer a next start that does not move
    bool endlessEmptyEvents = false;      // every event answer: six empty slots
    uint16_t newGroupId = 7;
    int eventRequests = 0;

    void attach(ScriptedController& controller);
    /** A driver event as the controller answers it. */
    static DriverEvent event(uint16_t cls, uint16_t code, uint32_t time, uint32_t sequence, uint8_t severity = 2,
                             uint16_t device = 0);

private:
    ScriptedController::Responder next;
    uint8_t respond(const uint8_t* block, uint8_t* buffer, uint32_t length, uint8_t direction);
};
