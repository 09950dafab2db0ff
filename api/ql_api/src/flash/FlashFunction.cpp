// Firmware images: finding the trailer, reading versions, and the per-adapter flash registry
// with the self-flash method.
#include "FlashFunction.h"

#include "AdapterData.h"
#include "FlashSPC4.h"
#include "AdapterManagement.h"
#include "LibraryStartup.h"
#include "RequestFrame.h"
#include "platform/Bytes.h"
#include "ql_api/QlApi.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <glob.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

using namespace ql::status;
using namespace platform::bytes;
namespace fl = ql::flash;

namespace {

// Reads version data from firmware images and moves image pages to and from the controller. The
// header calls open a file and let headerInfo search backwards for its trailer. For page
// transfers, FlashFunction_Init prepares the registry gFlash, FlashFunctionMNT_addAdapter
// registers a method object per adapter, and QL_Flash_Bin finds that object by device ID and calls
// its Bin. inter_Flash_Bin_Self is the Bin of adapters without the SPC4 feature bit. The erase,
// byte and NVSRAM calls bypass the registry and address the controller directly.
constexpr int kSlots = 9;
constexpr uint32_t kSearchLimit = 2097152;
constexpr uint32_t kPageStep = 4096;
// Includes the start page, so a search that begins at page 511 reads no lower than page 501.
constexpr int kMaxPagesRead = 11;
// The tenth empty answer already ends a transfer, so nine are tolerated within one call.
constexpr int kZeroAnswersAllowed = 10;

// Slots below count own their method objects; after FlashFunction_Init the others point at
// defaultMethod, which is a member and must never be freed.
struct FlashRegistry {
    FlashMethod* slots[kSlots];
    int count;
    FlashMethod defaultMethod;
} gFlash;

// Answers for adapters that have no registered method, so QL_Flash_Bin can call the looked-up Bin
// without a null check.
uint8_t defaultBin(FlashMethod*, uint8_t, uint8_t, uint8_t*) { return kFailed; }
void defaultDestructor(FlashMethod**) {}

void destroyMethod(FlashMethod** holder)
{
    if (!holder || !*holder)
        return;
    (*holder)->~FlashMethod();
    // The memory came from calloc in newMethod, so the destructor is called by hand and free
    // releases it; delete would not match.
    std::free(*holder);
    *holder = nullptr;
}

// Bin is left for the caller to set. The adapter is only pointed to and not owned, so it must
// outlive the method.
FlashMethod* newMethod(AdapterData* adapter)
{
    void* memory = std::calloc(1, sizeof(FlashMethod));
    if (!memory)
        return nullptr;
    auto* method = new (memory) FlashMethod();
    method->adapter = adapter;
    method->destructor = destroyMethod;
    method->detailType = 255;
    return method;
}

// Opens the one file a path pattern names; -1 when it names none or several, or anything but a
// regular file. O_NONBLOCK: a FIFO at the path cannot hold the caller.
int openPattern(const char* pattern)
{
    if (!pattern)
        return -1;
    glob_t matches {};
    int fd = -1;
    if (glob(pattern, GLOB_NOSORT, nullptr, &matches) == 0 && matches.gl_pathc == 1)
        fd = open(matches.gl_pathv[0], O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // Frees the path strings, so it has to come after open has used one.
    globfree(&matches);
    struct stat info {};
    // The type is checked on the open descriptor and not on the path, so the file checked is the
    // file that will be read.
    if (fd != -1 && (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        close(fd);
        fd = -1;
    }
    return fd;
}

// Reads up to `size` bytes at `offset` of the image; what pread answers.
using ImageReader = std::function<ssize_t(uint8_t* buffer, size_t size, off_t offset)>;

// The trailer search and the facts it gives, over an image of `fileLength` bytes.
uint8_t headerInfo(const ImageReader& read, uint64_t fileLength, _Flash_Header_Info* info)
{
    const uint32_t length = fileLength > kSearchLimit ? kSearchLimit : static_cast<uint32_t>(fileLength);
    // Index of the last page that holds data: 10000 bytes give page 2, while 8192 give page 1
    // because page 2 would be empty. An empty file gives page 0.
    const uint32_t startPage = length / kPageStep - ((length % kPageStep == 0 && length > 0) ? 1 : 0);
    uint8_t page[kPageStep];
    uint8_t trailer[fl::kTrailerSize];
    bool found = false;
    // Stays the answer when the page budget runs out or the search steps down to page 0; a failed
    // or empty read gives kFailed instead.
    uint8_t result = 185;
    uint32_t current = startPage;
    for (int pagesRead = 0; pagesRead < kMaxPagesRead; ++pagesRead) {
        const ssize_t got = read(page, kPageStep, static_cast<off_t>(current) * kPageStep);
        if (got <= 0) {
            result = kFailed;
            break;
        }
        // The trailer is expected at the end of the bytes actually read, so a short last page
        // works: of a 10000-byte file page 2 yields 1808 bytes, and the trailer must be the last
        // of them.
        if (got > static_cast<ssize_t>(fl::kTrailerSize) &&
            std::memcmp(page + got - fl::kTrailerSize, fl::kTag, sizeof(fl::kTag)) == 0) {
            std::memcpy(trailer, page + got - fl::kTrailerSize, fl::kTrailerSize);
            found = true;
            break;
        }
        if (current == 0) {
            result = kFailed; // the only page held no trailer
            break;
        }
        if (--current == 0)
            break; // page 0 is read only when it is the start page
    }
    if (!found)
        return result;
    if (info) {
        std::memset(info, 0, sizeof(*info));
        info->type = trailer[8];
        info->version[0] = trailer[9];
        info->version[1] = trailer[10];
        info->version[2] = trailer[11];
        // Two bytes are joined as decimal pairs: 1 and 5 give 105. The largest result, 25755, fits
        // in 16 bits.
        info->version[3] = static_cast<uint16_t>(trailer[12] * 100 + trailer[13]);
        info->deviceId = u16le(trailer, 18);
        if (info->deviceId == fl::kPciTableDevice) {
            uint8_t head[1024] = {};
            const ssize_t got = read(head, sizeof(head), 0);
            // The bound on got keeps offsets 4 to 7 within the bytes read, and a failed read skips
            // the loop. Without a match both IDs stay zero from the memset.
            for (ssize_t at = 0; at + 8 <= got && at <= 1020; at += 4) {
                if (head[at] == 0x2C && head[at + 1] == 0x00 && head[at + 2] == 0x03 && head[at + 3] == 0xD0) {
                    info->pciIds[0] = u16le(head, static_cast<size_t>(at) + 6);
                    info->pciIds[1] = u16le(head, static_cast<size_t>(at) + 4);
                    break;
                }
            }
        }
    }
    return kSuccess;
}

// Action and type travel in bytes 2 and 3 of the command block. Without a buffer the data length
// is 0.
uint8_t selfRequest(FlashMethod* self, uint8_t action, uint8_t type, uint8_t* buffer, uint8_t direction)
{
    const uint8_t block[16] = {0xF6, 0x00, action, type};
    AdapterData* adapter = self->adapter;
    return adapter->process(adapter, block, buffer, buffer ? fl::kSelfBufferSize : 0, direction);
}

}  // namespace

// Has to run before adapters are added. It overwrites the slots without releasing anything, so
// registered methods must first go through FlashFunctionMNT_destructor.
void FlashFunction_Init()
{
    gFlash.defaultMethod = FlashMethod();
    gFlash.defaultMethod.Bin = defaultBin;
    gFlash.defaultMethod.destructor = defaultDestructor;
    gFlash.defaultMethod.detailType = 255;
    for (FlashMethod*& slot : gFlash.slots)
        slot = &gFlash.defaultMethod;
    gFlash.count = 0;
}

// With a null adapter, a full registry or a failed allocation nothing is registered; transfers for
// that adapter then reach the default method and answer kFailed.
void FlashFunctionMNT_addAdapter(AdapterData* adapter)
{
    if (!adapter || gFlash.count >= kSlots)
        return;
    const bool spc4 = QL_HasAdvancedFeature(adapter->record, 0x80);
    FlashMethod* method = spc4 ? flashSPC4_Class(adapter) : FlashSelf_Class(adapter);
    if (method)
        gFlash.slots[gFlash.count++] = method;
}

// Compares device IDs and not pointers, so another AdapterData with the same ID finds the same
// method. The result is never null.
FlashMethod* FlashFunctionMNT_getFlash(AdapterData* adapter)
{
    for (int i = 0; i < gFlash.count; ++i) {
        AdapterData* owner = gFlash.slots[i]->adapter;
        if (adapter && owner && owner->getDeviceID(owner) == adapter->getDeviceID(adapter))
            return gFlash.slots[i];
    }
    return &gFlash.defaultMethod;
}

void FlashFunctionMNT_destructor()
{
    for (int i = 0; i < gFlash.count; ++i) {
        FlashMethod* method = gFlash.slots[i];
        if (method != &gFlash.defaultMethod)
            method->destructor(&method);
        // The destructor was given the local pointer, so the slot itself would otherwise still
        // hold the released object.
        gFlash.slots[i] = &gFlash.defaultMethod;
    }
    gFlash.count = 0;
}

FlashMethod* FlashSelf_Class(AdapterData* adapter)
{
    FlashMethod* method = newMethod(adapter);
    if (method)
        method->Bin = inter_Flash_Bin_Self;
    return method;
}

// Handles one page per call: the plain action sends a bare request, sending cuts the page into
// chunks, and reading collects chunks into it. The page must not be null for sending and reading.
uint8_t inter_Flash_Bin_Self(FlashMethod* self, uint8_t action, uint8_t type, uint8_t* page)
{
    std::vector<uint8_t> buffer(fl::kSelfBufferSize, 0);
    if (action == fl::kActionPlain)
        return selfRequest(self, action, type, nullptr, 0);

    if (action == fl::kActionSend) {
        const uint32_t total = u32le(page, fl::page::kBytes);
        // Keeps the copies below within the page's data. A total of 0 passes, and the call then
        // succeeds without a request.
        if (total > fl::kPageSize)
            return kFailed;
        // Starts at twice the page index and wraps at 256: index 3 starts at 6, index 130 at 4.
        uint8_t sequence = static_cast<uint8_t>(u16le(page, fl::page::kIndex) * 2);
        uint32_t position = 0;
        int zeroAnswers = 0;
        while (position < total) {
            const uint32_t chunk = total - position < fl::kChunkSize ? total - position : fl::kChunkSize;
            const uint8_t last = chunk < fl::kChunkSize ? 1 : 0;
            page[fl::page::kLast] = last;
            std::fill(buffer.begin(), buffer.end(), 0);
            setU16le(buffer.data(), 0, static_cast<uint16_t>(chunk));
            buffer[2] = sequence;
            buffer[3] = last;
            std::memcpy(buffer.data() + 8, page + fl::page::kData + position, chunk);
            const uint8_t status = selfRequest(self, action, type, buffer.data(), 1);
            if (status != kSuccess)
                return status;
            // The first two bytes go out as the size offered and come back as the number of bytes
            // taken.
            const uint32_t taken = u16le(buffer.data(), 0);
            // The controller's answer cannot move us past what was offered.
            if (taken > chunk)
                return kFailed;
            if (taken == 0) {
                // Empty answers are counted over the whole page and not reset by progress; each
                // one below the limit offers the same chunk again under the same sequence number.
                if (++zeroAnswers >= kZeroAnswersAllowed)
                    return kFailed;
                continue;
            }
            // Moves by what was taken, not by what was offered: if 100 bytes were taken, the next
            // chunk starts 100 further on.
            position += taken;
            ++sequence;
        }
        return kSuccess;
    }

    if (action == fl::kActionRead) {
        // Cleared before the first request and updated after each chunk, so after a failure the
        // page still states how many bytes it holds.
        setU32le(page, fl::page::kBytes, 0);
        uint32_t filled = 0;
        int failures = 0;
        uint8_t lastChunk = 0;
        while (!lastChunk) {
            std::fill(buffer.begin(), buffer.end(), 0);
            const uint8_t status = selfRequest(self, action, type, buffer.data(), 0);
            if (status != kSuccess)
                return status;
            const uint32_t length = u16le(buffer.data(), 0);
            lastChunk = buffer[3];
            // A full page leaves the loop, so filled is below kPageSize here and the subtraction
            // cannot wrap.
            if (length > fl::kChunkSize || length > fl::kPageSize - filled)
                return kFailed;  // more than the chunk or the page can hold: nothing copied
            if (length == 0) {
                if (++failures >= kZeroAnswersAllowed)
                    return kFailed;
                continue;
            }
            std::memcpy(page + fl::page::kData + filled, buffer.data() + 8, length);
            filled += length;
            setU32le(page, fl::page::kBytes, filled);
            // Ends the call even if the controller has more; kLast tells the caller whether the
            // final chunk was seen.
            if (filled == fl::kPageSize)
                break;
        }
        page[fl::page::kLast] = lastChunk;
        return kSuccess;
    }
    return 156;
}

extern "C" {

bool QL_Flash_HeadCheck(const uint8_t* trailer, uint8_t type)
{
    return trailer && std::memcmp(trailer, fl::kTag, sizeof(fl::kTag)) == 0 && trailer[8] == type;
}

// A null trailer, a wrong tag or another type gives 185 and leaves the outputs untouched. Either
// output may be null.
uint8_t interGetFirmwareVersion(const uint8_t* trailer, uint16_t* version, uint16_t* deviceId, uint8_t type)
{
    if (!QL_Flash_HeadCheck(trailer, type))
        return 185;
    if (version) {
        version[0] = trailer[9];
        version[1] = trailer[10];
        version[2] = trailer[11];
        version[3] = static_cast<uint16_t>(trailer[12] * 100 + trailer[13]);
    }
    if (deviceId)
        *deviceId = u16le(trailer, 18);
    return kSuccess;
}

uint8_t QL_Flash_GetHeaderInfo2(const char* pathPattern, _Flash_Header_Info* info)
{
    const int fd = openPattern(pathPattern);
    if (fd == -1)
        return kFailed;
    const off_t fileLength = lseek(fd, 0, SEEK_END);
    // pread takes its own offset, so the position that lseek left at the end does not matter. A
    // failed lseek counts as length 0, which limits the search to page 0.
    const uint8_t status =
        headerInfo([fd](uint8_t* buffer, size_t size, off_t offset) { return pread(fd, buffer, size, offset); },
                   fileLength < 0 ? 0 : static_cast<uint64_t>(fileLength), info);
    close(fd);
    return status;
}

// The outputs are written only on success, and null ones are skipped; version needs room for four
// numbers.
uint8_t QL_Flash_GetHeaderInfo(const char* pathPattern, uint8_t* type, uint16_t* version, uint16_t* deviceId)
{
    _Flash_Header_Info info {};
    const uint8_t status = QL_Flash_GetHeaderInfo2(pathPattern, &info);
    if (status != kSuccess)
        return status;
    if (type)
        *type = info.type;
    if (version)
        std::memcpy(version, info.version, sizeof(info.version));
    if (deviceId)
        *deviceId = info.deviceId;
    return kSuccess;
}

// Reads fixed offsets, so the image must have at least 14 bytes, or 36 when deviceId is wanted.
uint8_t QL_Flash_GetVersion(const uint8_t* image, uint32_t, uint8_t type, uint16_t* version, uint16_t* deviceId)
{
    if (type != fl::kTypeBios || !image)
        return kNotSupported;
    uint16_t v[4];
    // Byte 6 decides the format. Below '0', which is 48, the numbers are binary: bytes 6 and 7
    // holding 2 and 1 give 258. Otherwise they are digits: '1', '2' and '0' at 6, 8 and 10 with
    // "05" at 12 give 1, 2, 0, 5.
    if (image[6] < '0') {
        v[0] = static_cast<uint16_t>(image[7] * 256 + image[6]);
        v[1] = u16le(image, 8);
        v[2] = u16le(image, 10);
        v[3] = u16le(image, 12);
    } else {
        v[0] = static_cast<uint16_t>(image[6] - '0');
        v[1] = static_cast<uint16_t>(image[8] - '0');
        v[2] = static_cast<uint16_t>(image[10] - '0');
        v[3] = static_cast<uint16_t>((image[12] - '0') * 10 + (image[13] - '0'));
    }
    if (version)
        std::memcpy(version, v, sizeof(v));
    if (deviceId)
        *deviceId = u16le(image, 34);
    return kSuccess;
}

uint8_t QL_Flash_PreData(uint8_t adapter, const uint8_t* preData8)
{
    if (!preData8)
        return QL_MissingArgument();
    // The copy provides a writable buffer for the request, as the caller's bytes are const.
    uint8_t copy[8];
    std::memcpy(copy, preData8, sizeof(copy));
    return QL_RunFrame(adapter, FrameVariant::Lookup, [](const uint8_t* r) { return QL_HasAdvancedFeature(r, 0x80000000); },
                       [&](AdapterData* data) {
                           const uint8_t block[16] = {0xF6, 0x05};
                           return data->process(data, block, copy, 8, 0);
                       });
}

uint8_t QL_Flash_Bin(uint8_t adapter, uint8_t action, uint8_t type, uint8_t* pageBlock)
{
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) -> uint8_t {
        if (action != fl::kActionSend && action != fl::kActionRead && action != fl::kActionPlain)
            return 156;
        if (type >= 10)
            return 155;
        // Required for the plain action too. The pointer is passed on as it is, and
        // inter_Flash_Bin_Self reads through it without a check.
        if (!pageBlock)
            return kFailed;
        FlashMethod* method = FlashFunctionMNT_getFlash(data);
        return method->Bin(method, action, type, pageBlock);
    });
}

uint8_t QL_Flash_Erase(uint8_t adapter, uint8_t area)
{
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) -> uint8_t {
        // Any other area is refused before a request goes out.
        if (area != 1 && area != 254)
            return 156;
        const uint8_t block[16] = {0xF6, 0x01, area};
        return data->process(data, block, nullptr, 0, 0);
    });
}

uint8_t QL_Flash_Byte(uint8_t adapter, uint8_t direction, uint8_t* record)
{
    if (!record)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) -> uint8_t {
        if (direction > 1)
            return 156;
        const uint16_t length = u16le(record, 4);
        if (direction == 0 && length == 0)
            return kFailed;
        const uint8_t block[16] = {0xF6, 0x02, direction};
        // Seven bytes travel besides the data, so a length of 1 moves 8 bytes and record must hold
        // at least length + 7.
        return data->process(data, block, record, length + 7u, direction == 0 ? 0 : 1);
    });
}

uint8_t QL_Flash_NVSRAM(uint8_t adapter, uint8_t direction, uint8_t* record)
{
    if (!record)
        return QL_MissingArgument();
    return QL_RunFrame(adapter, FrameVariant::Checked, nullptr, [&](AdapterData* data) -> uint8_t {
        if (direction > 1)
            return 156;
        // The length field is only checked here: 272 bytes are transferred whatever it says, so
        // record must be that large.
        if (u16le(record, 4) > 256)
            return kFailed;
        const uint8_t block[16] = {0xF6, 0x04, direction};
        if (direction == 0)
            return QL_ExchangeRecord(data, block, record, 272);
        const uint8_t status = data->process(data, block, record, 272, 1);
        // In this direction a zero in the field at offset 6 turns a successful request into
        // kFailed.
        if (status == kSuccess && u16le(record, 6) == 0)
            return kFailed;
        return status;
    });
}

}  // extern "C"
