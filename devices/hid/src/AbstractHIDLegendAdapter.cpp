// The public handle of an HID enclosure: identity, cached state, array arithmetic, changes and
// the staged RAID set-up, each under the lock it needs.
#include "devices/hid/AbstractHIDLegendAdapter.h"

#include "devices/core/Logging.h"
#include "devices/core/WideText.h"
#include "platform/Clock.h"

namespace Kelvor {

namespace {

using Adapter = AbstractHIDLegendAdapterPrivate;

// Answered by getMCUVersion for every device; the firmware version the controller itself reports
// is read through getMCUVersionString.
constexpr uint32_t kMCUVersion = 0x01020110;
constexpr uint8_t kLowPower = 1;
constexpr uint8_t kRebuilding = 1;
constexpr uint8_t kButtonRequested = 1;
constexpr uint8_t kInitialisingRaidState = 15;
constexpr auto kAcknowledgeRequestWindow = std::chrono::seconds(60);

} // namespace

// Reads one field of the slot's record under the shared lock. A slot without a record gives
// Value{}, that is 0 or an empty string, so callers cannot tell an empty slot from a drive that
// reports nothing. The result leaves the lock as a value, not as a reference into the map.
template <typename Value, typename Read> Value AbstractHIDLegendAdapter::ofSlot(uint8_t slot, Read read) const
{
    return shared([&] {
        const auto record = d->connectedHDDInfo.find(slot);
        return record == d->connectedHDDInfo.end() ? Value{} : static_cast<Value>(read(record->second));
    });
}

AbstractHIDLegendAdapter::AbstractHIDLegendAdapter(std::unique_ptr<AbstractHIDLegendAdapterPrivate>&& device)
    : d(std::move(device))
{
}

AbstractHIDLegendAdapter::~AbstractHIDLegendAdapter()
{
    // The background work has to end while the device object is still whole: once its base
    // destructor runs, the model's derived part and its overrides are gone. The base destructor
    // releases again and finds nothing left to join.
    if (d)
        d->safeRelease();
}

// Identity and description.

std::wstring AbstractHIDLegendAdapter::getHIDSerialNumber() const
{
    return d->getSerialNumber();
}

std::wstring AbstractHIDLegendAdapter::getHIDPath() const
{
    return d->getPath();
}

std::wstring AbstractHIDLegendAdapter::getPath() const
{
    return getHIDPath();
}

bool AbstractHIDLegendAdapter::isHIDOpen() const
{
    return d->validateEntryPoint();
}

// Valid here means no more than that the entry point validates. Whether the cached description is
// complete is asked through isMCUConfigurationValid, isMinConfigurationValid and
// isOptionalConfigurationValid.
bool AbstractHIDLegendAdapter::isValid() const
{
    return isHIDOpen();
}

void AbstractHIDLegendAdapter::closeHID()
{
    exclusive([&] { d->close(); });
}

std::wstring AbstractHIDLegendAdapter::getUnitSerialNumber() const
{
    return widenBytes(d->getDeviceSerial());
}

uint32_t AbstractHIDLegendAdapter::getAPIVersion() const
{
    const auto version = shared([&] { return d->apiVersion; });
    // The major number sits in the lowest byte, so packed values do not sort by version: 2.1.3
    // gives 0x030102, while the later 2.2.0 gives only 0x000202.
    return version.major | (version.minor << 8) | (version.patch << 16);
}

uint32_t AbstractHIDLegendAdapter::getMCUVersion() const
{
    return kMCUVersion;
}

// The major, minor and revision numbers are a constant 0; the controller's version is handed out
// as text by getMCUVersionString.
uint8_t AbstractHIDLegendAdapter::getMCUMajorVersion() const
{
    return 0;
}

uint8_t AbstractHIDLegendAdapter::getMCUMinorVersion() const
{
    return 0;
}

uint8_t AbstractHIDLegendAdapter::getMCURevisionVersion() const
{
    return 0;
}

std::string AbstractHIDLegendAdapter::getMCUVersionString() const
{
    return shared([&] { return d->fwVersion; });
}

uint8_t AbstractHIDLegendAdapter::getMCUHardwareType() const
{
    return shared([&] { return d->deviceInfo.hardwareType; });
}

AbstractHIDLegendAdapter::MCUCapabilities AbstractHIDLegendAdapter::getMCUCapabilities() const
{
    return shared([&] { return d->getMCUCapabilities(); });
}

uint8_t AbstractHIDLegendAdapter::getMCUCapabilityMaxHDDCount() const
{
    return shared([&] { return d->deviceInfo.hddCount; });
}

uint8_t AbstractHIDLegendAdapter::getMCUCapabilityMaxFanCount() const
{
    return shared([&] { return d->deviceInfo.fanCount; });
}

uint8_t AbstractHIDLegendAdapter::getMCUCapabilityMaxTempSensorCount() const
{
    return shared([&] { return d->deviceInfo.temperatureSensorCount; });
}

uint8_t AbstractHIDLegendAdapter::getMCUCapabilityPSUCount() const
{
    // The sixth byte of the device information answer, which the record keeps under its position.
    return shared([&] { return d->deviceInfo.byte5; });
}

bool AbstractHIDLegendAdapter::getMCUCapabilityIdentify() const
{
    return getMCUCapabilities().identify;
}

bool AbstractHIDLegendAdapter::getMCUCapabilityIntrusion() const
{
    return getMCUCapabilities().intrusion;
}

bool AbstractHIDLegendAdapter::getMCUCapabilityUserRequest() const
{
    return getMCUCapabilities().userRequest;
}

bool AbstractHIDLegendAdapter::getMCUCapabilityExtendedStorage() const
{
    return getMCUCapabilities().extendedStorage;
}

bool AbstractHIDLegendAdapter::getMCUCapabilityLEDRequest() const
{
    // Read once at construction and never changed.
    return d->functionCapability.ledRequests();
}

bool AbstractHIDLegendAdapter::isHostSleepModeEnabled() const
{
    // Read without the cache lock. safeRelease sets the flag back to false.
    return d->hostAsleep;
}

// Cached states.

uint8_t AbstractHIDLegendAdapter::getBaseRAID() const
{
    return shared([&] { return d->baseRAIDMode; });
}

uint8_t AbstractHIDLegendAdapter::getRaidStateInfo() const
{
    return shared([&] { return d->raidStateInfo; });
}

bool AbstractHIDLegendAdapter::hasVDBGA() const
{
    // The same state that calcPackageVDRebuildPercentage requires before it works out a
    // percentage.
    return getRaidStateInfo() == kRebuilding;
}

AbstractHIDLegendAdapter::HDDStates AbstractHIDLegendAdapter::getHDDStates() const
{
    return shared([&] { return d->hddStates; });
}

std::map<uint8_t, TemperatureStateInfo> AbstractHIDLegendAdapter::getTempStates() const
{
    return shared([&] { return d->tempStates; });
}

std::map<uint8_t, FanStateInfo> AbstractHIDLegendAdapter::getFanStates() const
{
    return shared([&] { return d->fanStates; });
}

AbstractHIDLegendAdapter::HDDStates AbstractHIDLegendAdapter::getConnectedHDDStates() const
{
    // Worked out afresh from the cached slot states at each call, as are the missing and the
    // encrypted ones below; no second copy is kept that could fall out of step with hddStates.
    return shared([&] { return Adapter::calcConnectedHDDStates(d->hddStates); });
}

AbstractHIDLegendAdapter::HDDStates AbstractHIDLegendAdapter::getMissingHDDStates() const
{
    return shared([&] { return Adapter::calcMissingHDDStates(d->hddStates); });
}

AbstractHIDLegendAdapter::HDDStates AbstractHIDLegendAdapter::getEncryptedHDDStates() const
{
    return shared([&] { return Adapter::calcEncryptedHDDStates(d->hddStates); });
}

AbstractHIDLegendAdapter::HDDInfoMap AbstractHIDLegendAdapter::getConnectedHDDInfoMap() const
{
    // A copy of the whole map, so the caller holds one consistent snapshot even if the cache is
    // refreshed meanwhile.
    return shared([&] { return d->connectedHDDInfo; });
}

uint8_t AbstractHIDLegendAdapter::getAcknowledgeState() const
{
    return shared([&] { return d->acknowledgeState; });
}

uint8_t AbstractHIDLegendAdapter::getPowerModeState() const
{
    return shared([&] { return d->powerModeState; });
}

bool AbstractHIDLegendAdapter::isSuspended() const
{
    return getPowerModeState() == kLowPower;
}

uint8_t AbstractHIDLegendAdapter::getInterfaceType() const
{
    return shared([&] { return d->interfaceType; });
}

std::string AbstractHIDLegendAdapter::getAlias() const
{
    return shared([&] { return d->alias; });
}

uint16_t AbstractHIDLegendAdapter::getAcknowledgeRAID() const
{
    const auto modes = shared([&] { return d->acknowledgeRAID; });
    // Current mode in the low byte, target mode in the high byte: current 1 and target 2 give
    // 0x0201.
    return static_cast<uint16_t>(modes.currentMode | (modes.targetMode << 8));
}

uint8_t AbstractHIDLegendAdapter::getRaidButtonAcknowledgeInitiator() const
{
    return shared([&] { return d->getRaidButtonAcknowledgeInitiator(); });
}

AbstractHIDLegendAdapter::TimePoint AbstractHIDLegendAdapter::getHDDRebuildLBACountUpdateTimestamp() const
{
    return shared([&] { return d->hddRebuildLBACountUpdateTimestamp; });
}

AbstractHIDLegendAdapter::TimePoint AbstractHIDLegendAdapter::getOptionalConfigUpdateTimestamp() const
{
    return shared([&] { return d->optionalConfigUpdateTimestamp; });
}

bool AbstractHIDLegendAdapter::containsInputReports() const
{
    return shared([&] { return d->containsInputReports(); });
}

bool AbstractHIDLegendAdapter::isEncrypted() const
{
    return shared([&] { return d->isEncrypted(); });
}

bool AbstractHIDLegendAdapter::isEncryptionSupported() const
{
    return shared([&] { return d->isEncryptionSupported(); });
}

bool AbstractHIDLegendAdapter::isMCUConfigurationValid() const
{
    return shared([&] { return d->isMCUConfigurationValid(); });
}

bool AbstractHIDLegendAdapter::isMinConfigurationValid() const
{
    return shared([&] { return d->isMinConfigurationValid(); });
}

bool AbstractHIDLegendAdapter::isOptionalConfigurationValid() const
{
    return shared([&] { return d->isOptionalConfigurationValid(); });
}

bool AbstractHIDLegendAdapter::test(Features feature) const
{
    return shared([&] { return d->test(feature); });
}

// The drive of one slot.

uint64_t AbstractHIDLegendAdapter::getHDDCapacity(uint8_t slot, bool rounded) const
{
    return ofSlot<uint64_t>(slot, [rounded](const AbstractHIDLegendHDDInfo& r) { return r.capacityInKBytes(rounded); });
}

std::string AbstractHIDLegendAdapter::getHDDFirmwareRevision(uint8_t slot) const
{
    return ofSlot<std::string>(slot, [](const AbstractHIDLegendHDDInfo& r) { return r.firmwareRevision; });
}

std::string AbstractHIDLegendAdapter::getHDDSerialNumber(uint8_t slot) const
{
    return ofSlot<std::string>(slot, [](const AbstractHIDLegendHDDInfo& r) { return r.serialNumber; });
}

std::string AbstractHIDLegendAdapter::getHDDModelName(uint8_t slot) const
{
    return ofSlot<std::string>(slot, [](const AbstractHIDLegendHDDInfo& r) { return r.modelName; });
}

uint64_t AbstractHIDLegendAdapter::getHDDRebuildLBA(uint8_t slot) const
{
    return ofSlot<uint64_t>(slot, [](const AbstractHIDLegendHDDInfo& r) { return r.rebuildLBACount; });
}

// The drive's own figure, given whatever state the array is in. calcPackageVDRebuildPercentage is
// the one that first checks that a rebuild is running.
uint8_t AbstractHIDLegendAdapter::calcHDDRebuildPercentage(uint8_t slot) const
{
    return ofSlot<uint8_t>(slot, [](const AbstractHIDLegendHDDInfo& r) { return r.rebuildPercentage(); });
}

// Array arithmetic.

uint64_t AbstractHIDLegendAdapter::calcPackageVDAvailableSize(bool rounded) const
{
    return shared([&] {
        // Mode, device description and drive records are read under one lock, so the size is not
        // worked out from a mix of old and new values. The cached mode is a raw byte cast
        // unchecked, so the arithmetic may be handed a value outside the enumeration.
        return Adapter::calcPackageVDAvailableSize(static_cast<BaseRAIDMode>(d->baseRAIDMode), d->deviceInfo,
                                                   d->connectedHDDInfo, rounded);
    });
}

// With the mode given by the caller, the size another mode would offer can be asked before the
// array is changed; the drives are still the cached ones.
uint64_t AbstractHIDLegendAdapter::calcPackageVDAvailableSize(BaseRAIDMode mode, bool rounded) const
{
    return shared(
        [&] { return Adapter::calcPackageVDAvailableSize(mode, d->deviceInfo, d->connectedHDDInfo, rounded); });
}

uint64_t AbstractHIDLegendAdapter::calcPackageVDBackupSize(bool rounded) const
{
    return shared([&] {
        return Adapter::calcPackageVDBackupSize(static_cast<BaseRAIDMode>(d->baseRAIDMode), d->deviceInfo,
                                                d->connectedHDDInfo, rounded);
    });
}

uint64_t AbstractHIDLegendAdapter::calcPackageVDBackupSize(BaseRAIDMode mode, bool rounded) const
{
    return shared([&] { return Adapter::calcPackageVDBackupSize(mode, d->deviceInfo, d->connectedHDDInfo, rounded); });
}

// Fixed at 0, for the cached mode as for a given one.
uint64_t AbstractHIDLegendAdapter::calcPackageVDUnusedSize(bool) const
{
    return 0;
}

uint64_t AbstractHIDLegendAdapter::calcPackageVDUnusedSize(BaseRAIDMode, bool) const
{
    return 0;
}

uint8_t AbstractHIDLegendAdapter::calcExpectedPackageVDDiskCount() const
{
    return shared([&] {
        return Adapter::calcExpectedPackageVDDiskCount(static_cast<BaseRAIDMode>(d->baseRAIDMode), d->deviceInfo);
    });
}

// Averages the drives' progress over all slots. Outside a rebuild the answer is 0 and valid;
// during one it is valid only if every slot has a complete record, so a caller has to look at
// valid to tell a real 0 from a missing figure.
uint8_t AbstractHIDLegendAdapter::calcPackageVDRebuildPercentage(bool* valid) const
{
    // The caller may pass null when the validity is of no interest.
    const auto setValid = [valid](bool value) {
        if (valid)
            *valid = value;
    };
    return shared([&]() -> uint8_t {
        if (d->raidStateInfo != kRebuilding) {
            setValid(true);
            return 0;
        }
        // Set to false first, so that each early return below reports an invalid figure without
        // further care; only the last step turns it to true.
        setValid(false);
        const uint8_t slots = d->deviceInfo.hddCount;
        const auto& records = d->connectedHDDInfo;
        // One record for each slot is required, so a single missing drive makes the figure
        // invalid. The test for 0 slots also guards the division at the end.
        if (!isBaseRAIDMode(d->baseRAIDMode) || slots == 0 || records.size() != slots)
            return 0;
        unsigned sum = 0;
        for (const auto& slot : records) {
            const AbstractHIDLegendHDDInfo& r = slot.second;
            // One incomplete record spoils the whole result instead of being left out, since the
            // average would otherwise cover fewer drives than slots. A rebuild counter still at 0
            // counts as incomplete too.
            if (r.totalLBACount == 0 || r.firmwareRevision.empty() || r.serialNumber.empty() || r.modelName.empty() ||
                r.rebuildLBACount == 0)
                return 0;
            sum += r.rebuildPercentage();
        }
        setValid(true);
        // Whole-number division rounds down: two drives at 50 and 25 percent give 75 / 2 = 37. The
        // sum is kept in an unsigned because three drives at 100 percent would already overflow
        // eight bits.
        return static_cast<uint8_t>(sum / slots);
    });
}

AbstractHIDLegendAdapter::DriveList AbstractHIDLegendAdapter::findDisks() const
{
    return shared([&] { return d->findDisks(0, 0, d->getDeviceSerial()); });
}

// Changes and device requests.

bool AbstractHIDLegendAdapter::setRAID(ExtendedRAIDMode mode)
{
    // Another change may come in between the test and the change.
    if (!isMinConfigurationValid())
        return false;
    // The validity test above takes and gives back its own lock before this one is asked for. It
    // cannot move inside the lambda, as std::shared_mutex must not be locked twice by one thread.
    return exclusive([&] { return d->assignRAID_mac(mode); });
}

bool AbstractHIDLegendAdapter::setRAID(BaseRAIDMode mode)
{
    // Any number that is neither a base mode nor Undefined becomes Undefined before the cast, so a
    // stray value cannot turn into some other mode of the extended enumeration. Undefined itself
    // is passed on, not refused here.
    const bool passes = isBaseRAIDMode(mode) || mode == Undefined;
    return setRAID(static_cast<ExtendedRAIDMode>(passes ? mode : Undefined));
}

bool AbstractHIDLegendAdapter::testModification(BaseRAIDMode mode)
{
    return exclusive([&] { return d->testModification(mode, d->deviceInfo, d->connectedHDDInfo); });
}

bool AbstractHIDLegendAdapter::cancelRAID()
{
    return exclusive([&] { return d->cancelRAID(); });
}

bool AbstractHIDLegendAdapter::setAlias(const std::string& text)
{
    if (!isMinConfigurationValid())
        return false;
    // As with setRAID, the validity test has its own lock and is over before the exclusive one is
    // taken.
    return exclusive([&] { return d->assignAlias(text); });
}

bool AbstractHIDLegendAdapter::suspend()
{
    return exclusive([&] { return d->assignLowPowerMode(); });
}

uint8_t AbstractHIDLegendAdapter::getExtendedStorageInfo() const
{
    // Goes to the claim call without the cache lock, so the answer is not tied to cached states
    // read just before or after it.
    return d->claimExtendedStorageStateInfo();
}

bool AbstractHIDLegendAdapter::isRAIDChangeInAction() const
{
    // The cached acknowledge state is looked at first, so the RAID state is claimed only when a
    // button request is pending. With acknowledge state 1 and RAID state 15 the answer is true;
    // with acknowledge state 0 it is false without any claim.
    if (getAcknowledgeState() != kButtonRequested)
        return false;
    // Asked without the cache lock; the command layer serialises the request itself.
    return d->claimRaidStateInfo() == kInitialisingRaidState;
}

bool AbstractHIDLegendAdapter::resetCacheData(bool* changed)
{
    return refreshing([&] { return d->resetCacheData(changed); });
}

bool AbstractHIDLegendAdapter::actualizeOptionalData(bool* changed)
{
    return refreshing([&] { return d->actualizeOptionalData(changed); });
}

bool AbstractHIDLegendAdapter::actualizeHDDRebuildCacheData(bool* changed)
{
    const bool rebuiltChanged = refreshing([&] { return d->actualizeHDDRebuildCacheData(); });
    // Adds to the caller's flag and never clears it, so one flag can collect the outcome of
    // several refreshes. It must therefore be initialised before the first of them.
    if (changed)
        *changed = *changed || rebuiltChanged;
    // The return value carries no news: whether the rebuild data changed is told through the flag
    // alone.
    return true;
}

bool AbstractHIDLegendAdapter::tryProcessInputReport()
{
    return refreshing([&] { return d->tryProcessInputReport(true); });
}

std::shared_future<bool> AbstractHIDLegendAdapter::safeFullInit()
{
    return d->safeFullInit();
}

std::shared_future<bool> AbstractHIDLegendAdapter::safePrepareForFirstUsage()
{
    return d->safePrepareForFirstUsage();
}

void AbstractHIDLegendAdapter::safeRelease()
{
    // No cache lock is held here. The release waits for the event job and joins threads, and it
    // would wait without end for one that was itself blocked on that lock.
    d->safeRelease();
}

// The staged RAID set-up.

RaidSetupStatus AbstractHIDLegendAdapter::getRAIDSetupStatus() const
{
    // Read without the cache lock, so the status can be followed while executeRAIDSetup holds it.
    return d->raidSetupStatus;
}

void AbstractHIDLegendAdapter::prepareRAIDSetup()
{
    // Preparing, executing and finishing are three separate exclusive sections. Other calls may
    // get in between them, so a stage cannot count on the cache being as the one before left it.
    exclusive([&] { d->prepareRAIDSetup(); });
}

void AbstractHIDLegendAdapter::executeRAIDSetup()
{
    exclusive([&] { d->executeRAIDSetup(); });
}

void AbstractHIDLegendAdapter::finishRAIDSetup()
{
    exclusive([&] { d->finishRAIDSetup(); });
}

// Tells how many drives the host sees for a mode: an array counts as one, JBOD shows each
// connected drive, and any other value gives 0. With two connected drives RAID 1 gives 1 and JBOD
// gives 2. It takes no lock itself, as its callers already hold the shared one.
uint8_t AbstractHIDLegendAdapter::driveQuantity(uint8_t mode) const
{
    if (mode == RAID0 || mode == RAID1)
        return 1;
    if (mode == JBOD)
        return static_cast<uint8_t>(Adapter::calcConnectedHDDStates(d->hddStates).size());
    return 0;
}

std::pair<uint8_t, uint8_t> AbstractHIDLegendAdapter::getAcknowledgeDriveQuantity() const
{
    return shared([&] {
        // Both counts come from the same slot states. With two connected drives, a request to go
        // from JBOD to RAID 1 gives the pair 2 and 1.
        return std::make_pair(driveQuantity(d->acknowledgeRAID.currentMode),
                              driveQuantity(d->acknowledgeRAID.targetMode));
    });
}

uint8_t AbstractHIDLegendAdapter::calcDriveQuantity(BaseRAIDMode mode) const
{
    // The slot states change under the event worker: read under the lock.
    return shared([&] { return driveQuantity(mode); });
}

bool AbstractHIDLegendAdapter::getAcknowledgeRequestInstantiated() const
{
    // Compares two stored stamps, not the present time: a request 59 seconds after the start of
    // the set-up counts, one at 60 seconds does not. A request stamp older than the start gives a
    // negative difference, which counts as well. The constructor sets both stamps to the same
    // moment.
    return shared(
        [&] { return d->acknowledgeRequestTimestamp - d->raidSetupStartTimestamp < kAcknowledgeRequestWindow; });
}

void AbstractHIDLegendAdapter::addEventCallback(std::function<void()>&& callback)
{
    std::function<void()> taken = std::move(callback);
    // A moved-from std::function is left in an unspecified state; setting it to null makes sure
    // that the caller's object is empty.
    callback = nullptr;
    // Not behind a refresh: the bridge wrapper installs callbacks with its table locked.
    const std::unique_lock<std::shared_mutex> lock(d->cacheMutex);
    d->addEventCallback(std::move(taken));
}

void AbstractHIDLegendAdapter::addRaidSetupSMCallback(std::function<void()>&& callback)
{
    // Taken over and emptied as in addEventCallback, before the lock is asked for.
    std::function<void()> taken = std::move(callback);
    callback = nullptr;
    const std::unique_lock<std::shared_mutex> lock(d->cacheMutex);
    d->addRaidSetupSMCallback(std::move(taken));
}

} // namespace Kelvor
