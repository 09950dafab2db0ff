// The adapter object: construction with the initial negotiation, the claims made once, and the
// release of everything it runs.
#include "devices/hid/AbstractHIDLegendAdapterPrivate.h"

#include "HIDLegendExchangeLock.h"
#include "HIDLegendLog.h"
#include "devices/core/Logging.h"
#include "devices/core/SleepWakeNotificationHandler.h"
#include "devices/hid/HIDLegendIdentity.h"
#include "platform/Clock.h"
#include "platform/ThreadName.h"

#include <algorithm>

namespace Kelvor {

namespace {

using Bytes = AbstractHIDLegendAdapterPrivate::Bytes;
using Function = AbstractHIDLegendAdapterPrivate::Function;

constexpr auto kAccessMode = static_cast<IEntryPoint::AccessMode>(3);
constexpr unsigned kInputReportBufferSize = 256;
constexpr const char* kPipeName = "\\\\.\\pipe\\kelvor_pellum_pipe";
constexpr size_t kDeviceInfoSize = 10;
// Unlike the device information, this answer and the unit serial must have exactly the stated
// length, or they are dropped.
constexpr size_t kFunctionCapabilitySize = 15;
constexpr size_t kUnitSerialSize = 16;
constexpr size_t kApiAnswerSize = 10;

void logSubscribedEvents(const Bytes& answer)
{
    // An answer of any other length is passed over without a log line; the subscription itself
    // does not depend on it.
    if (answer.size() != 2)
        return;
    Logging::info() << "Subscribed events: " << hexBytes(answer);
    static const char* const labels[] = {"[SE] RAID State: ",
                                         "[SE] HDD State: ",
                                         "[SE] Temp. State: ",
                                         "[SE] Fan State: ",
                                         "[SE] RAID Button Acknowledge State: ",
                                         "[SE] Suspend State: ",
                                         "[SE] Upstream Port State: ",
                                         "[SE] Extended Storage State: "};
    // The labels follow the bits from the lowest up: a first byte of 0x05 marks the RAID state and
    // the temperature state as subscribed. The ninth event is bit 0 of the second byte.
    for (int bit = 0; bit < 8; ++bit)
        Logging::info() << labels[bit] << ((answer[0] >> bit) & 1);
    Logging::info() << "[SE] Power Pass-Through State: " << (answer[1] & 1);
}

void logFunctionCapabilities(const Bytes& answer)
{
    if (answer.size() < 10)
        return;
    Logging::info() << "Function Capabilities: ";
    static const char* const labels[] = {
        "[FC] Enclosure feature: ",  "[FC] Device state: ",   "[FC] RAID mode: ",
        "[FC] HDD features: ",       "[FC] Buzzer: ",         "[FC] Device name: ",
        "[FC] Unit serial number: ", "[FC] LED management: ", "[FC] Device event subscription: ",
        "[FC] User request: "};
    // Label i describes byte i, so the order of the labels must match the answer; longer answers
    // are logged only up to the tenth byte.
    for (size_t i = 0; i < 10; ++i)
        Logging::info() << labels[i] << bitText(answer[i]);
}

} // namespace

AbstractHIDLegendAdapterPrivate::AbstractHIDLegendAdapterPrivate(std::wstring path, bool openInputReports)
    : AbstractHIDLegendAdapterPrivate(std::move(path), openInputReports, IPC::NamedPipe::Settings())
{
}

AbstractHIDLegendAdapterPrivate::AbstractHIDLegendAdapterPrivate(std::wstring path, bool openInputReports,
                                                                 IPC::NamedPipe::Settings pipeSettings)
    : HIDEntryPoint(path, kAccessMode, IEntryPoint::Shared, kInputReportBufferSize)
{
    // One reading of the clock for all four stamps, so differences between them start at exactly
    // 0.
    const auto now = platform::Clock::current().steadyNow();
    raidSetupStartTimestamp = acknowledgeRequestTimestamp = now;
    hddRebuildLBACountUpdateTimestamp = optionalConfigUpdateTimestamp = now;
    // The notifier, the pipe and the timer queue must exist before the negotiation below, which
    // registers the sleep handlers, starts the pipe and sets up the event job.
    sleepWakeNotifier = std::make_unique<SleepWakeNotificationHandler>();
    pipe = std::make_unique<IPC::NamedPipe>(
        kPipeName, IPC::NamedPipe::Client, [this] { notifyIPCThread(); }, std::move(pipeSettings));
    timerQueue = std::make_unique<TimerQueue>();

    // Opens the device and so has to come before every claim. A failed open does not end the
    // construction: the remaining steps still run, and a claim that gets an empty answer leaves
    // its record at the defaults.
    apiVersion = initAndClaimAPIVersion(openInputReports);
    deviceInfo = claimDeviceInfo();
    fwVersion = claimFWVersion();
    functionCapability = claimFunctionCapability();
    ledCommandVersion = claimLEDCommandVersion();
    sysLedDispatch = initSysLEDRequestStructs();
    userLedDispatch = initUserLEDRequestStructs();
    deviceSerial = claimDeviceSerial();
    monoConfigurationDispatch = initLEDGroupMonoConfigurationMap();
    rgbConfigurationDispatch = initLEDGroupRGBConfigurationMap();
    // Without a usable LED version the three lists stay empty, and both assignConfiguration
    // overloads of the public handle then refuse.
    if (ledCommandVersion.valid) {
        Logging::info() << "LED API Version: " << unsigned(ledCommandVersion.major) << "."
                        << unsigned(ledCommandVersion.minor) << "." << unsigned(ledCommandVersion.patch);
        sysLEDs = claimSysLEDInfo();
        userLEDs = claimUserLEDInfo();
        ledGroups = claimGroupsInfo();
    }
    // Takes the device description as its argument, so it must follow claimDeviceInfo.
    portConnectionInfo = claimPortConnectionInfo(deviceInfo);
}

AbstractHIDLegendAdapterPrivate::~AbstractHIDLegendAdapterPrivate()
{
    Logging::info() << "AbstractHIDLegendAdapterPrivate destructor";
    // May be the second release, after the one made by the handle; threads joined before are no
    // longer joinable and are skipped.
    safeRelease();
    // The worker goes before the members its jobs could reach.
    timerQueue.reset();
}

AbstractHIDLegendAdapterPrivate::APIVersion
AbstractHIDLegendAdapterPrivate::initAndClaimAPIVersion(bool openInputReports)
{
    if (!open(openInputReports)) {
        Logging::error() << "Failed to initialize HID interface!";
        return {};
    }
    // Set only once the device is open. safeRelease clears it again, which is the sign for a
    // running preparation to end.
    initializing = true;
    // Both handlers are registered before the notifier starts, so no notification can arrive
    // without one. If the start fails, this is only logged and the adapter works on without sleep
    // and wake notices.
    sleepWakeNotifier->addSleepHandler([this] { sleepHandler(); });
    sleepWakeNotifier->addWakeHandler([this] { wakeHandler(); });
    if (!sleepWakeNotifier->start())
        Logging::error() << "Failed to start Sleep Notification Handler for MacOS !";
    platform::Clock::sleepMs(100);
    reset();
    // The event behaviour is chosen and the subscription made before the event job starts. The job
    // thus finds the device already set up.
    setEventPacketRetrieveBehavior(EventBehavior::NoEventPacketOnPacketRequest);
    subscribeToEvents();
    // Read back for the log alone; the answer is not kept.
    logSubscribedEvents(getCommand(Function::DeviceEvents, {1}));
    initEventThread();
    pipe->run();
    // The thread works on this object, so it must be joined before the members go; safeRelease
    // does that after stopping the pipe.
    ipcThread = std::thread([this] {
        platform::nameThisThread("hid-ipc-reader");
        readIPCEvent();
    });
    // Only logged here. The constructor sends the same request again through
    // claimFunctionCapability to fill the record.
    logFunctionCapabilities(getCommand(Function::DeviceInformation, {3}));

    APIVersion version;
    // Held until the function returns, so that the write and the read below stay one exchange.
    // Without the lock nothing is sent and the default version is returned.
    const HIDLegendExchangeLock session(*this, HIDLegendExchangeLock::Scope::SessionOnly,
                                        static_cast<uint32_t>(maxSessionLockTimeout()));
    if (!session.owns())
        return version;
    // Outside the chunk format: the first three report bytes are 0.
    Bytes request(65, 0);
    // The buffer is the report id followed by 64 report bytes. The request text starts at index 4,
    // behind the id and the three zero bytes, and so may be at most 61 bytes long.
    std::copy(HIDLegendIdentity::kApiVersionRequest.begin(), HIDLegendIdentity::kApiVersionRequest.end(),
              request.begin() + 4);
    Logging::info() << "API version request: " << hexBytes(request);
    if (!writeHID(request))
        return version;
    const Bytes answer = readHID(kApiAnswerSize);
    Logging::info() << "API version response: " << hexBytes(answer);
    const auto& signature = HIDLegendIdentity::kApiVersionSignature;
    // The length is tested first, as bytes 8 and 9 are read below and the comparison runs along
    // the answer for the length of the signature. An answer that does not match leaves the version
    // at its defaults.
    if (answer.size() >= kApiAnswerSize && std::equal(signature.begin(), signature.end(), answer.begin())) {
        // The major number is not in the answer: the matching signature stands for 2. Bytes 1 and
        // 4 at the end thus give version 2.1.4.
        version = {2, answer[8], answer[9]};
        Logging::info() << "API version: " << 2 << "." << unsigned(version.minor) << "." << unsigned(version.patch);
    }
    return version;
}

DeviceInfoTypeASM AbstractHIDLegendAdapterPrivate::claimDeviceInfo() const
{
    const Bytes answer = getCommand(Function::DeviceInformation, {1});
    DeviceInfoTypeASM info;
    if (answer.empty())
        return info;
    // A short answer is logged but still used, with the missing bytes taken as 0: four bytes fill
    // the fields up to the fan count and leave the rest at 0.
    if (answer.size() < kDeviceInfoSize)
        Logging::error() << "claimDeviceInfo: invalid size of byte array, required: " << kDeviceInfoSize
                         << ", response size: " << answer.size();
    uint8_t bytes[8] = {};
    std::copy_n(answer.begin(), std::min<size_t>(answer.size(), 8), bytes);
    info.hardwareType = bytes[0];
    info.byte1 = bytes[1];
    info.hddCount = bytes[2];
    info.fanCount = bytes[3];
    info.temperatureSensorCount = bytes[4];
    info.byte5 = bytes[5];
    info.interfaceType = bytes[6];
    // The top bit is dropped, so 0x85 is kept as 0x05.
    info.capabilities = bytes[7] & 0x7F;
    // The port count is the tenth byte, beyond the eight copied above, and is 0 when the answer
    // does not reach that far.
    info.portCount = answer.size() >= kDeviceInfoSize ? answer[9] : 0;
    return info;
}

std::string AbstractHIDLegendAdapterPrivate::claimFWVersion() const
{
    const Bytes answer = getCommand(Function::DeviceInformation, {2});
    if (answer.empty()) {
        Logging::error() << "Error answer for command claimFWVersion. Need non zero, received " << 0;
        return {};
    }
    std::string text(answer.begin(), answer.end());
    static const std::string marker = "cedar-DC2-";
    // Removes every occurrence, not just the first. The search goes on from the same position
    // because erasing moves the following text there; "cedar-DC2-1.02" becomes "1.02".
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
        text.erase(at, marker.size());
    return text;
}

AbstractHIDLegendAdapterPrivate::FunctionCapability AbstractHIDLegendAdapterPrivate::claimFunctionCapability() const
{
    const Bytes answer = getCommand(Function::DeviceInformation, {3});
    FunctionCapability record;
    if (answer.empty()) {
        Logging::error() << "claimFunctionCapability: Empty response packet";
        return record;
    }
    if (answer.size() != kFunctionCapabilitySize) {
        Logging::error() << "Error answer for command claimFunctionCapability. Need " << kFunctionCapabilitySize
                         << " , received " << answer.size();
        return record;
    }
    record.enclosureFeatures = answer[0];
    record.deviceState = answer[1];
    record.raidMode = answer[2];
    record.hddFeatures = answer[3];
    record.buzzer = answer[4];
    record.deviceName = answer[5];
    record.unitSerialNumber = answer[6];
    record.ledManagement = answer[7];
    // Two bytes joined with the lower one first: 0x01 and 0x02 give 0x0201. Bytes 10 to 13 are not
    // kept.
    record.eventSubscriptionAndUserRequest = static_cast<uint16_t>(answer[8] | (answer[9] << 8));
    record.byte14 = answer[14];
    return record;
}

AbstractHIDLegendAdapterPrivate::LEDCommandVersion AbstractHIDLegendAdapterPrivate::claimLEDCommandVersion() const
{
    const Bytes answer = getCommand(Function::DeviceInformation, {5});
    LEDCommandVersion record;
    if (answer.size() < 3)
        return record;
    record.major = answer[0];
    record.minor = answer[1];
    record.patch = answer[2];
    // Version 2 carries no group table in this answer; the groups are read separately by
    // claimGroupsInfo.
    if (record.major == 2) {
        record.valid = true;
        return record;
    }
    // The numbers stay in the record but it is not marked valid, so the constructor reads no LED
    // lists.
    if (record.major != 1) {
        Logging::error() << "claimLEDCommandVersion: unknown LED API major version: " << unsigned(record.major);
        return record;
    }
    record.valid = true;
    // Decides whether group keys start at 1 or 0. Version 1.0.9 gives 9 and counts from 1; version
    // 1.1.0 gives 10 and counts from 0.
    const bool fromOne = 10 * record.minor + record.patch < 10;
    // A three-byte answer has no count, so one turn is made; it looks for byte 4, finds the answer
    // too short and marks the record invalid. A count byte of 0 makes no turn and leaves a valid
    // record without groups.
    const size_t count = answer.size() > 3 ? answer[3] : 1; // no count byte: a short group list
    record.groupCount = answer.size() > 3 ? answer[3] : 0;
    for (size_t i = 0; i < count; ++i) {
        // The group bytes follow the three version bytes and the count. If the answer ends before
        // the count is reached, the groups read so far stay in the record, but it is no longer
        // valid.
        const size_t at = 4 + i;
        if (at >= answer.size()) {
            Logging::error() << "claimLEDCommandVersion: invalid LED group count for API version 1.x.x.";
            record.valid = false;
            break;
        }
        record.groups[static_cast<uint8_t>(fromOne ? i + 1 : i)] = answer[at];
    }
    return record;
}

std::string AbstractHIDLegendAdapterPrivate::claimDeviceSerial() const
{
    const Bytes answer = getCommand(Function::UnitSerial, {});
    if (answer.size() != kUnitSerialSize) {
        Logging::error() << "Error answer for claimSerialNumber. Need " << kUnitSerialSize << ", received "
                         << answer.size();
        return {};
    }
    // All 16 bytes are taken as they are, with any padding or zero bytes among them; a wrong
    // length gives an empty serial instead.
    return std::string(answer.begin(), answer.end());
}

void AbstractHIDLegendAdapterPrivate::safeRelease()
{
    // Only one release runs at a time; a second caller waits and then goes through the same steps
    // on what is already stopped.
    const std::lock_guard<std::mutex> releasing(releaseMutex);
    Logging::info() << "AbstractHIDLegendAdapter: release";
    // The event job goes first: the session lock it may be using is released only after its last
    // run has ended.
    sleepWakeNotifier->stop();
    stopEventThread();
    {
        // A run the worker had already taken up when it was cancelled comes to nothing.
        const std::lock_guard<std::mutex> running(eventRunMutex);
        // Set under the mutex a run holds, so a run in progress is waited for and a later one sees
        // the flag.
        eventJobReleased = true;
    }
    Logging::info() << "AbstractHIDLegendAdapter release: stopped Event retrieval thread";
    releaseSession();
    initializing = false;
    hostAsleep = false;
    // Raised before the pipe stops and the reader is woken, so that the reader finds it set when
    // it looks.
    ipcStopRequested = true;
    pipe->stop();
    {
        // Notifying under the mutex keeps the wake-up from falling between the reader's test of
        // the flag and its wait.
        const std::lock_guard<std::mutex> lock(ipcMutex);
        ipcCondition.notify_all();
    }
    // A thread cannot join itself. When the release runs on the reader thread, the thread stays
    // joinable for a later release from elsewhere.
    if (ipcThread.joinable() && ipcThread.get_id() != std::this_thread::get_id())
        ipcThread.join();
    Logging::info() << "AbstractHIDLegendAdapter release: released IPC thread";
    // Closed first, so a preparation still running fails its remaining requests at once; with
    // initializing cleared it ends at its next turn.
    close();
    const std::lock_guard<std::mutex> preparations(preparationMutex);
    // Skips a preparation that was never started or is already joined, and the one on whose thread
    // the release is running.
    const auto join = [](std::thread& thread) {
        if (thread.joinable() && thread.get_id() != std::this_thread::get_id())
            thread.join();
    };
    join(firstUsageThread);
    Logging::info() << "AbstractHIDLegendAdapter release: released first cache preparation thread";
    join(fullInitThread);
    Logging::info() << "AbstractHIDLegendAdapter release: released full cache preparation thread";
}

} // namespace Kelvor
