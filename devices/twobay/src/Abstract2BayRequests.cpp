// The requests of the two-bay device logic: their bytes, exchange shapes and the decoding of
// their answers; the writes and the LED operations this family leaves empty.
#include "devices/twobay/Abstract2BayAdapterPrivate.h"

#include "Abstract2BayAdapterPrivateData.h"
#include "platform/Bytes.h"

#include <algorithm>

namespace Kelvor {

namespace {

// Names for the last two arguments of setFeatureReportAndWaitAnswer, so that the calls below can
// be read; a leading ! means the property is off.
constexpr bool kBlank = true;
constexpr bool kNotReady = true;

// Accepts an answer of exactly one byte that the given set allows. Anything else becomes
// kTwoBayNoValue, so callers cannot tell a missing answer from an unknown code.
uint8_t byteIn(const ReportBytes& answer, bool (*inSet)(uint8_t))
{
    return answer.size() == 1 && inSet(answer[0]) ? answer[0] : kTwoBayNoValue;
}

// This and the following predicates list the codes each request may return. A code left out never
// reaches the callers, so a new device state has to be added here first.
bool isRaidByte(uint8_t b)
{
    return b <= 3 || b == ExtendedRAID_Cancel || b == ExtendedRAID_Restore || b == ExtendedRAID_Initialising;
}
bool isArrayState(uint8_t b)
{
    return b <= 3 || b == TwoBayStates::ArrayConflicted;
}
bool isDiskState(uint8_t b)
{
    return b <= 2 || b == TwoBayStates::DiskEncrypted;
}
bool isUpTo2(uint8_t b)
{
    return b <= 2;
}
bool isUpTo4(uint8_t b)
{
    return b <= 4;
}
bool isUpTo1(uint8_t b)
{
    return b <= 1;
}

// The bytes before the first zero byte, or all of them.
std::string terminatedText(const ReportBytes& payload)
{
    const auto end = std::find(payload.begin(), payload.end(), uint8_t{0});
    return std::string(payload.begin(), end);
}

// Disk texts come with the bytes of each pair exchanged; nothing is cut.
std::string pairSwappedText(const ReportBytes& payload)
{
    std::string text(payload.begin(), payload.end());
    // "BADC" becomes "ABCD". The bound i + 1 leaves the last byte of an odd length in place and
    // also holds for an empty payload.
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        std::swap(text[i], text[i + 1]);
    return text;
}

uint64_t littleEndian64(const ReportBytes& payload)
{
    // The lowest byte comes first: 00 01 followed by six zeros is 256. A wrong length gives 0,
    // which actualizeHDDCacheData reads as no answer.
    return payload.size() == 8 ? platform::bytes::u64le(payload.data(), 0) : 0;
}

template <class State> std::map<uint8_t, State> indexedStatesAs(const std::map<uint8_t, uint8_t>& bytes)
{
    std::map<uint8_t, State> states;
    for (const auto& [index, value] : bytes)
        states.emplace(index, static_cast<State>(value));
    return states;
}

} // namespace

// Sends one request per index from 0 to count - 1. The map gets an entry for each index, with
// kTwoBayNoValue where the answer failed, so its size does not show whether the device replied.
std::map<uint8_t, uint8_t> Abstract2BayAdapterPrivate::claimIndexedStates(uint8_t subCode, uint8_t count,
                                                                          bool (*inSet)(uint8_t)) const
{
    std::map<uint8_t, uint8_t> states;
    for (unsigned i = 0; i < count; ++i) {
        const uint8_t index = static_cast<uint8_t>(i);
        states[index] = byteIn(setFeatureReportAndWaitAnswer({0x02, subCode, index}, 1, !kBlank, kNotReady), inSet);
    }
    return states;
}

ExtendedRAIDMode Abstract2BayAdapterPrivate::claimRAID() const
{
    // A rejected answer comes out as kTwoBayNoValue in the enum type, so callers have to expect it
    // besides the real modes.
    return static_cast<ExtendedRAIDMode>(
        byteIn(getFeatureReportAndWaitAnswer(true, {0x01}, 1, !kBlank, !kNotReady, true), isRaidByte));
}

std::string Abstract2BayAdapterPrivate::claimAlias() const
{
    // A name that fills all 32 bytes has no zero byte and is taken whole.
    return terminatedText(getFeatureReportAndWaitAnswer(true, {0x06}, 32, !kBlank, !kNotReady, true));
}

uint8_t Abstract2BayAdapterPrivate::claimPackageVDState() const
{
    return byteIn(setFeatureReportAndWaitAnswer({0x02, 0x01, 0x00}, 1, !kBlank, kNotReady), isArrayState);
}

HDDStateMap Abstract2BayAdapterPrivate::claimHDDStates(const TwoBayCapabilities& capabilities) const
{
    // The number of bays comes from the capabilities, so these must have been read before; a
    // maximum of 0 sends no request and gives an empty map.
    return claimIndexedStates(0x02, capabilities.maxHDD, isDiskState);
}

TempStateMap Abstract2BayAdapterPrivate::claimTempStates(const TwoBayCapabilities& capabilities) const
{
    return indexedStatesAs<TempState>(claimIndexedStates(0x03, capabilities.maxTemperatureSensor, isUpTo2));
}

FanStateMap Abstract2BayAdapterPrivate::claimFanStates(const TwoBayCapabilities& capabilities) const
{
    return indexedStatesAs<FanState>(claimIndexedStates(0x04, capabilities.maxFan, isUpTo2));
}

uint8_t Abstract2BayAdapterPrivate::claimAcknowledgeState() const
{
    return byteIn(setFeatureReportAndWaitAnswer({0x02, 0x05, 0x00}, 1, !kBlank, !kNotReady), isUpTo4);
}

uint8_t Abstract2BayAdapterPrivate::claimPowerModeState() const
{
    return byteIn(setFeatureReportAndWaitAnswer({0x02, 0x06, 0x00}, 1, !kBlank, !kNotReady), isUpTo1);
}

PortConnectionInfo Abstract2BayAdapterPrivate::claimPortConnectionInfo() const
{
    const ReportBytes answer = setFeatureReportAndWaitAnswer({0x02, 0x07, 0x00}, 1, !kBlank, !kNotReady);
    if (answer.size() != 1)
        return {};
    // One byte carries two values, the low four bits first: 0x21 gives 1 and then 2.
    return {static_cast<uint8_t>(answer[0] & 0x0F), static_cast<uint8_t>(answer[0] >> 4)};
}

uint8_t Abstract2BayAdapterPrivate::claimExtendedStorageInfo() const
{
    const ReportBytes answer = setFeatureReportAndWaitAnswer({0x02, 0x08, 0x00}, 1, !kBlank, !kNotReady);
    // No set of valid codes applies here. A failed answer gives 0 and so looks the same as a
    // device that reports 0.
    return answer.size() == 1 ? answer[0] : 0;
}

uint8_t Abstract2BayAdapterPrivate::claimPowerPassthroughInfo() const
{
    const ReportBytes answer = setFeatureReportAndWaitAnswer({0x02, 0x09, 0x00}, 1, !kBlank, !kNotReady);
    return answer.size() == 1 ? answer[0] : 0;
}

MCUVersion Abstract2BayAdapterPrivate::claimMCUVersion() const
{
    return MCUVersion::fromBytes(setFeatureReportAndWaitAnswer({0x03, 0x01}, MCUVersion::Size, !kBlank, !kNotReady));
}

TwoBayCapabilities Abstract2BayAdapterPrivate::claimCapabilities() const
{
    return TwoBayCapabilities::fromBytes(
        setFeatureReportAndWaitAnswer({0x03, 0x02}, TwoBayCapabilities::Size, !kBlank, !kNotReady));
}

uint8_t Abstract2BayAdapterPrivate::claimInterfaceType() const
{
    return byteIn(setFeatureReportAndWaitAnswer({0x03, 0x03}, 1, !kBlank, !kNotReady), isUpTo2);
}

VersionTriple Abstract2BayAdapterPrivate::claimLEDCommandVersion() const
{
    return VersionTriple::fromBytes(setFeatureReportAndWaitAnswer({0x03, 0x04}, 3, !kBlank, !kNotReady));
}

LEDCapabilities Abstract2BayAdapterPrivate::claimLEDCapabilities() const
{
    return LEDCapabilities::fromBytes(setFeatureReportAndWaitAnswer({0x03, 0x05}, 7, !kBlank, !kNotReady));
}

uint64_t Abstract2BayAdapterPrivate::claimHDDTotalLBACount(uint8_t bay) const
{
    return littleEndian64(setFeatureReportAndWaitAnswer({0x04, 0x01, bay}, 8, kBlank, !kNotReady));
}

std::string Abstract2BayAdapterPrivate::claimHDDFirmwareRevision(uint8_t bay) const
{
    // Always eight characters when the length is right; padding from the disk is kept.
    return pairSwappedText(setFeatureReportAndWaitAnswer({0x04, 0x02, bay}, 8, kBlank, !kNotReady));
}

std::string Abstract2BayAdapterPrivate::claimHDDSerialNumber(uint8_t bay) const
{
    return pairSwappedText(setFeatureReportAndWaitAnswer({0x04, 0x03, bay}, 20, kBlank, !kNotReady));
}

std::string Abstract2BayAdapterPrivate::claimHDDModelName(uint8_t bay) const
{
    return pairSwappedText(setFeatureReportAndWaitAnswer({0x04, 0x04, bay}, 40, kBlank, !kNotReady));
}

uint64_t Abstract2BayAdapterPrivate::claimHDDRebuildLBACount(uint8_t bay) const
{
    return littleEndian64(setFeatureReportAndWaitAnswer({0x04, 0x05, bay}, 8, kBlank, !kNotReady));
}

std::string Abstract2BayAdapterPrivate::claimUnitSerialNumber() const
{
    return terminatedText(setFeatureReportAndWaitAnswer({0x08}, 16, kBlank, !kNotReady));
}

LEDGroupRGBConfigurationType Abstract2BayAdapterPrivate::claimLEDGroupRGBConfiguration(uint8_t group) const
{
    const ReportBytes answer = setFeatureReportAndWaitAnswer({0x20, group}, 39, !kBlank, !kNotReady);
    LEDGroupRGBConfigurationType configuration;
    if (answer.size() != 39)
        return configuration;
    // The answer does not repeat the group, so byte 0 is filled from the argument and the 39 bytes
    // follow from position 1. The result has the layout that assignConfiguration sends back.
    configuration.bytes[0] = group;
    std::copy(answer.begin(), answer.end(), configuration.bytes.begin() + 1);
    return configuration;
}

LEDGroupMonoConfigurationType Abstract2BayAdapterPrivate::claimLEDGroupMonoConfiguration(uint8_t group) const
{
    // Same request bytes as for an RGB group; only the expected length differs, 1 instead of 39,
    // so the caller must know the kind of group.
    const ReportBytes answer = setFeatureReportAndWaitAnswer({0x20, group}, 1, !kBlank, !kNotReady);
    if (answer.size() != 1)
        return {};
    return {group, answer[0]};
}

VersionTriple Abstract2BayAdapterPrivate::claimAPIVersion() const
{
    return VersionTriple::fromBytes(setFeatureReportAndWaitAnswer({0xFF}, 3, !kBlank, !kNotReady));
}

// Sends the mode and, for a real RAID level, notes the change in the cache. The result tells
// whether the transfer succeeded, not whether the array has already changed.
bool Abstract2BayAdapterPrivate::assignRAID(ExtendedRAIDMode mode)
{
    bool success = false;
    {
        // Held until the transfer has ended, so that no other exchange under this mutex runs in
        // between. The inner block releases it before the cache is written.
        std::lock_guard<std::mutex> exchange(d->exchange);
        auto set = startSet({0x01, static_cast<uint8_t>(mode)});
        // No limit of its own: the platform ends every report transfer after its time-out.
        success = set.valid() && set.get().outcome.second;
    }
    // Cancel and restore are not target levels, so they leave the noted change untouched. A switch
    // from RAID 0 to RAID 1 records previous 0 and target 1, while raidMode keeps its old value
    // here.
    if (success && (mode == ExtendedRAID_0 || mode == ExtendedRAID_1 || mode == ExtendedRAID_JBOD)) {
        const auto now = platform::Clock::current().steadyNow();
        writeCache([&](TwoBayCache& cache) {
            cache.raidChangeRequestedAt = now;
            cache.previousRAID = cache.raidMode;
            cache.targetRAID = mode;
        });
    }
    return success;
}

bool Abstract2BayAdapterPrivate::assignLowPowerMode()
{
    if (!writeWithConfirmation({0x07, 0x01, 0x01}, false))
        return false;
    // The state is read back instead of assumed, so the cache holds what the device reports after
    // the write.
    const uint8_t power = claimPowerModeState();
    writeCache([power](TwoBayCache& cache) { cache.powerModeState = power; });
    return true;
}

bool Abstract2BayAdapterPrivate::assignAlias(const std::string& alias)
{
    // One code byte and 32 bytes of text. A longer alias is cut to 32 bytes; a shorter one is
    // padded with zeros, where terminatedText stops when it is read back.
    ReportBytes request(33, 0);
    request[0] = 0x06;
    std::copy_n(alias.begin(), std::min<size_t>(alias.size(), 32), request.begin() + 1);
    if (!writeWithConfirmation(request, false))
        return false;
    // The cache takes the alias as the device returns it, which can be shorter than the one passed
    // in.
    std::string stored = claimAlias();
    writeCache([&stored](TwoBayCache& cache) { cache.alias = std::move(stored); });
    return true;
}

bool Abstract2BayAdapterPrivate::assignConfiguration(const LEDGroupRGBConfigurationType& configuration, bool skipPause)
{
    // One code byte followed by the whole configuration, whose first byte is the group.
    ReportBytes request(1 + LEDGroupRGBConfigurationType::Size, 0);
    request[0] = 0x21;
    std::copy(configuration.bytes.begin(), configuration.bytes.end(), request.begin() + 1);
    return writeWithConfirmation(request, skipPause);
}

bool Abstract2BayAdapterPrivate::assignConfiguration(const LEDGroupMonoConfigurationType& configuration, bool skipPause)
{
    // The report keeps its full 41 bytes although only three carry data; the rest stays zero.
    ReportBytes request(41, 0);
    request[0] = 0x21;
    request[1] = configuration.group;
    request[2] = configuration.value;
    return writeWithConfirmation(request, skipPause);
}

} // namespace Kelvor
