// Keeping the cache current: the drive information of the connected slots, rebuild progress,
// the optional states, and the input reports through which the enclosure announces changes.
#include "devices/core/Logging.h"
#include "devices/hid/AbstractHIDLegendAdapterPrivate.h"
#include "devices/core/WideText.h"
#include "platform/Clock.h"

#include "devices/core/AbstractDriveEntryPoint.h"

namespace Kelvor {

namespace {

using HDDInfoMap = AbstractHIDLegendAdapterPrivate::HDDInfoMap;

constexpr uint32_t kRequestPauseMs = 100;
constexpr uint64_t kOnBoardSectorSize = 512;

enum Category : uint8_t { RaidState = 0, Slot = 1, Temperature = 2, Fan = 3, Acknowledge = 4, PowerMode = 5 };

/** Sets the time point to now however the scope is left. */
class StampOnExit {
public:
    explicit StampOnExit(std::chrono::steady_clock::time_point& stamp) : stamp_(stamp) {}
    ~StampOnExit() { stamp_ = platform::Clock::current().steadyNow(); }
    StampOnExit(const StampOnExit&) = delete;
    StampOnExit& operator=(const StampOnExit&) = delete;

private:
    std::chrono::steady_clock::time_point& stamp_;
};

bool sameRecord(const AbstractHIDLegendHDDInfo& a, const AbstractHIDLegendHDDInfo& b)
{
    return a.totalLBACount == b.totalLBACount && a.firmwareRevision == b.firmwareRevision &&
           a.serialNumber == b.serialNumber && a.modelName == b.modelName && a.rebuildLBACount == b.rebuildLBACount &&
           a.sectorSize == b.sectorSize;
}

/** Swaps `fresh` into `cached`; whether anything differed. */
bool replaceRecords(HDDInfoMap& cached, HDDInfoMap& fresh)
{
    bool changed = cached.size() != fresh.size();
    for (auto a = cached.begin(), b = fresh.begin(); !changed && a != cached.end(); ++a, ++b)
        changed = a->first != b->first || !sameRecord(a->second, b->second);
    cached.swap(fresh);
    return changed;
}

template <typename Map> bool replaceStates(Map& cached, Map& fresh)
{
    const bool changed = cached != fresh;
    cached.swap(fresh);
    return changed;
}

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

bool AbstractHIDLegendAdapterPrivate::actualizeHDDCacheData()
{
    const StampOnExit stamp(hddRebuildLBACountUpdateTimestamp);
    const HDDStates connected = calcConnectedHDDStates(hddStates);
    HDDInfoMap fresh;
    bool requested = false;
    if (testOnBoardHDDRequest()) {
        size_t answered = 0;
        for (const auto& slot : connected) {
            requested = true;
            const uint64_t blocks = claimHDDTotalLBACount(slot.first);
            platform::Clock::sleepMs(kRequestPauseMs);
            if (blocks == 0) {
                fresh[slot.first] = {};
                continue;
            }
            std::string firmware = claimHDDFirmwareRevision(slot.first);
            std::string serial = claimHDDSerialNumber(slot.first);
            std::string model = claimHDDModelName(slot.first);
            const uint64_t rebuilt = raidStateInfo == 1 ? claimHDDRebuildLBACount(slot.first) : 0;
            fresh[slot.first] = {blocks,  std::move(firmware), std::move(serial), std::move(model),
                                 rebuilt, kOnBoardSectorSize};
            ++answered;
            platform::Clock::sleepMs(kRequestPauseMs);
        }
        if (answered == connected.size())
            return replaceRecords(connectedHDDInfo, fresh);
    }
    if (testAssociatedHDDRequest()) {
        fresh.clear();
        const DriveList drives = findDisks(0, 0, deviceSerial);
        Logging::debug() << "Found next JBOD HDDs: " << drives.size();
        auto drive = drives.begin();
        for (const auto& slot : connected) {
            if (drives.size() != connected.size())
                fresh[slot.first] = {};
            else if (const auto& entry = *drive++)
                fresh[slot.first] = recordOf(*entry);
        }
        return replaceRecords(connectedHDDInfo, fresh);
    }
    if (!requested)
        for (const auto& slot : connected)
            fresh[slot.first] = {};
    return replaceRecords(connectedHDDInfo, fresh);
}

bool AbstractHIDLegendAdapterPrivate::actualizeHDDRebuildCacheData()
{
    if (raidStateInfo != 1 || !testOnBoardHDDRequest())
        return false;
    const StampOnExit stamp(hddRebuildLBACountUpdateTimestamp);
    bool changed = false;
    for (auto& slot : connectedHDDInfo) {
        const uint64_t rebuilt = claimHDDRebuildLBACount(slot.first);
        changed = changed || rebuilt != slot.second.rebuildLBACount;
        slot.second.rebuildLBACount = rebuilt;
        platform::Clock::sleepMs(kRequestPauseMs);
    }
    return changed;
}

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
    if (isRAIDSetupInProgress())
        return true;
    if (!isMCUConfigurationValid())
        return false;
    bool anyChange = false;
    if (invalidateRequired(deviceInfo, connectedHDDInfo))
        anyChange = actualizeHDDCacheData() || anyChange;
    if (invalidateRequired(deviceInfo.temperatureSensorCount, tempStates)) {
        auto fresh = claimTempStates(deviceInfo);
        anyChange = replaceStates(tempStates, fresh) || anyChange;
    }
    if (invalidateRequired(deviceInfo.fanCount, fanStates)) {
        auto fresh = claimFanStates(deviceInfo);
        anyChange = replaceStates(fanStates, fresh) || anyChange;
    }
    if (changed && anyChange)
        *changed = true;
    optionalConfigUpdateTimestamp = platform::Clock::current().steadyNow();
    return true;
}

bool AbstractHIDLegendAdapterPrivate::tryProcessInputReport(bool actualize)
{
    InputReport report;
    if (!getInputReport(report))
        return false;
    processInputReport(std::move(report), actualize);
    return true;
}

void AbstractHIDLegendAdapterPrivate::processInputReport(InputReport report, bool actualize)
{
    const Bytes& bytes = report.second;
    bool driveInformationMark = false;
    bool raidModeMark = false;
    if (bytes.size() >= 2) {
        const uint8_t category = bytes[0];
        const uint8_t value = bytes[1];
        const bool indexed = bytes.size() >= 3;
        const uint8_t index = indexed ? bytes[2] : 0;
        if (category == RaidState) {
            Logging::info() << "Detect packageVD changes: " << unsigned(value);
            raidStateInfo = value <= 3 || value == 15 ? value : kUndefinedState;
        } else if (category == Slot && indexed && index < deviceInfo.hddCount) {
            Logging::info() << "Detect HDD #" << unsigned(index) << " state change: " << unsigned(value);
            const HardDiskStateInfo previous = hddStates.emplace(index, 0).first->second;
            const HardDiskStateInfo stored = value <= 3 ? value : kUndefinedState;
            hddStates[index] = stored;
            if (stored == 0 && previous != 0)
                driveInformationMark = true;
            if (stored == 1 || stored == 2 || stored == kUndefinedState)
                connectedHDDInfo.erase(index);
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
            processAcknowledgeState(report, raidModeMark);
        } else if (category == PowerMode) {
            Logging::info() << "Detect power mode changes: " << unsigned(value);
            powerModeState = value < 2 ? value : kUndefinedState;
            if (powerModeState == 0)
                driveInformationMark = raidModeMark = true;
        }
    }
    if (!actualize)
        return;
    if (raidModeMark && testRAIDModificationRequest()) {
        const uint8_t mode = claimRAID();
        if (isBaseRAIDMode(mode))
            baseRAIDMode = mode;
    }
    if (driveInformationMark)
        actualizeHDDCacheData();
    else if (raidStateInfo == 1)
        actualizeHDDRebuildCacheData();
}

void AbstractHIDLegendAdapterPrivate::processAcknowledgeState(const InputReport& report, bool& raidModeMark)
{
    const uint8_t value = report.second[1];
    Logging::info() << "Detect acknowledge mode changes: " << unsigned(value);
    if (value >= 5) {
        acknowledgeState = kUndefinedState;
        raidModeMark = true;
        return;
    }
    const uint8_t previous = acknowledgeState;
    acknowledgeState = value;
    if (value == 3 || value == 4) {
        releaseSession();
        setEventPacketRetrieveBehavior(EventBehavior::NoEventPacketOnPacketRequest);
    } else if (value == 1) {
        acknowledgeRequestTimestamp = report.first;
    } else if (value == 0 && previous == 2) {
        releaseSession();
        setEventPacketRetrieveBehavior(EventBehavior::NoEventPacketOnPacketRequest);
        baseRAIDMode = acknowledgeRAID.second;
    } else {
        raidModeMark = true;
    }
}

} // namespace Kelvor
