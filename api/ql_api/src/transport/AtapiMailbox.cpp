// The mailbox through an enclosure's USB bridge: the request block and the data travel in a
// vendor diagnostic page, the controller's status and answer come back in another.
#include "MacFileHandle.h"
#include "platform/Bytes.h"
#include "ql_api/QlStatus.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

namespace b = platform::bytes;
namespace mb = ql::mailbox;
using namespace ql::status;

constexpr uint8_t kSendDiagnostic = 0x1D;
constexpr uint8_t kReceiveDiagnostic = 0x1C;
constexpr uint8_t kPageCodeValid = 0x01;
// Counts only the repeats: with the first attempt, a page is asked for at most six times.
constexpr int kReceiveRetries = 5;

// The pages come from calloc, so they must go back through free and not delete.
struct FreeDeleter {
    void operator()(uint8_t* p) const { std::free(p); }
};
using Page = std::unique_ptr<uint8_t, FreeDeleter>;

// Zeroing means that header fields and data bytes nobody fills go out as 0. The result is null
// when memory runs out, which callers must check.
Page zeroedPage(size_t size) { return Page(static_cast<uint8_t*>(std::calloc(1, size))); }

// Request header and response preset of a page of `pageSize` bytes carrying `dataLength`.
void fillPages(uint8_t* request, uint8_t* response, uint32_t pageSize, uint32_t dataLength, const uint8_t* block,
               const void* buffer)
{
    // The length field leaves out the 4 header bytes before the payload: a page of 100 bytes
    // states 96. The value must fit 16 bits, which both callers ensure before they get here.
    const auto pageLength = static_cast<uint16_t>(pageSize - 4);
    request[0] = mb::kRequestPage;
    b::setU16be(request, 2, pageLength);
    request[4] = 4;
    response[0] = mb::kResponsePage;
    b::setU16be(response, 2, pageLength);
    // The request block is 16 bytes long, so the caller's pointer must cover that many.
    b::copyIn(request, mb::kBlock, block, 16);
    // The data is copied whatever the direction of the transfer, so the buffer must be readable
    // for its full length even when the caller only wants an answer.
    if (dataLength > 0) {
        request[6] = mb::kDataFollows;
        b::setU32le(request, mb::kDataLength, dataLength);
        b::copyIn(request, mb::kData, buffer, dataLength);
    }
    // A response that never arrives reads as a failure.
    response[mb::kStatus] = kFailed;
}

uint8_t diagnosticCommand(FileHandle* handle, uint8_t opcode, uint8_t byte1, uint8_t byte2, uint8_t* page,
                          uint16_t length, uint8_t direction)
{
    // The length is split high byte first: 0x0210 becomes 0x02, 0x10.
    const uint8_t command[6] = {opcode, byte1, byte2, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length), 0};
    return MacSCSI_process(handle, command, sizeof(command), page, length, direction);
}

}  // namespace

// Returns the controller's status from the response page, or kFailed when the request is refused
// or the exchange does not succeed. A kFailed result can therefore come from either side.
uint8_t ATAPIFileHandle_process(FileHandle* handle, const uint8_t* block, void* buffer, uint32_t length,
                                uint8_t direction)
{
    // The page length is 16 bits: a buffer that does not fit is refused before anything is
    // allocated or copied.
    if (static_cast<uint64_t>(length) + mb::kPageOverhead > 0xFFFF)
        return kFailed;
    if (!block || (length > 0 && !buffer))
        return kFailed;
    // Request and response have the same size, because the answer's data occupies the same place
    // in its page as the data sent.
    const uint32_t size = length + mb::kPageOverhead;
    Page request = zeroedPage(size);
    Page response = zeroedPage(size);
    if (!request || !response)
        return kFailed;
    fillPages(request.get(), response.get(), size, length, block, buffer);
    // This result covers the transport only; whether the controller accepted the request is read
    // from the response page below.
    if (!QLDiagnostic_sendAndRecev(handle, request.get(), static_cast<uint16_t>(size), response.get(),
                                   static_cast<uint16_t>(size)))
        return kFailed;
    // Data is copied back before the status is looked at, so the buffer changes even when the
    // controller reports an error.
    if (length > 0 && direction != 0)
        b::copyOut(buffer, response.get(), mb::kData, length);
    return response.get()[mb::kStatus];
}

// Returns 1 for success and 0 for failure, unlike diagnosticCommand, whose status codes it checks
// against kSuccess. The request must be sent first, and if that fails no answer is asked for.
uint8_t QLDiagnostic_sendAndRecev(FileHandle* handle, uint8_t* request, uint16_t requestLength, uint8_t* response,
                                  uint16_t responseLength)
{
    if (diagnosticCommand(handle, kSendDiagnostic, 0, 0, request, requestLength, 0) != kSuccess)
        return 0;
    uint8_t status =
        diagnosticCommand(handle, kReceiveDiagnostic, kPageCodeValid, mb::kResponsePage, response, responseLength, 1);
    // Some bridges refuse the page code: ask again without it.
    for (int retry = 0; status != kSuccess && retry < kReceiveRetries; ++retry)
        status = diagnosticCommand(handle, kReceiveDiagnostic, 0, mb::kResponsePage, response, responseLength, 1);
    return status == kSuccess ? 1 : 0;
}

// Sends a page without fetching an answer, giving 1 or 0 as QLDiagnostic_sendAndRecev does.
uint8_t QLDiagnostic_send(FileHandle* handle, uint8_t* page, uint16_t length)
{
    return diagnosticCommand(handle, kSendDiagnostic, 0, 0, page, length, 0) == kSuccess ? 1 : 0;
}

uint8_t QLDiagnostic_recev(FileHandle* handle, uint8_t* page, uint16_t length)
{
    return diagnosticCommand(handle, kReceiveDiagnostic, kPageCodeValid, mb::kRequestPage, page, length, 1) == kSuccess
               ? 1
               : 0;
}

uint8_t QLWriteRead(FileHandle* handle, uint8_t* request, uint8_t* response)
{
    // These are the SCSI WRITE(10) and READ(10) opcodes, padded to 12 bytes. Both address block 0
    // and move one block, so the answer is read from the place the request was written to.
    const uint8_t write[12] = {0x2A, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    const uint8_t read[12] = {0x28, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    if (MacSCSI_process(handle, write, sizeof(write), request, mb::kWriteReadPage, 0) != kSuccess)
        return 0;
    return MacSCSI_process(handle, read, sizeof(read), response, mb::kWriteReadPage, 1) == kSuccess ? 1 : 0;
}

// Carries the same pages as ATAPIFileHandle_process, but through an ordinary block write and read.
// A long buffer is shortened here where that function refuses it.
uint8_t WRFileHandle_process(FileHandle* handle, const uint8_t* block, void* buffer, uint32_t length,
                             uint8_t direction)
{
    if (!block || (length > 0 && !buffer))
        return kFailed;
    // One 2048-byte block carries at most a 2047-byte page: longer data is cut.
    constexpr uint32_t kLargestPage = mb::kWriteReadPage - 1;
    // The sum is made in 64 bits so that a length near the 32-bit limit cannot wrap round to a
    // small page.
    const uint64_t wanted = static_cast<uint64_t>(length) + mb::kPageOverhead;
    const uint32_t pageSize = wanted > kLargestPage ? kLargestPage : static_cast<uint32_t>(wanted);
    // In the cut case 2047 - 65 = 1982 data bytes travel; otherwise the full length does.
    const uint32_t dataLength = wanted > kLargestPage ? kLargestPage - 65 : length;
    // Both buffers span the whole block even for a short page, since the commands transfer a full
    // block each way.
    Page request = zeroedPage(mb::kWriteReadPage);
    Page response = zeroedPage(mb::kWriteReadPage);
    if (!request || !response)
        return kFailed;
    fillPages(request.get(), response.get(), pageSize, dataLength, block, buffer);
    if (!QLWriteRead(handle, request.get(), response.get()))
        return kFailed;
    // Only the bytes that travelled are copied back, so anything in the caller's buffer past
    // dataLength is left as it was.
    if (dataLength > 0 && direction != 0)
        b::copyOut(buffer, response.get(), mb::kData, dataLength);
    return response.get()[mb::kStatus];
}
