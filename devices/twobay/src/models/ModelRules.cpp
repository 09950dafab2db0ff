/*
 * Refills a two-bay device's cache step by step: a value is claimed first, then stored in its own
 * short writeCache call. Between two steps a reader can therefore find new values beside old ones.
 * Both early returns come before the first write.
 */
#include "ModelRules.h"

namespace Kelvor {

namespace {

// Without `changed` the comparison is skipped, but the value is still stored.
template <typename T> void note(T& member, const T& value, bool* changed)
{
    if (changed && member != value)
        *changed = true;
    member = value;
}

} // namespace

bool resetModelCache(Abstract2BayAdapterPrivate& device, bool* changed, const ModelCacheRules& rules)
{
    if (!device.isMCUConfigurationValid())
        return false;
    const ExtendedRAIDMode raid = device.claimRAID();
    if (raid == ExtendedRAID_Initialising || raid == ExtendedRAID_NoValue)
        return false;
    // Any other mode is cached as Undefined. The cast keeps the number, so both enums must agree
    // on these three layouts.
    const BaseRAIDMode base = raid == ExtendedRAID_0 || raid == ExtendedRAID_1 || raid == ExtendedRAID_JBOD
                                  ? static_cast<BaseRAIDMode>(raid)
                                  : Undefined;

    // The device is asked outside the cache's mutex; each answer is noted as it comes.
    const TwoBayCapabilities capabilities =
        device.readCache([](const TwoBayCache& cache) { return cache.capabilities; });
    device.writeCache([&](TwoBayCache& cache) { note(cache.raidMode, base, changed); });
    if (rules.askInterfaceType) {
        const uint8_t interfaceType = device.claimInterfaceType();
        device.writeCache([&](TwoBayCache& cache) { note(cache.interfaceType, interfaceType, changed); });
    } else {
        // A link already in the cache stays as it is, so a second reset raises nothing here.
        device.writeCache([&](TwoBayCache& cache) {
            if (cache.interfaceType == kTwoBayNoValue)
                note(cache.interfaceType, TwoBayStates::InterfaceUSB, changed);
        });
    }
    const uint8_t array = device.claimPackageVDState();
    device.writeCache([&](TwoBayCache& cache) { note(cache.packageVDState, array, changed); });
    const HDDStateMap bays = device.claimHDDStates(capabilities);
    device.writeCache([&](TwoBayCache& cache) { note(cache.hddStates, bays, changed); });
    const uint8_t acknowledge = device.claimAcknowledgeState();
    device.writeCache([&](TwoBayCache& cache) { note(cache.acknowledgeState, acknowledge, changed); });
    const uint8_t power = rules.askPowerMode ? device.claimPowerModeState() : TwoBayStates::PowerNormal;
    device.writeCache([&](TwoBayCache& cache) { note(cache.powerModeState, power, changed); });
    const std::string alias = device.claimAlias();
    // Emptying the three collections does not raise `changed`. It must precede
    // actualizeOptionalData, or entries that call adds would be lost.
    device.writeCache([&](TwoBayCache& cache) {
        note(cache.alias, alias, changed);
        cache.hddInfo.clear();
        cache.temperatureStates.clear();
        cache.fanStates.clear();
    });
    device.actualizeOptionalData(changed);
    // Seeds the pair only while both are unset; `changed` is not raised for it.
    device.writeCache([base](TwoBayCache& cache) {
        if (cache.previousRAID == kTwoBayNoValue && cache.targetRAID == kTwoBayNoValue)
            cache.previousRAID = cache.targetRAID = base;
    });
    return true;
}

} // namespace Kelvor
