// The array rules of the two-bay device logic: capacities, bay selections, the validity of the
// caches, the feature tests, and the tests that permit a RAID or LED change.
#include "devices/twobay/Abstract2BayAdapterPrivate.h"

#include "HDDInfoChecks.h"

#include <algorithm>

namespace Kelvor {

namespace {

// Filters by exclusion: a state value that is not in the removed list stays in the result, even
// one the device logic has no name for. The bay numbers are kept as keys, so the result can have
// gaps.
HDDStateMap withoutStates(const HDDStateMap& states, std::initializer_list<uint8_t> removed)
{
    HDDStateMap result;
    for (const auto& [bay, state] : states)
        if (std::find(removed.begin(), removed.end(), state) == removed.end())
            result.emplace(bay, state);
    return result;
}

// One bay or sensor without a reading is enough for true; an empty map gives false, which is why
// callers compare the size as well.
template <class State> bool holdsNoValue(const std::map<uint8_t, State>& states)
{
    return std::any_of(states.begin(), states.end(), [](const auto& entry) { return entry.second == kTwoBayNoValue; });
}

// A count of zero means the model has nothing to read, so the cache can't be stale whatever the
// map holds. With a count of 2, a map of one entry asks for a new read, and so does a map of two
// entries where one is kTwoBayNoValue.
template <class State> bool invalidateRequiredStates(uint8_t count, const std::map<uint8_t, State>& states)
{
    return count != 0 && (holdsNoValue(states) || states.size() != count);
}

bool isLayout(uint8_t mode)
{
    return mode == RAID0 || mode == RAID1 || mode == JBOD;
}

// The smallest disk (the lowest bay among equals).
const HDDInfo& smallest(const HDDInfoMap& hddInfo)
{
    // The result of min_element is dereferenced unchecked, so the map must not be empty. Callers
    // go through enoughRecords() first.
    return std::min_element(
               hddInfo.begin(), hddInfo.end(),
               [](const auto& a, const auto& b) { return a.second.totalLBACount < b.second.totalLBACount; })
        ->second;
}

// True for an empty map, so this test alone does not protect a call of smallest().
bool allUsable(const HDDInfoMap& hddInfo)
{
    return std::all_of(hddInfo.begin(), hddInfo.end(), [](const auto& entry) { return entry.second.sizeValid(); });
}

// Striped and mirrored arrays need a record for every bay.
bool enoughRecords(const TwoBayCapabilities& capabilities, const HDDInfoMap& hddInfo)
{
    // The test for empty is not redundant: with maxHDD at 0 the size comparison would hold for an
    // empty map, and smallest() would then dereference the end iterator.
    return !hddInfo.empty() && hddInfo.size() >= capabilities.maxHDD;
}

} // namespace

// The count comes from the capabilities and not from the disks found, so it is what a complete
// array should have. No array, or a mode numbered above JBOD, gives zero.
uint8_t Abstract2BayAdapterPrivate::calcExpectedPackageVDDiskCount(uint8_t mode, const TwoBayCapabilities& capabilities)
{
    return mode == BaseRAID_None || mode > JBOD ? 0 : capabilities.maxHDD;
}

// For disks of 1000 and 800 KB, RAID0 gives 2 * 800 = 1600, RAID1 gives 800 and JBOD gives 1800. A
// single disk without a valid size makes the whole result 0 instead of a partial sum, so 0 means
// "not known" as well as "no array".
uint64_t Abstract2BayAdapterPrivate::calcPackageVDAvailableSize(uint8_t mode, const TwoBayCapabilities& capabilities,
                                                                const HDDInfoMap& hddInfo, bool rounded)
{
    switch (mode) {
    case RAID0:
        if (!enoughRecords(capabilities, hddInfo) || !allUsable(hddInfo))
            return 0;
        // The factor is the number of records, not maxHDD; enoughRecords() has already made sure
        // that it is not below maxHDD.
        return hddInfo.size() * smallest(hddInfo).capacityInKBytes(rounded);
    case RAID1:
        if (!enoughRecords(capabilities, hddInfo) || !allUsable(hddInfo))
            return 0;
        return smallest(hddInfo).capacityInKBytes(rounded);
    // JBOD does without enoughRecords(), since each disk counts for itself: one disk in two bays
    // gives its own capacity, and an empty map ends at a sum of 0.
    case JBOD: {
        if (!allUsable(hddInfo))
            return 0;
        uint64_t sum = 0;
        for (const auto& entry : hddInfo)
            sum += entry.second.capacityInKBytes(rounded);
        return sum;
    }
    default:
        return 0;
    }
}

// The space taken by the mirror copy, hence nonzero for RAID1 alone. It follows the same
// conditions as the RAID1 case of calcPackageVDAvailableSize(), so the two sizes are equal: 800
// each for disks of 1000 and 800.
uint64_t Abstract2BayAdapterPrivate::calcPackageVDBackupSize(uint8_t mode, const TwoBayCapabilities& capabilities,
                                                             const HDDInfoMap& hddInfo, bool rounded)
{
    if (mode != RAID1 || !enoughRecords(capabilities, hddInfo) || !allUsable(hddInfo))
        return 0;
    return smallest(hddInfo).capacityInKBytes(rounded);
}

uint64_t Abstract2BayAdapterPrivate::calcPackageVDUnusedSize(uint8_t, const TwoBayCapabilities&, const HDDInfoMap&,
                                                             bool)
{
    return 0;
}

// Every bay that is neither online nor encrypted counts as missing, including one with no reading
// yet. For {0: DiskOnline, 1: DiskAbsent} the result holds bay 1 only.
HDDStateMap Abstract2BayAdapterPrivate::calcMissingHDDStates(const HDDStateMap& states)
{
    return withoutStates(states, {TwoBayStates::DiskOnline, TwoBayStates::DiskEncrypted});
}

// Not the exact complement of calcMissingHDDStates(): a state value outside the named ones is left
// in both results.
HDDStateMap Abstract2BayAdapterPrivate::calcConnectedHDDStates(const HDDStateMap& states)
{
    return withoutStates(states, {TwoBayStates::DiskOffline, TwoBayStates::DiskAbsent, kTwoBayNoValue});
}

HDDStateMap Abstract2BayAdapterPrivate::calcEncryptedHDDStates(const HDDStateMap& states)
{
    return withoutStates(
        states, {TwoBayStates::DiskOnline, TwoBayStates::DiskOffline, TwoBayStates::DiskAbsent, kTwoBayNoValue});
}

// Asks for a new read when there are no records or one lacks details. The number of records is not
// compared with maxHDD, unlike the sensor and fan overloads, which want exactly one entry per
// unit.
bool Abstract2BayAdapterPrivate::invalidateRequired(const TwoBayCapabilities& capabilities, const HDDInfoMap& hddInfo)
{
    if (capabilities.maxHDD == 0)
        return false;
    return hddInfo.empty() ||
           std::any_of(hddInfo.begin(), hddInfo.end(), [](const auto& entry) { return !hasAllDetails(entry.second); });
}

bool Abstract2BayAdapterPrivate::invalidateRequired(const TwoBayCapabilities& capabilities, const TempStateMap& states)
{
    return invalidateRequiredStates(capabilities.maxTemperatureSensor, states);
}

bool Abstract2BayAdapterPrivate::invalidateRequired(const TwoBayCapabilities& capabilities, const FanStateMap& states)
{
    return invalidateRequiredStates(capabilities.maxFan, states);
}

// Both values are tested within one readCache() call, so they belong to the same moment of the
// cache.
bool Abstract2BayAdapterPrivate::isMCUConfigurationValid() const
{
    return readCache(
        [](const TwoBayCache& cache) { return !cache.capabilities.isBlank() && !cache.mcuVersion.isBlank(); });
}

// The least that must be known about the array: a reading for each bay plus the five single
// values. Without bays the disk states are passed over, but the single values are still required.
bool Abstract2BayAdapterPrivate::isMinConfigurationValid() const
{
    return readCache([](const TwoBayCache& cache) {
        const uint8_t bays = cache.capabilities.maxHDD;
        if (bays != 0 && (cache.hddStates.size() != bays || holdsNoValue(cache.hddStates)))
            return false;
        return cache.raidMode != kTwoBayNoValue && cache.packageVDState != kTwoBayNoValue &&
               cache.acknowledgeState != kTwoBayNoValue && cache.powerModeState != kTwoBayNoValue &&
               cache.interfaceType != kTwoBayNoValue;
    });
}

bool Abstract2BayAdapterPrivate::isOptionalConfigurationValid() const
{
    const bool cached = readCache([](const TwoBayCache& cache) {
        const TwoBayCapabilities& caps = cache.capabilities;
        if (caps.maxHDD != 0 && invalidateRequired(caps, cache.hddInfo))
            return false;
        return !invalidateRequired(caps, cache.temperatureStates) && !invalidateRequired(caps, cache.fanStates);
    });
    if (!cached)
        return false;
    // The model's test reads the cache itself: asked outside the cache's mutex.
    const bool serialKnown = readCache([](const TwoBayCache& cache) { return !cache.unitSerialNumber.empty(); });
    // A missing serial number spoils the configuration only for a model that can be asked for one;
    // otherwise the cache could never become valid.
    return serialKnown || !testUnitSerialNumberRequest();
}

bool Abstract2BayAdapterPrivate::testOnBoardHDDRequest() const
{
    return false;
}

bool Abstract2BayAdapterPrivate::testAssociatedHDDRequest() const
{
    return false;
}

bool Abstract2BayAdapterPrivate::testUnitSerialNumberRequest() const
{
    return false;
}

bool Abstract2BayAdapterPrivate::testSuspendRequest() const
{
    return false;
}

bool Abstract2BayAdapterPrivate::testRAIDRequest() const
{
    return true;
}

// A value outside the listed enumerators leaves the switch and counts as not supported.
bool Abstract2BayAdapterPrivate::test(Features feature) const
{
    switch (feature) {
    case OnBoardHDDRequest:
        return testOnBoardHDDRequest();
    case AssociatedHDDRequest:
        return testAssociatedHDDRequest();
    case UnitSerialNumberRequest:
        return testUnitSerialNumberRequest();
    case SuspendRequest:
        return testSuspendRequest();
    case RAIDRequest:
        return testRAIDRequest();
    }
    return false;
}

// Works by exclusion through calcEncryptedHDDStates(), so one bay left over after removing the
// online, offline, absent and unread ones is enough.
bool Abstract2BayAdapterPrivate::isEncrypted() const
{
    return readCache([](const TwoBayCache& cache) { return !calcEncryptedHDDStates(cache.hddStates).empty(); });
}

bool Abstract2BayAdapterPrivate::isEncryptionSupported() const
{
    return readCache([](const TwoBayCache& cache) { return cache.mcuVersion.hardwareType == 11; });
}

// Capabilities and disk records come from the caller, while power mode and encryption are read
// from the cache, each in a separate readCache() call. The tests that need no device run first, so
// a refused change costs no exchange with it.
bool Abstract2BayAdapterPrivate::testModification(BaseRAIDMode target, const TwoBayCapabilities& capabilities,
                                                  const HDDInfoMap& hddInfo) const
{
    if (!testRAIDRequest())
        return false;
    if (readCache([](const TwoBayCache& cache) { return cache.powerModeState; }) == TwoBayStates::PowerLow)
        return false;
    if (isEncryptionSupported() && isEncrypted())
        return false;
    if (!isLayout(target))
        return false;
    // JBOD needs at least one disk, the other layouts exactly maxHDD. With two bays and one
    // record, JBOD passes here and RAID1 is refused.
    if (hddInfo.empty() || (target != JBOD && hddInfo.size() != capabilities.maxHDD))
        return false;
    // Last, the device itself: it refuses while it initialises or holds no layout.
    return isLayout(claimRAID());
}

bool Abstract2BayAdapterPrivate::testModification(const LEDGroupRGBConfigurationType& configuration) const
{
    // Both must hold to refuse: while the integration is supported and switched on, the LEDs are
    // not open to a configuration from here.
    if (getSupportSprucifyLEDIntegration() && getSprucifyLEDIntegrationIncluded())
        return false;
    // The cached flag is tested before claimLEDCapabilities(), so a model without LED requests is
    // not asked for its LED capabilities.
    if (!(readCache([](const TwoBayCache& cache) { return cache.capabilities.flags; }) &
          TwoBayCapabilities::FlagLEDRequest))
        return false;
    const LEDCapabilities led = claimLEDCapabilities();
    if (led.groupCount() == 0)
        return false;
    if (configuration.group() > led.groupCount() + 1)
        return false;
    if (configuration.sequenceType() == 0)
        return false;
    return configuration.colorQuantity() < 9;
}

bool Abstract2BayAdapterPrivate::testModification(const LEDGroupMonoConfigurationType& configuration) const
{
    if (!(readCache([](const TwoBayCache& cache) { return cache.capabilities.flags; }) &
          TwoBayCapabilities::FlagLEDRequest))
        return false;
    const LEDCapabilities led = claimLEDCapabilities();
    // The group must satisfy both limits: the count the device reports and the fixed 6. This comes
    // before groupType(), which is called with the group number.
    if (led.groupCount() == 0 || configuration.group > led.groupCount() || configuration.group > 6)
        return false;
    // The group's type decides the range: type 1 takes 0 or 1, type 2 any value, and a group of
    // another type can't be set this way.
    switch (led.groupType(configuration.group)) {
    case 1:
        return configuration.value <= 1;
    case 2:
        return true;
    default:
        return false;
    }
}

} // namespace Kelvor
