/*
 * Holds the checks made on disks before they go into an array, plus small text and file helpers.
 * The disk checks read their records through the library's own calls and hand back the first
 * failing status unchanged; 65, 73 and 74 are their own refusals, and kSuccess means nothing stood
 * in the way. The helpers keep no state between calls, so their order is free.
 */
#include "LibraryUtilities.h"

#include "ListHeader.h"
#include "RequestFrame.h"
#include "SingleReads.h"
#include "platform/Bytes.h"
#include "ql_api/BlockRecords.h"
#include "ql_api/DiskRecords.h"
#include "ql_api/QlApi.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

using namespace ql::status;
using namespace platform::bytes;
namespace lh = ql::list_header;
namespace hd = ql::hd_info;

namespace {

bool printable(unsigned char c) { return c > 32 && c <= 126; }
}  // namespace

int onlycharandnum(const char*) { return 1; }

// A space (32) counts as non-printable here, so the text is also cut at its first inner space: "
// AB CD" with length 7 has start 2 and end 4 and gives "AB". The whole of `out` is zeroed first,
// which supplies the terminator.
int trim(const char* text, int length, char* out)
{
    if (!text || !out || length < 0)
        return 0;
    std::memset(out, 0, static_cast<size_t>(length) + 1);
    int start = 0;
    while (start < length && !printable(static_cast<unsigned char>(text[start])))
        ++start;
    if (start >= length)
        return 0;
    int end = start;
    while (end < length && printable(static_cast<unsigned char>(text[end])))
        ++end;
    std::memcpy(out, text + start, static_cast<size_t>(end - start));
    return 1;
}

// The return value is 0 whatever read() gives; a failed read and the end of the file both show
// only as a count of 0.
int APIReadFromFile(int fd, void* buffer, uint32_t size, uint32_t* count)
{
    const ssize_t got = read(fd, buffer, size);
    if (count)
        *count = got > 0 ? static_cast<uint32_t>(got) : 0;
    return 0;
}

// Leaves the file position at the start, so a caller part-way through a file has to seek again.
long APIGetFileLen(int fd)
{
    const off_t length = lseek(fd, 0, SEEK_END);
    lseek(fd, 0, SEEK_SET);
    return static_cast<long>(length);
}

long APIFileSeek(int fd, long offset, int origin) { return static_cast<long>(lseek(fd, offset, origin)); }

int getMajor(int* numbers, int most)
{
    if (!numbers)
        return 0;
    FILE* devices = std::fopen("/proc/devices", "r");
    if (!devices)
        return 0;
    int stored = 0;
    char line[1024];
    while (stored < most && std::fgets(line, sizeof(line), devices)) {
        // The search starts at the second character, and atoi takes the number that leads the
        // line: "243 ql0" stores 243.
        if (line[0] != '\0' && std::strstr(line + 1, "ql"))
            numbers[stored++] = std::atoi(line);
    }
    std::fclose(devices);
    return stored;
}

uint8_t CheckUsabePdAndGetBlockSize(uint8_t adapter, uint8_t count, const uint16_t* disks, uint32_t* blockSize)
{
    if (count == 0)
        return kSuccess;
    if (!disks || !blockSize)
        return kInvalidParameter;
    // An adapter record that cannot be read only drops the same-type rule; the other checks still
    // run.
    _Adapter_Info info {};
    const bool oneType = QL_ReadAdapterRecord(adapter, &info) == kSuccess &&
                         (info.raw[ql::adapter_info::kFeatureFlags] & 0x80);
    uint8_t firstType = 0;
    for (uint8_t i = 0; i < count; ++i) {
        const ql::DiskRead read = ql::readDisk(adapter, disks[i]);
        if (read.status != kSuccess)
            return read.status;
        const uint8_t* r = read.record;
        const bool extended = read.extended;
        if (read.atapi())
            return 65;  // an ATAPI device
        const uint32_t size = read.blockSize();
        const uint8_t type = extended ? r[hd::kDiskFlags2] : r[hd::kDiskFlags];
        // The first disk sets the size and type the others are held to, so `blockSize` is already
        // written when a later disk is refused.
        if (i == 0) {
            *blockSize = size;
            firstType = type;
            continue;
        }
        // Size is compared before type, so a disk that differs in both gives 74.
        if (size != *blockSize)
            return 74;
        if (oneType && type != firstType)
            return 73;
    }
    return kSuccess;
}

uint8_t HDisFreeDisk(uint8_t adapter, uint16_t disk, uint16_t* owner)
{
    _Adapter_Info info {};
    const uint8_t read = QL_ReadAdapterRecord(adapter, &info);
    if (read != kSuccess)
        return read;
    // These adapters are answered without walking the block list, and `owner` stays untouched.
    if (u16le(info.raw, ql::adapter_info::kDevice) <= 0x6300 || info.raw[ql::adapter_info::kMaxVD] == 0)
        return kSuccess;
    const uint32_t maxTransferKB = u16le(info.raw, ql::adapter_info::kMaxTransferKB);
    // A page holds as many records as fit one transfer less 16 bytes: 128 KB leaves 131056 bytes
    // for them. An adapter that reports no limit gets 512 records.
    const uint32_t perPage = maxTransferKB > 0 ? (maxTransferKB * 1024 - 16) / ql::block_info::kSize : 512;
    std::vector<uint8_t> list(lh::kSize + static_cast<size_t>(perPage) * ql::block_info::kSize);
    uint16_t start = 0;
    for (;;) {
        // The same buffer carries the request out and the answer back, so the last answer is wiped
        // before each request.
        std::fill(list.begin(), list.end(), 0);
        lh::setType(list.data(), lh::kTypeFromStart);
        lh::setStart(list.data(), start);
        lh::setRequested(list.data(), static_cast<uint16_t>(perPage));
        const uint8_t status = QL_BLK_GetInfo(adapter, list.data());
        if (status != kSuccess)
            return status;
        const uint16_t count = lh::returnedWithin(list.data(), perPage);
        for (uint16_t i = 0; i < count; ++i) {
            const uint8_t* r = list.data() + lh::kSize + static_cast<size_t>(i) * ql::block_info::kSize;
            // Group 255 stands for a block in no array, so such blocks do not make the disk count
            // as owned.
            if (u16le(r, ql::block_info::kPDID) == disk && u16le(r, ql::block_info::kDGID) != 255) {
                if (owner)
                    *owner = u16le(r, ql::block_info::kDGID);
                return 73;
            }
        }
        // A controller whose next start does not move on would keep this loop forever.
        const uint16_t next = lh::nextStart(list.data());
        if (next == lh::kEndOfList || next <= start)
            break;
        start = next;
    }
    return kSuccess;
}
