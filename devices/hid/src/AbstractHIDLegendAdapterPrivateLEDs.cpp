// The LED inventory and the group configurations, read through one request table per LED API
// generation.
#include "HIDLegendLEDCommands.h"
#include "devices/core/Logging.h"
#include "devices/hid/AbstractHIDLegendAdapterPrivate.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Kelvor {

namespace {

/** The table's entry for the record's generation, when the record is valid and has one. */
template <typename Table>
const typename Table::mapped_type* dispatchFor(const Table& table,
                                               const AbstractHIDLegendAdapterPrivate::LEDCommandVersion& version)
{
    // Without a valid record there is no generation to look up; the callers turn the null pointer
    // into an empty result and send no request.
    if (!version.valid)
        return nullptr;
    // The cast works only while the values of the enumerators equal the major numbers. A
    // generation without an entry is treated like an invalid record.
    const auto entry = table.find(static_cast<LEDApiVersion>(version.major));
    return entry == table.end() ? nullptr : &entry->second;
}

using Bytes = AbstractHIDLegendAdapterPrivate::Bytes;
using Function = AbstractHIDLegendAdapterPrivate::Function;
using Colour = LEDGroupRGBConfigurationTypeLegend::Colour;

// Bits 4 and 5 of an API 1 group's flags hold its role. Flags of 0x93 give 0x10, a system LED; the
// same flags have kind 3 and descriptor 0x13.
constexpr uint8_t kRoleMask = 0x30;
constexpr uint8_t kSystemRole = 0x10;
constexpr uint8_t kUserRole = 0x30;
constexpr uint8_t kKindMask = 0x0F;
constexpr uint8_t kDescriptorMask = 0x7F; // bit 7 is not part of a descriptor
// Bytes per LED in the answer read by userLedRequestCbk, after the leading count.
constexpr size_t kUserLEDRecordSize = 10;
constexpr size_t kMonoSize = 2;
constexpr size_t kMonoV1xxSize = 3;
constexpr size_t kRGBV1xxSize = 40;

// Marks a request that was made and failed. A generation without any request yields a
// default-constructed configuration instead.
LEDGroupMonoConfiguration monoFailure()
{
    return {LEDApiVersion::NoLEDApi, {}, {}};
}

LEDGroupRGBConfiguration rgbFailure()
{
    return {LEDApiVersion::NoLEDApi, {}, {}};
}

/** The record of an LED API 1 group: the answer to a GET with the group number, of exactly the
 *  record's size. */
template <size_t Size>
std::optional<std::array<uint8_t, Size>> v1xxRecord(const AbstractHIDLegendAdapterPrivate& adapter,
                                                    std::optional<uint8_t> group, const char* command)
{
    // No group of the wanted kind: nothing is sent, and this function logs nothing.
    if (!group)
        return std::nullopt;
    // API 1 takes the bare group number as its argument, where API 2 puts a command byte before
    // it.
    const Bytes answer = adapter.getCommand(Function::LEDManagement, {*group});
    if (answer.size() != Size) {
        Logging::error() << "Error answer for command " << command << ". Need " << Size << " , received "
                         << answer.size();
        return std::nullopt;
    }
    std::array<uint8_t, Size> record{};
    std::copy(answer.begin(), answer.end(), record.begin());
    return record;
}

/** R, G, B, White and Intensity from five bytes. */
Colour colourAt(const Bytes& bytes, size_t at)
{
    // Reads five bytes without a bounds check; rgbRecordOf tests the length before each use.
    return {bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3], bytes[at + 4]};
}

/** The record of an API 2 answer, or nothing (logged) when its length does not fit its type. */
std::optional<LEDGroupRGBConfigurationTypeLegend> rgbRecordOf(const Bytes& r)
{
    // Needs at least two bytes, type and flags, which ledGroupRGBConfigurationRequestCbk checks
    // before the call.
    LEDGroupRGBConfigurationTypeLegend record;
    record.sequenceType = r[0];
    record.flags = r[1];
    const auto sizeError = [&](const char* type) {
        Logging::error() << "Invalid data size for type " << type
                         << " for command claimLEDGroupRGBConfiguration. ReceivedData " << r.size();
        return std::nullopt;
    };
    switch (r[0]) {
    // Nothing after the flags is read for this type, so any length is accepted.
    case LEDSequence_None:
        return record;
    case LEDSequence_Steady:
        // Two header bytes and one colour of five.
        if (r.size() != 7)
            return sizeError("Steady");
        record.colorQuantity = 1;
        record.colors[0] = {r[2], r[3], r[4], r[5], r[6]};
        return record;
    case LEDSequence_Blink:
        // Two header bytes, two delays and one colour of five, which therefore starts at byte 4.
        if (r.size() != 9)
            return sizeError("Blink");
        record.highDelayValue = r[2];
        record.lowDelayValue = r[3];
        record.colorQuantity = 1;
        record.colors[0] = colourAt(r, 4);
        return record;
    case LEDSequence_Pulse:
        if (r.size() != 13)
            return sizeError("Pulse");
        record.highDelayValue = r[2];
        record.lowDelayValue = r[3];
        record.rampUpValue = r[4];
        record.rampDownValue = r[5];
        // Stored as two entries that differ only in intensity; assignConfiguration takes the
        // second intensity from colors[1] when it writes the record back.
        record.colorQuantity = 2;
        // One colour, two intensities; byte 10 carries nothing.
        record.colors[0] = {r[6], r[7], r[8], r[9], r[11]};
        record.colors[1] = {r[6], r[7], r[8], r[9], r[12]};
        return record;
    case LEDSequence_Morphing: {
        // The count is at byte 4 and is read only if it is there. Ten bytes are the minimum,
        // enough for one colour; from two colours on the length must match exactly, so two need 15
        // bytes and three need 20. A count of 0 or 1 tolerates extra bytes.
        const size_t count = r.size() > 4 ? r[4] : 0;
        // More colours than the record holds cannot be taken in.
        if (r.size() <= 9 || count > kMaxLEDColours || (count >= 2 && r.size() != 5 + 5 * count))
            return sizeError("MorphingData");
        record.highDelayValue = r[2];
        record.rampUpValue = r[3];
        record.colorQuantity = static_cast<uint8_t>(count);
        for (size_t k = 0; k < count; ++k)
            record.colors[k] = colourAt(r, 5 + 5 * k);
        return record;
    }
    case LEDSequence_Rainbow:
        if (r.size() != 3)
            return sizeError("RainbowData");
        // The answer has a single speed byte, kept in this field; writing adds up all four timings
        // to form it.
        record.highDelayValue = r[2];
        return record;
    // LEDSequence_BrightnessOnly and LEDSequence_Reserved end here as well: they are known when
    // writing but not accepted in an answer.
    default:
        Logging::error() << "Invalid sequenceType for command claimLEDGroupRGBConfiguration. Sequence received "
                         << unsigned(r[0]);
        return std::nullopt;
    }
}

} // namespace

std::map<LEDApiVersion, AbstractHIDLegendAdapterPrivate::SysLEDRequest>
AbstractHIDLegendAdapterPrivate::initSysLEDRequestStructs()
{
    // The entries capture this, so the table must stay with the adapter that built it; a copy in
    // another adapter would still call the first one.
    return {{LEDApiVersion::V2, [this] { return sysLedRequestCbk(); }},
            {LEDApiVersion::V1xx, [this] { return sysLedv1xxRequestCbk(); }}};
}

std::map<LEDApiVersion, AbstractHIDLegendAdapterPrivate::UserLEDRequest>
AbstractHIDLegendAdapterPrivate::initUserLEDRequestStructs()
{
    return {{LEDApiVersion::V2, [this] { return userLedRequestCbk(); }},
            {LEDApiVersion::V1xx, [this] { return userLedv1xxRequestCbk(); }}};
}

std::map<LEDApiVersion, AbstractHIDLegendAdapterPrivate::MonoConfigurationRequest>
AbstractHIDLegendAdapterPrivate::initLEDGroupMonoConfigurationMap()
{
    // Both generations share one signature, although the API 1 request ignores the LED number and
    // finds its group by kind.
    return {{LEDApiVersion::V2, [this](uint8_t led) { return ledGroupMonoConfigurationRequestCbk(led); }},
            {LEDApiVersion::V1xx, [this](uint8_t led) { return ledV1xxGroupMonoConfigurationRequestCbk(led); }}};
}

std::map<LEDApiVersion, AbstractHIDLegendAdapterPrivate::RGBConfigurationRequest>
AbstractHIDLegendAdapterPrivate::initLEDGroupRGBConfigurationMap()
{
    return {{LEDApiVersion::V2, [this](uint8_t group) { return ledGroupRGBConfigurationRequestCbk(group); }},
            {LEDApiVersion::V1xx, [this](uint8_t group) { return ledV1xxGroupRGBConfigurationRequestCbk(group); }}};
}

std::vector<SystemLEDDesc> AbstractHIDLegendAdapterPrivate::claimSysLEDInfo() const
{
    const auto* request = dispatchFor(sysLedDispatch, ledCommandVersion);
    return request ? (*request)() : std::vector<SystemLEDDesc>{};
}

UserLEDInfo AbstractHIDLegendAdapterPrivate::claimUserLEDInfo() const
{
    const auto* request = dispatchFor(userLedDispatch, ledCommandVersion);
    // None means that no request exists for this generation, while NoLEDApi from the callbacks
    // means that a request failed.
    return request ? (*request)() : UserLEDInfo{LEDApiVersion::None, {}, {}};
}

// The answer is a group count followed, for each group, by its number, its LED count and its LEDs.
// {2, 5, 2, 1, 3, 6, 1, 4} gives group 5 with LEDs 1 and 3, then group 6 with LED 4. The second
// group starts at position 1 + 2 + 2 = 5 and needs 5 + 2 + 1 = 8 bytes, the whole answer.
std::vector<LEDGroupInfo> AbstractHIDLegendAdapterPrivate::claimGroupsInfo() const
{
    if (!ledCommandVersion.valid || ledCommandVersion.major < 2)
        return {};
    const Bytes answer = getCommand(Function::LEDManagement, {LEDCommand_Groups});
    // A missing answer and a count of zero give the same empty list, without a log entry here.
    if (answer.empty() || answer[0] == 0)
        return {};
    std::vector<LEDGroupInfo> groups;
    size_t position = 1;
    for (size_t i = 0; i < answer[0]; ++i) {
        // Number, count and at least one more byte must be present before the count is read. The
        // value is then raised to the end of the group's LED list and also serves the error
        // message.
        size_t needed = position + 3;
        if (answer.size() >= needed) {
            const uint8_t count = answer[position + 1];
            needed = position + 2 + count;
            if (answer.size() >= needed) {
                const auto first = answer.begin() + static_cast<std::ptrdiff_t>(position + 2);
                groups.push_back({answer[position], Bytes(first, first + count)});
                position += count + 2;
                continue;
            }
        }
        Logging::error() << "Error answer for command claimGroupsInfo. Need " << needed << " , received "
                         << answer.size();
        // One incomplete group discards those already read, so callers get the full list or none.
        return {};
    }
    return groups;
}

std::vector<SystemLEDDesc> AbstractHIDLegendAdapterPrivate::sysLedRequestCbk() const
{
    const Bytes answer = getCommand(Function::LEDManagement, {LEDCommand_SystemLEDs});
    if (answer.empty()) {
        Logging::error() << "Empty answer for command claimSysLEDInfo.";
        return {};
    }
    const size_t count = answer[0];
    Logging::debug() << "claimSysLEDInfo: LED count: " << count << ", size: " << 2 * count;
    // One count byte and two bytes per LED, matched exactly: three LEDs need 7 bytes, and a longer
    // answer is refused too.
    if (answer.size() != 1 + 2 * count) {
        Logging::error() << "Error answer for command claimSysLEDInfo. Need " << 2 * count << " , received "
                         << answer.size();
        return {};
    }
    std::vector<SystemLEDDesc> leds;
    for (size_t k = 0; k < count; ++k)
        leds.push_back({answer[1 + 2 * k], answer[2 + 2 * k]});
    return leds;
}

// Sends no request: the groups that came with the version record already carry the role.
// Descriptor and group number fill the same two fields as the byte pairs of API 2.
std::vector<SystemLEDDesc> AbstractHIDLegendAdapterPrivate::sysLedv1xxRequestCbk() const
{
    std::vector<SystemLEDDesc> leds;
    for (const auto& [group, flags] : ledCommandVersion.groups)
        if ((flags & kRoleMask) == kSystemRole)
            leds.push_back({static_cast<uint8_t>(flags & kDescriptorMask), group});
    return leds;
}

UserLEDInfo AbstractHIDLegendAdapterPrivate::userLedRequestCbk() const
{
    const Bytes answer = getCommand(Function::LEDManagement, {LEDCommand_UserLEDs});
    if (answer.empty()) {
        Logging::error() << "Empty answer for command claimUserLEDInfo.";
        return {LEDApiVersion::NoLEDApi, {}, {}};
    }
    const size_t count = answer[0];
    Logging::debug() << "claimUserLEDInfo: LED count: " << count << ", size: " << kUserLEDRecordSize * count;
    // Only a minimum, unlike the system LEDs: two LEDs need 21 bytes, and whatever follows is
    // ignored.
    if (answer.size() < 1 + kUserLEDRecordSize * count) {
        Logging::error() << "Error answer for command claimUserLEDInfo. Need " << kUserLEDRecordSize * count
                         << " , received " << answer.size();
        return {LEDApiVersion::NoLEDApi, {}, {}};
    }
    std::map<uint8_t, UserLEDDesc> leds;
    for (size_t k = 0; k < count; ++k) {
        UserLEDDesc record;
        const auto first = answer.begin() + static_cast<std::ptrdiff_t>(1 + kUserLEDRecordSize * k);
        std::copy(first, first + kUserLEDRecordSize, record.begin());
        // Keyed by the second byte of the record; if two records share it, the later one replaces
        // the earlier.
        leds[record[1]] = record;
    }
    return {LEDApiVersion::V2, std::move(leds), {}};
}

// Fills the third member and leaves the second empty, the reverse of userLedRequestCbk, so the
// version in the result tells which map to read.
UserLEDInfo AbstractHIDLegendAdapterPrivate::userLedv1xxRequestCbk() const
{
    if (!ledCommandVersion.valid)
        return {LEDApiVersion::NoLEDApi, {}, {}};
    std::map<uint8_t, UserLEDv1xxDesc> groups;
    for (const auto& [group, flags] : ledCommandVersion.groups)
        if ((flags & kRoleMask) == kUserRole)
            groups[group] = {static_cast<uint8_t>(flags & kDescriptorMask), group};
    return {LEDApiVersion::V1xx, {}, std::move(groups)};
}

LEDGroupMonoConfiguration AbstractHIDLegendAdapterPrivate::claimLEDGroupMonoConfiguration(uint8_t led) const
{
    const auto* request = dispatchFor(monoConfigurationDispatch, ledCommandVersion);
    return request ? (*request)(led) : LEDGroupMonoConfiguration{};
}

// A default-constructed result means that no request was sent, because the version record is
// invalid or its generation has no entry.
LEDGroupRGBConfiguration AbstractHIDLegendAdapterPrivate::claimLEDGroupRGBConfiguration(uint8_t group) const
{
    const auto* request = dispatchFor(rgbConfigurationDispatch, ledCommandVersion);
    return request ? (*request)(group) : LEDGroupRGBConfiguration{};
}

LEDGroupMonoConfiguration AbstractHIDLegendAdapterPrivate::ledGroupMonoConfigurationRequestCbk(uint8_t led) const
{
    const Bytes answer = getCommand(Function::LEDManagement, {LEDCommand_MonoConfiguration, led});
    // Intensity and blink, the values that assignConfiguration sends; any other length is a
    // failure.
    if (answer.size() != kMonoSize) {
        Logging::error() << "Error answer for command claimLEDGroupMonoConfiguration. Need " << kMonoSize
                         << " , received " << answer.size();
        return monoFailure();
    }
    return {LEDApiVersion::V2, {answer[0], answer[1]}, {}};
}

// The LED number is not used: the first group of kind 1 or 2 answers for every LED.
LEDGroupMonoConfiguration AbstractHIDLegendAdapterPrivate::ledV1xxGroupMonoConfigurationRequestCbk(uint8_t) const
{
    const auto record =
        v1xxRecord<kMonoV1xxSize>(*this, firstV1xxGroupOfKind(1, 2), "claimLEDv1xxGroupMonoConfiguration");
    if (!record)
        return monoFailure();
    return {LEDApiVersion::V1xx, {}, *record};
}

LEDGroupRGBConfiguration AbstractHIDLegendAdapterPrivate::ledGroupRGBConfigurationRequestCbk(uint8_t group) const
{
    const Bytes answer = getCommand(Function::LEDManagement, {LEDCommand_RGBConfiguration, group});
    // rgbRecordOf reads the first two bytes without a test of its own, so shorter answers have to
    // stop here.
    if (answer.size() < 2) {
        Logging::error() << "Error answer for command claimLEDGroupRGBConfiguration. Header: Need 2, received "
                         << answer.size();
        return rgbFailure();
    }
    const auto record = rgbRecordOf(answer);
    if (!record)
        return rgbFailure();
    return {LEDApiVersion::V2, *record, {}};
}

// The group number is not used; the first group of kind 3 or 4 is asked. Its 40 bytes are handed
// on as they came, not decoded into the fields of an API 2 record.
LEDGroupRGBConfiguration AbstractHIDLegendAdapterPrivate::ledV1xxGroupRGBConfigurationRequestCbk(uint8_t) const
{
    const auto record =
        v1xxRecord<kRGBV1xxSize>(*this, firstV1xxGroupOfKind(3, 4), "claimLEDv1xxGroupRGBConfiguration");
    if (!record)
        return rgbFailure();
    return {LEDApiVersion::V1xx, {}, *record};
}

// Compares only the low four bits and ignores the role: flags of 0x93 have kind 3 and match the
// RGB request, not the mono one. If several groups match, the first in the record's order is
// taken.
std::optional<uint8_t> AbstractHIDLegendAdapterPrivate::firstV1xxGroupOfKind(uint8_t kindA, uint8_t kindB) const
{
    for (const auto& [group, flags] : ledCommandVersion.groups) {
        const uint8_t kind = flags & kKindMask;
        if (kind == kindA || kind == kindB)
            return group;
    }
    return std::nullopt;
}

} // namespace Kelvor
