#include "devices/twobay/Abstract2BayAdapter.h"

#include "HDDInfoChecks.h"

#include <chrono>
#include <cstdio>
#include <mutex>
#include <shared_mutex>

namespace Kelvor {

namespace {

template <size_t N> uint64_t packed(const std::array<uint8_t, N>& bytes)
{
    uint64_t value = 0;
    for (size_t i = 0; i < N; ++i)
        value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    return value;
}

bool isLayout(uint8_t mode)
{
    return mode == RAID0 || mode == RAID1 || mode == JBOD;
}

} // namespace

template <class F> auto Abstract2BayAdapter::shared(F&& f) const
{
    std::shared_lock<std::shared_mutex> lock(d->cacheLock());
    return f();
}

template <class F> auto Abstract2BayAdapter::exclusive(F&& f) const
{
    std::unique_lock<std::shared_mutex> lock(d->cacheLock());
    return f();
}

template <class F> auto Abstract2BayAdapter::fromCache(F&& f) const
{
    return shared([&] { return d->readCache(f); });
}

Abstract2BayAdapter::Abstract2BayAdapter(std::unique_ptr<Abstract2BayAdapterPrivate>&& device) : d(std::move(device)) {}

Abstract2BayAdapter::~Abstract2BayAdapter()
{
    // A model's device logic must not be half destroyed while its tasks still call into it.
    if (d)
        d->safeRelease();
}

Abstract2BayAdapter::Abstract2BayAdapter(Abstract2BayAdapter&& other) noexcept : d(std::move(other.d)) {}

Abstract2BayAdapter& Abstract2BayAdapter::operator=(Abstract2BayAdapter&& other) noexcept
{
    if (this != &other) {
        if (d)
            d->safeRelease();
        d = std::move(other.d);
    }
    return *this;
}

// Cached or fresh values.

BaseRAIDMode Abstract2BayAdapter::getBaseRAID(bool cached) const
{
    if (cached)
        return fromCache([](const TwoBayCache& c) { return c.raidMode; });
    const ExtendedRAIDMode mode = exclusive([this] { return d->claimRAID(); });
    return isLayout(mode) ? static_cast<BaseRAIDMode>(mode) : Undefined;
}

std::string Abstract2BayAdapter::getAlias(bool cached) const
{
    if (cached)
        return fromCache([](const TwoBayCache& c) { return c.alias; });
    return exclusive([this] { return d->claimAlias(); });
}

uint8_t Abstract2BayAdapter::getPackageVDState(bool cached) const
{
    if (cached)
        return fromCache([](const TwoBayCache& c) { return c.packageVDState; });
    return exclusive([this] { return d->claimPackageVDState(); });
}

HDDStateMap Abstract2BayAdapter::getHDDStates(bool cached) const
{
    if (cached)
        return fromCache([](const TwoBayCache& c) { return c.hddStates; });
    return exclusive(
        [this] { return d->claimHDDStates(d->readCache([](const TwoBayCache& c) { return c.capabilities; })); });
}

TempStateMap Abstract2BayAdapter::getTempStates(bool cached) const
{
    if (cached)
        return fromCache([](const TwoBayCache& c) { return c.temperatureStates; });
    return exclusive(
        [this] { return d->claimTempStates(d->readCache([](const TwoBayCache& c) { return c.capabilities; })); });
}

FanStateMap Abstract2BayAdapter::getFanStates(bool cached) const
{
    if (cached)
        return fromCache([](const TwoBayCache& c) { return c.fanStates; });
    return exclusive(
        [this] { return d->claimFanStates(d->readCache([](const TwoBayCache& c) { return c.capabilities; })); });
}

uint8_t Abstract2BayAdapter::getAcknowledgeState(bool cached) const
{
    if (cached)
        return fromCache([](const TwoBayCache& c) { return c.acknowledgeState; });
    return exclusive([this] { return d->claimAcknowledgeState(); });
}

uint8_t Abstract2BayAdapter::getPowerModeState(bool cached) const
{
    if (cached)
        return fromCache([](const TwoBayCache& c) { return c.powerModeState; });
    return exclusive([this] { return d->claimPowerModeState(); });
}

uint64_t Abstract2BayAdapter::getMCUVersion(bool cached) const
{
    if (cached)
        return fromCache([](const TwoBayCache& c) { return packed(c.mcuVersion.bytes()); });
    return packed(exclusive([this] { return d->claimMCUVersion(); }).bytes());
}

uint8_t Abstract2BayAdapter::getMCUHardwareType(bool cached) const
{
    return static_cast<uint8_t>(getMCUVersion(cached));
}

uint8_t Abstract2BayAdapter::getMCUMajorVersion(bool cached) const
{
    return static_cast<uint8_t>(getMCUVersion(cached) >> 16);
}

uint8_t Abstract2BayAdapter::getMCUMinorVersion(bool cached) const
{
    return static_cast<uint8_t>(getMCUVersion(cached) >> 24);
}

uint8_t Abstract2BayAdapter::getMCURevisionVersion(bool cached) const
{
    return static_cast<uint8_t>(getMCUVersion(cached) >> 32);
}

std::string Abstract2BayAdapter::getMCUVersionString(bool cached) const
{
    const uint64_t version = getMCUVersion(cached);
    char text[16];
    std::snprintf(text, sizeof(text), "%02X.%02X.%02X.%02X.%02X", unsigned(version & 0xFF),
                  unsigned((version >> 8) & 0xFF), unsigned((version >> 16) & 0xFF), unsigned((version >> 24) & 0xFF),
                  unsigned((version >> 32) & 0xFF));
    return text;
}

uint8_t Abstract2BayAdapter::getInterfaceType(bool cached) const
{
    if (cached)
        return fromCache([](const TwoBayCache& c) { return c.interfaceType; });
    return exclusive([this] { return d->claimInterfaceType(); });
}

uint64_t Abstract2BayAdapter::getMCUCapabilities(bool cached) const
{
    if (cached)
        return fromCache([](const TwoBayCache& c) { return packed(c.capabilities.bytes()); });
    return packed(exclusive([this] { return d->claimCapabilities(); }).bytes());
}

uint8_t Abstract2BayAdapter::getMCUCapabilityMaxHDDCount(bool cached) const
{
    return static_cast<uint8_t>(getMCUCapabilities(cached));
}

uint8_t Abstract2BayAdapter::getMCUCapabilityMaxFanCount(bool cached) const
{
    return static_cast<uint8_t>(getMCUCapabilities(cached) >> 8);
}

uint8_t Abstract2BayAdapter::getMCUCapabilityMaxTempSensorCount(bool cached) const
{
    return static_cast<uint8_t>(getMCUCapabilities(cached) >> 16);
}

uint8_t Abstract2BayAdapter::getMCUCapabilityPSUCount(bool cached) const
{
    return static_cast<uint8_t>(getMCUCapabilities(cached) >> 24);
}

bool Abstract2BayAdapter::getMCUCapabilityBuzzer(bool cached) const
{
    return static_cast<uint8_t>(getMCUCapabilities(cached) >> 32) != 0;
}

bool Abstract2BayAdapter::getMCUCapabilityIdentify(bool cached) const
{
    return static_cast<uint8_t>(getMCUCapabilities(cached) >> 40) != 0;
}

namespace {
bool flagOf(uint64_t capabilities, uint8_t flag)
{
    return (static_cast<uint8_t>(capabilities >> 48) & flag) != 0;
}
} // namespace

bool Abstract2BayAdapter::getMCUCapabilityIntrusion(bool cached) const
{
    return flagOf(getMCUCapabilities(cached), TwoBayCapabilities::FlagIntrusion);
}

bool Abstract2BayAdapter::getMCUCapabilityUserRequest(bool cached) const
{
    return flagOf(getMCUCapabilities(cached), TwoBayCapabilities::FlagUserRequest);
}

bool Abstract2BayAdapter::getMCUCapabilityLEDRequest(bool cached) const
{
    return flagOf(getMCUCapabilities(cached), TwoBayCapabilities::FlagLEDRequest);
}

bool Abstract2BayAdapter::getMCUCapabilityExtendedStorage(bool cached) const
{
    return flagOf(getMCUCapabilities(cached), TwoBayCapabilities::FlagExtendedStorage);
}

bool Abstract2BayAdapter::getMCUCapabilityUpstreamPortInfo(bool cached) const
{
    return flagOf(getMCUCapabilities(cached), TwoBayCapabilities::FlagUpstreamPortInfo);
}

bool Abstract2BayAdapter::getMCUCapabilityPowerPassthrough(bool cached) const
{
    return flagOf(getMCUCapabilities(cached), TwoBayCapabilities::FlagPowerPassthrough);
}

std::string Abstract2BayAdapter::getUnitSerialNumber(bool cached) const
{
    if (cached)
        return fromCache([](const TwoBayCache& c) { return c.unitSerialNumber; });
    return exclusive([this] { return d->claimUnitSerialNumber(); });
}

// Always asked of the device.

VersionTriple Abstract2BayAdapter::getLEDCommandVersion() const
{
    return exclusive([this] { return d->claimLEDCommandVersion(); });
}

LEDCapabilities Abstract2BayAdapter::getLEDCapabilities() const
{
    return exclusive([this] { return d->claimLEDCapabilities(); });
}

LEDGroupRGBConfigurationType Abstract2BayAdapter::getLEDGroupRGBConfiguration(uint8_t group) const
{
    return exclusive([this, group] { return d->claimLEDGroupRGBConfiguration(group); });
}

LEDGroupMonoConfigurationType Abstract2BayAdapter::getLEDGroupMonoConfiguration(uint8_t group) const
{
    return exclusive([this, group] { return d->claimLEDGroupMonoConfiguration(group); });
}

VersionTriple Abstract2BayAdapter::getAPIVersion() const
{
    return exclusive([this] { return d->claimAPIVersion(); });
}

uint8_t Abstract2BayAdapter::getExtendedStorageInfo() const
{
    return exclusive([this] { return d->claimExtendedStorageInfo(); });
}

PortConnectionInfo Abstract2BayAdapter::getPortConnectionInfo() const
{
    return exclusive([this] { return d->claimPortConnectionInfo(); });
}

uint8_t Abstract2BayAdapter::getPowerPassthrough() const
{
    return exclusive([this] { return d->claimPowerPassthroughInfo(); });
}

// Refreshes and changes.

bool Abstract2BayAdapter::resetCacheData(bool* changed)
{
    return exclusive([&] { return d->resetCacheData(changed); });
}

bool Abstract2BayAdapter::actualizeOptionalData(bool* changed)
{
    return exclusive([&] { return d->actualizeOptionalData(changed); });
}

bool Abstract2BayAdapter::actualizeHDDRebuildCacheData(bool* changed)
{
    return exclusive([&] {
        if (d->actualizeHDDRebuildCacheData() && changed)
            *changed = true;
        return true;
    });
}

bool Abstract2BayAdapter::tryProcessInputReport()
{
    return exclusive([this] { return d->tryProcessInputReport(true); });
}

bool Abstract2BayAdapter::setRAID(ExtendedRAIDMode mode)
{
    if (!shared([this] { return d->isMinConfigurationValid(); }))
        return false;
    return exclusive([&] { return d->assignRAID(mode); });
}

bool Abstract2BayAdapter::setRAID(BaseRAIDMode mode)
{
    const bool passes = isLayout(mode) || mode == Undefined;
    return setRAID(static_cast<ExtendedRAIDMode>(passes ? mode : Undefined));
}

bool Abstract2BayAdapter::setAlias(const std::string& alias)
{
    if (!shared([this] { return d->isMinConfigurationValid(); }))
        return false;
    return exclusive([&] { return d->assignAlias(alias); });
}

bool Abstract2BayAdapter::setConfiguration(const LEDGroupRGBConfigurationType& configuration, bool skipPause)
{
    return exclusive([&] { return d->assignConfiguration(configuration, skipPause); });
}

bool Abstract2BayAdapter::setConfiguration(const LEDGroupMonoConfigurationType& configuration, bool skipPause)
{
    return exclusive([&] { return d->assignConfiguration(configuration, skipPause); });
}

void Abstract2BayAdapter::setLedDirect(uint32_t a, uint32_t b, uint32_t c, uint32_t dd, uint32_t e)
{
    exclusive([&] {
        d->setLedDirect(a, b, c, dd, e);
        return 0;
    });
}

void Abstract2BayAdapter::syncLedDirect(const LEDGroupRGBConfigurationArgs& configuration,
                                        const SyncDevicesArgs& devices)
{
    exclusive([&] {
        d->syncLedDirect(configuration, devices);
        return 0;
    });
}

bool Abstract2BayAdapter::suspend()
{
    return exclusive([this] { return d->assignLowPowerMode(); });
}

bool Abstract2BayAdapter::setSprucifyLEDIntegrationIncluded(bool included, uint8_t intensity)
{
    return exclusive([&] { return d->setSprucifyLEDIntegrationIncluded(included, intensity); });
}

const std::shared_future<bool>& Abstract2BayAdapter::safeFullInit()
{
    std::unique_lock<std::shared_mutex> lock(d->cacheLock());
    return d->safeFullInit();
}

const std::shared_future<bool>& Abstract2BayAdapter::safePrepareForFirstUsage()
{
    std::unique_lock<std::shared_mutex> lock(d->cacheLock());
    return d->safePrepareForFirstUsage();
}

void Abstract2BayAdapter::safeRelease()
{
    // The tasks never take this lock, so joining them under it cannot deadlock.
    std::unique_lock<std::shared_mutex> lock(d->cacheLock());
    d->safeRelease();
}

// Readers of the cache.

bool Abstract2BayAdapter::containsInputReports() const
{
    return shared([this] { return d->containsInputReports(); });
}

bool Abstract2BayAdapter::test(Features feature) const
{
    if (feature > RAIDRequest)
        return false;
    return shared([&] { return d->test(feature); });
}

bool Abstract2BayAdapter::isMCUConfigurationValid() const
{
    return shared([this] { return d->isMCUConfigurationValid(); });
}

bool Abstract2BayAdapter::isMinConfigurationValid() const
{
    return shared([this] { return d->isMinConfigurationValid(); });
}

bool Abstract2BayAdapter::isOptionalConfigurationValid() const
{
    return shared([this] { return d->isOptionalConfigurationValid(); });
}

bool Abstract2BayAdapter::getSprucifyLEDIntegrationIncluded() const
{
    return shared([this] { return d->getSprucifyLEDIntegrationIncluded(); });
}

bool Abstract2BayAdapter::isEncrypted() const
{
    return shared([this] { return d->isEncrypted(); });
}

bool Abstract2BayAdapter::isEncryptionSupported() const
{
    return shared([this] { return d->isEncryptionSupported(); });
}

bool Abstract2BayAdapter::isSuspended() const
{
    return fromCache([](const TwoBayCache& c) { return c.powerModeState == TwoBayStates::PowerLow; });
}

bool Abstract2BayAdapter::hasVDBGA() const
{
    return fromCache([](const TwoBayCache& c) { return c.packageVDState == TwoBayStates::ArrayRebuilding; });
}

uint16_t Abstract2BayAdapter::getAcknowledgeRAID() const
{
    return fromCache([](const TwoBayCache& c) { return static_cast<uint16_t>(c.previousRAID | (c.targetRAID << 8)); });
}

bool Abstract2BayAdapter::getAcknowledgeRequestInstantiated() const
{
    return fromCache([](const TwoBayCache& c) {
        return c.acknowledgeRequestedAt <= c.raidChangeRequestedAt ||
               c.acknowledgeRequestedAt - c.raidChangeRequestedAt < std::chrono::seconds(2);
    });
}

HDDStateMap Abstract2BayAdapter::getConnectedHDDStates() const
{
    return fromCache(
        [](const TwoBayCache& c) { return Abstract2BayAdapterPrivate::calcConnectedHDDStates(c.hddStates); });
}

HDDStateMap Abstract2BayAdapter::getMissingHDDStates() const
{
    return fromCache(
        [](const TwoBayCache& c) { return Abstract2BayAdapterPrivate::calcMissingHDDStates(c.hddStates); });
}

HDDStateMap Abstract2BayAdapter::getEncryptedHDDStates() const
{
    return fromCache(
        [](const TwoBayCache& c) { return Abstract2BayAdapterPrivate::calcEncryptedHDDStates(c.hddStates); });
}

HDDInfoMap Abstract2BayAdapter::getConnectedHDDInfoMap() const
{
    return fromCache([](const TwoBayCache& c) { return c.hddInfo; });
}

namespace {
// The bay's record, or an empty one (no blocks, no texts) for a bay without.
HDDInfo recordOf(const TwoBayCache& cache, uint8_t bay)
{
    const auto found = cache.hddInfo.find(bay);
    return found == cache.hddInfo.end() ? HDDInfo{} : found->second;
}
} // namespace

uint64_t Abstract2BayAdapter::getHDDCapacity(uint8_t bay, bool rounded) const
{
    return fromCache([&](const TwoBayCache& c) { return recordOf(c, bay).capacityInKBytes(rounded); });
}

std::string Abstract2BayAdapter::getHDDFirmwareRevision(uint8_t bay) const
{
    return fromCache([&](const TwoBayCache& c) { return recordOf(c, bay).firmwareRevision; });
}

std::string Abstract2BayAdapter::getHDDSerialNumber(uint8_t bay) const
{
    return fromCache([&](const TwoBayCache& c) { return recordOf(c, bay).serialNumber; });
}

std::string Abstract2BayAdapter::getHDDModelName(uint8_t bay) const
{
    return fromCache([&](const TwoBayCache& c) { return recordOf(c, bay).modelName; });
}

uint64_t Abstract2BayAdapter::getHDDRebuildLBA(uint8_t bay) const
{
    return fromCache([&](const TwoBayCache& c) { return recordOf(c, bay).rebuildLBACount; });
}

namespace {
uint8_t rebuildPercentage(const HDDInfo& record)
{
    if (record.totalLBACount == 0)
        return 0;
    return static_cast<uint8_t>(record.rebuildLBACount * 100 / record.totalLBACount);
}
} // namespace

uint8_t Abstract2BayAdapter::calcHDDRebuildPercentage(uint8_t bay) const
{
    return fromCache([&](const TwoBayCache& c) { return rebuildPercentage(recordOf(c, bay)); });
}

uint64_t Abstract2BayAdapter::calcPackageVDAvailableSize(bool rounded) const
{
    return fromCache([&](const TwoBayCache& c) {
        return Abstract2BayAdapterPrivate::calcPackageVDAvailableSize(c.raidMode, c.capabilities, c.hddInfo, rounded);
    });
}

uint64_t Abstract2BayAdapter::calcPackageVDAvailableSize(BaseRAIDMode mode, bool rounded) const
{
    return fromCache([&](const TwoBayCache& c) {
        return Abstract2BayAdapterPrivate::calcPackageVDAvailableSize(mode, c.capabilities, c.hddInfo, rounded);
    });
}

uint64_t Abstract2BayAdapter::calcPackageVDBackupSize(bool rounded) const
{
    return fromCache([&](const TwoBayCache& c) {
        return Abstract2BayAdapterPrivate::calcPackageVDBackupSize(c.raidMode, c.capabilities, c.hddInfo, rounded);
    });
}

uint64_t Abstract2BayAdapter::calcPackageVDBackupSize(BaseRAIDMode mode, bool rounded) const
{
    return fromCache([&](const TwoBayCache& c) {
        return Abstract2BayAdapterPrivate::calcPackageVDBackupSize(mode, c.capabilities, c.hddInfo, rounded);
    });
}

uint64_t Abstract2BayAdapter::calcPackageVDUnusedSize(bool) const
{
    return 0;
}

uint64_t Abstract2BayAdapter::calcPackageVDUnusedSize(BaseRAIDMode, bool) const
{
    return 0;
}

uint8_t Abstract2BayAdapter::calcExpectedPackageVDDiskCount() const
{
    return fromCache([](const TwoBayCache& c) {
        return Abstract2BayAdapterPrivate::calcExpectedPackageVDDiskCount(c.raidMode, c.capabilities);
    });
}

uint8_t Abstract2BayAdapter::calcPackageVDRebuildPercentage(bool* complete) const
{
    bool whole = false;
    const uint8_t percentage = fromCache([&whole](const TwoBayCache& c) -> uint8_t {
        if (c.packageVDState != TwoBayStates::ArrayRebuilding) {
            whole = true;
            return 0;
        }
        if (c.raidMode == BaseRAID_None || c.raidMode > JBOD)
            return 0;
        const uint8_t bays = c.capabilities.maxHDD;
        if (bays == 0 || c.hddInfo.size() != bays)
            return 0;
        for (const auto& entry : c.hddInfo)
            if (!hasAllDetails(entry.second) || entry.second.rebuildLBACount == 0)
                return 0;
        whole = true;
        uint8_t sum = 0;
        for (const auto& entry : c.hddInfo)
            sum = static_cast<uint8_t>(sum + rebuildPercentage(entry.second));
        return static_cast<uint8_t>(sum / bays);
    });
    if (complete)
        *complete = whole;
    return percentage;
}

DriveList Abstract2BayAdapter::findDisks() const
{
    return shared([this] {
        const std::string serial = d->readCache([](const TwoBayCache& c) { return c.unitSerialNumber; });
        return d->findDisks(0, 0, serial);
    });
}

platform::Clock::SteadyTime Abstract2BayAdapter::getHDDRebuildLBACountUpdateTimestamp() const
{
    return fromCache([](const TwoBayCache& c) { return c.hddCacheUpdatedAt; });
}

platform::Clock::SteadyTime Abstract2BayAdapter::getOptionalConfigUpdateTimestamp() const
{
    return fromCache([](const TwoBayCache& c) { return c.optionalDataUpdatedAt; });
}

bool Abstract2BayAdapter::testModification(const LEDGroupMonoConfigurationType& configuration) const
{
    return shared([&] { return d->testModification(configuration); });
}

// Identity and the remaining tests.

std::wstring Abstract2BayAdapter::getHIDSerialNumber() const
{
    return d->getSerialNumber();
}

std::wstring Abstract2BayAdapter::getHIDPath() const
{
    return d->getPath();
}

bool Abstract2BayAdapter::isHIDOpen() const
{
    return d->validateEntryPoint();
}

bool Abstract2BayAdapter::getSupportSprucifyLEDIntegration() const
{
    return d->getSupportSprucifyLEDIntegration();
}

// These read cached values beside writers that hold the lock alone: they share it.
bool Abstract2BayAdapter::testModification(BaseRAIDMode mode) const
{
    return shared([&] {
        const auto inputs =
            d->readCache([](const TwoBayCache& c) { return std::make_pair(c.capabilities, c.hddInfo); });
        return d->testModification(mode, inputs.first, inputs.second);
    });
}

bool Abstract2BayAdapter::testModification(const LEDGroupRGBConfigurationType& configuration) const
{
    return shared([&] { return d->testModification(configuration); });
}

std::pair<uint64_t, uint64_t> Abstract2BayAdapter::getAcknowledgeDriveQuantity() const
{
    const uint16_t modes = getAcknowledgeRAID();
    return {calcDriveQuantity(static_cast<uint8_t>(modes)), calcDriveQuantity(static_cast<uint8_t>(modes >> 8))};
}

uint64_t Abstract2BayAdapter::calcDriveQuantity(uint8_t mode) const
{
    if (mode == RAID0 || mode == RAID1)
        return 1;
    if (mode == JBOD)
        return getConnectedHDDStates().size();
    return 0;
}

bool Abstract2BayAdapter::isRAIDChangeInAction() const
{
    if (fromCache([](const TwoBayCache& c) { return c.acknowledgeState; }) != TwoBayStates::AcknowledgeRequested)
        return false;
    return exclusive([this] { return d->claimRAID(); }) == ExtendedRAID_Initialising;
}

} // namespace Kelvor
