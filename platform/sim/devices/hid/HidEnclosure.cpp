/*
 * Carries the host's feature reports to the enclosure's firmware and its answers back. SET reports
 * are joined into a packet, receivePacket() gets the reply from the firmware or from a test's
 * settings, and queuePacket() cuts it into chunks that later GETs take one at a time. After each
 * transfer, and when the timer fires, presentArrays() compares the arrays the firmware describes
 * with those last shown and updates the host's drives. Locks held together are taken in the order
 * machine, drivesMutex_, mutex_.
 */
#include "HidEnclosure.h"

#include "platform/Clock.h"
#include "sim/World.h"

#include <algorithm>

namespace platform::sim {

namespace {

using Bytes = HidEnclosure::Bytes;

constexpr size_t kReportSize = 64;
// A report less its length byte and its type byte: 64 - 2.
constexpr size_t kChunkPayload = 62;
constexpr size_t kApiRequestAt = 3;
constexpr uint32_t kFirstLocation = 0x14200000;

enum ChunkType : uint8_t { kSingle = 0, kFirst = 1, kMiddle = 2, kLast = 3, kTransportError = 4, kTransportReset = 5 };
// The first byte of a joined packet, whereas ChunkType is the second byte of each report.
enum PacketType : uint8_t { kRequest = 1, kResponse = 2, kEventPacket = 3, kResetPacket = 4 };

// Read and changed only with the machine's lock held. As a local static it exists from its first
// use, even before main.
std::vector<std::shared_ptr<HidEnclosure>>& pluggedList()
{
    static std::vector<std::shared_ptr<HidEnclosure>> list;
    return list;
}

// Builds a report of 64 bytes, padded with zeros. The length byte counts itself and the type byte,
// so 3 payload bytes give 5 and an empty chunk gives 2. `length` must not exceed kChunkPayload;
// `payload` may be null when it is 0.
Bytes chunk(uint8_t type, const uint8_t* payload, size_t length)
{
    Bytes report(kReportSize, 0);
    report[0] = static_cast<uint8_t>(length + 2);
    report[1] = type;
    std::copy(payload, payload + length, report.begin() + 2);
    return report;
}

// Such a report starts with a zero, while a chunk's length byte is at least 2, so the two cannot
// be confused. The size is tested first because the other tests index into the data.
bool isApiRequest(const Bytes& data)
{
    const auto& text = HidEnclosureIdentity::kApiVersionRequest;
    return data.size() >= kApiRequestAt + text.size() && data[0] == 0 && data[1] == 0 && data[2] == 0 &&
           std::equal(text.begin(), text.end(), data.begin() + kApiRequestAt);
}

template <typename Log, typename Entry> void keep(Log& log, Entry entry)
{
    if (log.size() >= HidEnclosure::kReportLogLimit)
        log.pop_front();
    log.push_back(std::move(entry));
}

} // namespace

HidEnclosure::HidEnclosure(const HidEnclosureConfig& config) : config_(config), firmware_(config) {}

std::shared_ptr<HidEnclosure> HidEnclosure::plug(const HidEnclosureConfig& config)
{
    World& world = World::instance();
    // Held to the end, and it also guards nextLocation. presentArrays() below takes it again,
    // which works because it is re-entrant.
    std::lock_guard<std::recursive_mutex> lock(world.mutex());
    static uint32_t nextLocation = kFirstLocation;
    auto enclosure = std::make_shared<HidEnclosure>(config);
    HidDeviceConfig device;
    device.vendorId = config.vendorId;
    device.productId = config.productId;
    device.versionNumber = 0x0100;
    device.maxInputReportSize = 64;
    device.maxOutputReportSize = 64;
    device.maxFeatureReportSize = config.maxFeatureReportSize;
    device.primaryUsagePage = 0xFF00;
    device.primaryUsage = 1;
    device.serialNumber = config.hidSerial;
    device.manufacturer = "Kelvor";
    device.product = config.product;
    // The counter moves before it is used: the first enclosure without an id of its own gets
    // 0x14210000, the next 0x14220000. It is not restarted by a reset of the machine.
    device.locationId = config.locationId ? config.locationId : (nextLocation += 0x10000);
    // Whole before the bus shows it: a watcher may open the enclosure and write to it the moment
    // it is plugged, and every transfer may schedule the timer.
    std::weak_ptr<HidEnclosure> weak = enclosure;
    // The callback holds a weak pointer because the enclosure owns the timer: a shared one would
    // make a cycle that keeps both alive.
    enclosure->timer_ = std::make_unique<DeviceTimer>([weak] {
        if (auto self = weak.lock())
            self->settle();
    });
    enclosure->service_ = world.hid().plug(device, enclosure);
    enclosure->plugged_ = true;
    pluggedList().push_back(enclosure);
    // The storage bridge enumerates with the enclosure's ids and names its drives after the unit.
    HostArrayDrives::Bridge bridge;
    bridge.serial = config.unitSerial;
    bridge.vendorId = config.vendorId;
    bridge.productId = config.productId;
    bridge.vendorName = device.manufacturer;
    bridge.productName = config.product;
    if (config.hostDrives) {
        enclosure->hostDrives_ = std::make_unique<HostArrayDrives>(bridge);
        // Shows the starting arrays at once instead of after the first transfer.
        enclosure->presentArrays();
    }
    return enclosure;
}

std::vector<std::shared_ptr<HidEnclosure>> HidEnclosure::plugged()
{
    // The list is copied under the lock, so a caller can walk it, and keep its enclosures alive,
    // while others are unplugged.
    std::lock_guard<std::recursive_mutex> lock(World::instance().mutex());
    return pluggedList();
}

void HidEnclosure::unplug()
{
    // The bus lets its model go with the plug (and with it the timer's thread, joined when the
    // last holder lets go): the enclosure stays whole until this returns.
    const auto self = shared_from_this();
    World& world = World::instance();
    std::lock_guard<std::recursive_mutex> lock(world.mutex());
    if (!plugged_)
        return;
    // From here presentArrays() does nothing, so a transfer still under way cannot bring back the
    // drives cleared below.
    plugged_ = false;
    auto& list = pluggedList();
    list.erase(std::remove(list.begin(), list.end(), self), list.end());
    world.hid().unplug(service_);
    if (timer_)
        timer_->stop();
    std::lock_guard<std::mutex> drives(drivesMutex_);
    if (hostDrives_)
        hostDrives_->clear();
}

void HidEnclosure::sleepIfStalled()
{
    std::chrono::milliseconds stall{0};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taking the stall leaves zero behind, so one transfer is delayed and not the next. The
        // sleep comes after the lock is released, which leaves the enclosure usable by other
        // threads meanwhile.
        std::swap(stall, stall_);
    }
    if (stall.count() > 0)
        platform::Clock::current().sleepFor(stall);
}

ReturnCode HidEnclosure::setFeatureReport(uint32_t, const Bytes& data)
{
    sleepIfStalled();
    const ReturnCode result = handleSetReport(data);
    {
        // The report may have started something that ends later, so the timer is set for it. The
        // block closes before presentArrays(), which locks mutex_ itself; that mutex is not
        // re-entrant.
        std::lock_guard<std::mutex> lock(mutex_);
        awaitDueLocked();
    }
    presentArrays();
    return result;
}

ReturnCode HidEnclosure::getFeatureReport(uint32_t, size_t capacity, Bytes* answer)
{
    sleepIfStalled();
    const ReturnCode result = handleGetReport(capacity, answer);
    presentArrays();
    return result;
}

void HidEnclosure::settle()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        firmware_.settle();
        awaitDueLocked();
    }
    presentArrays();
}

void HidEnclosure::awaitDueLocked()
{
    // An enclosure constructed without plug() has no timer. When the firmware has nothing due, the
    // timer is left as it is.
    if (!timer_)
        return;
    if (const auto due = firmware_.nextDue())
        timer_->schedule(*due);
}

std::vector<std::string> HidEnclosure::hostDrives() const
{
    std::lock_guard<std::mutex> drives(drivesMutex_);
    return hostDrives_ ? hostDrives_->bsdNames() : std::vector<std::string>{};
}

std::vector<HostArrayDrives::Array> HidEnclosure::hostArraysLocked() const
{
    const uint8_t mode = firmware_.raidMode();
    // No arrays at all while the array is being remade, nor in a mode other than 0, 1 or 3.
    if (firmware_.remaking() || (mode != 0 && mode != 1 && mode != 3))
        return {};
    std::vector<uint64_t> sizes;
    for (const HidEnclosureSlot& slot : firmware_.slots()) {
        if ((slot.state == 0 || slot.state == 3) && slot.blocks > 0)
            sizes.push_back(slot.blocks * 512);
    }
    // Must come before min_element below, which has no element to point to in an empty list.
    if (sizes.empty())
        return {};
    // The generation starts each key, as in "2/array" or "2/0", so an array made anew does not
    // carry the key of the one before.
    const std::string generation = std::to_string(firmware_.arrayGeneration()) + "/";
    // The array the enclosure started with was formatted long ago; one it made comes blank.
    const std::string volume = firmware_.arrayGeneration() == 0 ? firmware_.alias() : std::string();
    std::vector<HostArrayDrives::Array> arrays;
    if (mode == 3) {
        // Numbers follow the list of usable slots, not the slot positions: if the first slot is
        // left out, the second slot's disk is number 0. With the alias "Data" two disks are named
        // "Data 1" and "Data 2"; a blank volume stays blank.
        for (size_t i = 0; i < sizes.size(); ++i)
            arrays.push_back({generation + std::to_string(i), sizes[i],
                              volume.empty() ? volume : volume + " " + std::to_string(i + 1)});
        return arrays;
    }
    // The smallest disk limits what each one contributes. Disks of 1000 and 3000 bytes give 2000
    // in mode 0 and 1000 in mode 1.
    const uint64_t smallest = *std::min_element(sizes.begin(), sizes.end());
    arrays.push_back({generation + "array", mode == 0 ? smallest * sizes.size() : smallest, volume});
    return arrays;
}

void HidEnclosure::presentArrays()
{
    // Most transfers change nothing: they are told apart without the machine's lock.
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (hostArraysLocked() == presentedArrays_)
            return;
    }
    // The machine's lock first, as plugging and unplugging take it.
    std::lock_guard<std::recursive_mutex> machine(World::instance().mutex());
    std::lock_guard<std::mutex> drives(drivesMutex_);
    if (!hostDrives_ || !plugged_)
        return;
    std::vector<HostArrayDrives::Array> arrays;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Worked out again, since the firmware may have changed while this thread waited for the
        // outer locks. Those stay held until the list is shown and recorded, so an older list
        // cannot replace a newer one.
        arrays = hostArraysLocked();
    }
    hostDrives_->present(arrays);
    std::lock_guard<std::mutex> lock(mutex_);
    // Records what was shown, not what the firmware says by now: a change made during present()
    // still differs at the next comparison and is shown then.
    presentedArrays_ = arrays;
}

ReturnCode HidEnclosure::handleSetReport(const Bytes& data)
{
    std::lock_guard<std::mutex> lock(mutex_);
    firmware_.settle();
    // Counts down once per SET: with 3, two reports pass and the third is refused. The refused
    // report returns before logReport(), so it is missing from reports(). Zero means no refusal is
    // pending.
    if (refuseSetIn_ && --refuseSetIn_ == 0)
        return ret::kError;
    logReport(true, data);
    if (isApiRequest(data)) {
        // Only noted here; the next GET fetches the answer.
        apiRequested_ = true;
        return ret::kSuccess;
    }
    if (data.size() < 2)
        return ret::kSuccess;
    // The length includes the two leading bytes: 5 means that the payload is bytes 2 to 4. Bytes
    // past it are padding and are dropped.
    const size_t length = data[0];
    if (length < 2 || length > kReportSize || length > data.size())
        return ret::kSuccess; // not a chunk: the firmware ignores it
    const Bytes payload(data.begin() + 2, data.begin() + static_cast<std::ptrdiff_t>(length));
    switch (data[1]) {
    case kSingle:
        partial_.clear();
        receivePacket(payload);
        break;
    case kFirst:
        partial_ = payload;
        break;
    case kMiddle:
    case kLast:
        partial_.insert(partial_.end(), payload.begin(), payload.end());
        // Bounds what a host can pile up without ever sending a last chunk. The packet is dropped
        // silently, and the SET still succeeds.
        if (partial_.size() > kMaxPacketSize) {
            partial_.clear();
        } else if (data[1] == kLast) {
            receivePacket(partial_);
            partial_.clear();
        }
        break;
    // Clears the half-joined packet and the unread answers here, without telling the firmware; a
    // reset packet, by contrast, goes to firmware_.handleResetPacket().
    case kTransportReset:
        partial_.clear();
        outgoing_.clear();
        apiRequested_ = false;
        break;
    default:
        break;
    }
    return ret::kSuccess;
}

ReturnCode HidEnclosure::handleGetReport(size_t capacity, Bytes* answer)
{
    std::lock_guard<std::mutex> lock(mutex_);
    firmware_.settle();
    // The order of these branches is the order of precedence: the API version answer, scripted
    // reports, a transport error, then queued chunks. Each GET uses up one of them and leaves the
    // rest for later GETs.
    if (apiRequested_) {
        apiRequested_ = false;
        *answer = apiAnswer_ ? *apiAnswer_ : firmware_.apiVersionAnswer();
    } else if (!scripted_.empty()) {
        *answer = std::move(scripted_.front());
        scripted_.pop_front();
    } else if (transportErrorNext_) {
        const uint8_t code = *transportErrorNext_;
        transportErrorNext_.reset();
        *answer = chunk(kTransportError, &code, 1);
    } else {
        // An event is taken only when no chunk is waiting, so it cannot land between the chunks of
        // an answer.
        if (outgoing_.empty() && firmware_.eventBehavior() == 1) {
            // Events go out unasked while the host reads without requests.
            if (auto event = firmware_.takeEvent()) {
                event->insert(event->begin(), kEventPacket);
                queuePacket(*event);
            }
        }
        // Tested again because the event may just have filled the queue. An empty single chunk
        // tells the host there is nothing to read.
        if (outgoing_.empty()) {
            *answer = chunk(kSingle, nullptr, 0);
        } else {
            *answer = std::move(outgoing_.front());
            outgoing_.pop_front();
        }
    }
    // What exceeds the caller's capacity is lost, not kept for the next GET, and the log shows the
    // shortened answer.
    if (answer->size() > capacity)
        answer->resize(capacity);
    logReport(false, *answer);
    return ret::kSuccess;
}

void HidEnclosure::receivePacket(const Bytes& packet)
{
    // Logged before any check, so packets() also shows those ignored below.
    keep(packets_, LoggedPacket{platform::Clock::current().steadyNow(), packet});
    if (packet.size() >= 2 && packet[0] == kResetPacket && packet[1] == 0) {
        firmware_.handleResetPacket();
        return;
    }
    if (packet.size() < 3 || packet[0] != kRequest)
        return;
    // Byte 2 is the operation: 2 and 3 are answered, others are carried out in silence. Requests
    // of the silent kind leave the pending test failures untouched.
    const bool answers = packet[2] == 2 || packet[2] == 3;
    std::optional<HidEnclosureFirmware::Reply> reply;
    // A set status wins over an override, and an override over the firmware. In the first two
    // cases the firmware never sees the request.
    if (answers && statusNext_) {
        reply = HidEnclosureFirmware::Reply{*statusNext_, {}};
        statusNext_.reset();
    } else if (const auto found = overrides_.find(packet); answers && found != overrides_.end()) {
        reply = HidEnclosureFirmware::Reply{HidEnclosureFirmware::kSuccess, found->second};
    } else {
        reply = firmware_.handleRequest(packet);
    }
    if (!reply || !answers)
        return;
    // Dropped after the firmware has acted, so the request takes effect though the host hears
    // nothing. Pending busy and event settings wait for the next answer.
    if (dropNext_) {
        dropNext_ = false;
        return;
    }
    if (interleaveNext_) {
        // Cleared even when no event is pending, so the setting does not carry over to a later
        // answer.
        interleaveNext_ = false;
        if (auto event = firmware_.takeEvent()) {
            event->insert(event->begin(), kEventPacket);
            queuePacket(*event);
        }
    }
    // All busy responses go ahead of this one answer. With busyTimes_ at 2 the host reads two busy
    // packets, then the reply, and the count is back at 0.
    for (; busyTimes_ > 0; --busyTimes_)
        queuePacket({kResponse, busyStatus_});
    Bytes response(2 + reply->data.size());
    response[0] = kResponse;
    response[1] = reply->status;
    std::copy(reply->data.begin(), reply->data.end(), response.begin() + 2);
    queuePacket(response);
}

void HidEnclosure::queuePacket(const Bytes& packet)
{
    // A host that never reads its answers cannot make the enclosure grow.
    while (outgoing_.size() >= kLogLimit)
        outgoing_.pop_front();
    if (packet.size() <= kChunkPayload) {
        outgoing_.push_back(chunk(kSingle, packet.data(), packet.size()));
        return;
    }
    // A packet of 130 bytes becomes a first chunk of 62, a middle one of 62 and a last one of 6.
    // Packets of up to 62 bytes have returned above, so the first chunk here is never also the
    // last.
    for (size_t sent = 0; sent < packet.size(); sent += kChunkPayload) {
        const size_t length = std::min(kChunkPayload, packet.size() - sent);
        const uint8_t type = sent == 0 ? kFirst : sent + length == packet.size() ? kLast : kMiddle;
        outgoing_.push_back(chunk(type, packet.data() + sent, length));
    }
}

void HidEnclosure::logReport(bool set, const Bytes& bytes)
{
    keep(reports_, LoggedReport{platform::Clock::current().steadyNow(), set, bytes});
}

void HidEnclosure::answerBusy(unsigned times, uint8_t status)
{
    std::lock_guard<std::mutex> lock(mutex_);
    busyTimes_ = times;
    busyStatus_ = status;
}

void HidEnclosure::answerStatusNext(uint8_t status)
{
    std::lock_guard<std::mutex> lock(mutex_);
    statusNext_ = status;
}

void HidEnclosure::answerTransportErrorNext(uint8_t code)
{
    std::lock_guard<std::mutex> lock(mutex_);
    transportErrorNext_ = code;
}

// A flag, not a count: two calls before the next answer still drop just one.
void HidEnclosure::dropNextAnswer()
{
    std::lock_guard<std::mutex> lock(mutex_);
    dropNext_ = true;
}

void HidEnclosure::refuseSetReport(unsigned nth)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Replaces a countdown still running; 0 cancels it.
    refuseSetIn_ = nth;
}

void HidEnclosure::scriptReports(std::vector<Bytes> reports)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Added behind the scripted reports still unread, which keep their turn.
    for (auto& report : reports)
        scripted_.push_back(std::move(report));
}

size_t HidEnclosure::scriptedLeft() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return scripted_.size();
}

void HidEnclosure::stallNextTransfer(std::chrono::milliseconds duration)
{
    std::lock_guard<std::mutex> lock(mutex_);
    stall_ = duration;
}

void HidEnclosure::interleaveEventNext()
{
    std::lock_guard<std::mutex> lock(mutex_);
    interleaveNext_ = true;
}

void HidEnclosure::overrideAnswer(const Bytes& request, const Bytes& data)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The whole packet is the key, so a request with other arguments still goes to the firmware. A
    // second call for the same request replaces the data.
    overrides_[request] = data;
}

void HidEnclosure::overrideApiAnswer(const Bytes& answer)
{
    std::lock_guard<std::mutex> lock(mutex_);
    apiAnswer_ = answer;
}

std::vector<HidEnclosure::LoggedReport> HidEnclosure::reports() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return {reports_.begin(), reports_.end()};
}

std::vector<HidEnclosure::LoggedPacket> HidEnclosure::packets() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return {packets_.begin(), packets_.end()};
}

std::vector<Bytes> HidEnclosure::requests() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Bytes> result;
    // Takes every packet logged, reset packets and ignored ones included.
    for (const auto& packet : packets_)
        result.push_back(packet.bytes);
    return result;
}

// Empties the logs alone; pending failures, scripted reports and unread answers remain.
void HidEnclosure::clearLog()
{
    std::lock_guard<std::mutex> lock(mutex_);
    reports_.clear();
    packets_.clear();
}

} // namespace platform::sim
