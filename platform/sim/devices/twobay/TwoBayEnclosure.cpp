/*
 * Simulates a two-bay disk enclosure driven by HID feature reports, along with the drives its
 * array shows the host. A SET changes state_ or selects what the next GET of that report id
 * answers, and input reports announce changes. Rebuilds, button presses and initialising run on
 * deadlines, which are settled by a timer and at the start of each transfer. mutex_ guards the
 * state, and methods ending in Locked expect it held. Reports are queued under it and sent by
 * flushReports after its release. Where locks nest, the machine's lock comes first, then
 * drivesMutex_, then mutex_.
 */
#include "TwoBayEnclosure.h"

#include "sim/World.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ratio>

namespace platform::sim {

namespace {

// Guarded by the machine's lock, which each caller takes first. The list shares ownership, so a
// plugged enclosure lives on until unplug even if nobody else holds it.
std::vector<std::shared_ptr<TwoBayEnclosure>>& pluggedList()
{
    static std::vector<std::shared_ptr<TwoBayEnclosure>> list;
    return list;
}

// Low byte first and always eight bytes: 0x0102 is appended as 02 01 00 00 00 00 00 00.
void appendLE64(std::vector<uint8_t>& out, uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Disk texts travel as the disk reports them: padded with blanks, each byte pair exchanged.
void appendDiskText(std::vector<uint8_t>& out, const std::string& text, size_t length)
{
    std::string padded = text.substr(0, length);
    padded.resize(length, ' ');
    // With length 8, "AB12" is padded to eight characters and leaves as "BA21" and four blanks.
    // Padding has to come first, so that an odd last character is exchanged with a blank.
    for (size_t i = 0; i + 1 < length; i += 2)
        std::swap(padded[i], padded[i + 1]);
    out.insert(out.end(), padded.begin(), padded.end());
}

// Cuts longer text; a text that fills the whole length has no zero after it.
void appendZeroPadded(std::vector<uint8_t>& out, const std::string& text, size_t length)
{
    std::string padded = text.substr(0, length);
    padded.resize(length, '\0');
    out.insert(out.end(), padded.begin(), padded.end());
}

// An empty prefix matches every request, so a fault with an empty request applies to any transfer
// in its direction.
bool startsWith(const std::vector<uint8_t>& bytes, const std::vector<uint8_t>& prefix)
{
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// A disk of the array: online, locked or not.
bool isArrayMember(const TwoBayDisk& disk)
{
    return disk.state == 0 || disk.state == 5;
}

using Minutes = std::chrono::duration<double, std::ratio<60>>;

// Any kind not named here counts as a GET fault. A new kind meant for SET must be added, or
// takeFaultLocked will offer it to GETs only.
bool isGetFault(TwoBayFaultKind kind)
{
    return kind != TwoBayFaultKind::SlowSet && kind != TwoBayFaultKind::SilentSet && kind != TwoBayFaultKind::RefuseSet;
}

} // namespace

const char* twoBayModelName(TwoBayModel model)
{
    switch (model) {
    case TwoBayModel::Alder:
        return "alder";
    case TwoBayModel::Birch:
        return "birch";
    case TwoBayModel::Hazel:
        return "hazel";
    case TwoBayModel::Juniper:
        return "juniper";
    }
    return "alder";
}

bool parseTwoBayModel(const std::string& name, TwoBayModel* model)
{
    // A new model has to be listed here as well as in the name switch, or its name will not parse.
    // *model is left alone when nothing matches.
    for (TwoBayModel candidate : {TwoBayModel::Alder, TwoBayModel::Birch, TwoBayModel::Hazel, TwoBayModel::Juniper}) {
        if (name == twoBayModelName(candidate)) {
            *model = candidate;
            return true;
        }
    }
    return false;
}

uint16_t twoBayProductId(TwoBayModel model)
{
    switch (model) {
    case TwoBayModel::Alder:
        return 0x0081;
    case TwoBayModel::Birch:
        return 0x10CB;
    case TwoBayModel::Hazel:
        return 0x0082;
    case TwoBayModel::Juniper:
        return 0x10C8;
    }
    return 0;
}

uint8_t twoBayHardwareType(TwoBayModel model)
{
    switch (model) {
    case TwoBayModel::Alder:
        return 6;
    case TwoBayModel::Hazel:
        return 7;
    case TwoBayModel::Birch:
        return 9;
    case TwoBayModel::Juniper:
        return 11;
    }
    return 0;
}

// A zero product id, an empty product name and a zero first version byte mean "take it from the
// model"; Birch, for example, gets 0x10CB, "Birch" and 9. The alias and unit serial in state_ are
// cut to the 32 and 16 bytes their GET answers hold.
TwoBayEnclosure::TwoBayEnclosure(const TwoBayEnclosureConfig& config) : config_(config), state_(config)
{
    if (config_.productId == 0)
        config_.productId = twoBayProductId(config_.model);
    if (config_.product.empty()) {
        config_.product = twoBayModelName(config_.model);
        config_.product[0] = static_cast<char>(config_.product[0] - 'a' + 'A');
    }
    if (state_.mcuVersion[0] == 0)
        state_.mcuVersion[0] = twoBayHardwareType(config_.model);
    state_.alias = state_.alias.substr(0, 32);
    state_.unitSerial = state_.unitSerial.substr(0, 16);
}

// Returns the enclosure even if the bus refuses it; isPlugged tells the two cases apart. A refused
// one has no timer, is not in the list and presents no drives.
std::shared_ptr<TwoBayEnclosure> TwoBayEnclosure::plug(const TwoBayEnclosureConfig& config)
{
    World& world = World::instance();
    std::lock_guard<std::recursive_mutex> lock(world.mutex());
    auto enclosure = std::make_shared<TwoBayEnclosure>(config);
    HidDeviceConfig hid;
    hid.vendorId = enclosure->config_.vendorId;
    hid.productId = enclosure->config_.productId;
    hid.versionNumber = 0x0100;
    hid.maxFeatureReportSize = enclosure->config_.maxFeatureReportSize;
    hid.maxInputReportSize = 8;
    hid.serialNumber = enclosure->config_.serial;
    hid.manufacturer = enclosure->config_.manufacturer;
    hid.product = enclosure->config_.product;
    hid.primaryUsagePage = 0xFF00;
    hid.primaryUsage = 1;
    // Each enclosure sits on a port of its own.
    hid.locationId = 0x14200000 + static_cast<uint32_t>(pluggedList().size() + 1) * 0x1000;
    // Whole before the bus shows it: a watcher may open the enclosure and write to it the moment
    // it is plugged, and every transfer may schedule the timer.
    std::weak_ptr<TwoBayEnclosure> weak = enclosure;
    // The callback holds a weak pointer because the enclosure owns the timer: a shared one would
    // form a cycle and keep both alive. Locking it also keeps the enclosure whole while settle
    // runs.
    enclosure->timer_ = std::make_unique<DeviceTimer>([weak] {
        if (auto self = weak.lock())
            self->settle();
    });
    enclosure->service_ = world.hid().plug(hid, enclosure);
    enclosure->plugged_ = enclosure->service_ != kNoRegistryEntry;
    if (!enclosure->plugged_) {
        enclosure->timer_.reset(); // never shown: nothing will wake it
    } else {
        pluggedList().push_back(enclosure);
        {
            // A rebuild of the description runs from the moment the enclosure is there.
            std::lock_guard<std::mutex> lock(enclosure->mutex_);
            // Sets the moment from which rebuild progress is counted and schedules its end. It
            // does nothing more if the description has no rebuild or a rate of 0.
            enclosure->moveRebuildLocked(Clock::current().steadyNow());
        }
        // The bridge enumerates with the enclosure's ids and names its drives after the unit.
        HostArrayDrives::Bridge bridge;
        const TwoBayEnclosureConfig& own = enclosure->config_;
        bridge.serial = own.unitSerial.empty() ? own.serial : own.unitSerial;
        bridge.vendorId = own.vendorId;
        bridge.productId = own.productId;
        bridge.vendorName = own.manufacturer;
        bridge.productName = own.product;
        if (own.hostDrives) {
            enclosure->hostDrives_ = std::make_unique<HostArrayDrives>(bridge);
            enclosure->presentArrays();
        }
    }
    return enclosure;
}

std::vector<std::shared_ptr<TwoBayEnclosure>> TwoBayEnclosure::plugged()
{
    std::lock_guard<std::recursive_mutex> lock(World::instance().mutex());
    return pluggedList();
}

// Finds plugged enclosures only, by the configured serial and not the unit serial; null when there
// is none.
std::shared_ptr<TwoBayEnclosure> TwoBayEnclosure::find(const std::string& serial)
{
    std::lock_guard<std::recursive_mutex> lock(World::instance().mutex());
    for (auto& enclosure : pluggedList())
        if (enclosure->config_.serial == serial)
            return enclosure;
    return nullptr;
}

void TwoBayEnclosure::unplug()
{
    // The bus lets its model go with the plug (and with it the timer's thread, joined when the
    // last holder lets go): the enclosure stays whole until this returns.
    const auto self = shared_from_this();
    World& world = World::instance();
    std::lock_guard<std::recursive_mutex> lock(world.mutex());
    // Makes a second call harmless: the list entry, the bus service and the drives are given up
    // once.
    if (!plugged_)
        return;
    // Cleared before the rest is torn down, so that flushReports and presentArrays, which test it,
    // send and present nothing more.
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

bool TwoBayEnclosure::isPlugged() const
{
    std::lock_guard<std::recursive_mutex> lock(World::instance().mutex());
    return plugged_;
}

RegistryEntryId TwoBayEnclosure::service() const
{
    return service_;
}

std::string TwoBayEnclosure::path() const
{
    std::string text;
    Registry::getPath(service_, &text, 4096);
    return text;
}

// State.

uint8_t TwoBayEnclosure::raidByte() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Reads 0xE5 for as long as the deadline is set. This getter does not settle, so a deadline
    // that has passed still counts until the timer or a transfer clears it.
    return initialisingUntil_ ? 0xE5 : state_.raid;
}

uint8_t TwoBayEnclosure::acknowledge() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return state_.acknowledge;
}

uint8_t TwoBayEnclosure::powerMode() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return state_.powerMode;
}

uint8_t TwoBayEnclosure::arrayState() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return state_.arrayState;
}

uint8_t TwoBayEnclosure::bayState(uint8_t bay) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return bay < state_.bays.size() ? state_.bays[bay].state : 0xFF;
}

std::string TwoBayEnclosure::alias() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return state_.alias;
}

std::array<uint8_t, 39> TwoBayEnclosure::ledGroup(uint8_t group) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = ledGroups_.find(group);
    return found == ledGroups_.end() ? std::array<uint8_t, 39>{} : found->second;
}

// Changes.

void TwoBayEnclosure::setBayState(uint8_t bay, uint8_t state)
{
    {
        // The setters share this shape: change the state and queue the report inside the block,
        // flush after it. flushReports takes mutex_ itself, and the mutex is not recursive, so
        // flushing inside would deadlock. An unknown index returns early with nothing queued.
        std::lock_guard<std::mutex> lock(mutex_);
        if (bay >= state_.bays.size())
            return;
        state_.bays[bay].state = state;
        reportLocked(0x02, bay, state);
    }
    flushReports();
}

void TwoBayEnclosure::setDisk(uint8_t bay, const TwoBayDisk& disk)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (bay >= state_.bays.size())
            return;
        state_.bays[bay] = disk;
        reportLocked(0x02, bay, disk.state);
    }
    flushReports();
}

void TwoBayEnclosure::setArrayState(uint8_t state)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        state_.arrayState = state;
        reportLocked(0x01, 0, state);
        // Entering state 1 starts the count of rebuild time, and any other state drops it. Without
        // this call the rebuild would wait for the next transfer to begin.
        moveRebuildLocked(Clock::current().steadyNow());
    }
    flushReports();
}

void TwoBayEnclosure::setFanState(uint8_t fan, uint8_t state)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (fan >= state_.fans.size())
            return;
        state_.fans[fan] = state;
        reportLocked(0x04, fan, state);
    }
    flushReports();
}

void TwoBayEnclosure::setTemperatureState(uint8_t sensor, uint8_t state)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (sensor >= state_.temperatures.size())
            return;
        state_.temperatures[sensor] = state;
        reportLocked(0x03, sensor, state);
    }
    flushReports();
}

void TwoBayEnclosure::wake()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        wakeLocked();
    }
    flushReports();
}

void TwoBayEnclosure::wakeLocked()
{
    // Drops a button press still to come, so it cannot wake the enclosure again after a later
    // power-off.
    powerButtonDue_.reset();
    state_.powerMode = 0;
    reportLocked(0x06, 0, 0);
}

void TwoBayEnclosure::startRebuild()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& disk : state_.bays)
            disk.rebuiltBlocks = 0;
        state_.arrayState = 1;
        reportLocked(0x01, 0, 1);
        // Forgets the old mark, so that time from an earlier rebuild is not counted as progress of
        // this one.
        rebuildMovedTo_.reset();
        moveRebuildLocked(Clock::current().steadyNow());
    }
    flushReports();
}

// Sets one disk only. With a rebuild rate, the next move takes the furthest disk as the position
// and pulls the others up to it; with a rate of 0 the value stays until something sets it again.
void TwoBayEnclosure::setRebuiltBlocks(uint8_t bay, uint64_t blocks)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (bay < state_.bays.size())
        state_.bays[bay].rebuiltBlocks = blocks;
}

void TwoBayEnclosure::finishRebuild()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        finishRebuildLocked();
    }
    flushReports();
}

void TwoBayEnclosure::finishRebuildLocked()
{
    for (auto& disk : state_.bays)
        disk.rebuiltBlocks = 0;
    rebuildMovedTo_.reset();
    state_.arrayState = 0;
    reportLocked(0x01, 0, 0);
}

uint64_t TwoBayEnclosure::rebuiltBlocks(uint8_t bay) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return bay < state_.bays.size() ? state_.bays[bay].rebuiltBlocks : 0;
}

// The rebuild reads the disk that kept the data where it writes the new one, so every disk of the
// array reports the one position, the furthest any of them had reached.
void TwoBayEnclosure::moveRebuildLocked(Clock::SteadyTime now)
{
    // With a rate of 0 time moves nothing: progress comes from setRebuiltBlocks and the end from
    // finishRebuild.
    if (state_.arrayState != 1 || config_.rebuildRate == 0) {
        rebuildMovedTo_.reset();
        return;
    }
    // Progress is a fraction of each disk and not a block count, since the two disks may differ in
    // size.
    double done = 0;
    for (const TwoBayDisk& disk : state_.bays) {
        if (isArrayMember(disk) && disk.blocks > 0)
            done = std::max(done, static_cast<double>(disk.rebuiltBlocks) / static_cast<double>(disk.blocks));
    }
    // The rate is in percent per minute: at rate 5, two minutes add 2 * 5 / 100 = 0.10.
    if (rebuildMovedTo_ && now > *rebuildMovedTo_)
        done += Minutes(now - *rebuildMovedTo_).count() * config_.rebuildRate / 100.0;
    // The mark never moves back. Transfers read the clock before they take the lock, so now may be
    // older than the mark; it then earns nothing, and no stretch of time is counted twice.
    if (!rebuildMovedTo_ || now > *rebuildMovedTo_)
        rebuildMovedTo_ = now;
    if (done >= 1.0) {
        finishRebuildLocked();
        return;
    }
    for (TwoBayDisk& disk : state_.bays) {
        if (isArrayMember(disk))
            disk.rebuiltBlocks = static_cast<uint64_t>(std::llround(done * static_cast<double>(disk.blocks)));
    }
    // The end comes unasked, with its report; a millisecond more covers the rounding above.
    if (timer_) {
        // At 0.9 done and rate 5 there are 0.1 * 100 / 5 = 2 minutes left.
        const Minutes left((1.0 - done) * 100.0 / config_.rebuildRate);
        timer_->schedule(now + std::chrono::duration_cast<Clock::Duration>(left) + std::chrono::milliseconds(1));
    }
}

void TwoBayEnclosure::sendInputReport(const std::vector<uint8_t>& report)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        outgoing_.push_back(report);
    }
    flushReports();
}

void TwoBayEnclosure::pressRaidButton(Clock::Duration initialising)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pressRaidButtonLocked(initialising, Clock::current().steadyNow());
    }
    flushReports();
}

// Does nothing unless a layout waits for confirmation. Otherwise it moves acknowledge from 1 to 2,
// hands the pending layout to the initialising phase and starts a new array generation.
// state_.raid keeps the old layout until settleLocked finishes that phase.
void TwoBayEnclosure::pressRaidButtonLocked(Clock::Duration initialising, Clock::SteadyTime now)
{
    if (state_.acknowledge != 1 || !pendingRaid_)
        return;
    // Must be cleared before the settleLocked call below, which would otherwise see the press as
    // still due and call back in here.
    raidButtonDue_.reset();
    state_.acknowledge = 2;
    reportLocked(0x05, 0, 2);
    layoutAfterInitialising_ = *pendingRaid_;
    pendingRaid_.reset();
    ++arrayGeneration_;
    initialisingUntil_ = now + initialising;
    if (timer_)
        timer_->schedule(*initialisingUntil_);
    // Finishes at once when the initialising time is zero, without waiting for the timer.
    settleLocked(now);
}

void TwoBayEnclosure::cancelAtDevice()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (state_.acknowledge != 1)
            return;
        pendingRaid_.reset();
        raidButtonDue_.reset();
        // Both values are queued, so a listener sees 3 and then 0, while a GET finds only 0. A
        // cancel sent by the host differs: applySetLocked leaves acknowledge at 3.
        state_.acknowledge = 3;
        reportLocked(0x05, 0, 3);
        state_.acknowledge = 0;
        reportLocked(0x05, 0, 0);
    }
    flushReports();
}

void TwoBayEnclosure::timeOutAtDevice()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (state_.acknowledge != 1)
            return;
        pendingRaid_.reset();
        raidButtonDue_.reset();
        // Same course as cancelAtDevice, with 4 as the passing value.
        state_.acknowledge = 4;
        reportLocked(0x05, 0, 4);
        state_.acknowledge = 0;
        reportLocked(0x05, 0, 0);
    }
    flushReports();
}

// Only the RAID byte changes, to 0xE5. With no layout waiting, the host keeps its drives and the
// old layout shows again when the time is up.
void TwoBayEnclosure::setInitialising(Clock::Duration duration)
{
    std::lock_guard<std::mutex> lock(mutex_);
    initialisingUntil_ = Clock::current().steadyNow() + duration;
    if (timer_)
        timer_->schedule(*initialisingUntil_);
}

void TwoBayEnclosure::showLayoutAfterDone(Clock::Duration after)
{
    std::lock_guard<std::mutex> lock(mutex_);
    state_.layoutShownAfterDone = after;
}

void TwoBayEnclosure::settle()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        settleLocked(Clock::current().steadyNow());
    }
    flushReports();
}

std::vector<std::string> TwoBayEnclosure::hostDrives() const
{
    std::lock_guard<std::mutex> drives(drivesMutex_);
    return hostDrives_ ? hostDrives_->bsdNames() : std::vector<std::string>{};
}

// Carries out whatever is due by now. Each deadline is tested by itself, so it does not matter
// which one woke the timer, and a call that comes too early changes nothing.
void TwoBayEnclosure::settleLocked(Clock::SteadyTime now)
{
    moveRebuildLocked(now);
    // A press that comes from the configuration gives an initialising time of ten seconds.
    if (raidButtonDue_ && now >= *raidButtonDue_)
        pressRaidButtonLocked(std::chrono::seconds(10), now);
    if (powerButtonDue_ && now >= *powerButtonDue_ && state_.powerMode == 1)
        wakeLocked();
    if (!initialisingUntil_ || now < *initialisingUntil_)
        return;
    initialisingUntil_.reset();
    if (layoutAfterInitialising_) {
        state_.raid = *layoutAfterInitialising_;
        layoutAfterInitialising_.reset();
        state_.acknowledge = 0;
        reportLocked(0x05, 0, 0);
        // Sets a second deadline with no layout attached, so the RAID byte lags behind
        // acknowledge. With a press at 0 s, ten seconds of initialising and 3 s here, acknowledge
        // returns to 0 at 10 s but the RAID byte reads 0xE5 until 13 s.
        if (state_.layoutShownAfterDone > Clock::Duration::zero()) {
            initialisingUntil_ = now + state_.layoutShownAfterDone;
            if (timer_)
                timer_->schedule(*initialisingUntil_);
        }
    }
}

// Kinds 1 to 6 match the second byte of a GET of report 0x02: array, bay, temperature, fan,
// acknowledge and power. A bay 1 change to state 2 is sent as 02 02 01 02.
void TwoBayEnclosure::reportLocked(uint8_t kind, uint8_t index, uint8_t value)
{
    outgoing_.push_back({0x02, kind, index, value});
}

void TwoBayEnclosure::flushReports()
{
    std::vector<std::vector<uint8_t>> reports;
    {
        // Takes the whole queue and releases the lock before sending, so that whoever receives a
        // report can call the enclosure again. Reports taken while it is unplugged are dropped.
        std::lock_guard<std::mutex> lock(mutex_);
        reports.swap(outgoing_);
    }
    if (!isPlugged())
        return;
    for (const auto& report : reports)
        World::instance().hid().injectInputReport(service_, report);
    presentArrays();
}

// Gives the drives the host should see now, or none while a new layout is being made, in array
// state 3, for a layout other than 0, 1 or 3, or with no member disk.
std::vector<HostArrayDrives::Array> TwoBayEnclosure::hostArraysLocked() const
{
    // While the array is made anew the host sees none of it.
    if (initialisingUntil_ && layoutAfterInitialising_)
        return {};
    if (state_.arrayState == 3 || (state_.raid != 0 && state_.raid != 1 && state_.raid != 3))
        return {};
    std::vector<uint64_t> sizes;
    for (const TwoBayDisk& disk : state_.bays) {
        if (disk.state == 0 || disk.state == 5)
            sizes.push_back(disk.blocks * 512);
    }
    if (sizes.empty())
        return {};
    // Part of each array's first field, so arrays made after a button press differ from the
    // earlier ones even if their sizes match: "0/array" becomes "1/array".
    const std::string generation = std::to_string(arrayGeneration_) + "/";
    // The array of the description was formatted long ago; one the enclosure made comes blank.
    const std::string volume = arrayGeneration_ == 0 ? state_.alias : std::string();
    std::vector<HostArrayDrives::Array> arrays;
    // Layout 3 shows each member as a drive of its own; with two members the alias gets " 1" and "
    // 2" added, and an empty alias stays empty.
    if (state_.raid == 3) {
        for (size_t i = 0; i < sizes.size(); ++i)
            arrays.push_back({generation + std::to_string(i), sizes[i],
                              volume.empty() ? volume : volume + " " + std::to_string(i + 1)});
        return arrays;
    }
    // The smallest member sets the size. Disks of 1000 and 800 blocks count as 409600 bytes each,
    // so layout 0 gives 819200 and layout 1 gives 409600.
    const uint64_t smallest = *std::min_element(sizes.begin(), sizes.end());
    arrays.push_back({generation + "array", state_.raid == 0 ? smallest * sizes.size() : smallest, volume});
    return arrays;
}

void TwoBayEnclosure::presentArrays()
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
    // Worked out again because the state may have changed while the other locks were being taken.
    // mutex_ is released before present runs and taken again only to record what was shown.
    std::vector<HostArrayDrives::Array> arrays;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        arrays = hostArraysLocked();
    }
    hostDrives_->present(arrays);
    std::lock_guard<std::mutex> lock(mutex_);
    presentedArrays_ = arrays;
}

// Faults and the log.

void TwoBayEnclosure::addFault(const TwoBayFault& fault)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Faults beyond the limit are ignored, not swapped for older ones.
    if (faults_.size() < kLogLimit)
        faults_.push_back(fault);
}

void TwoBayEnclosure::clearFaults()
{
    std::lock_guard<std::mutex> lock(mutex_);
    faults_.clear();
}

std::vector<TwoBayRequest> TwoBayEnclosure::requests() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return {log_.begin(), log_.end()};
}

std::vector<std::vector<uint8_t>> TwoBayEnclosure::sentRequests(bool sets) const
{
    std::vector<std::vector<uint8_t>> result;
    // requests() takes the lock and returns a copy, so this method must not hold mutex_ itself.
    for (const TwoBayRequest& request : requests())
        if (request.set == sets)
            result.push_back(request.bytes);
    return result;
}

void TwoBayEnclosure::clearRequests()
{
    std::lock_guard<std::mutex> lock(mutex_);
    log_.clear();
}

void TwoBayEnclosure::logLocked(TwoBayRequest request)
{
    if (log_.size() >= kRequestLogLimit)
        log_.pop_front();
    log_.push_back(std::move(request));
}

// Gives the first fault, in the order they were added, that fits the direction and the start of
// the request, and uses up one of its hits.
TwoBayEnclosure::Taken TwoBayEnclosure::takeFaultLocked(bool set, const std::vector<uint8_t>& request)
{
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (isGetFault(it->kind) == set || !startsWith(request, it->request))
            continue;
        // Copied before the entry can be erased. A fault with times 2 is removed on its second
        // hit; one with times 0 stays until clearFaults.
        Taken taken{true, *it};
        if (it->times > 0 && --it->times == 0)
            faults_.erase(it);
        return taken;
    }
    return {};
}

// The transport.

ReturnCode TwoBayEnclosure::setFeatureReport(uint32_t reportId, const std::vector<uint8_t>& data)
{
    Taken taken;
    const auto now = Clock::current().steadyNow();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        settleLocked(now);
        // Logged before faults and checks, so refused and malformed SETs show up in the log too.
        logLocked({true, data, {}, now});
        taken = takeFaultLocked(true, data);
    }
    flushReports();
    // Handled with mutex_ released, so that a simulated wait does not block other callers. A
    // refused or silent SET, or one slower than the timeout, never reaches applySetLocked; a slow
    // one within the timeout is applied after its delay.
    if (taken.hit) {
        switch (taken.fault.kind) {
        case TwoBayFaultKind::RefuseSet:
            return ret::kError;
        case TwoBayFaultKind::SilentSet:
            Clock::current().sleepFor(kReportTimeout);
            return ret::kTimeout;
        case TwoBayFaultKind::SlowSet:
            Clock::current().sleepFor(std::min(taken.fault.delay, kReportTimeout));
            if (taken.fault.delay > kReportTimeout)
                return ret::kTimeout;
            break;
        default:
            break;
        }
    }
    // The first byte must repeat the report id. This also gives applySetLocked the byte it reads
    // without checking.
    if (data.empty() || data[0] != reportId)
        return ret::kBadArgument;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        applySetLocked(data);
    }
    flushReports();
    return ret::kSuccess;
}

void TwoBayEnclosure::applySetLocked(const std::vector<uint8_t>& data)
{
    const uint8_t id = data[0];
    // Remembered even if the command below does nothing, because the next GET of this id uses
    // these bytes to choose its answer.
    lastSet_[id] = data;
    switch (id) {
    case 0x01: {
        if (data.size() < 2)
            return;
        const uint8_t mode = data[1];
        if (mode == 0 || mode == 1 || mode == 3) {
            // The new layout waits for the RAID button.
            pendingRaid_ = mode;
            // A second mode sent while the first still waits replaces it. Without a configured
            // press time, the wait lasts until one of the button methods is called or the host
            // sends 0xA6.
            state_.acknowledge = 1;
            reportLocked(0x05, 0, 1);
            if (config_.raidButtonPressAfter && timer_) {
                raidButtonDue_ = Clock::current().steadyNow() + *config_.raidButtonPressAfter;
                timer_->schedule(*raidButtonDue_);
            }
        } else if (mode == 0xA6 && state_.acknowledge == 1) {
            pendingRaid_.reset();
            raidButtonDue_.reset();
            state_.acknowledge = 3;
            reportLocked(0x05, 0, 3);
        }
        return;
    }
    case 0x06: {
        // The alias is bytes 1 to 32, ending at the first zero if there is one; a report of the id
        // alone clears it.
        const auto begin = data.begin() + 1;
        const auto end = data.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(data.size(), 33));
        state_.alias.assign(begin, std::find(begin, end, uint8_t{0}));
        return;
    }
    case 0x07:
        if (data.size() >= 3 && data[1] == 0x01 && data[2] == 0x01) {
            state_.powerMode = 1;
            reportLocked(0x06, 0, 1);
            if (config_.powerButtonPressAfter && timer_) {
                powerButtonDue_ = Clock::current().steadyNow() + *config_.powerButtonPressAfter;
                timer_->schedule(*powerButtonDue_);
            }
        }
        return;
    case 0x21:
        if (data.size() >= 2) {
            std::array<uint8_t, 39> bytes{};
            // Byte 1 is the group and its 39 bytes start at byte 2. A shorter report leaves the
            // rest zero, replacing what the group held before.
            for (size_t i = 0; i < bytes.size() && i + 2 < data.size(); ++i)
                bytes[i] = data[i + 2];
            ledGroups_[data[1]] = bytes;
        }
        return;
    default:
        return;
    }
}

// Builds the answer without the echo in front. An unknown id or sub-code gives an empty payload,
// which getFeatureReport normally pads with zeros.
std::vector<uint8_t> TwoBayEnclosure::payloadLocked(const std::vector<uint8_t>& request) const
{
    std::vector<uint8_t> out;
    // Bytes the SET did not carry read as 0, so a request without an index means the first bay,
    // fan or sensor.
    auto at = [&request](size_t i) -> uint8_t { return i < request.size() ? request[i] : 0; };
    const uint8_t id = at(0), sub = at(1), index = at(2);
    const TwoBayDisk* disk = index < state_.bays.size() ? &state_.bays[index] : nullptr;
    // State 2 stands for an empty bay: report 0x04 then gives no disk data, although 0x02 still
    // answers the state.
    const bool diskThere = disk && disk->state != 2;
    switch (id) {
    case 0x01:
        out.push_back(initialisingUntil_ ? 0xE5 : state_.raid);
        break;
    case 0x06:
        appendZeroPadded(out, state_.alias, 32);
        break;
    case 0x02: {
        auto indexed = [&](const std::vector<uint8_t>& values) {
            out.push_back(index < values.size() ? values[index] : 0xFF);
        };
        switch (sub) {
        case 0x01:
            out.push_back(state_.arrayState);
            break;
        case 0x02:
            out.push_back(disk ? disk->state : 0xFF);
            break;
        case 0x03:
            indexed(state_.temperatures);
            break;
        case 0x04:
            indexed(state_.fans);
            break;
        case 0x05:
            out.push_back(state_.acknowledge);
            break;
        case 0x06:
            out.push_back(state_.powerMode);
            break;
        case 0x07:
            out.push_back(state_.portByte);
            break;
        case 0x08:
            out.push_back(state_.extendedStorage);
            break;
        case 0x09:
            out.push_back(state_.powerPassthrough);
            break;
        }
        break;
    }
    case 0x03:
        switch (sub) {
        case 0x01:
            out.assign(state_.mcuVersion.begin(), state_.mcuVersion.end());
            break;
        case 0x02:
            out = {static_cast<uint8_t>(state_.bays.size()),
                   static_cast<uint8_t>(state_.fans.size()),
                   static_cast<uint8_t>(state_.temperatures.size()),
                   state_.psuCount,
                   state_.buzzer,
                   state_.identify,
                   state_.flags};
            break;
        case 0x03:
            out.push_back(state_.interfaceType);
            break;
        case 0x04:
            out.assign(state_.ledCommandVersion.begin(), state_.ledCommandVersion.end());
            break;
        case 0x05:
            out.assign(state_.ledCapabilities.begin(), state_.ledCapabilities.end());
            break;
        }
        break;
    case 0x04:
        // A bay without a disk answers zeros.
        switch (sub) {
        case 0x01:
            appendLE64(out, diskThere ? disk->blocks : 0);
            break;
        case 0x02:
            if (diskThere)
                appendDiskText(out, disk->firmware, 8);
            break;
        case 0x03:
            if (diskThere)
                appendDiskText(out, disk->serial, 20);
            break;
        case 0x04:
            if (diskThere)
                appendDiskText(out, disk->model, 40);
            break;
        case 0x05:
            appendLE64(out, diskThere ? disk->rebuiltBlocks : 0);
            break;
        }
        break;
    case 0x08:
        appendZeroPadded(out, state_.unitSerial, 16);
        break;
    case 0x20: {
        const auto found = ledGroups_.find(sub);
        if (found != ledGroups_.end())
            out.assign(found->second.begin(), found->second.end());
        else
            out.assign(39, 0);
        break;
    }
    case 0xFF:
        out.assign(state_.apiVersion.begin(), state_.apiVersion.end());
        break;
    }
    return out;
}

// Answers from the state at the start of the call: settle, choose the request, build the echo and
// payload, bend them for a fault, then pad and cut. After a SET of 02 02 01 the report is 02 02
// 01, the state of bay 1, then zeros.
ReturnCode TwoBayEnclosure::getFeatureReport(uint32_t reportId, size_t capacity, std::vector<uint8_t>* answer)
{
    const auto now = Clock::current().steadyNow();
    const uint8_t id = static_cast<uint8_t>(reportId);
    std::vector<uint8_t> request;
    std::vector<uint8_t> report;
    Taken taken;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        settleLocked(now);
        // The RAID byte and the alias are read by a GET alone; the rest answer the last SET.
        const auto selected = lastSet_.find(id);
        if (id == 0x01 || id == 0x06 || selected == lastSet_.end())
            request = {id};
        else
            request = selected->second;
        taken = takeFaultLocked(false, request);
        std::vector<uint8_t> payload = payloadLocked(request);
        // The whole last SET comes back in front of the payload, so the caller can tell which
        // question is being answered.
        const size_t echoed = id == 0x01 || id == 0x06 ? 1 : request.size();
        report.assign(request.begin(), request.begin() + static_cast<std::ptrdiff_t>(echoed));
        if (taken.hit) {
            switch (taken.fault.kind) {
            case TwoBayFaultKind::WrongEcho:
                // The report holds only the echo at this point, so the last echoed byte is changed
                // and the payload stays right.
                report.back() ^= 0x5A;
                break;
            case TwoBayFaultKind::BlankZeros:
                std::fill(payload.begin(), payload.end(), 0x00);
                break;
            case TwoBayFaultKind::BlankOnes:
                std::fill(payload.begin(), payload.end(), 0xFF);
                break;
            case TwoBayFaultKind::NotReady:
                std::fill(payload.begin(), payload.end(), 0x00);
                if (!payload.empty())
                    payload[0] = 0x0F;
                break;
            case TwoBayFaultKind::ShortReport:
                payload.resize(payload.empty() ? 0 : payload.size() - 1);
                break;
            default:
                break;
            }
        }
        report.insert(report.end(), payload.begin(), payload.end());
        // A short report must skip the padding, or its missing byte would be filled in with a
        // zero.
        if (!(taken.hit && taken.fault.kind == TwoBayFaultKind::ShortReport) &&
            report.size() < config_.maxFeatureReportSize)
            report.resize(config_.maxFeatureReportSize, 0);
        // The caller's capacity is applied last and may cut into the payload.
        report.resize(std::min(report.size(), capacity));
    }
    flushReports();

    ReturnCode result = ret::kSuccess;
    if (taken.hit) {
        switch (taken.fault.kind) {
        case TwoBayFaultKind::NoAnswer:
            result = ret::kError;
            break;
        case TwoBayFaultKind::SilentGet:
            Clock::current().sleepFor(kReportTimeout);
            result = ret::kTimeout;
            break;
        case TwoBayFaultKind::SlowGet:
            Clock::current().sleepFor(std::min(taken.fault.delay, kReportTimeout));
            if (taken.fault.delay > kReportTimeout)
                result = ret::kTimeout;
            break;
        default:
            break;
        }
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Logged when the GET ends but stamped with its start, so entries added by other callers
        // during a slow GET come before it. A failed GET is logged with an empty answer.
        logLocked({false, request, result == ret::kSuccess ? report : std::vector<uint8_t>{}, now});
    }
    // *answer is written only on success. The report is moved here, so the log entry above has to
    // copy it first.
    if (result == ret::kSuccess)
        *answer = std::move(report);
    return result;
}

} // namespace platform::sim
