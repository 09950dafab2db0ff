// Keeping the cache current: the drive information of the connected slots, rebuild progress,
// the optional states, and the input reports through which the enclosure announces changes.
#include "devices/core/Logging.h"
#include "devices/hid/AbstractHIDLegendAdapterPrivate.h"
#include "devices/core/WideText.h"
#include "platform/Clock.h"

#include "devices/core/AbstractDriveEntryPoint.h"

#include <map>
#include <utility>

namespace Kelvor {

namespace {

using HDDInfoMap = AbstractHIDLegendAdapterPrivate::HDDInfoMap;

// Paces the requests to the enclosure. With two answering slots, a full drive refresh sleeps four
// times, 400 ms in all.
constexpr uint32_t kRequestPauseMs = 100;
constexpr uint64_t kOnBoardSectorSize = 512;

enum Category : uint8_t { RaidState = 0, Slot = 1, Temperature = 2, Fan = 3, Acknowledge = 4, PowerMode = 5 };

/** Runs the action however the scope is left. */
template <typename Action> class ScopeExit {
public:
    // Copying is deleted because a copy would run the action a second time.
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ~ScopeExit() { action_(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action action_;
};

// The rebuild count takes part in the comparison, so progress of a rebuild alone makes a record
// differ.
bool sameRecord(const AbstractHIDLegendHDDInfo& a, const AbstractHIDLegendHDDInfo& b)
{
    return a.totalLBACount == b.totalLBACount && a.firmwareRevision == b.firmwareRevision &&
           a.serialNumber == b.serialNumber && a.modelName == b.modelName && a.rebuildLBACount == b.rebuildLBACount &&
           a.sectorSize == b.sectorSize;
}

// Both maps are ordered by slot, so they can be walked in step. The size test must come first,
// because the loop checks only the end of the cached map.
bool sameRecords(const HDDInfoMap& cached, const HDDInfoMap& fresh)
{
    if (cached.size() != fresh.size())
        return false;
    for (auto a = cached.begin(), b = fresh.begin(); a != cached.end(); ++a, ++b)
        if (a->first != b->first || !sameRecord(a->second, b->second))
            return false;
    return true;
}

platform::Clock::SteadyTime clockNow()
{
    return platform::Clock::current().steadyNow();
}

// The values follow the field order of the record. The fifth, the rebuild count, is 0 because the
// system drive is not asked for one.
AbstractHIDLegendHDDInfo recordOf(const AbstractDriveEntryPoint& drive)
{
    return {drive.getSectorCount(),
            narrowLow8(drive.getFirmwareRevision()),
            narrowLow8(drive.getSerialNumber()),
            narrowLow8(drive.getProductName()),
            0,
            drive.getSectorSize()};
}

} // namespace

// Takes the cache mutex exclusively for the length of the change. A shared_mutex is not recursive,
// so the change must not call store again, directly or through another method. The refresh methods
// gather their device answers first and enter here only to put them in place.
void AbstractHIDLegendAdapterPrivate::store(const std::function<void()>& change)
{
    const std::unique_lock<std::shared_mutex> cache(cacheMutex);
    change();
}

bool AbstractHIDLegendAdapterPrivate::actualizeHDDCacheData()
{
    return refreshDriveInformation(false);
}

// Tries the enclosure's own drive requests first, then the matching system drives, and otherwise
// falls back to empty records. The result tells whether the cached records changed, not whether
// the drives answered.
bool AbstractHIDLegendAdapterPrivate::refreshDriveInformation(bool whole)
{
    // Declared first, so it is destroyed last and stamps the time on each return path, failed
    // reads included. It calls store itself, which is possible because replace has released the
    // cache mutex by then.
    const ScopeExit stamp([this] { store([this] { hddRebuildLBACountUpdateTimestamp = clockNow(); }); });
    const HDDStates connected = calcConnectedHDDStates(hddStates);
    HDDInfoMap fresh;
    // A whole refresh compares with an emptied cache.
    const auto replace = [&] {
        bool changed = false;
        store([&] {
            // The comparison has to precede the swap, which leaves the old records in the fresh
            // map.
            changed = whole ? !fresh.empty() : !sameRecords(connectedHDDInfo, fresh);
            connectedHDDInfo.swap(fresh);
        });
        return changed;
    };
    bool requested = false;
    if (testOnBoardHDDRequest()) {
        size_t answered = 0;
        for (const auto& slot : connected) {
            requested = true;
            const uint64_t blocks = claimHDDTotalLBACount(slot.first);
            platform::Clock::sleepMs(kRequestPauseMs);
            // A block count of 0 is taken as no answer: the slot gets an empty record, the
            // remaining requests for it are skipped, and it is not counted as answered.
            if (blocks == 0) {
                fresh[slot.first] = {};
                continue;
            }
            std::string firmware = claimHDDFirmwareRevision(slot.first);
            std::string serial = claimHDDSerialNumber(slot.first);
            std::string model = claimHDDModelName(slot.first);
            // Rebuild progress is requested only in state 1, the same condition under which
            // actualizeHDDRebuildCacheData works.
            const uint64_t rebuilt = raidStateInfo == 1 ? claimHDDRebuildLBACount(slot.first) : 0;
            fresh[slot.first] = {blocks,  std::move(firmware), std::move(serial), std::move(model),
                                 rebuilt, kOnBoardSectorSize};
            ++answered;
            platform::Clock::sleepMs(kRequestPauseMs);
        }
        // One silent slot is enough to try the system drives instead: with two connected slots and
        // one answer, 1 differs from 2. With no connected slot, 0 equals 0 and the cache is
        // emptied here.
        if (answered == connected.size())
            return replace();
    }
    if (testAssociatedHDDRequest()) {
        fresh.clear();
        const DriveList drives = findDisks(0, 0, deviceSerial);
        Logging::debug() << "Found next JBOD HDDs: " << drives.size();
        auto drive = drives.begin();
        for (const auto& slot : connected) {
            // Drives are paired with slots by position, which needs equal counts. With three
            // drives found for two slots no pairing is possible, so both slots get empty records.
            if (drives.size() != connected.size())
                fresh[slot.first] = {};
            else if (const auto& entry = *drive++)
                fresh[slot.first] = recordOf(*entry);
        }
        return replace();
    }
    // Reached when the system drives cannot be consulted. If the enclosure was asked, its partial
    // answers are kept; otherwise each connected slot gets an empty record, which
    // invalidateRequired later reports as needing a refresh.
    if (!requested)
        for (const auto& slot : connected)
            fresh[slot.first] = {};
    return replace();
}

// Refreshes only the rebuild counts of records already cached. False means either that nothing
// changed or that the request does not apply; in the latter case the timestamp is left alone too.
bool AbstractHIDLegendAdapterPrivate::actualizeHDDRebuildCacheData()
{
    if (raidStateInfo != 1 || !testOnBoardHDDRequest())
        return false;
    const ScopeExit stamp([this] { store([this] { hddRebuildLBACountUpdateTimestamp = clockNow(); }); });
    // The counts are collected before the cache is locked, so the exchanges and their pauses do
    // not hold up its readers.
    std::map<uint8_t, uint64_t> counts;
    for (const auto& slot : connectedHDDInfo) {
        counts[slot.first] = claimHDDRebuildLBACount(slot.first);
        platform::Clock::sleepMs(kRequestPauseMs);
    }
    bool changed = false;
    store([&] {
        for (const auto& [slot, rebuilt] : counts) {
            // A slot without a record is skipped rather than inserted, since a record holding
            // nothing but a rebuild count would be incomplete.
            const auto record = connectedHDDInfo.find(slot);
            if (record == connectedHDDInfo.end())
                continue;
            changed = changed || rebuilt != record->second.rebuildLBACount;
            record->second.rebuildLBACount = rebuilt;
        }
    });
    return changed;
}

// A refresh is due when there are drive bays but no records, or when a record lacks its block
// count or one of its texts. The rebuild count may be 0 and the sector size is not examined.
bool AbstractHIDLegendAdapterPrivate::invalidateRequired(const DeviceInfoTypeASM& info, const HDDInfoMap& records)
{
    if (info.hddCount == 0)
        return false;
    for (const auto& slot : records) {
        const AbstractHIDLegendHDDInfo& r = slot.second;
        if (r.totalLBACount == 0 || r.firmwareRevision.empty() || r.serialNumber.empty() || r.modelName.empty())
            return true;
    }
    return records.empty();
}

// A map that does not hold exactly one state per sensor or fan is out of date as well: two entries
// for a count of 3 ask for a refresh. A count of 0 never does.
bool AbstractHIDLegendAdapterPrivate::invalidateRequired(uint8_t count, const std::map<uint8_t, uint8_t>& states)
{
    if (count == 0)
        return false;
    for (const auto& entry : states)
        if (entry.second == kUndefinedState)
            return true;
    return states.size() != count;
}

bool AbstractHIDLegendAdapterPrivate::resetCacheData(bool*)
{
    return false;
}

bool AbstractHIDLegendAdapterPrivate::actualizeOptionalData(bool* changed)
{
    return refreshOptionalData(changed, false);
}

// With whole set, everything the device has is read again; without it, only the parts that
// invalidateRequired finds incomplete. The result is false only when the configuration is invalid
// and no setup is running. During a setup it is true although nothing is read.
bool AbstractHIDLegendAdapterPrivate::refreshOptionalData(bool* changed, bool whole)
{
    const bool settingUp = isRAIDSetupInProgress();
    if (settingUp || !isMCUConfigurationValid()) {
        if (whole)
            store([this] {
                connectedHDDInfo.clear();
                tempStates.clear();
                fanStates.clear();
            });
        return settingUp;
    }
    bool anyChange = false;
    // A whole refresh compares with emptied maps, and empties those of a count of 0.
    const auto replace = [&](std::map<uint8_t, uint8_t>& cached, std::map<uint8_t, uint8_t>& fresh) {
        store([&] {
            anyChange = (whole ? !fresh.empty() : cached != fresh) || anyChange;
            cached.swap(fresh);
        });
    };
    if (whole ? deviceInfo.hddCount != 0 : invalidateRequired(deviceInfo, connectedHDDInfo))
        anyChange = refreshDriveInformation(whole) || anyChange;
    else if (whole)
        store([this] { connectedHDDInfo.clear(); });
    // An empty map to swap in where the device has no sensors or no fans. After the swap it holds
    // the old states, hence the clear before its second use.
    std::map<uint8_t, uint8_t> none;
    if (whole ? deviceInfo.temperatureSensorCount != 0
              : invalidateRequired(deviceInfo.temperatureSensorCount, tempStates)) {
        auto fresh = claimTempStates(deviceInfo);
        replace(tempStates, fresh);
    } else if (whole) {
        replace(tempStates, none);
    }
    if (whole ? deviceInfo.fanCount != 0 : invalidateRequired(deviceInfo.fanCount, fanStates)) {
        auto fresh = claimFanStates(deviceInfo);
        replace(fanStates, fresh);
    } else if (whole) {
        none.clear();
        replace(fanStates, none);
    }
    // The flag is only raised, never lowered, so the caller has to initialise it and can gather
    // several refreshes in one flag. A null pointer is accepted.
    if (changed && anyChange)
        *changed = true;
    store([this] { optionalConfigUpdateTimestamp = clockNow(); });
    return true;
}

// The result tells whether a report was waiting, not whether it changed anything, so a caller can
// repeat the call until it returns false.
bool AbstractHIDLegendAdapterPrivate::tryProcessInputReport(bool actualize)
{
    InputReport report;
    if (!getInputReport(report))
        return false;
    processInputReport(std::move(report), actualize);
    return true;
}

// Works in two stages: the report is first applied to the cache under the lock while marks record
// what else is needed, then the follow-up requests run without it. Reports shorter than two bytes
// change nothing. With actualize false, the marks for drives and mode are dropped.
void AbstractHIDLegendAdapterPrivate::processInputReport(InputReport report, bool actualize)
{
    const Bytes& bytes = report.second;
    bool driveInformationMark = false;
    bool raidModeMark = false;
    bool sessionBack = false;
    if (bytes.size() >= 2) {
        store([&] {
            const uint8_t category = bytes[0];
            const uint8_t value = bytes[1];
            // The third byte names the slot, sensor or fan: 1, 0, 1 says that slot 1 is now in
            // state 0. Without it, or with an index beyond the device's count, such a report is
            // ignored.
            const bool indexed = bytes.size() >= 3;
            const uint8_t index = indexed ? bytes[2] : 0;
            if (category == RaidState) {
                Logging::info() << "Detect packageVD changes: " << unsigned(value);
                raidStateInfo = value <= 3 || value == 15 ? value : kUndefinedState;
            } else if (category == Slot && indexed && index < deviceInfo.hddCount) {
                Logging::info() << "Detect HDD #" << unsigned(index) << " state change: " << unsigned(value);
                // A slot not seen before counts as having been in state 0, so a first report of
                // state 0 does not request the drive information.
                const HardDiskStateInfo previous = hddStates.emplace(index, 0).first->second;
                const HardDiskStateInfo stored = value <= 3 ? value : kUndefinedState;
                hddStates[index] = stored;
                if (stored == 0 && previous != 0)
                    driveInformationMark = true;
                // These are the states that calcConnectedHDDStates leaves out, so the record goes
                // as soon as the slot stops being connected.
                if (stored == 1 || stored == 2 || stored == kUndefinedState)
                    connectedHDDInfo.erase(index);
                // Only entering or leaving state 3 matters here: 0 to 3 and 3 to 1 set the mark, 0
                // to 1 does not.
                if ((stored == 3) != (previous == 3))
                    raidModeMark = true;
            } else if (category == Temperature && indexed && index < deviceInfo.temperatureSensorCount) {
                Logging::debug() << "Detect temperature sensor #" << unsigned(index)
                                 << " state change: " << unsigned(value);
                tempStates[index] = value < 3 ? value : kUndefinedState;
            } else if (category == Fan && indexed && index < deviceInfo.fanCount) {
                Logging::debug() << "Detect fan #" << unsigned(index) << " state change: " << unsigned(value);
                fanStates[index] = value < 3 ? value : kUndefinedState;
            } else if (category == Acknowledge) {
                sessionBack = processAcknowledgeState(report, raidModeMark);
            } else if (category == PowerMode) {
                Logging::info() << "Detect power mode changes: " << unsigned(value);
                powerModeState = value < 2 ? value : kUndefinedState;
                if (powerModeState == 0)
                    driveInformationMark = raidModeMark = true;
            }
        });
    }
    // Done after store has returned, so the cache mutex is not held during these calls. It does
    // not depend on actualize.
    if (sessionBack) {
        releaseSession();
        setEventPacketRetrieveBehavior(EventBehavior::NoEventPacketOnPacketRequest);
    }
    if (!actualize)
        return;
    if (raidModeMark && testRAIDModificationRequest()) {
        const uint8_t mode = claimRAID();
        if (isBaseRAIDMode(mode))
            store([&] { baseRAIDMode = mode; });
    }
    // The full refresh already includes the rebuild counts in state 1, so the smaller one is
    // needed only without it. Both call store and therefore have to stay outside the locked block
    // above.
    if (driveInformationMark)
        actualizeHDDCacheData();
    else if (raidStateInfo == 1)
        actualizeHDDRebuildCacheData();
}

// Runs inside the store of processInputReport, so it writes the members directly and must not lock
// again. The caller guarantees at least two bytes. True asks the caller to hand the session back.
bool AbstractHIDLegendAdapterPrivate::processAcknowledgeState(const InputReport& report, bool& raidModeMark)
{
    const uint8_t value = report.second[1];
    Logging::info() << "Detect acknowledge mode changes: " << unsigned(value);
    if (value >= 5) {
        acknowledgeState = kUndefinedState;
        raidModeMark = true;
        return false;
    }
    const uint8_t previous = acknowledgeState;
    acknowledgeState = value;
    if (value == 3 || value == 4)
        return true;
    if (value == 1) {
        // The arrival time of the report is used, not the present time, because a report may have
        // waited in the queue.
        acknowledgeRequestTimestamp = report.first;
    } else if (value == 0 && previous == 2) {
        // Going from 2 to 0 takes over the requested mode without asking the device. Any other way
        // to 0, such as 1 to 0, sets the mark so that the mode is read again.
        baseRAIDMode = acknowledgeRAID.targetMode;
        return true;
    } else {
        raidModeMark = true;
    }
    return false;
}

} // namespace Kelvor
