// Completing the cache of the two-bay device logic: the disk information of the present bays,
// the rebuild progress, the optional configuration, and the system drives of the unit.
#include "devices/twobay/Abstract2BayAdapterPrivate.h"

#include "HDDInfoChecks.h"

#include "devices/core/Logging.h"
#include "devices/core/StateMapReplacement.h"
#include "devices/core/WideText.h"

#include <algorithm>
#include <cwctype>

namespace Kelvor {

namespace {

// Stands for a bay that holds a disk whose details could not be read.
HDDInfo emptyRecord()
{
    return HDDInfo{};
}

// The base() of the reverse iterator is one past the last non-blank: "  AB " gives positions 2 and
// 4, hence "AB". For a blank text first is the end and last the beginning, so the comparison fails
// and the result is empty.
std::wstring trimmed(const std::wstring& text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), [](wchar_t c) { return std::iswspace(c); });
    const auto last = std::find_if_not(text.rbegin(), text.rend(), [](wchar_t c) { return std::iswspace(c); }).base();
    return first < last ? std::wstring(first, last) : std::wstring();
}

// The first `length` characters of the unit serial against those of the drive serial, read
// forwards or backwards.
bool serialsMatch(const std::wstring& unit, const std::wstring& drive)
{
    // Only the shorter length counts: unit "ABC" matches drive "ABC123", and also "321CBA" read
    // backwards. An empty text would match everything, so findDisks filters those out beforehand.
    const size_t length = std::min(unit.size(), drive.size());
    const std::wstring backwards(drive.rbegin(), drive.rend());
    return unit.compare(0, length, drive, 0, length) == 0 || unit.compare(0, length, backwards, 0, length) == 0;
}

} // namespace

// Rebuilds the disk records of the present bays and returns whether they differ from the cached
// ones. The enclosure is asked first; if it cannot be asked or a bay fails, the drives known to
// the system are used where that is supported.
bool Abstract2BayAdapterPrivate::actualizeHDDCacheData()
{
    struct Inputs {
        HDDStateMap present;
        uint8_t packageVDState;
        std::string unitSerialNumber;
    };
    // Copies the inputs out in one read, so that the device requests below run outside the cache
    // callback.
    const Inputs in = readCache([](const TwoBayCache& cache) {
        return Inputs{calcConnectedHDDStates(cache.hddStates), cache.packageVDState, cache.unitSerialNumber};
    });

    HDDInfoMap fresh;
    bool done = false;
    bool askedEnclosure = false;
    if (testOnBoardHDDRequest()) {
        bool allAnswered = true;
        for (const auto& entry : in.present) {
            const uint8_t bay = entry.first;
            askedEnclosure = true;
            const uint64_t count = claimHDDTotalLBACount(bay);
            // Zero is also what claimHDDTotalLBACount returns for an answer of the wrong length,
            // so it is taken as no answer. The remaining requests for this bay are skipped, and
            // the enclosure's result counts as incomplete.
            if (count == 0) {
                allAnswered = false;
                fresh[bay] = emptyRecord();
                continue;
            }
            HDDInfo record;
            record.totalLBACount = count;
            record.firmwareRevision = claimHDDFirmwareRevision(bay);
            record.serialNumber = claimHDDSerialNumber(bay);
            record.modelName = claimHDDModelName(bay);
            record.rebuildLBACount =
                in.packageVDState == TwoBayStates::ArrayRebuilding ? claimHDDRebuildLBACount(bay) : 0;
            fresh[bay] = record;
        }
        // With no bay present the loop does not run, so this is true and the empty map is the
        // final result.
        done = allAnswered;
    }
    if (!done && testAssociatedHDDRequest()) {
        // Drops what the enclosure did deliver, so the records never mix both sources. If this
        // branch is not supported, the partial enclosure records are kept.
        fresh.clear();
        const DriveList drives = findDisks(0, 0, in.unitSerialNumber);
        Logging::debug() << "Found next JBOD HDDs: " << drives.size();
        size_t k = 0;
        for (const auto& entry : in.present) {
            HDDInfo record;
            // Drives are paired with bays by position, which is only done when the numbers agree.
            // With two bays and one drive found it is unknown which bay it belongs to, so both get
            // empty records.
            if (drives.size() == in.present.size() && drives[k]) {
                const auto& drive = drives[k];
                record.totalLBACount = drive->getSectorCount();
                record.firmwareRevision = narrowLow8(drive->getFirmwareRevision());
                record.serialNumber = narrowLow8(drive->getSerialNumber());
                record.modelName = narrowLow8(drive->getProductName());
                record.sectorSize = drive->getSectorSize();
            }
            fresh[entry.first] = record;
            ++k;
        }
        done = true;
    }
    // Reached with work to do only when neither source could be asked. After an enclosure attempt
    // the map already holds a record for each present bay.
    if (!done && !askedEnclosure) {
        for (const auto& entry : in.present)
            fresh[entry.first] = emptyRecord();
    }

    const auto now = platform::Clock::current().steadyNow();
    return writeCache([&](TwoBayCache& cache) {
        // Must be compared before the swap, which moves the old records into fresh. The time is
        // updated even when nothing changed.
        const bool changed = !sameDisks(cache.hddInfo, fresh);
        cache.hddInfo.swap(fresh);
        cache.hddCacheUpdatedAt = now;
        return changed;
    });
}

// Updates just the rebuild counts of the cached disks, a cheaper step than reading every record
// again. It does nothing unless the array is rebuilding and the enclosure can be asked.
bool Abstract2BayAdapterPrivate::actualizeHDDRebuildCacheData()
{
    const auto bays = readCache([](const TwoBayCache& cache) {
        std::vector<uint8_t> list;
        if (cache.packageVDState == TwoBayStates::ArrayRebuilding)
            for (const auto& entry : cache.hddInfo)
                list.push_back(entry.first);
        return std::make_pair(cache.packageVDState == TwoBayStates::ArrayRebuilding, list);
    });
    if (!bays.first || !testOnBoardHDDRequest())
        return false;
    std::map<uint8_t, uint64_t> counts;
    for (uint8_t bay : bays.second)
        counts[bay] = claimHDDRebuildLBACount(bay);
    const auto now = platform::Clock::current().steadyNow();
    return writeCache([&](TwoBayCache& cache) {
        bool changed = false;
        for (const auto& [bay, count] : counts) {
            // The disk may have left the cache since the bays were listed. Looking it up without
            // inserting keeps a removed disk from coming back.
            auto record = cache.hddInfo.find(bay);
            if (record == cache.hddInfo.end())
                continue;
            changed = changed || record->second.rebuildLBACount != count;
            record->second.rebuildLBACount = count;
        }
        cache.hddCacheUpdatedAt = now;
        return changed;
    });
}

// Fills in the parts of the cache that are missing or need renewal. It returns false only without
// a valid MCU configuration; true does not mean that something changed. The changed pointer may be
// null, and the assignments here only raise the flag, so the caller sets it to false first.
bool Abstract2BayAdapterPrivate::actualizeOptionalData(bool* changed)
{
    if (!isMCUConfigurationValid())
        return false;

    // The serial number comes before the disks because actualizeHDDCacheData matches system drives
    // against it. While it is empty it is asked for again on each call.
    const bool serialMissing = readCache([](const TwoBayCache& cache) { return cache.unitSerialNumber.empty(); });
    if (serialMissing && testUnitSerialNumberRequest()) {
        std::string serial = claimUnitSerialNumber();
        writeCache([&](TwoBayCache& cache) {
            if (changed && serial != cache.unitSerialNumber)
                *changed = true;
            cache.unitSerialNumber = std::move(serial);
        });
    }

    struct Needs {
        TwoBayCapabilities capabilities;
        bool disks, temperatures, fans;
    };
    // All three decisions come from one read of the cache, together with the capabilities that
    // tell the later requests how many sensors and fans to ask.
    const Needs needs = readCache([](const TwoBayCache& cache) {
        const TwoBayCapabilities& caps = cache.capabilities;
        return Needs{caps, invalidateRequired(caps, cache.hddInfo), invalidateRequired(caps, cache.temperatureStates),
                     invalidateRequired(caps, cache.fanStates)};
    });
    if (needs.disks) {
        const bool disksChanged = actualizeHDDCacheData();
        if (changed && disksChanged)
            *changed = true;
    }
    if (needs.temperatures) {
        TempStateMap fresh = claimTempStates(needs.capabilities);
        writeCache([&](TwoBayCache& cache) { replaceStateMap(cache.temperatureStates, fresh, changed); });
    }
    if (needs.fans) {
        FanStateMap fresh = claimFanStates(needs.capabilities);
        writeCache([&](TwoBayCache& cache) { replaceStateMap(cache.fanStates, fresh, changed); });
    }
    const auto now = platform::Clock::current().steadyNow();
    // Stamped even when no part needed renewal: it records when the check last ran.
    writeCache([now](TwoBayCache& cache) { cache.optionalDataUpdatedAt = now; });
    return true;
}

DriveList Abstract2BayAdapterPrivate::findDisks(uint16_t vendorId, uint16_t productId, const std::string& serial) const
{
    const std::wstring unit = trimmed(widenBytes(serial));
    // An empty unit serial number yields no drives. Without this test it would match every drive
    // that has a serial number.
    if (unit.empty())
        return {};
    DriveList matching;
    for (auto& drive : DeviceDiscovery::getAllDrives(vendorId, productId, static_cast<IEntryPoint::AccessMode>(1),
                                                     IEntryPoint::Shared)) {
        if (!drive)
            continue;
        const std::wstring driveSerial = trimmed(drive->getSerialNumber());
        if (!driveSerial.empty() && serialsMatch(unit, driveSerial))
            matching.push_back(drive);
    }
    return matching;
}

} // namespace Kelvor
