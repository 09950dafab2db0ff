#pragma once
// The public handle of one connected two-bay enclosure. It owns the model's device logic and
// adds the locking discipline over it: cached reads share the lock, device requests and changes
// hold it alone. Every getter with `cached` returns the cached value (true) or asks the device
// and returns its answer without storing it (false).

#include "devices/twobay/Abstract2BayAdapterPrivate.h"

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <utility>

namespace Kelvor {

class Abstract2BayAdapter : public std::enable_shared_from_this<Abstract2BayAdapter> {
public:
    explicit Abstract2BayAdapter(std::unique_ptr<Abstract2BayAdapterPrivate>&& device);
    /** Releases the device (closing it and joining its tasks) before it goes. */
    virtual ~Abstract2BayAdapter();
    Abstract2BayAdapter(Abstract2BayAdapter&& other) noexcept;
    Abstract2BayAdapter& operator=(Abstract2BayAdapter&& other) noexcept;
    Abstract2BayAdapter(const Abstract2BayAdapter&) = delete;
    Abstract2BayAdapter& operator=(const Abstract2BayAdapter&) = delete;

    // Cached or fresh values.
    /** Fresh answers other than 0, 1 and 3 give 15. */
    BaseRAIDMode getBaseRAID(bool cached) const;
    std::string getAlias(bool cached) const;
    uint8_t getPackageVDState(bool cached) const;
    HDDStateMap getHDDStates(bool cached) const;
    TempStateMap getTempStates(bool cached) const;
    FanStateMap getFanStates(bool cached) const;
    uint8_t getAcknowledgeState(bool cached) const;
    uint8_t getPowerModeState(bool cached) const;
    uint8_t getMCUHardwareType(bool cached) const;
    uint8_t getMCUMajorVersion(bool cached) const;
    uint8_t getMCUMinorVersion(bool cached) const;
    uint8_t getMCURevisionVersion(bool cached) const;
    /** The five version bytes at bits 0, 8, 16, 24 and 32. */
    uint64_t getMCUVersion(bool cached) const;
    /** "HH.HH.HH.HH.HH": hardware type, byte 1, major, minor, revision in upper-case hex. */
    std::string getMCUVersionString(bool cached) const;
    uint8_t getInterfaceType(bool cached) const;
    /** The seven capability bytes at bits 0, 8, ..., 48. */
    uint64_t getMCUCapabilities(bool cached) const;
    uint8_t getMCUCapabilityMaxHDDCount(bool cached) const;
    uint8_t getMCUCapabilityMaxFanCount(bool cached) const;
    uint8_t getMCUCapabilityMaxTempSensorCount(bool cached) const;
    uint8_t getMCUCapabilityPSUCount(bool cached) const;
    bool getMCUCapabilityBuzzer(bool cached) const;
    bool getMCUCapabilityIdentify(bool cached) const;
    bool getMCUCapabilityIntrusion(bool cached) const;
    bool getMCUCapabilityUserRequest(bool cached) const;
    bool getMCUCapabilityLEDRequest(bool cached) const;
    bool getMCUCapabilityExtendedStorage(bool cached) const;
    bool getMCUCapabilityUpstreamPortInfo(bool cached) const;
    bool getMCUCapabilityPowerPassthrough(bool cached) const;
    std::string getUnitSerialNumber(bool cached) const;

    // Always asked of the device.
    VersionTriple getLEDCommandVersion() const;
    LEDCapabilities getLEDCapabilities() const;
    LEDGroupRGBConfigurationType getLEDGroupRGBConfiguration(uint8_t group) const;
    LEDGroupMonoConfigurationType getLEDGroupMonoConfiguration(uint8_t group) const;
    VersionTriple getAPIVersion() const;
    uint8_t getExtendedStorageInfo() const;
    PortConnectionInfo getPortConnectionInfo() const;
    uint8_t getPowerPassthrough() const;

    // Refreshes and changes.
    bool resetCacheData(bool* changed);
    bool actualizeOptionalData(bool* changed);
    /** Always true; ORs into `changed` whether a rebuilt-block count changed. */
    bool actualizeHDDRebuildCacheData(bool* changed);
    bool tryProcessInputReport();
    /** False without asking the device while the minimum configuration is not valid. */
    bool setRAID(ExtendedRAIDMode mode);
    /** 0, 1, 3 and 15 pass, every other value becomes 15. */
    bool setRAID(BaseRAIDMode mode);
    bool setAlias(const std::string& alias);
    bool setConfiguration(const LEDGroupRGBConfigurationType& configuration, bool skipPause);
    bool setConfiguration(const LEDGroupMonoConfigurationType& configuration, bool skipPause);
    void setLedDirect(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e);
    void syncLedDirect(const LEDGroupRGBConfigurationArgs& configuration, const SyncDevicesArgs& devices);
    bool suspend();
    bool setSprucifyLEDIntegrationIncluded(bool included, uint8_t intensity);
    const std::shared_future<bool>& safeFullInit();
    const std::shared_future<bool>& safePrepareForFirstUsage();
    /** Closes the device and joins its tasks. */
    void safeRelease();

    // Readers of the cache.
    bool containsInputReports() const;
    bool test(Features feature) const;
    bool isMCUConfigurationValid() const;
    bool isMinConfigurationValid() const;
    bool isOptionalConfigurationValid() const;
    bool getSprucifyLEDIntegrationIncluded() const;
    bool isEncrypted() const;
    bool isEncryptionSupported() const;
    bool isSuspended() const;
    /** The array runs a background activity (it rebuilds). */
    bool hasVDBGA() const;
    /** Low byte: the layout before the change this program asked for; high byte: the target. */
    uint16_t getAcknowledgeRAID() const;
    /** The device's request for the RAID button came with the change, or within 2 s of it. */
    bool getAcknowledgeRequestInstantiated() const;
    HDDStateMap getConnectedHDDStates() const;
    HDDStateMap getMissingHDDStates() const;
    HDDStateMap getEncryptedHDDStates() const;
    HDDInfoMap getConnectedHDDInfoMap() const;
    uint64_t getHDDCapacity(uint8_t bay, bool rounded) const;
    std::string getHDDFirmwareRevision(uint8_t bay) const;
    std::string getHDDSerialNumber(uint8_t bay) const;
    std::string getHDDModelName(uint8_t bay) const;
    uint64_t getHDDRebuildLBA(uint8_t bay) const;
    /** Rebuilt share of the bay's disk in percent, in its low byte. */
    uint8_t calcHDDRebuildPercentage(uint8_t bay) const;
    uint64_t calcPackageVDAvailableSize(bool rounded) const;
    uint64_t calcPackageVDAvailableSize(BaseRAIDMode mode, bool rounded) const;
    uint64_t calcPackageVDBackupSize(bool rounded) const;
    uint64_t calcPackageVDBackupSize(BaseRAIDMode mode, bool rounded) const;
    uint64_t calcPackageVDUnusedSize(bool rounded) const;
    uint64_t calcPackageVDUnusedSize(BaseRAIDMode mode, bool rounded) const;
    uint8_t calcExpectedPackageVDDiskCount() const;
    /** The array's rebuild progress; `complete` (when given) tells whether every disk record it
     *  needs was there. */
    uint8_t calcPackageVDRebuildPercentage(bool* complete) const;
    DriveList findDisks() const;
    platform::Clock::SteadyTime getHDDRebuildLBACountUpdateTimestamp() const;
    platform::Clock::SteadyTime getOptionalConfigUpdateTimestamp() const;
    bool testModification(const LEDGroupMonoConfigurationType& configuration) const;

    // Identity and the remaining tests.
    std::wstring getHIDSerialNumber() const;
    std::wstring getHIDPath() const;
    bool isHIDOpen() const;
    bool getSupportSprucifyLEDIntegration() const;
    /** Whether the array may change to `mode`; asks the device for its RAID byte. */
    bool testModification(BaseRAIDMode mode) const;
    bool testModification(const LEDGroupRGBConfigurationType& configuration) const;
    /** The drive quantities of the layout before the requested change and of its target. */
    std::pair<uint64_t, uint64_t> getAcknowledgeDriveQuantity() const;
    /** A RAID change waits for the RAID button and the device is initialising the new array. */
    bool isRAIDChangeInAction() const;
    /** 1 for RAID 0 and RAID 1, the number of present disks for JBOD, else 0. */
    uint64_t calcDriveQuantity(uint8_t mode) const;

private:
    template <class F> auto shared(F&& f) const;
    template <class F> auto exclusive(F&& f) const;
    template <class F> auto fromCache(F&& f) const;

    std::unique_ptr<Abstract2BayAdapterPrivate> d;
};

} // namespace Kelvor
