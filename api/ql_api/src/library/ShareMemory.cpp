/*
 * Hands out named memory areas that several processes share, carved from System V segments of 256
 * blocks each. Block 0 of a segment is its usage bitmap, and page 0 also holds the control node, a
 * table that maps a key made from name and size to the area's place and reference count.
 * ShareMemoryManagement_init must run first; MemoryFunctionClass then looks up or reserves an area
 * and pairs it with a lock of its own. Where no shared segment can be had, areas come from a page
 * on this process's side, so callers still get memory, though not shared. Changes to the table and
 * bitmaps run under one node lock.
 */
#include "ShareMemory.h"

#include "QlLock.h"
#include "platform/Bytes.h"
#include "platform/Paths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kBlocksPerPage = 256;
// Entries start 128 bytes into the control node and take 20 bytes each: a 16-byte key, then the
// four token bytes. Every process reads this layout from the same memory, so all must agree on it.
constexpr size_t kEntriesOffset = 128;
constexpr size_t kEntrySize = 20;
constexpr uint16_t kLocalPageSize = 32768;

ShareMemoryManagement gManagement;
QlLock* gNodeLock = nullptr;  // around every change of a shared bitmap or the control node

// Changes to shared bitmaps and the control node are serialised between processes. Like every
// lock of the library, one that cannot be had is not looked at.
struct NodeLockHold {
    // The semaphore is not recursive: a function that holds it must not call another that takes
    // it, or it would wait for itself until the lock's time limit.
    NodeLockHold()
    {
        if (gNodeLock)
            gNodeLock->lock(gNodeLock);
    }
    ~NodeLockHold()
    {
        if (gNodeLock)
            gNodeLock->unlock(gNodeLock);
    }
    NodeLockHold(const NodeLockHold&) = delete;
    NodeLockHold& operator=(const NodeLockHold&) = delete;
};

// The bitmap is a row of little-endian 32-bit words, one bit per block: block 40 is bit 8 of the
// word at byte 4.
bool blockUsed(const uint8_t* bitmap, int block)
{
    return (platform::bytes::u32le(bitmap, static_cast<size_t>(block / 32) * 4) >> (block % 32)) & 1u;
}

void setBlockUsed(uint8_t* bitmap, int block)
{
    const size_t offset = static_cast<size_t>(block / 32) * 4;
    platform::bytes::setU32le(bitmap, offset, platform::bytes::u32le(bitmap, offset) | (1u << (block % 32)));
}

// Gives nullptr for a page that has no segment attached, which is how
// ShareMemoryManagement_getMemory knows to fall back.
uint8_t* pageGetMemory(ShareMemoryPage* self, const AreaToken* token)
{
    if (!self || !self->address || !token)
        return nullptr;
    return self->address + static_cast<size_t>(token->first) * self->blockSize;
}

// Fills only the token's first block and count; the caller sets the page and references. For
// shared pages the caller must hold the node lock, since the search and the marking are separate
// steps.
uint8_t pageMarkUsed(ShareMemoryPage* self, uint16_t size, AreaToken* token)
{
    // freeBytes counts only what this process has reserved, so it is just a quick refusal; the
    // bitmap, which all processes see, decides.
    if (!self || !token || !self->bitmap || self->freeBytes < size)
        return 0;
    const uint8_t first = ShareMemoryPage_findFree(self, size);
    if (first == 255)
        return 0;
    // Rounds up to whole blocks: 300 bytes in blocks of 128 take (300 + 127) / 128 = 3, and 384
    // bytes leave freeBytes.
    const uint32_t needed = (size + self->blockSize - 1u) / self->blockSize;
    token->first = first;
    token->count = static_cast<uint8_t>(needed);
    for (uint32_t b = first; b < first + needed; ++b)
        setBlockUsed(self->bitmap, static_cast<int>(b));
    self->freeBytes -= needed * self->blockSize;
    return 1;
}

void pageDestructor(ShareMemoryPage** holder)
{
    if (!holder || !*holder)
        return;
    ShareMemoryPage* self = *holder;
    if (self->address) {
        // Detaching comes before the count is read, so that this process is no longer among the
        // attached.
        shmdt(self->address);
        shmid_ds info {};
        // The last process to detach removes the segment.
        if (self->segmentId != -1 && shmctl(self->segmentId, IPC_STAT, &info) == 0 && info.shm_nattch == 0)
            shmctl(self->segmentId, IPC_RMID, nullptr);
    }
    std::free(self);
    *holder = nullptr;
}

// The process-local page lives on the heap; a full local page still gives an area (its last
// block), because callers of the local page never test for failure.
uint8_t localMarkUsed(ShareMemoryPage* self, uint16_t size, AreaToken* token)
{
    if (pageMarkUsed(self, size, token))
        return 1;
    token->first = kBlocksPerPage - 1;
    token->count = 1;
    return 1;
}

// The local page is static storage: nothing is freed, and its bitmap and contents outlast a
// finalise.
void localDestructor(ShareMemoryPage**) {}

// Entry 3, for example, starts at 128 + 3 * 20 = 188.
uint8_t* entryAt(uint8_t* node, int index) { return node + kEntriesOffset + static_cast<size_t>(index) * kEntrySize; }

AreaToken readToken(const uint8_t* entry)
{
    return AreaToken {entry[16], entry[17], entry[18], entry[19]};
}

void writeToken(uint8_t* entry, const AreaToken& token)
{
    entry[16] = token.page;
    entry[17] = token.first;
    entry[18] = token.count;
    entry[19] = token.references;
}

// A key is never cleared once written, so an entry that has been taken does not become free again
// when its area is released.
bool keyIsFree(const uint8_t* entry)
{
    for (int i = 0; i < 16; ++i)
        if (entry[i] != 0)
            return false;
    return true;
}

// The segment's key file: opened read-write, or made when missing and then opened to every
// account (on the new file itself, never by path), whose processes key the same segment. ftok
// needs no more than a regular file under the name: a link, FIFO or folder in its place is not
// followed.
bool pageKeyFile(const char* path)
{
    const int common = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    int fd = open(path, O_RDWR | common);
    if (fd == -1 && errno == ENOENT) {
        fd = open(path, O_RDWR | common | O_CREAT | O_EXCL, 0600);
        // The umask trims the mode given to open(), so the final mode is set afterwards on the
        // descriptor.
        if (fd != -1)
            fchmod(fd, 0777);
    }
    if (fd != -1)
        close(fd);
    struct stat info {};
    // This test decides, not the open: a regular file that this account may not open read-write
    // can still serve ftok.
    return lstat(path, &info) == 0 && S_ISREG(info.st_mode);
}

ShareMemoryPage* makeSharedPage(int index)
{
    char name[32];
    ShareMemoryManagement_build_name(index, name, sizeof(name));
    return ShareMemoryPageClass(name, kSharePageSize);
}

}  // namespace

// Finds the first run of free blocks long enough for `size`. With blocks 0 to 5 used and 3 needed,
// the run reaches 3 at block 8 and 8 - 3 + 1 = 6 is returned. 255 means nothing was found, so a
// single block at position 255 is not handed out; a size of 0 also gives 255.
uint8_t ShareMemoryPage_findFree(ShareMemoryPage* self, uint16_t size)
{
    if (!self || !self->bitmap)
        return 255;
    const uint32_t needed = (size + self->blockSize - 1u) / self->blockSize;
    if (needed == 0)
        return 255;
    uint32_t run = 0;
    for (int block = 0; block < kBlocksPerPage; ++block) {
        if (blockUsed(self->bitmap, block)) {
            run = 0;
            continue;
        }
        if (++run == needed)
            return static_cast<uint8_t>(block - static_cast<int>(needed) + 1);
    }
    return 255;
}

// Gives nullptr only when the object cannot be allocated. When the key file, key or segment fails,
// the object comes back with a null address and bitmap: markUsed then gives 0 and getMemory
// nullptr, so callers need no separate error path.
ShareMemoryPage* ShareMemoryPageClass(const char* name, uint32_t size)
{
    auto* self = static_cast<ShareMemoryPage*>(std::calloc(1, sizeof(ShareMemoryPage)));
    if (!self)
        return nullptr;
    self->getMemory = pageGetMemory;
    self->markUsed = pageMarkUsed;
    self->destructor = pageDestructor;
    self->segmentId = -1;
    self->size = size;
    self->freeBytes = size;
    // One 256th of the page, and at least 1: a page of 65536 bytes has blocks of 256.
    self->blockSize = static_cast<uint16_t>(size / kBlocksPerPage ? size / kBlocksPerPage : 1);
    const std::string path = platform::Paths::ipcKeyDir() + std::string(name).substr(0, 64);
    if (path.size() >= sizeof(self->path))
        return self;
    std::memcpy(self->path, path.c_str(), path.size() + 1);

    if (!pageKeyFile(self->path))
        return self;
    const key_t key = ftok(self->path, 1);
    if (key == -1)
        return self;
    // IPC_EXCL succeeds for one process only, and that one becomes the creator that sets the
    // segment up; the others attach to what is there.
    int id = shmget(key, size, IPC_CREAT | IPC_EXCL | 0666);
    if (id != -1) {
        self->created = 1;
        id = shmget(key, size, IPC_CREAT | 0666);
    } else {
        id = shmget(key, size, 0666);
    }
    self->segmentId = id;
    if (id == -1)
        return self;
    void* address = shmat(id, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1))
        return self;
    self->address = static_cast<uint8_t*>(address);
    self->bitmap = self->address;
    // Only the creator may clear the segment, as other processes may already keep data in it. The
    // bitmap needs 32 bytes, one bit for each of the 256 blocks, and on the cleared page the
    // search places it at block 0.
    if (self->created) {
        std::memset(self->address, 0, size);
        AreaToken bitmapToken {};
        pageMarkUsed(self, 32, &bitmapToken);  // block 0 holds the bitmap itself
    }
    return self;
}

ShareMemoryPage* LocalMemoryPageClass()
{
    static uint8_t localArea[kLocalPageSize];
    static ShareMemoryPage localPage;
    // A set getMemory marks the page as prepared, so later calls, also after a restart, keep the
    // areas already reserved.
    if (!localPage.getMemory) {
        localPage.getMemory = pageGetMemory;
        localPage.markUsed = localMarkUsed;
        localPage.destructor = localDestructor;
        localPage.segmentId = -1;
        localPage.address = localArea;
        localPage.bitmap = localArea;
        localPage.size = kLocalPageSize;
        localPage.blockSize = kLocalPageSize / kBlocksPerPage;
        localPage.freeBytes = kLocalPageSize;
        AreaToken bitmapToken {};
        pageMarkUsed(&localPage, 32, &bitmapToken);
    }
    return &localPage;
}

void ShareMemoryManagement_build_name(int index, char* out, unsigned outSize)
{
    std::snprintf(out, outSize, "%s%d", "QlShareMemory", index);
}

// Each full group of three characters, within the first 21, adds up to one key byte, which gives
// at most seven; byte 15 mixes the last character with the low four bits of the size. "abc" with
// size 20 gives key[0] = 0 + 1 + 2 = 3 and key[15] = 48 + 4 = 52. Areas meant to be distinct must
// differ in these parts: sizes 20 and 36 give the same key for one name. All processes must build
// keys alike to find each other's areas.
void ShareMemoryManagement_build_hash(const char* name, uint16_t size, uint8_t key[16])
{
    std::memset(key, 0, 16);
    if (!name)
        return;
    const size_t length = std::strlen(name);
    const size_t walked = length < 21 ? length : 21;
    uint8_t sum = 0;
    int keyByte = 0;
    for (size_t i = 0; i < walked; ++i) {
        const char c = name[i];
        uint8_t mapped = 62;
        if (c >= 'a' && c <= 'z')
            mapped = static_cast<uint8_t>(c - 'a');
        else if (c >= 'A' && c <= 'Z')
            mapped = static_cast<uint8_t>(26 + c - 'A');
        else if (c >= '0' && c <= '9')
            mapped = static_cast<uint8_t>(52 + c - '0');
        // Three characters add up to 186 at most, so the sum does not wrap within a group.
        sum = static_cast<uint8_t>(sum + mapped);
        if ((i + 1) % 3 == 0) {
            key[keyByte++] = sum;
            sum = 0;
        }
    }
    // A last group of fewer than three characters adds nothing to the key.
    if (length > 0)
        key[15] = static_cast<uint8_t>(static_cast<uint8_t>(name[length - 1]) * 16 + (size & 15));
    else
        key[15] = static_cast<uint8_t>(size & 15);
}

void ShareMemoryManagement_init()
{
    // The lock is made once and kept over a finalise, because both this function and
    // ShareMemoryManagement_finally hold it. It must exist before the hold below is built.
    if (!gNodeLock) {
        gNodeLock = QL_LOCK_Class();
        if (gNodeLock)
            gNodeLock->initLock(gNodeLock, "QlShareMemorylock");
    }
    NodeLockHold hold;
    gManagement.firstPage = 0;
    gManagement.controlNode = nullptr;
    std::memset(gManagement.localControlNode, 0, sizeof(gManagement.localControlNode));
    gManagement.defaultToken = AreaToken {kLocalPageIndex, 0, 0, 0};
    for (ShareMemoryPage*& page : gManagement.pages)
        page = nullptr;
    gManagement.localPage = LocalMemoryPageClass();

    ShareMemoryPage* page0 = makeSharedPage(0);
    gManagement.pages[0] = page0;
    if (page0 && page0->address) {
        if (page0->created) {
            // First reservation after the bitmap, so it lands at block 1; the other branch relies
            // on that.
            AreaToken node {};
            if (page0->markUsed(page0, kControlNodeSize, &node))
                gManagement.controlNode = page0->getMemory(page0, &node);
        } else {
            // A process that did not create page 0 rebuilds the creator's token instead of
            // reserving: block 1, with the count rounded up in the same way. A reservation placed
            // before the control node would break this.
            const AreaToken node {0, 1, static_cast<uint8_t>((kControlNodeSize + page0->blockSize - 1) / page0->blockSize), 0};
            gManagement.controlNode = page0->getMemory(page0, &node);
        }
    }
    // Without page 0 the table is private to this process, and other processes do not see the
    // areas entered in it.
    if (!gManagement.controlNode)
        gManagement.controlNode = gManagement.localControlNode;
    gManagement.initMemory = ShareMemoryManagement_initMemory;
    gManagement.getMemory = ShareMemoryManagement_getMemory;
    gManagement.releaseMemory = ShareMemoryManagement_releaseMemory;
    gManagement.isNewMemory = ShareMemoryManagement_isNewMemory;
    gManagement.ready = 1;
}

// Detaches the shared pages. Any MemoryFunction still alive keeps working, but its next getMemory
// is answered from the local page.
void ShareMemoryManagement_finally()
{
    NodeLockHold hold;
    gManagement.ready = 0;
    for (ShareMemoryPage*& page : gManagement.pages) {
        if (page)
            page->destructor(&page);
    }
    // The node may lie in page 0, which has just been detached.
    gManagement.controlNode = nullptr;
}

ShareMemoryManagement* ShareMemoryManagement_get() { return &gManagement; }

// Returns the area for this name and size, reserving it on first use, and counts one more holder.
// Entries fill from the front and keys are never cleared, so a known key always stands before the
// first free entry and the search can end there. Clearing a key on release would break this and
// could enter one area twice.
AreaToken ShareMemoryManagement_initMemory(const char* name, uint16_t size)
{
    if (!name || !gManagement.controlNode)
        return gManagement.defaultToken;
    uint8_t key[16];
    ShareMemoryManagement_build_hash(name, size, key);
    NodeLockHold hold;
    for (int i = 0; i < kControlNodeEntries; ++i) {
        uint8_t* entry = entryAt(gManagement.controlNode, i);
        AreaToken token = readToken(entry);
        if (keyIsFree(entry)) {
            std::memcpy(entry, key, 16);
            token = AreaToken {};
            // Takes the first page with enough room and attaches or creates shared pages as it
            // reaches them. The local page is the last resort.
            for (int p = gManagement.firstPage; p <= kSharePageCount; ++p) {
                if (p == kLocalPageIndex) {
                    gManagement.localPage->markUsed(gManagement.localPage, size, &token);
                    token.page = kLocalPageIndex;
                    break;
                }
                if (!gManagement.pages[p])
                    gManagement.pages[p] = makeSharedPage(p);
                if (gManagement.pages[p] && gManagement.pages[p]->markUsed(gManagement.pages[p], size, &token)) {
                    token.page = static_cast<uint8_t>(p);
                    break;
                }
            }
        } else if (std::memcmp(entry, key, 16) == 0) {
            // Another process may have placed the area on a page this one has not attached yet.
            if (token.page < kSharePageCount && !gManagement.pages[token.page])
                gManagement.pages[token.page] = makeSharedPage(token.page);
        } else {
            continue;
        }
        token.references = static_cast<uint8_t>(token.references + 1);
        writeToken(entry, token);
        return token;
    }
    // Reached when every entry belongs to another key: the caller gets the default token on the
    // local page, with no reference counted.
    return gManagement.defaultToken;
}

// Only looks and reserves nothing, so another process may enter the area before the caller does.
// An area whose holders have all released it still counts as known.
uint8_t ShareMemoryManagement_isNewMemory(const char* name, uint16_t size)
{
    if (!name || !gManagement.controlNode)
        return 1;
    uint8_t key[16];
    ShareMemoryManagement_build_hash(name, size, key);
    NodeLockHold hold;
    for (int i = 0; i < kControlNodeEntries; ++i) {
        if (std::memcmp(entryAt(gManagement.controlNode, i), key, 16) == 0)
            return 0;
    }
    return 1;
}

uint8_t* ShareMemoryManagement_getMemory(AreaToken* token)
{
    if (!token)
        return nullptr;
    if (token->page < kSharePageCount) {
        ShareMemoryPage* page = gManagement.pages[token->page];
        if (uint8_t* address = page ? page->getMemory(page, token) : nullptr)
            return address;
        // The token itself is switched to the local page, so later calls go there directly. Any
        // block number up to 255 starts inside the local area, as 255 * 128 is below 32768.
        token->page = kLocalPageIndex;
    }
    ShareMemoryPage* local = gManagement.localPage ? gManagement.localPage : LocalMemoryPageClass();
    return local->getMemory(local, token);
}

void ShareMemoryManagement_releaseMemory(AreaToken* token)
{
    // Reserved blocks are never given back; only the reference count drops.
    if (!token || !gManagement.ready || !gManagement.controlNode)
        return;
    NodeLockHold hold;
    for (int i = 0; i < kControlNodeEntries; ++i) {
        uint8_t* entry = entryAt(gManagement.controlNode, i);
        const AreaToken stored = readToken(entry);
        // The token carries no key, so its entry is found by page and first block.
        if (!keyIsFree(entry) && stored.page == token->page && stored.first == token->first && stored.references > 0) {
            AreaToken updated = stored;
            updated.references = static_cast<uint8_t>(stored.references - 1);
            writeToken(entry, updated);
            token->references = updated.references;
            return;
        }
    }
    // No entry matched, as with the default token, so only the caller's copy can change; the test
    // keeps it from dropping below 0.
    if (token->references > 0)
        --token->references;
}

// Before the first initialise there is no table to ask, and every area counts as new.
uint8_t MemoryIsNew(const char* name, uint16_t size) { return gManagement.isNewMemory ? gManagement.isNewMemory(name, size) : 1; }

namespace {
uint8_t* memoryGet(MemoryFunction* self) { return ShareMemoryManagement_getMemory(&self->token); }
// This lock guards the area's contents and is separate from the node lock, which guards only the
// bookkeeping.
void memoryLock(MemoryFunction* self)
{
    if (self->areaLock)
        self->areaLock->lock(self->areaLock);
}
void memoryUnlock(MemoryFunction* self)
{
    if (self->areaLock)
        self->areaLock->unlock(self->areaLock);
}
void memoryDestructor(MemoryFunction** holder)
{
    if (!holder || !*holder)
        return;
    MemoryFunction* self = *holder;
    // Does nothing once ShareMemoryManagement_finally has run, so holders should be destroyed
    // before it for their count to drop.
    ShareMemoryManagement_releaseMemory(&self->token);
    if (self->areaLock)
        self->areaLock->destructor(&self->areaLock);
    std::free(self);
    *holder = nullptr;
}
}  // namespace

// Gives nullptr only when the object itself cannot be allocated; a missing lock or shared page
// still yields a usable object.
MemoryFunction* MemoryFunctionClass(const char* name, uint16_t size)
{
    auto* self = static_cast<MemoryFunction*>(std::calloc(1, sizeof(MemoryFunction)));
    if (!self)
        return nullptr;
    self->getMemory = memoryGet;
    self->destructor = memoryDestructor;
    self->lock = memoryLock;
    self->unlock = memoryUnlock;
    self->areaLock = QL_LOCK_Class();
    // The lock's name comes from the area's name, "abc" giving "abclock", so all processes using
    // the area share one semaphore.
    if (self->areaLock && name)
        self->areaLock->initLock(self->areaLock, (std::string(name) + "lock").c_str());
    self->token = ShareMemoryManagement_initMemory(name, size);
    // The count was raised under the node lock, so of several processes starting together just one
    // sees 1. It also returns to 1 after all earlier holders have released the area, and the
    // memory may then still hold their data.
    self->firstUser = self->token.references == 1;
    return self;
}
