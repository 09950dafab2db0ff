#pragma once
// The device logic of one HID enclosure: the chunked feature-report transport, the command
// protocol, the initial negotiation, event retrieval with the message-queue link to the desktop
// tool suite, the cache of what the enclosure reports and its preparation in the background,
// disk discovery and capacities, the validity and feature tests, RAID mode changes, LEDs, the
// alias and low power. The model classes derive from it; the public adapter owns one.

#include "devices/core/HIDEntryPoint.h"
#include "devices/core/IPC/NamedPipe.h"
#include "devices/core/TimerQueue.h"
#include "devices/core/parsers/RequestArgs.h"
#include "devices/hid/AbstractHIDLegendHDDInfo.h"
#include "devices/hid/HIDLegendLEDTypes.h"
#include "devices/hid/HIDLegendTypes.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Kelvor {

class AbstractDriveEntryPoint;
class SleepWakeNotificationHandler;

/** What eventJobId holds while no event job is scheduled: never a timer-queue id. */
constexpr TimerQueue::JobId kNoEventJob = std::numeric_limits<TimerQueue::JobId>::max();

class AbstractHIDLegendAdapterPrivate : public HIDEntryPoint {
public:
    using Bytes = std::vector<uint8_t>;

    /** Second byte of every chunk. */
    enum class ChunkType : uint8_t {
        Single = 0,
        First = 1,
        Middle = 2,
        Last = 3,
        TransportError = 4,
        TransportReset = 5
    };
    /** First byte of every packet. */
    enum class PacketType : uint8_t { Request = 1, Response = 2, EventPacket = 3, ResetPacket = 4 };
    /** Third byte of a request. */
    enum class Operation : uint8_t { OpSet = 1, OpGet = 2, OpSetWithAnswer = 3 };
    /** Second byte of a request. */
    enum class Function : uint8_t {
        DeviceInformation = 1,
        DeviceState = 2,
        RAIDMode = 3,
        HDDInformation = 4,
        Alias = 6,
        UnitSerial = 7,
        DeviceEvents = 8,
        LEDManagement = 9,
        LowPower = 10,
    };

    struct APIVersion {
        uint8_t major = 0;
        uint8_t minor = 0;
        uint8_t patch = 0;
    };

    /** The function capability answer: bytes 0 to 7, bytes 8 and 9 (8 low), byte 14. */
    struct FunctionCapability {
        uint8_t enclosureFeatures = 0;
        uint8_t deviceState = 0;
        uint8_t raidMode = 0;
        uint8_t hddFeatures = 0;
        uint8_t buzzer = 0;
        uint8_t deviceName = 0;
        uint8_t unitSerialNumber = 0;
        uint8_t ledManagement = 0; // bit 2: LED requests
        uint16_t eventSubscriptionAndUserRequest = 0;
        uint8_t byte14 = 0;

        bool ledRequests() const { return (ledManagement & 0x04) != 0; }
    };

    /** The LED API version record; groups and their flag bytes for LED API 1 only. */
    struct LEDCommandVersion {
        uint8_t major = 0;
        uint8_t minor = 0;
        uint8_t patch = 0;
        uint8_t groupCount = 0;
        std::map<uint8_t, uint8_t> groups;
        bool valid = false;
    };

    /** The modes of the RAID change known last: in force when it was announced, and requested. */
    struct AcknowledgeRAID {
        uint8_t currentMode = kUndefinedRAIDMode;
        uint8_t targetMode = kUndefinedRAIDMode;
    };

    /** The controller capability flags of the device information. */
    struct MCUCapabilities {
        bool identify = false;
        bool intrusion = false;
        bool userRequest = false;
        bool ledRequest = false;
        bool extendedStorage = false;
    };

    using InputReport = HIDInputReportProvider::InputReport;
    using HDDStates = std::map<uint8_t, HardDiskStateInfo>;
    using HDDInfoMap = std::map<uint8_t, AbstractHIDLegendHDDInfo>;
    using PortConnectionInfo = std::map<uint8_t, std::pair<uint8_t, uint8_t>>;
    using DriveList = std::vector<std::shared_ptr<AbstractDriveEntryPoint>>;

    using SysLEDRequest = std::function<std::vector<SystemLEDDesc>()>;
    using UserLEDRequest = std::function<UserLEDInfo()>;
    using MonoConfigurationRequest = std::function<LEDGroupMonoConfiguration(uint8_t)>;
    using RGBConfigurationRequest = std::function<LEDGroupRGBConfiguration(uint8_t)>;

    /** Opens the device at `path` and runs the initial negotiation; a device that cannot be opened
     *  still gives an object, with empty claims. */
    AbstractHIDLegendAdapterPrivate(std::wstring path, bool openInputReports);
    /** The same with the message-queue link at another place than the tool suite's (tests). */
    AbstractHIDLegendAdapterPrivate(std::wstring path, bool openInputReports, IPC::NamedPipe::Settings pipeSettings);
    ~AbstractHIDLegendAdapterPrivate() override;
    AbstractHIDLegendAdapterPrivate(const AbstractHIDLegendAdapterPrivate&) = delete;
    AbstractHIDLegendAdapterPrivate& operator=(const AbstractHIDLegendAdapterPrivate&) = delete;

    // Feature-report transport: packets in chunks of at most 62 bytes.
    bool writeHID(const Bytes& bytes) const;
    Bytes readHID(uint8_t length) const;
    bool sendChunk(const uint8_t* data, uint8_t length, ChunkType type) const;
    Bytes recvChunk(ChunkType& type, uint8_t& errorCode) const;
    bool sendPacket(const Bytes& bytes) const;
    Bytes recvPacket() const;
    /** The transport reset chunk, under the session lock only. */
    bool reset() const;
    int maxSetRequestTimeout() const { return 1000; }
    int maxGetRequestTimeout() const { return 1000; }
    int maxSessionLockTimeout() const { return 2000; }

    // Command protocol: every command under the process-wide command mutex and the session lock.
    Bytes getCommand(Function function, const Bytes& arguments, bool queueEvents = true) const;
    bool setCommand(Function function, const Bytes& arguments) const;
    Bytes setCommandWithAswer(Function function, const Bytes& arguments) const;
    Bytes readResponse(Function function, const Bytes& request, bool queueEvents) const;
    bool resetCommand() const;

    // Initial negotiation and the claims made once at construction.
    APIVersion initAndClaimAPIVersion(bool openInputReports);
    DeviceInfoTypeASM claimDeviceInfo() const;
    std::string claimFWVersion() const;
    FunctionCapability claimFunctionCapability() const;
    LEDCommandVersion claimLEDCommandVersion() const;
    std::string claimDeviceSerial() const;
    std::map<LEDApiVersion, SysLEDRequest> initSysLEDRequestStructs();
    std::map<LEDApiVersion, UserLEDRequest> initUserLEDRequestStructs();
    std::map<LEDApiVersion, MonoConfigurationRequest> initLEDGroupMonoConfigurationMap();
    std::map<LEDApiVersion, RGBConfigurationRequest> initLEDGroupRGBConfigurationMap();

    /** The 16-character unit serial number. */
    std::string getDeviceSerial() const { return deviceSerial; }

    // LED inventory read at construction through the tables of the record's LED API generation.
    std::vector<SystemLEDDesc> claimSysLEDInfo() const;
    UserLEDInfo claimUserLEDInfo() const;
    std::vector<LEDGroupInfo> claimGroupsInfo() const;
    // The requests of each generation; they answer their defaults until LED management reads them.
    std::vector<SystemLEDDesc> sysLedRequestCbk() const;
    std::vector<SystemLEDDesc> sysLedv1xxRequestCbk() const;
    UserLEDInfo userLedRequestCbk() const;
    UserLEDInfo userLedv1xxRequestCbk() const;
    LEDGroupMonoConfiguration ledGroupMonoConfigurationRequestCbk(uint8_t led) const;
    LEDGroupMonoConfiguration ledV1xxGroupMonoConfigurationRequestCbk(uint8_t led) const;
    LEDGroupRGBConfiguration ledGroupRGBConfigurationRequestCbk(uint8_t group) const;
    LEDGroupRGBConfiguration ledV1xxGroupRGBConfigurationRequestCbk(uint8_t group) const;

    // LED management. API 1 addresses a group by its number, API 2 uses sub-commands; an index
    // counts the system LEDs first, then the groups of the list.
    LEDGroupMonoConfiguration claimLEDGroupMonoConfiguration(uint8_t led) const;
    LEDGroupRGBConfiguration claimLEDGroupRGBConfiguration(uint8_t group) const;
    /** The new group's id; 255 on failure. */
    virtual uint8_t createGroup(const Bytes& leds);
    virtual bool removeGroup(uint8_t group);
    virtual bool setGroupBrightness(uint8_t group, GroupBrightnessData data);
    /** (0, 0) on failure. */
    virtual GroupBrightnessData getGroupBrightness(uint8_t group) const;
    /** With `withBrightness`, a sent sequence is followed by its global brightness. */
    virtual bool assignConfiguration(const LEDGroupRGBConfigurationTypeLegend& rgb, uint8_t group, bool withBrightness);
    virtual bool assignConfiguration(const LEDGroupMonoConfigurationTypeLegend& mono, uint8_t led);
    bool userLEDSuspend() const;
    bool userLEDRestart() const;
    bool testModification(const LEDGroupRGBConfigurationTypeLegend& rgb, uint8_t index) const;
    bool testModification(const LEDGroupMonoConfigurationTypeLegend& mono, uint8_t index) const;
    // Other families light their LEDs directly or together with other programs; this one does not.
    virtual void setLedDirect(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e);
    virtual void syncLedDirect(const LEDGroupRGBConfigurationArgs& configuration, const SyncDevicesArgs& devices);
    virtual bool getSupportSprucifyLEDIntegration() const;
    virtual bool getSprucifyLEDIntegrationIncluded() const;
    virtual bool setSprucifyLEDIntegrationIncluded(bool included, uint8_t intensity);

    // Alias and low power.
    std::string claimAlias() const;
    /** Refused before anything is sent when the text is longer than the host's or the device's
     *  limit; the cached alias is read back after a successful change. */
    bool assignAlias(const std::string& text);
    /** The cached power mode is read back after a successful request. */
    bool assignLowPowerMode();

    // RAID mode change: the enclosure applies a base mode only once its RAID button confirms it.
    bool assignRAID(ExtendedRAIDMode mode);
    bool assignRAID_mac(ExtendedRAIDMode mode);
    /** Withdraws a change that waits for the button (the reset packet). */
    bool cancelRAID() const;
    uint8_t getRaidButtonAcknowledgeInitiator() const { return raidButtonAcknowledgeInitiator; }
    /** Stores the step and tells the callback. */
    void setRaidSetupStatus(RaidSetupStatus status);
    void prepareRAIDSetup();
    void executeRAIDSetup();
    void finishRAIDSetup();

    // Cache preparation in the background, each at most once per object.
    /** A single pass; the bridge wrapper's first enumeration waits for it. */
    virtual std::shared_future<bool> safePrepareForFirstUsage();
    /** Keeps trying for up to 120 s until the enclosure has started and every mandatory state is
     *  known. */
    virtual std::shared_future<bool> safeFullInit();

    // Event retrieval and the message-queue link.
    bool setEventPacketRetrieveBehavior(EventBehavior behavior);
    bool setEventPacketRetrieveBehaviorNoIPCLock(EventBehavior behavior);
    void subscribeToEvents() const;
    void getEventCommand() const;
    void readEvent() const;
    /** Schedules the one-second event job, replacing one that is scheduled. */
    void initEventThread();
    bool stopEventThread();
    void readIPCEvent();
    bool sendIPCEvent(const Bytes& bytes) const;
    void notifyIPCThread();
    bool isRAIDSetupInProgress() const;

    // Device state requests.
    uint8_t claimRaidStateInfo() const;
    HDDStates claimHDDStates(const DeviceInfoTypeASM& info) const;
    std::map<uint8_t, TemperatureStateInfo> claimTempStates(const DeviceInfoTypeASM& info) const;
    std::map<uint8_t, FanStateInfo> claimFanStates(const DeviceInfoTypeASM& info) const;
    uint8_t claimRaidButtonAcknowledgeStateInfo() const;
    uint8_t claimPowerModeState() const;
    PortConnectionInfo claimPortConnectionInfo(const DeviceInfoTypeASM& info) const;
    uint8_t claimExtendedStorageStateInfo() const;
    uint8_t claimInterfaceType() const;
    uint8_t claimRAID() const;
    uint64_t claimHDDTotalLBACount(uint8_t slot) const;
    std::string claimHDDFirmwareRevision(uint8_t slot) const;
    std::string claimHDDSerialNumber(uint8_t slot) const;
    std::string claimHDDModelName(uint8_t slot) const;
    uint64_t claimHDDRebuildLBACount(uint8_t slot) const;

    // Cache refresh and input reports. The caller holds refreshMutex; the requests go out without
    // cacheMutex, which is taken exclusively only to store what they brought.
    virtual bool resetCacheData(bool* changed);
    virtual bool actualizeOptionalData(bool* changed);
    virtual bool actualizeHDDRebuildCacheData();
    virtual bool actualizeHDDCacheData();
    static bool invalidateRequired(const DeviceInfoTypeASM& info, const HDDInfoMap& records);
    /** For temperature sensors or fans: `count` is the device's number of them. */
    static bool invalidateRequired(uint8_t count, const std::map<uint8_t, uint8_t>& states);
    virtual bool tryProcessInputReport(bool actualize);
    void processInputReport(InputReport report, bool actualize);

    // Disks and capacities.
    DriveList findDisks(uint16_t vendorId, uint16_t productId, const std::string& adapterSerial) const;
    static uint8_t calcExpectedPackageVDDiskCount(BaseRAIDMode mode, const DeviceInfoTypeASM& info);
    static uint64_t calcPackageVDAvailableSize(BaseRAIDMode mode, const DeviceInfoTypeASM& info,
                                               const HDDInfoMap& records, bool rounded);
    static uint64_t calcPackageVDBackupSize(BaseRAIDMode mode, const DeviceInfoTypeASM& info, const HDDInfoMap& records,
                                            bool rounded);
    static uint64_t calcPackageVDUnusedSize(BaseRAIDMode mode, const DeviceInfoTypeASM& info, const HDDInfoMap& records,
                                            bool rounded);
    static HDDStates calcConnectedHDDStates(const HDDStates& states);
    static HDDStates calcMissingHDDStates(const HDDStates& states);
    static HDDStates calcEncryptedHDDStates(const HDDStates& states);
    virtual bool isEncrypted() const;
    virtual bool isEncryptionSupported() const;

    // Validity and feature tests; they read the cache and send nothing.
    virtual bool isMCUConfigurationValid() const;
    virtual bool isMinConfigurationValid() const;
    virtual bool isOptionalConfigurationValid() const;
    MCUCapabilities getMCUCapabilities() const;
    bool test(Features feature) const;
    virtual bool testOnBoardHDDRequest() const;
    virtual bool testAssociatedHDDRequest() const;
    virtual bool testUnitSerialNumberRequest() const;
    virtual bool testSuspendRequest() const;
    virtual bool testRAIDModificationRequest() const;
    virtual bool testModification(BaseRAIDMode mode, const DeviceInfoTypeASM& info, const HDDInfoMap& records) const;

    /** Stops the event job, the message-queue link, the sleep and wake handling and the cache
     *  preparations, and closes the device; harmless when repeated. Takes no cache lock: the
     *  threads it waits for may need it. */
    void safeRelease();

protected:
    /** Registered with the sleep and wake notifier. */
    void sleepHandler();
    void wakeHandler();
    /** The acknowledge state of an input report [4, value], with cacheMutex held exclusively;
     *  whether the session goes back and events are polled again (requests the caller sends once
     *  the lock is given up). */
    bool processAcknowledgeState(const InputReport& report, bool& raidModeMark);
    /** Gives the session back between two commands: every thread's commands lock and unlock it. */
    void releaseSession() const;
    /** The end of a RAID setup of this program: behaviour 0 sent directly, the session given back. */
    void endRaidSetupEventBehavior();
    /** Called after each batch of events fetched or relayed (the family's event worker); the
     *  public adapter installs it. */
    void addEventCallback(std::function<void()> callback);
    /** Called after each change of the staged set-up status that needs the family's event worker. */
    void addRaidSetupSMCallback(std::function<void()> callback);
    /** Runs `change` with cacheMutex held exclusively; the caller holds refreshMutex. */
    void store(const std::function<void()>& change);
    /** The optional parts read again where incomplete; `whole` reads every one of them as if the
     *  cache held none (the full refresh), while readers keep the old ones until the new are in. */
    bool refreshOptionalData(bool* changed, bool whole);
    /** The drive information of the connected slots; `whole` as above. */
    bool refreshDriveInformation(bool whole);

    // The public adapter reads the cache through its getters (shared) and changes it (exclusive).
    friend class AbstractHIDLegendAdapter;

    /** One writer of the cache at a time: a refresh or a change holds it through its requests to
     *  the enclosure, and takes cacheMutex exclusively only to store what they brought, so that
     *  readers never wait for the device. Taken before cacheMutex. */
    mutable std::mutex refreshMutex;
    mutable std::shared_mutex cacheMutex;
    AcknowledgeRAID acknowledgeRAID;
    uint8_t raidButtonAcknowledgeInitiator = InitiatorNone;
    std::chrono::steady_clock::time_point raidSetupStartTimestamp;
    std::chrono::steady_clock::time_point acknowledgeRequestTimestamp;
    std::chrono::steady_clock::time_point hddRebuildLBACountUpdateTimestamp;
    std::chrono::steady_clock::time_point optionalConfigUpdateTimestamp;

    std::unique_ptr<SleepWakeNotificationHandler> sleepWakeNotifier;
    std::unique_ptr<IPC::NamedPipe> pipe;
    std::unique_ptr<TimerQueue> timerQueue;
    std::atomic<EventBehavior> eventBehavior{EventBehavior::NoEventPacketOnPacketRequest};
    /** The scheduled event job; kNoEventJob when none (0 is a job's id). */
    std::atomic<TimerQueue::JobId> eventJobId{kNoEventJob};
    std::mutex eventJobMutex;      // cancel and schedule of the event job as one step
    std::mutex eventRunMutex;      // held by each run of the event job
    bool eventJobReleased = false; // under eventRunMutex: no run does anything any more
    std::atomic<bool> initializing{true};
    std::atomic<bool> hostAsleep{false};
    std::mutex ipcMutex;
    std::atomic<bool> ipcStopRequested{false};
    std::condition_variable ipcCondition;
    std::thread ipcThread;

    APIVersion apiVersion;
    DeviceInfoTypeASM deviceInfo;
    std::string fwVersion;
    FunctionCapability functionCapability;
    LEDCommandVersion ledCommandVersion;
    std::map<LEDApiVersion, SysLEDRequest> sysLedDispatch;
    std::map<LEDApiVersion, UserLEDRequest> userLedDispatch;
    std::string deviceSerial;
    std::map<LEDApiVersion, MonoConfigurationRequest> monoConfigurationDispatch;
    std::map<LEDApiVersion, RGBConfigurationRequest> rgbConfigurationDispatch;
    std::vector<SystemLEDDesc> sysLEDs;
    UserLEDInfo userLEDs{LEDApiVersion::None, {}, {}};
    std::vector<LEDGroupInfo> ledGroups;
    PortConnectionInfo portConnectionInfo;

    std::mutex preparationMutex; // starting and joining the preparations
    std::shared_future<bool> fullInitFuture;
    std::shared_future<bool> firstUsageFuture;
    std::thread fullInitThread;
    std::thread firstUsageThread;
    std::mutex releaseMutex; // one release at a time

    mutable std::mutex callbackMutex;
    std::function<void()> eventCallback;
    std::function<void()> raidSetupCallback;

    HDDInfoMap connectedHDDInfo;
    uint8_t baseRAIDMode = kUndefinedRAIDMode;
    uint8_t raidStateInfo = kUndefinedState;
    HDDStates hddStates{{0, kUndefinedState}, {1, kUndefinedState}};
    std::map<uint8_t, TemperatureStateInfo> tempStates;
    std::map<uint8_t, FanStateInfo> fanStates;
    uint8_t acknowledgeState = kUndefinedState;
    uint8_t powerModeState = kUndefinedState;
    uint8_t interfaceType = kUndefinedState;
    std::string alias;
    std::atomic<RaidSetupStatus> raidSetupStatus{RaidSetupStatus::Idle};

private:
    /** The envelope of every command: the locks, the presence test and the request; the answer
     *  of a GET or SET-with-answer (empty for a SET), nothing when the request was not sent. */
    std::optional<Bytes> command(Function function, Operation operation, const Bytes& arguments,
                                 bool queueEvents) const;
    /** Calls the event callback when one is set. */
    void signalEvents() const;
    void replaceCallback(std::function<void()>& slot, std::function<void()> callback);
    /** Calls the callback of the slot when one is set. */
    void invokeCallback(const std::function<void()>& slot) const;
    /** The abort of a staged set-up: status, pause and the reset packet. */
    void abortRAIDSetup();
    bool prepareForFirstUsage();
    bool prepareFully();
    /** The first LED API 1 group, by number, of either kind (low four bits of its flags). */
    std::optional<uint8_t> firstV1xxGroupOfKind(uint8_t kindA, uint8_t kindB) const;
    /** Handles one payload of the tool suite. */
    void handleIPCPayload(const IPC::PipeMsg& message);
    /** Fetches and forwards one event, queues it; the loops of both behaviours end the same way. */
    void takeEvent(const Bytes& event) const;
};

} // namespace Kelvor
