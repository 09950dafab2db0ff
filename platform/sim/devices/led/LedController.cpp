/*
 * Turns kit commands into MCU packets and MCU answers back into chunks. command() checks the CDB,
 * setLed() joins chunks until a packet is whole, dispatch() gives it to the MCU, and queueAnswer()
 * cuts the answer into chunks that getLed() hands out one per command. mutex_ guards this protocol
 * state and the test controls, while plugging and unplugging run under the world's mutex. A
 * plugged controller and its extension hold each other, so unplug() is needed to let both go.
 */
#include "LedController.h"

#include "sim/World.h"
#include "sim/devices/kit/KitExtension.h"

#include <algorithm>
#include <cstring>

namespace platform::sim {

namespace {

// Kit operations: a vendor command that writes, one that reads.
constexpr uint8_t kKitWrite = 0xD1;
constexpr uint8_t kKitRead = 0xD0;
constexpr uint8_t kSetLed = 0xD2;
constexpr uint8_t kGetLed = 0xD1;
constexpr uint32_t kCommandFailed = 2;
constexpr size_t kChunkSize = 64;
constexpr size_t kAnswerChunk = 16;
constexpr size_t kAnswerPayload = kAnswerChunk - 2;
constexpr uint8_t kSingle = 0;
constexpr uint8_t kFirst = 2;
constexpr uint8_t kMiddle = 3;
constexpr uint8_t kLast = 4;

// Holds a strong reference to each plugged controller. Callers must hold the world's mutex.
std::vector<std::shared_ptr<LedController>>& pluggedList()
{
    static std::vector<std::shared_ptr<LedController>> list;
    return list;
}

// Matches the whole 12-byte pattern except for the length in byte 10, which must not be zero. A
// matched SetLed therefore has at least one data byte, and setLed() can read data[0].
bool isCommand(const KitCommand& command, uint8_t code, const char* letters)
{
    const auto& cdb = command.cdb;
    return cdb[0] == code && std::memcmp(cdb.data() + 1, letters, 6) == 0 && cdb[7] == 0 && cdb[8] == 0 &&
           cdb[9] == 0x30 && cdb[11] == 0 && cdb[10] != 0;
}

} // namespace

LedController::LedController(const LedControllerConfig& config) : config_(config), mcu_(config.mcu) {}

std::shared_ptr<LedController> LedController::plug(const LedControllerConfig& config)
{
    World& world = World::instance();
    std::lock_guard<std::recursive_mutex> lock(world.mutex());
    auto controller = std::make_shared<LedController>(config);
    // On a Mac the SCSI stack with the kit's service stands before the media appear; here the
    // service comes first too, so a hot-plug handler that hears the drive can talk to it at once.
    KitExtensionConfig kit;
    kit.bsdName = config.bsdName;
    kit.serial = config.serial;
    controller->extension_ = KitExtension::attach(0, kit, controller);
    if (!controller->extension_)
        return controller;

    SimulatedDriveConfig drive;
    drive.bsdName = config.bsdName;
    drive.serial = config.serial;
    drive.vendorId = config.vendorId;
    drive.productId = config.productId;
    drive.productName = config.productName;
    drive.size = config.size;
    // When the drive is refused, the service is taken down again and the extension released, so
    // the caller gets an unplugged controller with no reference cycle.
    if (world.drives().plug(drive) == 0) {
        controller->extension_->detach();
        controller->extension_.reset();
        return controller;
    }
    controller->plugged_ = true;
    pluggedList().push_back(controller);
    return controller;
}

std::vector<std::shared_ptr<LedController>> LedController::plugged()
{
    std::lock_guard<std::recursive_mutex> lock(World::instance().mutex());
    return pluggedList();
}

void LedController::unplug()
{
    World& world = World::instance();
    std::lock_guard<std::recursive_mutex> lock(world.mutex());
    if (!plugged_)
        return;
    plugged_ = false;
    auto& list = pluggedList();
    list.erase(std::remove(list.begin(), list.end(), shared_from_this()), list.end());
    world.drives().unplug(config_.bsdName);
    // The service holds this controller: letting it go ends the cycle.
    extension_->detach();
    extension_.reset();
}

bool LedController::isPlugged() const
{
    std::lock_guard<std::recursive_mutex> lock(World::instance().mutex());
    return plugged_;
}

std::map<uint8_t, LedController::Bytes> LedController::groups() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return mcu_.groups();
}

LedController::Bytes LedController::rgb(uint8_t group) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return mcu_.rgb(group);
}

std::array<uint8_t, 2> LedController::brightness(uint8_t group) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return mcu_.brightness(group);
}

std::array<uint8_t, 2> LedController::mono(uint8_t led) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return mcu_.mono(led);
}

bool LedController::suspended() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return mcu_.suspended();
}

std::deque<LedController::Bytes> LedController::chunks() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return chunkLog_;
}

std::deque<LedController::Bytes> LedController::packets() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return packetLog_;
}

void LedController::clearLogs()
{
    std::lock_guard<std::mutex> lock(mutex_);
    chunkLog_.clear();
    packetLog_.clear();
}

void LedController::queueRawChunks(const std::vector<Bytes>& chunks)
{
    std::lock_guard<std::mutex> lock(mutex_);
    rawChunks_.insert(rawChunks_.end(), chunks.begin(), chunks.end());
}

void LedController::streamMiddleChunks(bool on)
{
    std::lock_guard<std::mutex> lock(mutex_);
    streamMiddle_ = on;
}

void LedController::replaceNextAnswer(const Bytes& packet)
{
    std::lock_guard<std::mutex> lock(mutex_);
    nextAnswer_ = packet;
}

void LedController::failCommands(uint32_t count)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Replaces what is left of an earlier count, so 0 ends a run of failures.
    failCommands_ = count;
}

void LedController::failPackets(PacketFilter filter)
{
    std::lock_guard<std::mutex> lock(mutex_);
    failFilter_ = std::move(filter);
}

void LedController::setHook(Hook hook)
{
    std::lock_guard<std::mutex> lock(mutex_);
    hook_ = std::move(hook);
}

uint32_t LedController::mediaOnline(bool)
{
    return 0;
}

KitAnswer LedController::command(const KitCommand& command)
{
    Hook hook;
    {
        // Copied out so that the hook runs unlocked and may itself call the methods here that take
        // mutex_.
        std::lock_guard<std::mutex> lock(mutex_);
        hook = hook_;
    }
    if (hook)
        hook(command);
    const uint32_t length = command.cdb[10];
    std::lock_guard<std::mutex> lock(mutex_);
    // Counted before the CDB is looked at, so a command the bridge would refuse also uses up one
    // failure.
    if (failCommands_ > 0) {
        --failCommands_;
        return {kCommandFailed, {}};
    }
    // 0xD1 is both the kit's write operation and the CDB code of GetLed, so operation and CDB must
    // agree. The data must also be as long as the CDB says.
    if (isCommand(command, kSetLed, "SetLed") && command.operation == kKitWrite && length <= kChunkSize &&
        command.data.size() == length)
        return setLed(command);
    if (isCommand(command, kGetLed, "GetLed") && command.operation == kKitRead && command.length == length)
        return getLed(length);
    // The bridge passes nothing else to the MCU.
    return {kCommandFailed, {}};
}

KitAnswer LedController::setLed(const KitCommand& command)
{
    const Bytes& data = command.data;
    // Taken out before chunk parsing, where a length byte of 1 would be dropped as malformed. A
    // packet being assembled is left as it is.
    if (data == Bytes{0x01, 0x00}) {
        probePending_ = true;
        return {};
    }
    log(chunkLog_, data);
    const uint8_t chunkLength = data[0];
    const uint8_t type = data.size() > 1 ? data[1] : 0xFF;
    // The length byte counts itself and the type, so 2 means an empty payload. A malformed chunk
    // still reports success but ends the assembly, and later middle or last chunks are ignored
    // until a new first one.
    if (chunkLength < 2 || chunkLength != data.size()) {
        assemblingPacket_ = false;
        return {};
    }
    const Bytes payload(data.begin() + 2, data.end());
    // Either type starts afresh and discards an unfinished packet.
    if (type == kSingle || type == kFirst) {
        assembling_ = payload;
        assemblingPacket_ = type == kFirst;
        if (type == kSingle)
            return dispatch(assembling_) ? KitAnswer{} : KitAnswer{kCommandFailed, {}};
        return {};
    }
    // A chunk carries up to 62 payload bytes, so 66 full ones make 4092; a further one fits with 4
    // bytes, but with 5 the whole packet is dropped.
    if ((type != kMiddle && type != kLast) || !assemblingPacket_ || assembling_.size() + payload.size() > kMaxPacket) {
        assemblingPacket_ = false;
        return {};
    }
    assembling_.insert(assembling_.end(), payload.begin(), payload.end());
    if (type == kMiddle)
        return {};
    assemblingPacket_ = false;
    return dispatch(assembling_) ? KitAnswer{} : KitAnswer{kCommandFailed, {}};
}

KitAnswer LedController::getLed(uint32_t length)
{
    Bytes chunk(kAnswerChunk, 0);
    // Only a read of exactly 10 bytes consumes the probe; a read of another length leaves it
    // pending and goes on to the chunks. With the probe switched off, the answer is ten zeros.
    if (probePending_ && length == 10) {
        probePending_ = false;
        Bytes probe(10, 0);
        if (config_.mcu.apiProbe) {
            std::memcpy(probe.data(), config_.mcu.apiSignature.data(), config_.mcu.apiSignature.size());
            probe[8] = config_.mcu.apiMinor;
            probe[9] = config_.mcu.apiPatch;
        }
        return {0, probe};
    }
    // Raw chunks go before the stream, and the stream before MCU answers, which stay queued
    // meanwhile. A chunk is removed whole even if the read is shorter: reading 8 bytes of a
    // 16-byte chunk loses the other 8.
    if (!rawChunks_.empty()) {
        chunk = rawChunks_.front();
        rawChunks_.pop_front();
    } else if (streamMiddle_) {
        chunk.assign(kAnswerChunk, 0xA5);
        chunk[0] = kAnswerChunk;
        chunk[1] = kMiddle;
    } else if (!answerChunks_.empty()) {
        chunk = answerChunks_.front();
        answerChunks_.pop_front();
    }
    chunk.resize(length, 0);
    return {0, chunk};
}

bool LedController::dispatch(const Bytes& packet)
{
    // The filter runs with mutex_ held, so it must not call methods here that lock it. A failed
    // packet is not logged and leaves waiting answer chunks in place.
    if (failFilter_ && failFilter_(packet))
        return false;
    log(packetLog_, packet);
    // A new request supersedes what the last one left unread.
    answerChunks_.clear();
    std::optional<Bytes> answer = mcu_.handle(packet);
    // The replacement waits for a packet the MCU answers; a plain set does not use it up.
    if (answer && nextAnswer_) {
        answer = *nextAnswer_;
        nextAnswer_.reset();
    }
    if (answer)
        queueAnswer(*answer);
    return true;
}

void LedController::queueAnswer(const Bytes& packet)
{
    // Rounds up, with one chunk even for an empty packet. A 30-byte answer makes (30 + 13) / 14 =
    // 3 chunks with payloads of 14, 14 and 2, so their length bytes are 16, 16 and 4 and their
    // types first, middle and last.
    const size_t count = std::max<size_t>(1, (packet.size() + kAnswerPayload - 1) / kAnswerPayload);
    for (size_t i = 0; i < count; ++i) {
        const size_t from = i * kAnswerPayload;
        const size_t size = std::min(kAnswerPayload, packet.size() - from);
        Bytes chunk(kAnswerChunk, 0);
        chunk[0] = static_cast<uint8_t>(size + 2);
        chunk[1] = count == 1 ? kSingle : i == 0 ? kFirst : i + 1 == count ? kLast : kMiddle;
        std::copy_n(packet.begin() + static_cast<std::ptrdiff_t>(from), size, chunk.begin() + 2);
        answerChunks_.push_back(std::move(chunk));
    }
}

void LedController::log(std::deque<Bytes>& log, const Bytes& entry)
{
    log.push_back(entry);
    if (log.size() > kLogLimit)
        log.pop_front();
}

} // namespace platform::sim
