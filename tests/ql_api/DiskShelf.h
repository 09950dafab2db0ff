#pragma once
// A scripted controller's disks: answers the disk, settings, RAID-status, background-activity
// and encryption-port lists from plain records, honouring the list header like a controller.

#include "ScriptedController.h"

#include <cstdint>
#include <vector>

struct ShelfDisk {
    uint16_t id;
    uint8_t present = 1;
    uint8_t deviceType = 0;
    uint8_t diskFlags = 0;
    uint64_t blocks = 1000000;
    uint32_t blockSize = 512;
    uint8_t parentPort = 0;
    uint8_t writeCache = 0;
    uint8_t encryptionFlags = 0;
    bool listedInRaidStatus = true;
    uint8_t raidStatus = 0x01;  // free
    uint8_t bgaUnused = 0;
};

struct DiskShelf {
    std::vector<ShelfDisk> disks;
    std::vector<uint8_t> portLinks;  // link byte per port
    uint8_t raidStatusAnswer = 0;    // status of the RAID-status list
    uint8_t extendedAnswer = 0;      // status of the extended disk list
    bool pageNextDoesNotAdvance = false;

    /** Installs this shelf as the controller's responder. */
    void attach(ScriptedController& controller);

private:
    uint8_t respond(const uint8_t* block, uint8_t* buffer, uint32_t length, bool paged);
};

std::vector<uint8_t> listBuffer(uint8_t type, uint16_t start, uint16_t capacity, uint16_t recordSize);
