// The requests that fill the cache: array, slot, sensor, fan, acknowledge, power and port states,
// the RAID mode and the drive information of each slot.
#include "HIDLegendLog.h"
#include "devices/core/Logging.h"
#include "devices/hid/AbstractHIDLegendAdapterPrivate.h"
#include "platform/Bytes.h"
#include "platform/Clock.h"

#include <utility>

namespace Kelvor {

namespace {

using Bytes = AbstractHIDLegendAdapterPrivate::Bytes;
using Function = AbstractHIDLegendAdapterPrivate::Function;

// Pause after each answered request in the per-item loops. An item without a usable answer is
// followed at once by the next one.
constexpr uint32_t kStatePauseMs = 100;

/** The answer's first byte when it is at most `highest`, else the undefined marker. */
uint8_t stateOf(const Bytes& answer, uint8_t highest)
{
    // No answer and a value out of range give the same marker, so callers cannot tell them apart.
    // With a highest of 3, a 3 passes and a 4 becomes kUndefinedState.
    return !answer.empty() && answer[0] <= highest ? answer[0] : kUndefinedState;
}

/** Drive texts come with the bytes of each pair swapped; an odd last byte stays in place. */
std::string pairSwapped(const Bytes& answer)
{
    std::string text(answer.begin(), answer.end());
    // The test on i + 1 keeps the swap inside the text for odd and empty lengths: "BADCE" becomes
    // "ABCDE", and an empty answer stays empty.
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        std::swap(text[i], text[i + 1]);
    return text;
}

// Reads eight bytes, most significant first: 00 00 00 01 00 00 00 02 gives 4294967298. Any other
// length gives 0, so a 0 can also mean that the request failed.
uint64_t blockCount(const Bytes& answer)
{
    if (answer.size() != 8)
        return 0;
    // The cast comes before the shift because shifting a 32-bit value by 32 is undefined.
    return (static_cast<uint64_t>(platform::bytes::u32be(answer.data(), 0)) << 32) |
           platform::bytes::u32be(answer.data(), 4);
}

} // namespace

uint8_t AbstractHIDLegendAdapterPrivate::claimRaidStateInfo() const
{
    const Bytes answer = getCommand(Function::DeviceState, {1, 0, 0});
    Logging::info() << "RAID State: " << hexBytes(answer);
    if (answer.empty())
        return kUndefinedState;
    // The accepted values have a gap, 0 to 3 and then 15, which is why stateOf with its single
    // upper limit does not fit here.
    return answer[0] <= 3 || answer[0] == 15 ? answer[0] : kUndefinedState;
}

AbstractHIDLegendAdapterPrivate::HDDStates
AbstractHIDLegendAdapterPrivate::claimHDDStates(const DeviceInfoTypeASM& info) const
{
    // The limit is the size of the cached hddStates member, not of the local result. With two
    // cached entries a count of 3 is refused before any request is sent.
    if (info.hddCount > hddStates.size()) {
        Logging::error() << "claimHDDStates: number of HDD states is invalid, DEV INFO HDD count: "
                         << unsigned(info.hddCount);
        return {};
    }
    HDDStates states;
    for (uint8_t slot = 0; slot < info.hddCount; ++slot) {
        const Bytes answer = getCommand(Function::DeviceState, {1, 1, slot});
        Logging::info() << "HDD State: " << hexBytes(answer) << ", idx: " << unsigned(slot);
        // A slot that gives no usable answer still gets an entry, holding the undefined marker.
        // isMinConfigurationValid relies on that to name the slot, and would otherwise see a wrong
        // count.
        states[slot] = stateOf(answer, 3);
        if (states[slot] != kUndefinedState)
            platform::Clock::sleepMs(kStatePauseMs);
    }
    return states;
}

// Returns one entry for each sensor index below the count, undefined ones included, so the size of
// the map tells how many were asked and not how many answered.
std::map<uint8_t, TemperatureStateInfo>
AbstractHIDLegendAdapterPrivate::claimTempStates(const DeviceInfoTypeASM& info) const
{
    std::map<uint8_t, TemperatureStateInfo> states;
    for (uint8_t sensor = 0; sensor < info.temperatureSensorCount; ++sensor) {
        states[sensor] = stateOf(getCommand(Function::DeviceState, {1, 2, sensor}), 2);
        if (states[sensor] != kUndefinedState)
            platform::Clock::sleepMs(kStatePauseMs);
    }
    return states;
}

// Works as claimTempStates does, with 3 as the second argument to select fans. States 0 to 2 are
// accepted.
std::map<uint8_t, FanStateInfo> AbstractHIDLegendAdapterPrivate::claimFanStates(const DeviceInfoTypeASM& info) const
{
    std::map<uint8_t, FanStateInfo> states;
    for (uint8_t fan = 0; fan < info.fanCount; ++fan) {
        states[fan] = stateOf(getCommand(Function::DeviceState, {1, 3, fan}), 2);
        if (states[fan] != kUndefinedState)
            platform::Clock::sleepMs(kStatePauseMs);
    }
    return states;
}

// Accepts 0 to 4; anything else, or no answer, is undefined and makes isMinConfigurationValid fail
// outside low power and a running set-up.
uint8_t AbstractHIDLegendAdapterPrivate::claimRaidButtonAcknowledgeStateInfo() const
{
    const Bytes answer = getCommand(Function::DeviceState, {1, 4, 0});
    Logging::info() << "RAID Btn Ack: " << hexBytes(answer);
    return stateOf(answer, 4);
}

// Only 0 and 1 are accepted. The value 1 is the one that the validity checks treat as low power.
uint8_t AbstractHIDLegendAdapterPrivate::claimPowerModeState() const
{
    const Bytes answer = getCommand(Function::DeviceState, {1, 5});
    Logging::info() << "Power Mode State: " << hexBytes(answer);
    return stateOf(answer, 1);
}

AbstractHIDLegendAdapterPrivate::PortConnectionInfo
AbstractHIDLegendAdapterPrivate::claimPortConnectionInfo(const DeviceInfoTypeASM& info) const
{
    PortConnectionInfo ports;
    for (uint8_t port = 0; port < info.portCount; ++port) {
        const Bytes answer = getCommand(Function::DeviceState, {1, 6, port});
        // Unlike sensors and fans, a port that does not answer gets no entry at all, so the map
        // can have fewer entries than portCount and its keys can have gaps.
        if (answer.empty())
            continue;
        Logging::info() << "Port Connection Info: idx: " << unsigned(port) << ", value: " << bitText(answer[0]);
        // Only the two lowest bits are used, bit 0 first: an answer of 2 is stored as {0, 1}, and
        // so is 6.
        ports[port] = {static_cast<uint8_t>(answer[0] & 1), static_cast<uint8_t>((answer[0] >> 1) & 1)};
        platform::Clock::sleepMs(kStatePauseMs);
    }
    return ports;
}

uint8_t AbstractHIDLegendAdapterPrivate::claimExtendedStorageStateInfo() const
{
    return stateOf(getCommand(Function::DeviceState, {1, 7}), 1);
}

// Sends nothing: the value comes from the cached deviceInfo, which must be filled before this is
// called. Values 0 to 2 pass.
uint8_t AbstractHIDLegendAdapterPrivate::claimInterfaceType() const
{
    Logging::info() << "Interface Type: " << unsigned(deviceInfo.interfaceType);
    return deviceInfo.interfaceType < 3 ? deviceInfo.interfaceType : kUndefinedState;
}

uint8_t AbstractHIDLegendAdapterPrivate::claimRAID() const
{
    const Bytes answer = getCommand(Function::RAIDMode, {});
    Logging::info() << "RAID Mode: " << hexBytes(answer);
    if (answer.empty())
        return kUndefinedRAIDMode;
    // The valid modes are scattered, so they are listed one by one. A 2, for example, ends as
    // kUndefinedRAIDMode. A mode that is to be recognised needs its own case here.
    switch (answer[0]) {
    case 0:
    case 1:
    case 3:
    case 166:
    case 176:
    case 229:
    case 255:
        return answer[0];
    default:
        return kUndefinedRAIDMode;
    }
}

// In the drive information requests the first argument picks the item, from 0 for the block count
// to 4 for the rebuild count, and the second is the slot.
uint64_t AbstractHIDLegendAdapterPrivate::claimHDDTotalLBACount(uint8_t slot) const
{
    return blockCount(getCommand(Function::HDDInformation, {0, slot}));
}

// An unanswered request yields an empty text, as it does for the serial number and the model name.
std::string AbstractHIDLegendAdapterPrivate::claimHDDFirmwareRevision(uint8_t slot) const
{
    return pairSwapped(getCommand(Function::HDDInformation, {1, slot}));
}

std::string AbstractHIDLegendAdapterPrivate::claimHDDSerialNumber(uint8_t slot) const
{
    return pairSwapped(getCommand(Function::HDDInformation, {2, slot}));
}

std::string AbstractHIDLegendAdapterPrivate::claimHDDModelName(uint8_t slot) const
{
    return pairSwapped(getCommand(Function::HDDInformation, {3, slot}));
}

// Returns 0 for no answer, for an answer of the wrong length and for a true count of zero. The log
// line appears only when something was received.
uint64_t AbstractHIDLegendAdapterPrivate::claimHDDRebuildLBACount(uint8_t slot) const
{
    const Bytes answer = getCommand(Function::HDDInformation, {4, slot});
    if (!answer.empty())
        Logging::info() << "HDD Rebuild LBA Count idx: " << unsigned(slot) << ", response: " << hexBytes(answer);
    return blockCount(answer);
}

} // namespace Kelvor
