// Volume, unmount and format operations of DeviceInterfaceMacBase, through the disk-arbitration
// service and the disk utility run with administrator rights. Every wait is bounded.
#include "DeviceInterface/common/KitTime.h"
#include "DeviceInterface/mac/BLAuthentication.h"
#include "DeviceInterface/mac/DeviceInterfaceMacBase.h"
#include "DeviceInterface/mac/WaitForDisk.h"
#include "platform/DiskArbitration.h"
#include "platform/ObserverThread.h"
#include "platform/SystemLog.h"
#include "platform/Tools.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>

namespace {

// The polling waits split their time into this many rounds, so 10000 ms becomes ten sleeps of 1000
// ms.
constexpr int kWaitRounds = 10;
constexpr int kPartitionsSearched = 4; // the whole disk, then partitions 1 to 3

// The value of one hexadecimal digit in either case, or -1, by which volumePathFromLocation tells
// a real escape from a stray percent sign.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A missing key and a value that is not a string both give an empty string.
std::string textOf(const platform::PropertyDictionary& description, const char* key)
{
    const auto found = description.find(key);
    const std::string* text = found == description.end() ? nullptr : found->second.toString();
    return text ? *text : std::string();
}

/** The description of the first of the drive's disks with a volume path. */
std::optional<platform::PropertyDictionary> primaryVolumeDescription(const std::string& deviceName)
{
    if (deviceName.empty())
        return std::nullopt;
    const auto session = platform::DiskSession::create();
    if (!session)
        return std::nullopt;
    for (int i = 0; i < kPartitionsSearched; ++i) {
        // For "disk2" the names tried are "disk2", "disk2s1", "disk2s2" and "disk2s3", in that
        // order.
        const std::string name = i == 0 ? deviceName : deviceName + "s" + std::to_string(i);
        const platform::DiskRef disk = platform::DiskArbitration::createDiskFromBSDName(*session, name);
        // A partition that cannot be opened does not end the search, since a later one may still
        // hold the volume.
        if (!disk)
            continue;
        auto description = platform::DiskArbitration::copyDescription(disk);
        if (description && !textOf(*description, platform::diskkey::kVolumePath).empty())
            return description;
    }
    return std::nullopt;
}

std::chrono::milliseconds ms(int milliseconds)
{
    return std::chrono::milliseconds(milliseconds);
}

// Nothing waits for a claim or depends on its outcome, so the answer is dropped.
void DiskClaimCallback(const platform::DiskRef&, const platform::DissenterRef&) {}

// The kit holds such disks only to keep them from others while it formats: anyone may have them.
platform::DissenterRef DiskReleaseCallback(const platform::DiskRef&)
{
    // A null dissenter means consent in disk arbitration.
    return nullptr;
}

void PeekDiskCallback(const platform::DiskRef& disk, platform::DiskSession& session)
{
    platform::DiskArbitration::claim(session, disk, DiskReleaseCallback, DiskClaimCallback);
}

/** While it lives, claims for the kit every disk with an unrecognised volume that appears (a drive
 *  brought on-line blank, a partition not yet formatted), so the system leaves it alone during a
 *  format. Its own session runs on a thread of its own; releasing it gives the claims up. */
class UnrecognisedVolumeClaims {
public:
    // Passes the thread a set-up and a tear-down function. Set-up creates the session and
    // registers the callback before scheduling it on the loop; returning false reports that there
    // is no session.
    UnrecognisedVolumeClaims()
    {
        m_thread.start(
            [this](platform::RunLoop& loop) {
                m_session = platform::DiskSession::create();
                if (!m_session)
                    return false;
                platform::DiskSession& session = *m_session;
                m_peek = session.registerDiskPeek(
                    platform::diskmatch::volumeUnrecognized(),
                    [&session](const platform::DiskRef& disk) { PeekDiskCallback(disk, session); });
                session.scheduleWithRunLoop(loop);
                return true;
            },
            [this](platform::RunLoop& loop) {
                if (!m_session)
                    return;
                // The callback holds a reference to the session, so it has to be unregistered, and
                // the session taken off the loop, before the session is destroyed.
                m_session->unregisterCallback(m_peek);
                m_session->unscheduleFromRunLoop(loop);
                m_session.reset();
            });
    }
    ~UnrecognisedVolumeClaims() { m_thread.stop(); }
    UnrecognisedVolumeClaims(const UnrecognisedVolumeClaims&) = delete;
    UnrecognisedVolumeClaims& operator=(const UnrecognisedVolumeClaims&) = delete;

private:
    std::unique_ptr<platform::DiskSession> m_session;
    platform::DiskSession::CallbackId m_peek = 0;
    platform::ObserverThread m_thread{"volume-claims"}; // last: stops before the session goes
};

} // namespace

std::string volumePathFromLocation(const std::string& location)
{
    static const std::string scheme = "file://";
    if (location.compare(0, scheme.size(), scheme) != 0)
        return location;
    // The path starts after the authority ("localhost" or nothing).
    const size_t pathStart = location.find('/', scheme.size());
    if (pathStart == std::string::npos)
        return {};
    std::string path;
    for (size_t i = pathStart; i < location.size(); ++i) {
        const char c = location[i];
        // A bare "?" or "#" starts the query or fragment and ends the path; the same characters
        // written as escapes are decoded below and stay part of it.
        if (c == '?' || c == '#')
            break;
        // Both digits must lie inside the string, so a "%2" at the very end is copied as it
        // stands.
        if (c == '%' && i + 2 < location.size()) {
            const int high = hexValue(location[i + 1]);
            const int low = hexValue(location[i + 2]);
            // "%20" gives 2 * 16 + 0 = 32, a space, and i skips the two digits. With a bad digit,
            // as in "%zz", the percent sign is kept as an ordinary character.
            if (high >= 0 && low >= 0) {
                path.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        path.push_back(c);
    }
    return path;
}

// Polls DeviceName, which repeats the serial number lookup until it finds a name. A name already
// known succeeds at once without a look at the disk, which is why Format also waits for the disk
// itself.
int DeviceInterfaceMacBase::WaitBlockStorageDeviceAvailable(int milliseconds)
{
    for (int round = 0; round < kWaitRounds; ++round) {
        if (!DeviceName().empty())
            break;
        // A negative time counts as zero, and the integer division makes anything under 10 ms a
        // wait without sleep.
        SleepMilliseconds(static_cast<uint64_t>(std::max(milliseconds, 0) / kWaitRounds));
    }
    // This asks once more, so a drive that turned up during the last sleep still counts.
    return DeviceName().empty() ? KitStatus::kWaitTimedOut : KitStatus::kSuccess;
}

// Looks before each sleep, so a volume that is already mounted costs no waiting.
int DeviceInterfaceMacBase::WaitPrimaryVolumeAvailable(int milliseconds)
{
    std::string path;
    for (int round = 0; round < kWaitRounds; ++round) {
        if (GetPrimaryVolumePath(path) == KitStatus::kSuccess)
            return KitStatus::kSuccess;
        SleepMilliseconds(static_cast<uint64_t>(std::max(milliseconds, 0) / kWaitRounds));
    }
    return KitStatus::kWaitTimedOut;
}

int DeviceInterfaceMacBase::GetPrimaryVolumePath(std::string& path)
{
    const auto description = primaryVolumeDescription(DeviceName());
    if (!description)
        return KitStatus::kGeneral;
    path = volumePathFromLocation(textOf(*description, platform::diskkey::kVolumePath));
    return KitStatus::kSuccess;
}

int DeviceInterfaceMacBase::GetPrimaryVolumeFormatAndName(std::string& format, std::string& name)
{
    const auto description = primaryVolumeDescription(DeviceName());
    if (!description)
        return KitStatus::kGeneral;
    // Each output changes only when the description has its key; a volume without a name leaves
    // the caller's string as it was.
    if (description->count(platform::diskkey::kVolumeName))
        name = textOf(*description, platform::diskkey::kVolumeName);
    if (description->count(platform::diskkey::kVolumeKind))
        format = textOf(*description, platform::diskkey::kVolumeKind);
    return KitStatus::kSuccess;
}

// Both flags change under the mutex that Unmount holds while it tests them, so the wake-up cannot
// fall between its test and its wait.
void DeviceInterfaceMacBase::UnmountCompleted(bool success)
{
    std::lock_guard<std::mutex> lock(m_unmountStateMutex);
    m_unmountSucceeded = success;
    m_unmountReported = true;
    m_unmountDone.notify_all();
}

int DeviceInterfaceMacBase::Unmount()
{
    // One unmount at a time per interface.
    std::lock_guard<std::mutex> serial(m_unmountMutex);
    const std::string deviceName = DeviceName();
    // Without a device name there is nothing to unmount, which counts as success.
    if (deviceName.empty())
        return KitStatus::kSuccess;
    const auto session = platform::DiskSession::create();
    const platform::DiskRef disk =
        session ? platform::DiskArbitration::createDiskFromBSDName(*session, deviceName) : nullptr;
    if (!disk) {
        platform::SystemLog::write(platform::SystemLog::Priority::Error, "Unmount failed");
        return KitStatus::kUnmountRefused;
    }
    {
        // The flags are cleared before the request goes out, because the answer may arrive before
        // the wait below begins and must not be wiped. The lock is dropped again ahead of the
        // request, as UnmountCompleted takes the same mutex and would block if called from within
        // it.
        std::lock_guard<std::mutex> lock(m_unmountStateMutex);
        m_unmountReported = false;
        m_unmountSucceeded = false;
    }
    platform::DiskArbitration::unmount(disk, platform::DiskArbitration::UnmountWhole,
                                       [this](const platform::DiskRef&, const platform::DissenterRef& dissenter) {
                                           if (dissenter)
                                               platform::SystemLog::write(platform::SystemLog::Priority::Error,
                                                                          "Unmount failed");
                                           // No dissenter means that the unmount went through.
                                           UnmountCompleted(!dissenter);
                                       });
    std::unique_lock<std::mutex> lock(m_unmountStateMutex);
    const platform::HeldClock clock = platform::Clock::current();
    // The bound is read on the clock in force, however often a wait on it ends early.
    const platform::Clock::SteadyTime deadline = clock.steadyNow() + ms(kUnmountWaitMs);
    for (auto now = clock.steadyNow(); !m_unmountReported && now < deadline; now = clock.steadyNow()) {
        clock.waitOn(m_unmountDone, lock, std::chrono::duration_cast<platform::Clock::Duration>(deadline - now),
                     [this] { return m_unmountReported; });
    }
    // An unmount that was refused and one not answered in time give the same result.
    return m_unmountReported && m_unmountSucceeded ? KitStatus::kSuccess : KitStatus::kUnmountRefused;
}

int DeviceInterfaceMacBase::EnsurePrivilegesForFormat()
{
    // The right is tied to the disk utility's path, the same one Format later runs.
    return BLAuthentication::sharedInstance().authenticate(platform::Tools::kDiskUtility) ? KitStatus::kSuccess
                                                                                          : KitStatus::kRightsRefused;
}

int DeviceInterfaceMacBase::mediaOnline(bool online)
{
    if (!online)
        return sendMediaOnline(false);
    // The watch is set up before the command is sent, so that a disk appearing while the command
    // is still under way is not missed. Going off-line has nothing to wait for and has returned
    // already.
    const WaitForDisk appeared(DeviceName());
    const int status = sendMediaOnline(true);
    const bool there = appeared.wait(ms(kMediaOnlineWaitMs));
    // A failed command is reported as such even if the disk is there; the time-out is returned
    // only when the command itself succeeded.
    if (status != KitStatus::kSuccess)
        return status;
    return there ? KitStatus::kSuccess : KitStatus::kWaitTimedOut;
}

int DeviceInterfaceMacBase::Format(const char* format, const char* name)
{
    const std::string volumeName = name && *name ? name : "Kelvor";
    // The search is case-sensitive: "hfs" and "hfs+" select "hfs+", while null, "ExFAT" and
    // whatever else lacks "hfs" select "exfat".
    const std::string fileSystem = format && std::strstr(format, "hfs") ? "hfs+" : "exfat";

    // A drive known only by its serial number may have no device name yet, and the steps below are
    // built on that name.
    int status = WaitBlockStorageDeviceAvailable(10000);
    if (status != KitStatus::kSuccess)
        return status;
    // The right is asked for before the drive is touched, so a refusal leaves it as it was.
    status = EnsurePrivilegesForFormat();
    if (status != KitStatus::kSuccess)
        return status;

    const std::string deviceName = DeviceName();
    // The optional lets the claims end before the function does; the early returns below give them
    // up as well, by destroying it.
    std::optional<UnrecognisedVolumeClaims> claims;
    claims.emplace();
    sendMediaOnline(true); // the drive may be on-line already; its appearance is what counts
    if (!WaitForDisk(deviceName).wait(ms(kMediaOnlineWaitMs)))
        return KitStatus::kWaitTimedOut;

    std::string output;
    int exitStatus = -1;
    // For "disk2" with the defaults the tool gets partitionDisk disk2 1 exfat Kelvor R: one
    // partition with that file system and name, where R gives it the rest of the disk.
    const bool ran = BLAuthentication::sharedInstance().executeCommandSynced(
        platform::Tools::kDiskUtility, {"partitionDisk", deviceName, "1", fileSystem, volumeName, "R"}, &output,
        &exitStatus);
    // A failed run leaves the old layout, whose partition 2 may well be there: never success.
    if (!ran || exitStatus != 0)
        return KitStatus::kGeneral;
    // The new volume is expected as the second partition, "disk2s2" for "disk2"; its appearance
    // shows that the new layout is in place.
    if (!WaitForDisk(deviceName + "s2").wait(ms(kFormatWaitMs)))
        return KitStatus::kWaitTimedOut;
    claims.reset(); // the drive is laid out: what appears from now on is for the system again

    std::string path;
    // Mounting may lag behind the partition, so this looks up to ten times, one second apart. The
    // format has already succeeded by now, so running out of rounds does not change the result.
    for (int round = 0; round < kWaitRounds; ++round) {
        if (GetPrimaryVolumePath(path) == KitStatus::kSuccess)
            return KitStatus::kSuccess;
        SleepMilliseconds(1000);
    }
    platform::SystemLog::write(platform::SystemLog::Priority::Warning,
                               "WARNING: could not find primary volume path after format!");
    return KitStatus::kSuccess;
}

int DeviceInterfaceMacBase::FormatDefault()
{
    // "ExFAT" contains no "hfs", so Format takes its exfat branch; the name is the one it would
    // also use for a null or empty argument.
    return Format("ExFAT", "Kelvor");
}
