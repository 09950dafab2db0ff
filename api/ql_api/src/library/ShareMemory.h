#pragma once
// Shared memory between the processes that use the library: named areas handed out from 32 KiB
// System V segments ("QlShareMemory" + page index) keyed by files in the key folder. Page 0
// holds the control node, the table of named areas.

#include <cstdint>

constexpr uint32_t kSharePageSize = 32768;
constexpr uint16_t kControlNodeSize = 2688;
constexpr int kSharePageCount = 8;
constexpr uint8_t kLocalPageIndex = 8;
constexpr int kControlNodeEntries = 128;

/** Area token: page index (0-7 shared, 8 process-local), first block, block count, references. */
struct AreaToken {
    uint8_t page;
    uint8_t first;
    uint8_t count;
    uint8_t references;
};

struct ShareMemoryPage {
    uint8_t* (*getMemory)(ShareMemoryPage* self, const AreaToken* token);
    uint8_t (*markUsed)(ShareMemoryPage* self, uint16_t size, AreaToken* token);
    void (*destructor)(ShareMemoryPage** holder);
    uint8_t created;     // 1 when this process created the segment
    uint8_t* address;    // attached address, nullptr when attaching failed
    int32_t segmentId;
    uint8_t* bitmap;     // 8 little-endian u32 words at the start of the segment
    uint16_t blockSize;  // size / 256, at least 1
    uint32_t size;
    uint32_t freeBytes;  // this process's count of unreserved bytes
    char path[128];
};

/** Creates or attaches the segment named `name` of `size` bytes. */
ShareMemoryPage* ShareMemoryPageClass(const char* name, uint32_t size);
/** The process-local page (index 8): areas in this process only. */
ShareMemoryPage* LocalMemoryPageClass();
/** First block of a run of free blocks for `size` bytes, or 255. */
uint8_t ShareMemoryPage_findFree(ShareMemoryPage* self, uint16_t size);

struct ShareMemoryManagement {
    uint8_t firstPage;
    uint8_t* controlNode;
    uint8_t localControlNode[kControlNodeSize];
    AreaToken defaultToken;
    ShareMemoryPage* pages[kSharePageCount];
    ShareMemoryPage* localPage;
    uint8_t ready;
    AreaToken (*initMemory)(const char* name, uint16_t size);
    uint8_t* (*getMemory)(AreaToken* token);
    void (*releaseMemory)(AreaToken* token);
    uint8_t (*isNewMemory)(const char* name, uint16_t size);
};

void ShareMemoryManagement_init();
void ShareMemoryManagement_finally();
ShareMemoryManagement* ShareMemoryManagement_get();
AreaToken ShareMemoryManagement_initMemory(const char* name, uint16_t size);
uint8_t ShareMemoryManagement_isNewMemory(const char* name, uint16_t size);
uint8_t* ShareMemoryManagement_getMemory(AreaToken* token);
void ShareMemoryManagement_releaseMemory(AreaToken* token);
/** "QlShareMemory" followed by the decimal page index, into `out` (at least 32 bytes). */
void ShareMemoryManagement_build_name(int index, char* out, unsigned outSize);
/** The 16-byte area key of a name and size. */
void ShareMemoryManagement_build_hash(const char* name, uint16_t size, uint8_t key[16]);
uint8_t MemoryIsNew(const char* name, uint16_t size);

struct QlLock;

/** A named memory object: an area of the shared memory with a lock of its own. */
struct MemoryFunction {
    uint8_t firstUser;
    QlLock* areaLock;  // opened under the name followed by "lock"
    AreaToken token;
    uint8_t* (*getMemory)(MemoryFunction* self);
    void (*destructor)(MemoryFunction** holder);
    void (*lock)(MemoryFunction* self);
    void (*unlock)(MemoryFunction* self);
};

MemoryFunction* MemoryFunctionClass(const char* name, uint16_t size);
