/*
 * Plays a bridge that spreads one NVMe admin command over several vendor commands. The command
 * step records opcode and dwords as the pending command, a data step moves bytes for it, and the
 * status step reports the completion and clears both. Refusals by the bridge come back at once as
 * the answer's status, while a refusal by the drive is kept as the completion and shows up in the
 * status block. The step helpers share this state and take no lock themselves, so they must run
 * under the mutex that command() holds. Tests arm one-shot faults that a later step uses up.
 */
#include "BridgedNvmeDevice.h"

#include <algorithm>
#include <cstring>

namespace platform::sim {

namespace {

constexpr uint8_t kToDevice = 0x47;
constexpr uint8_t kFromDevice = 0x45;
constexpr uint8_t kStepCommand = 0x80;
constexpr uint8_t kStepDataIn = 0x82;
constexpr uint8_t kStepDataOut = 0x83;
constexpr uint8_t kStepStatus = 0x8F;
constexpr uint8_t kIdentify = 0x06;
constexpr uint8_t kSecuritySend = 0x81;
constexpr uint8_t kSecurityReceive = 0x82;
constexpr uint32_t kStatusGeneral = 63;

// Assembled byte by byte, so neither the host's byte order nor the alignment of the pointer
// matters.
uint32_t readLE32(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

/** The NVMe text field: blank-padded, no terminator. */
void putText(std::vector<uint8_t>& data, size_t offset, size_t size, const std::string& text)
{
    // Blanks go in first, so a short text keeps them behind it and a long one is cut at the
    // field's size: "1.0.0" in 8 bytes ends in three blanks.
    std::fill(data.begin() + offset, data.begin() + offset + size, ' ');
    std::memcpy(data.data() + offset, text.data(), std::min(size, text.size()));
}

// The top byte is the protocol and the middle two are the ComID; the lowest byte is dropped.
// 0x0107FE00 gives protocol 0x01 and ComID 0x07FE.
std::pair<uint8_t, uint16_t> securityKey(uint32_t dword10)
{
    return {static_cast<uint8_t>(dword10 >> 24), static_cast<uint16_t>(dword10 >> 8)};
}

} // namespace

BridgedNvmeDevice::BridgedNvmeDevice(Identity identity) : identity_(std::move(identity)) {}

void BridgedNvmeDevice::cutNextTransfer(uint32_t count)
{
    std::lock_guard<std::mutex> lock(mutex_);
    cut_ = count;
}

void BridgedNvmeDevice::failNextCompletion(uint16_t status)
{
    std::lock_guard<std::mutex> lock(mutex_);
    failCompletion_ = status;
}

void BridgedNvmeDevice::corruptNextStatusSignature()
{
    std::lock_guard<std::mutex> lock(mutex_);
    corruptSignature_ = true;
}

// Hands out a copy, so the caller can go on using it while further sends replace the stored bytes.
std::optional<std::vector<uint8_t>> BridgedNvmeDevice::stored(uint8_t protocol, uint16_t comId) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = security_.find({protocol, comId});
    if (found == security_.end())
        return std::nullopt;
    return found->second;
}

std::deque<BridgedNvmeDevice::Submitted> BridgedNvmeDevice::submitted() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return log_;
}

uint32_t BridgedNvmeDevice::mediaOnline(bool)
{
    return 0;
}

KitAnswer BridgedNvmeDevice::command(const KitCommand& command)
{
    const auto& cdb = command.cdb;
    // The length sits in bytes 3 to 5, highest byte first: 00 02 00 is 512.
    const uint32_t cdbLength = uint32_t(cdb[3]) << 16 | uint32_t(cdb[4]) << 8 | cdb[5];
    // The bridge refuses a block that is not its own or whose length disagrees with the transfer.
    if (cdb[0] != 0xA1 || cdbLength != command.length)
        return {kStatusGeneral, {}};
    std::lock_guard<std::mutex> lock(mutex_);
    switch (cdb[1]) {
    case kStepCommand: {
        if (command.operation != kToDevice || command.data.size() != 512 ||
            std::memcmp(command.data.data(), "NVME", 4) != 0)
            return {kStatusGeneral, {}};
        Submitted submitted;
        submitted.opcode = command.data[8];
        submitted.dword10 = readLE32(command.data.data() + 48);
        submitted.dword11 = readLE32(command.data.data() + 52);
        // A new command replaces one that never reached its status step, and the completion starts
        // again at success so that nothing carries over from the earlier one.
        pending_ = submitted;
        completion_ = 0;
        log_.push_back(submitted);
        if (log_.size() > kLogLimit)
            log_.pop_front();
        return {};
    }
    case kStepDataIn:
        if (command.operation != kFromDevice)
            return {kStatusGeneral, {}};
        return receiveData(command.length);
    case kStepDataOut:
        if (command.operation != kToDevice)
            return {kStatusGeneral, {}};
        return sendData(command.data);
    case kStepStatus:
        if (command.operation != kFromDevice || command.length != kStatusSize)
            return {kStatusGeneral, {}};
        return status();
    default:
        return {kStatusGeneral, {}};
    }
}

// An opcode without data to return is no bridge error: the step succeeds with no bytes, and the
// host learns of the refusal from the status step.
KitAnswer BridgedNvmeDevice::receiveData(uint32_t length)
{
    if (!pending_)
        return {kStatusGeneral, {}};
    std::vector<uint8_t> data;
    if (pending_->opcode == kIdentify && pending_->dword10 == 1) {
        data = identifyController();
    } else if (pending_->opcode == kSecurityReceive) {
        const auto found = security_.find(securityKey(pending_->dword10));
        // The drive pads its answer to the allocation length in dword 11.
        data.assign(std::min<size_t>(pending_->dword11, length), 0);
        // Shorter stored data leaves zeros behind it, longer data is cut. With 48 bytes stored and
        // room for 512, the answer is those 48 and 464 zeros; a pair never stored gives zeros
        // throughout.
        if (found != security_.end())
            std::copy_n(found->second.begin(), std::min(found->second.size(), data.size()), data.begin());
    } else {
        completion_ = kInvalidField;
    }
    if (data.size() > length)
        data.resize(length);
    if (cut_) {
        // The armed count can also lengthen the answer with zeros, up to the requested length.
        // Data sent to the drive does not use the count up, so it then waits for the status step.
        data.resize(std::min<size_t>(*cut_, length));
        cut_.reset();
    }
    return {0, std::move(data)};
}

KitAnswer BridgedNvmeDevice::sendData(const std::vector<uint8_t>& data)
{
    if (!pending_)
        return {kStatusGeneral, {}};
    if (pending_->opcode != kSecuritySend) {
        completion_ = kInvalidField;
        return {};
    }
    const auto key = securityKey(pending_->dword10);
    // A full store still accepts a pair it already holds, since that replaces an entry and adds
    // none.
    if (security_.size() >= kSecurityStoreLimit && !security_.count(key)) {
        completion_ = kInvalidField;
        return {};
    }
    security_[key] = data;
    return {};
}

KitAnswer BridgedNvmeDevice::status()
{
    std::vector<uint8_t> block(kStatusSize, 0);
    std::memcpy(block.data(), corruptSignature_ ? "NVMX" : "NVME", 4);
    corruptSignature_ = false;
    uint16_t completion = completion_;
    // An armed status overrides whatever the data step left behind, even a real refusal.
    if (failCompletion_) {
        completion = *failCompletion_;
        failCompletion_.reset();
    }
    // The completion goes in highest byte first: 0x0002 becomes 00 02.
    block[22] = static_cast<uint8_t>(completion >> 8);
    block[23] = static_cast<uint8_t>(completion);
    // From here a data step is refused until the next command step.
    pending_.reset();
    completion_ = 0;
    if (cut_) {
        block.resize(std::min<size_t>(*cut_, kStatusSize));
        cut_.reset();
    }
    return {0, std::move(block)};
}

std::vector<uint8_t> BridgedNvmeDevice::identifyController() const
{
    // Fields not filled in below read as zero.
    std::vector<uint8_t> data(kIdentifySize, 0);
    putText(data, 4, 20, identity_.serial);
    putText(data, 24, 40, identity_.model);
    putText(data, 64, 8, identity_.firmware);
    // IEEE OUI, multi-interface capabilities, largest transfer.
    data[73] = 0x12;
    data[74] = 0x34;
    data[75] = 0x56;
    data[76] = 0x00;
    data[77] = 0x05;
    return data;
}

} // namespace platform::sim
