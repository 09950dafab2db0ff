#pragma once
// The public handle of one connected HID enclosure. It owns the device logic and adds the locking
// over it: reads of the cache share the lock and device commands hold it alone; a refresh of the
// cache sends its requests without it and holds it only to store their answers, so reads never
// wait for the enclosure. Everything passed out is a copy taken under the lock, so callers never
// read what another thread replaces.

#include "devices/hid/AbstractHIDLegendAdapterPrivate.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <utility>
#include <vector>

namespace Kelvor {

class AbstractHIDLegendAdapter : public std::enable_shared_from_this<AbstractHIDLegendAdapter> {
public:
    using HDDStates = AbstractHIDLegendAdapterPrivate::HDDStates;
    using HDDInfoMap = AbstractHIDLegendAdapterPrivate::HDDInfoMap;
    using PortConnectionInfo = AbstractHIDLegendAdapterPrivate::PortConnectionInfo;
    using DriveList = AbstractHIDLegendAdapterPrivate::DriveList;
    using MCUCapabilities = AbstractHIDLegendAdapterPrivate::MCUCapabilities;
    using LEDCommandVersion = AbstractHIDLegendAdapterPrivate::LEDCommandVersion;
    using TimePoint = std::chrono::steady_clock::time_point;

    explicit AbstractHIDLegendAdapter(std::unique_ptr<AbstractHIDLegendAdapterPrivate>&& device);
    /** Releases the device before the model's logic goes, so none of its threads calls into a
     *  half-destroyed object. */
    virtual ~AbstractHIDLegendAdapter();
    AbstractHIDLegendAdapter(const AbstractHIDLegendAdapter&) = delete;
    AbstractHIDLegendAdapter& operator=(const AbstractHIDLegendAdapter&) = delete;

    // Identity, the HID device and the enclosure's description.
    std::wstring getHIDSerialNumber() const;
    std::wstring getHIDPath() const;
    std::wstring getPath() const;
    bool isHIDOpen() const;
    bool isValid() const;
    void closeHID();
    std::wstring getUnitSerialNumber() const;
    /** Major in bits 0-7, minor in 8-15, patch in 16-23. */
    uint32_t getAPIVersion() const;
    uint32_t getMCUVersion() const;
    uint8_t getMCUMajorVersion() const;
    uint8_t getMCUMinorVersion() const;
    uint8_t getMCURevisionVersion() const;
    std::string getMCUVersionString() const;
    uint8_t getMCUHardwareType() const;
    MCUCapabilities getMCUCapabilities() const;
    uint8_t getMCUCapabilityMaxHDDCount() const;
    uint8_t getMCUCapabilityMaxFanCount() const;
    uint8_t getMCUCapabilityMaxTempSensorCount() const;
    uint8_t getMCUCapabilityPSUCount() const;
    bool getMCUCapabilityIdentify() const;
    bool getMCUCapabilityIntrusion() const;
    bool getMCUCapabilityUserRequest() const;
    bool getMCUCapabilityExtendedStorage() const;
    bool getMCUCapabilityLEDRequest() const;
    bool isHostSleepModeEnabled() const;

    // Cached states.
    uint8_t getBaseRAID() const;
    uint8_t getRaidStateInfo() const;
    /** A background activity such as a rebuild runs. */
    bool hasVDBGA() const;
    HDDStates getHDDStates() const;
    std::map<uint8_t, TemperatureStateInfo> getTempStates() const;
    std::map<uint8_t, FanStateInfo> getFanStates() const;
    HDDStates getConnectedHDDStates() const;
    HDDStates getMissingHDDStates() const;
    HDDStates getEncryptedHDDStates() const;
    HDDInfoMap getConnectedHDDInfoMap() const;
    uint8_t getAcknowledgeState() const;
    uint8_t getPowerModeState() const;
    bool isSuspended() const;
    uint8_t getInterfaceType() const;
    std::string getAlias() const;
    /** The mode when the change was announced in bits 0-7, its target in bits 8-15. */
    uint16_t getAcknowledgeRAID() const;
    uint8_t getRaidButtonAcknowledgeInitiator() const;
    TimePoint getHDDRebuildLBACountUpdateTimestamp() const;
    TimePoint getOptionalConfigUpdateTimestamp() const;
    bool containsInputReports() const;
    bool isEncrypted() const;
    bool isEncryptionSupported() const;
    bool isMCUConfigurationValid() const;
    bool isMinConfigurationValid() const;
    bool isOptionalConfigurationValid() const;
    /** False for a value that names no feature. */
    bool test(Features feature) const;

    // The drive of one slot; a slot without one gives 0 or empty text.
    uint64_t getHDDCapacity(uint8_t slot, bool rounded) const;
    std::string getHDDFirmwareRevision(uint8_t slot) const;
    std::string getHDDSerialNumber(uint8_t slot) const;
    std::string getHDDModelName(uint8_t slot) const;
    uint64_t getHDDRebuildLBA(uint8_t slot) const;
    uint8_t calcHDDRebuildPercentage(uint8_t slot) const;

    // The array's sizes, for the mode in force or another.
    uint64_t calcPackageVDAvailableSize(bool rounded) const;
    uint64_t calcPackageVDAvailableSize(BaseRAIDMode mode, bool rounded) const;
    uint64_t calcPackageVDBackupSize(bool rounded) const;
    uint64_t calcPackageVDBackupSize(BaseRAIDMode mode, bool rounded) const;
    uint64_t calcPackageVDUnusedSize(bool rounded) const;
    uint64_t calcPackageVDUnusedSize(BaseRAIDMode mode, bool rounded) const;
    uint8_t calcExpectedPackageVDDiskCount() const;
    /** The mean rebuild progress of the slots; `valid` (optional) tells whether it could be told. */
    uint8_t calcPackageVDRebuildPercentage(bool* valid) const;
    /** The system's drives of this enclosure. */
    DriveList findDisks() const;

    // Changes and device requests.
    /** False without asking the device while the minimum configuration is not valid. */
    bool setRAID(ExtendedRAIDMode mode);
    /** 0, 1, 3 and 15 pass; every other value becomes 15. */
    bool setRAID(BaseRAIDMode mode);
    bool testModification(BaseRAIDMode mode);
    bool cancelRAID();
    bool setAlias(const std::string& text);
    /** Sends the enclosure into low power; the cached power mode follows what it then reports. */
    bool suspend();
    uint8_t getExtendedStorageInfo() const;
    /** A change waits for the button while the enclosure is still initialising its array. */
    bool isRAIDChangeInAction() const;
    bool resetCacheData(bool* changed);
    bool actualizeOptionalData(bool* changed);
    /** Always true; ORs into `changed` whether a rebuilt-block count changed. */
    bool actualizeHDDRebuildCacheData(bool* changed);
    bool tryProcessInputReport();
    std::shared_future<bool> safeFullInit();
    std::shared_future<bool> safePrepareForFirstUsage();
    /** Stops the threads and closes the device; takes no lock, as the threads it waits for may
     *  need it. */
    void safeRelease();

    // The staged RAID set-up of the family's event worker.
    RaidSetupStatus getRAIDSetupStatus() const;
    void prepareRAIDSetup();
    void executeRAIDSetup();
    void finishRAIDSetup();
    /** The drives of the mode when the change was announced and of its target. */
    std::pair<uint8_t, uint8_t> getAcknowledgeDriveQuantity() const;
    /** 1 for RAID 0 and 1, the connected slots for JBOD, else 0. */
    uint8_t calcDriveQuantity(BaseRAIDMode mode) const;
    /** Whether the enclosure asked for the button within 60 s of the change's start. */
    bool getAcknowledgeRequestInstantiated() const;

    // LEDs. An index counts the system LEDs first, then the groups.
    LEDCommandVersion getLEDCommandVersion() const;
    std::vector<SystemLEDDesc> getSysLEDInfo() const;
    std::vector<LEDGroupInfo> getGroupInfo() const;
    /** All zero for an index the user LEDs of LED API 2 do not hold. */
    UserLEDDesc getUserLEDDesc(uint8_t index) const;
    LEDGroupRGBConfiguration getLEDGroupRGBConfiguration(uint8_t index);
    LEDGroupMonoConfiguration getLEDGroupMonoConfiguration(uint8_t index);
    GroupBrightnessData getLEDGroupBrightness(uint8_t index) const;
    /** The new group's id; 255 on failure. */
    uint8_t createGroup(const std::vector<uint8_t>& leds);
    bool removeGroup(uint8_t group);
    /** Reads the group list again. */
    void refreshGroupInfo();
    bool assignConfiguration(const LEDGroupRGBConfigurationTypeLegend& rgb, uint8_t index);
    bool assignConfiguration(const LEDGroupMonoConfigurationTypeLegend& mono, uint8_t index);
    bool testModification(const LEDGroupRGBConfigurationTypeLegend& rgb, uint8_t index) const;
    bool testModification(const LEDGroupMonoConfigurationTypeLegend& mono, uint8_t index) const;
    bool userLEDSuspend();
    bool userLEDRestart();
    void setLedDirect(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e);
    void syncLedDirect(const LEDGroupRGBConfigurationArgs& configuration, const SyncDevicesArgs& devices);
    bool getSupportSprucifyLEDIntegration() const;
    bool getSprucifyLEDIntegrationIncluded() const;
    bool setSprucifyLEDIntegrationIncluded(bool included, uint8_t intensity);

    /** The first upstream port, by number, that is connected: only its entry, its number in
     *  `port`. Empty, with `port` untouched, when none is. */
    PortConnectionInfo getPortConnectionInfo(uint8_t& port) const;

    // Callbacks, taken over (the caller's is left empty); an empty one clears.
    /** After the device logic has seen a change of state. */
    void addEventCallback(std::function<void()>&& callback);
    /** After a step of the staged RAID set-up. */
    void addRaidSetupSMCallback(std::function<void()>&& callback);

private:
    template <class F> auto shared(F&& f) const;
    /** One writer at a time, readers held off for the whole call. */
    template <class F> auto exclusive(F&& f) const;
    /** One writer at a time; readers are held off only while the answers are stored. */
    template <class F> auto refreshing(F&& f) const;
    uint8_t driveQuantity(uint8_t mode) const;
    /** What `read` takes from the slot's drive record; a slot without one gives Value{}. */
    template <typename Value, typename Read> Value ofSlot(uint8_t slot, Read read) const;

    std::unique_ptr<AbstractHIDLegendAdapterPrivate> d;
};

template <class F> auto AbstractHIDLegendAdapter::shared(F&& f) const
{
    const std::shared_lock<std::shared_mutex> lock(d->cacheMutex);
    return f();
}

template <class F> auto AbstractHIDLegendAdapter::exclusive(F&& f) const
{
    const std::lock_guard<std::mutex> writer(d->refreshMutex);
    const std::unique_lock<std::shared_mutex> lock(d->cacheMutex);
    return f();
}

template <class F> auto AbstractHIDLegendAdapter::refreshing(F&& f) const
{
    const std::lock_guard<std::mutex> writer(d->refreshMutex);
    return f();
}

} // namespace Kelvor
