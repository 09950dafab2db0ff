#pragma once
// The device logic of one two-bay enclosure: short set-and-get HID feature reports to its
// controller, the cache of everything it reports, its input reports, the array rules over the
// cache, and the two background tasks that make a newly found enclosure usable.
//
// Locking: the facade takes cacheLock() around every operation. Below it, a leaf mutex guards
// the cached values (readCache / writeCache, never held across device traffic or a join), a
// counted session keeps the inter-process device lock for as long as any thread of this object
// is inside an exchange, and an exchange lock keeps one SET, pause and GET together.

#include "devices/core/DeviceDiscovery.h"
#include "devices/core/HIDEntryPoint.h"
#include "devices/core/parsers/RequestArgs.h"
#include "devices/twobay/HDDInfo.h"
#include "devices/twobay/TwoBayTypes.h"
#include "platform/Clock.h"

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>

namespace Kelvor {

/** Everything the device logic keeps of its enclosure. */
struct TwoBayCache {
    using TimePoint = platform::Clock::SteadyTime;

    BaseRAIDMode raidMode = Undefined;
    uint8_t packageVDState = kTwoBayNoValue;
    HDDStateMap hddStates{{0, kTwoBayNoValue}, {1, kTwoBayNoValue}};
    TempStateMap temperatureStates;
    FanStateMap fanStates;
    uint8_t acknowledgeState = kTwoBayNoValue;
    uint8_t powerModeState = kTwoBayNoValue;
    MCUVersion mcuVersion;
    TwoBayCapabilities capabilities;
    uint8_t interfaceType = kTwoBayNoValue;
    std::string alias;
    std::string unitSerialNumber;
    HDDInfoMap hddInfo;
    /** The RAID change this program asked for: the layout before it and the one asked for. */
    uint8_t previousRAID = kTwoBayNoValue;
    uint8_t targetRAID = kTwoBayNoValue;
    TimePoint raidChangeRequestedAt;
    /** When the device reported that a change waits for its RAID button. */
    TimePoint acknowledgeRequestedAt;
    TimePoint hddCacheUpdatedAt;
    TimePoint optionalDataUpdatedAt;
};

class Abstract2BayAdapterPrivate : public HIDEntryPoint {
public:
    /** Opens the device at `path` (reading input reports when asked). */
    Abstract2BayAdapterPrivate(const std::wstring& path, bool readInputReports);
    /** Closes the device, then joins the task threads. */
    ~Abstract2BayAdapterPrivate() override;
    Abstract2BayAdapterPrivate(const Abstract2BayAdapterPrivate&) = delete;
    Abstract2BayAdapterPrivate& operator=(const Abstract2BayAdapterPrivate&) = delete;

    /** The entry point's own test; false once the object has been released. */
    bool validateEntryPoint() const override;

    /** Takes the oldest input report and applies it; false when none waits. */
    virtual bool tryProcessInputReport(bool applyFollowUps);

    // Transport timing, in milliseconds.
    virtual uint32_t maxSessionLockTimeout() const;
    virtual uint32_t maxSetRequestTimeout() const;
    virtual uint32_t maxGetRequestTimeout() const;
    /** The pause between a SET and the GET of its answer, by request byte 0; 0 reads nothing. */
    virtual uint32_t maxRequestPauseTimeout(const ReportBytes& request) const;

    // Reads. A failed read gives the value's form for no value (15, zeros, empty).
    virtual ExtendedRAIDMode claimRAID() const;
    virtual std::string claimAlias() const;
    virtual uint8_t claimPackageVDState() const;
    virtual HDDStateMap claimHDDStates(const TwoBayCapabilities& capabilities) const;
    virtual TempStateMap claimTempStates(const TwoBayCapabilities& capabilities) const;
    virtual FanStateMap claimFanStates(const TwoBayCapabilities& capabilities) const;
    virtual uint8_t claimAcknowledgeState() const;
    virtual uint8_t claimPowerModeState() const;
    virtual MCUVersion claimMCUVersion() const;
    virtual TwoBayCapabilities claimCapabilities() const;
    virtual uint8_t claimInterfaceType() const;
    virtual std::string claimUnitSerialNumber() const;
    virtual uint64_t claimHDDTotalLBACount(uint8_t bay) const;
    virtual std::string claimHDDFirmwareRevision(uint8_t bay) const;
    virtual std::string claimHDDSerialNumber(uint8_t bay) const;
    virtual std::string claimHDDModelName(uint8_t bay) const;
    virtual uint64_t claimHDDRebuildLBACount(uint8_t bay) const;
    virtual VersionTriple claimAPIVersion() const;
    virtual VersionTriple claimLEDCommandVersion() const;
    virtual LEDCapabilities claimLEDCapabilities() const;
    virtual LEDGroupRGBConfigurationType claimLEDGroupRGBConfiguration(uint8_t group) const;
    virtual LEDGroupMonoConfigurationType claimLEDGroupMonoConfiguration(uint8_t group) const;
    virtual uint8_t claimExtendedStorageInfo() const;
    virtual PortConnectionInfo claimPortConnectionInfo() const;
    virtual uint8_t claimPowerPassthroughInfo() const;

    // Feature tests: what the model lets the device logic ask of its enclosure.
    virtual bool testOnBoardHDDRequest() const;
    virtual bool testAssociatedHDDRequest() const;
    virtual bool testUnitSerialNumberRequest() const;
    virtual bool testSuspendRequest() const;
    virtual bool testRAIDRequest() const;
    virtual bool isMCUConfigurationValid() const;
    virtual bool isMinConfigurationValid() const;
    virtual bool isOptionalConfigurationValid() const;
    /** Whether the array may change to `target`; asks the device for its RAID byte last. */
    virtual bool testModification(BaseRAIDMode target, const TwoBayCapabilities& capabilities,
                                  const HDDInfoMap& hddInfo) const;

    /** Nothing in this family. */
    virtual void setLedDirect(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t);
    virtual void syncLedDirect(const LEDGroupRGBConfigurationArgs&, const SyncDevicesArgs&);

    /** The full re-read belongs to the models; here it changes nothing and answers false. */
    virtual bool resetCacheData(bool* changed);
    /** Reads what the optional configuration still lacks; false without a controller. */
    virtual bool actualizeOptionalData(bool* changed);
    /** Re-reads the rebuilt-block counts while the array rebuilds; true when one changed. */
    virtual bool actualizeHDDRebuildCacheData();
    /** Re-reads the disk information of the present bays; true when it changed. */
    virtual bool actualizeHDDCacheData();

    virtual bool getSupportSprucifyLEDIntegration() const;
    virtual bool getSprucifyLEDIntegrationIncluded() const;
    virtual bool setSprucifyLEDIntegrationIncluded(bool included, uint8_t intensity);

    /** A bay holds a locked disk. */
    virtual bool isEncrypted() const;
    /** The controller's hardware type is the one with encryption. */
    virtual bool isEncryptionSupported() const;

    /** Starts the full initialisation once; its result, the same future on every call. */
    virtual const std::shared_future<bool>& safeFullInit();
    /** Starts the quick first-usage pass once; its result, the same future on every call. */
    virtual const std::shared_future<bool>& safePrepareForFirstUsage();

    // Transport.
    /** GET of the answer to `request`: the report must repeat the request and carry `length`
     *  payload bytes; blank (all 0x00 or all 0xFF) and not-ready (0x0F then zeros) payloads are
     *  refused when asked. `lock` takes the session and the exchange for this read. Empty on
     *  any failure. */
    ReportBytes getFeatureReportAndWaitAnswer(bool lock, const ReportBytes& request, size_t length, bool rejectBlank,
                                              bool rejectNotReady, bool fullWait) const;
    /** SET of `request`, the request's pause, then the GET of its answer, in one exchange. */
    ReportBytes setFeatureReportAndWaitAnswer(const ReportBytes& request, size_t length, bool rejectBlank,
                                              bool rejectNotReady) const;

    // Writes; true when the device took them.
    /** Without the session lock (the RAID write must get through); records a change to a
     *  layout for the acknowledgement. A device that does not answer fails after the
     *  platform's report time-out. */
    bool assignRAID(ExtendedRAIDMode mode);
    bool assignLowPowerMode();
    /** Sends the first 32 bytes of `alias`, padded with zeros. */
    bool assignAlias(const std::string& alias);
    bool assignConfiguration(const LEDGroupRGBConfigurationType& configuration, bool skipPause);
    bool assignConfiguration(const LEDGroupMonoConfigurationType& configuration, bool skipPause);

    /** Runs the feature test of that number; false above 4. */
    bool test(Features feature) const;
    /** Whether an LED configuration suits the device; each asks the device for its LED groups. */
    bool testModification(const LEDGroupRGBConfigurationType& configuration) const;
    bool testModification(const LEDGroupMonoConfigurationType& configuration) const;

    // Array rules over cached values (sizes in KiB).
    static uint8_t calcExpectedPackageVDDiskCount(uint8_t mode, const TwoBayCapabilities& capabilities);
    static uint64_t calcPackageVDAvailableSize(uint8_t mode, const TwoBayCapabilities& capabilities,
                                               const HDDInfoMap& hddInfo, bool rounded);
    static uint64_t calcPackageVDBackupSize(uint8_t mode, const TwoBayCapabilities& capabilities,
                                            const HDDInfoMap& hddInfo, bool rounded);
    static uint64_t calcPackageVDUnusedSize(uint8_t mode, const TwoBayCapabilities& capabilities,
                                            const HDDInfoMap& hddInfo, bool rounded);
    /** Bays in state 1, 2 or 15 (what is not there or not usable). */
    static HDDStateMap calcMissingHDDStates(const HDDStateMap& states);
    /** Bays in state 0 or 5 (disks present). */
    static HDDStateMap calcConnectedHDDStates(const HDDStateMap& states);
    /** Bays in state 5 (locked disks). */
    static HDDStateMap calcEncryptedHDDStates(const HDDStateMap& states);
    /** Whether the disk information must be read again. */
    static bool invalidateRequired(const TwoBayCapabilities& capabilities, const HDDInfoMap& hddInfo);
    /** Whether the temperature states must be read again. */
    static bool invalidateRequired(const TwoBayCapabilities& capabilities, const TempStateMap& states);
    /** Whether the fan states must be read again. */
    static bool invalidateRequired(const TwoBayCapabilities& capabilities, const FanStateMap& states);

    /** Applies one input report to the cache, and with `applyFollowUps` reads again what it
     *  calls for (the RAID byte, the disk information or the rebuild progress). */
    void processInputReport(const InputReport& report, bool applyFollowUps);
    /** The system's drives whose serial number matches the unit serial `serial` (directly or
     *  written backwards, over the shorter length). */
    DriveList findDisks(uint16_t vendorId, uint16_t productId, const std::string& serial) const;
    /** Closes the device and joins the task threads; the object stays for its holders. */
    void safeRelease();

    /** The facade's reader-writer lock. */
    std::shared_mutex& cacheLock() const { return cacheLock_; }
    /** A copy of the whole cache. */
    TwoBayCache cacheCopy() const;
    /** Runs `f` on the cache under the cache's own mutex. `f` must not call back into this
     *  object or touch the device. */
    template <class F> auto readCache(F&& f) const
    {
        std::lock_guard<std::mutex> lock(dataMutex_);
        return f(static_cast<const TwoBayCache&>(cache_));
    }
    template <class F> auto writeCache(F&& f)
    {
        std::lock_guard<std::mutex> lock(dataMutex_);
        return f(cache_);
    }

    /** Waits `ms` on the platform clock in short slices, ending early once the object is
     *  released; false when it ended early. */
    bool pauseUnlessReleased(uint32_t ms) const;

    class Data;

private:
    bool writeWithConfirmation(const ReportBytes& request, bool skipPause) const;
    ReportBytes fetchAnswer(const ReportBytes& request, size_t length, bool rejectBlank, bool rejectNotReady,
                            bool fullWait) const;
    std::future<HIDFeatureReportProvider::Timed<HIDFeatureReportProvider::ReadOutcome>>
    startGet(const ReportBytes& request) const;
    std::future<HIDFeatureReportProvider::Timed<HIDFeatureReportProvider::WriteOutcome>>
    startSet(const ReportBytes& request) const;
    /** Per-index states of `count` bays, sensors or fans, 15 where a read failed. */
    std::map<uint8_t, uint8_t> claimIndexedStates(uint8_t subCode, uint8_t count, bool (*inSet)(uint8_t)) const;
    const std::shared_future<bool>& startTask(bool fullInit);

    mutable std::shared_mutex cacheLock_;
    mutable std::mutex dataMutex_;
    TwoBayCache cache_;
    std::unique_ptr<Data> d;
};

} // namespace Kelvor
