// The system drives of an enclosure, the classes of its slot states, and the sizes of its array.
#include "devices/core/AbstractDriveEntryPoint.h"
#include "devices/core/DeviceDiscovery.h"
#include "devices/hid/AbstractHIDLegendAdapterPrivate.h"
#include "devices/core/WideText.h"

#include <algorithm>

namespace Kelvor {

namespace {

using HDDInfoMap = AbstractHIDLegendAdapterPrivate::HDDInfoMap;
using HDDStates = AbstractHIDLegendAdapterPrivate::HDDStates;

constexpr auto kAccessMode = static_cast<IEntryPoint::AccessMode>(3);

// Text made up only of blanks gives an empty string, which findDisks relies on to reject unusable
// serial numbers.
std::wstring trimmed(const std::wstring& text)
{
    static const wchar_t* const blanks = L" \t\n\v\f\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::wstring::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool isBaseMode(BaseRAIDMode mode)
{
    return mode == RAID0 || mode == RAID1 || mode == JBOD;
}

// True for an empty map as well, so callers that need records have to test for them separately.
bool allPlausible(const HDDInfoMap& records)
{
    return std::all_of(records.begin(), records.end(), [](const auto& slot) { return slot.second.sizeValid(); });
}

/** The record with the fewest blocks; the lower slot on equal counts. */
const AbstractHIDLegendHDDInfo& smallest(const HDDInfoMap& records)
{
    // The first record is read without a check, so the map must not be empty. Both callers return
    // earlier in that case.
    auto least = records.begin();
    for (auto it = records.begin(); it != records.end(); ++it)
        if (it->second.totalLBACount < least->second.totalLBACount)
            least = it;
    return least->second;
}

template <typename Keep> HDDStates filtered(const HDDStates& states, Keep keep)
{
    HDDStates result;
    for (const auto& slot : states)
        if (keep(slot.second))
            result.insert(slot);
    return result;
}

} // namespace

// A drive belongs to the enclosure when the shorter of the two serial numbers is a prefix of the
// other, with the drive's read forwards or backwards. For the enclosure serial "1234", the drives
// "1234-A" and "XY4321" both match, the latter because it reads "1234YX" in reverse.
AbstractHIDLegendAdapterPrivate::DriveList
AbstractHIDLegendAdapterPrivate::findDisks(uint16_t vendorId, uint16_t productId,
                                           const std::string& adapterSerial) const
{
    const std::wstring serial = trimmed(widenBytes(adapterSerial));
    // An empty serial has to be refused: the compared length would be 0 and every drive would
    // match. The same holds for an empty drive serial below.
    if (serial.empty())
        return {};
    DriveList matching;
    for (const auto& drive : DeviceDiscovery::getAllDrives(vendorId, productId, kAccessMode, IEntryPoint::Shared)) {
        if (!drive || !drive->validateEntryPoint())
            continue;
        const std::wstring driveSerial = trimmed(drive->getSerialNumber());
        if (driveSerial.empty())
            continue;
        const size_t n = std::min(driveSerial.size(), serial.size());
        const std::wstring backwards(driveSerial.rbegin(), driveSerial.rend());
        if (driveSerial.compare(0, n, serial, 0, n) == 0 || backwards.compare(0, n, serial, 0, n) == 0)
            matching.push_back(drive);
    }
    return matching;
}

uint8_t AbstractHIDLegendAdapterPrivate::calcExpectedPackageVDDiskCount(BaseRAIDMode mode,
                                                                        const DeviceInfoTypeASM& info)
{
    return isBaseMode(mode) ? info.hddCount : 0;
}

// Drives of 1000 and 800 KB give 1800 for JBOD, 800 for RAID1 and 1600 for RAID0, where each drive
// contributes only as much as the smallest. A single implausible record makes the result 0 in each
// mode.
uint64_t AbstractHIDLegendAdapterPrivate::calcPackageVDAvailableSize(BaseRAIDMode mode, const DeviceInfoTypeASM& info,
                                                                     const HDDInfoMap& records, bool rounded)
{
    if (!allPlausible(records))
        return 0;
    // JBOD adds up whatever records exist, even fewer than the device has bays. The other modes
    // need a record for each bay.
    if (mode == JBOD) {
        uint64_t total = 0;
        for (const auto& slot : records)
            total += slot.second.capacityInKBytes(rounded);
        return total;
    }
    if (records.empty() || records.size() < info.hddCount)
        return 0;
    const uint64_t least = smallest(records).capacityInKBytes(rounded);
    if (mode == RAID1)
        return least;
    if (mode == RAID0)
        return least * records.size();
    return 0;
}

// Only RAID1 sets space aside for a copy, as much as its smallest drive holds: 800 KB for drives
// of 1000 and 800 KB. Missing or implausible records give 0.
uint64_t AbstractHIDLegendAdapterPrivate::calcPackageVDBackupSize(BaseRAIDMode mode, const DeviceInfoTypeASM& info,
                                                                  const HDDInfoMap& records, bool rounded)
{
    if (mode != RAID1 || records.empty() || records.size() < info.hddCount || !allPlausible(records))
        return 0;
    return smallest(records).capacityInKBytes(rounded);
}

uint64_t AbstractHIDLegendAdapterPrivate::calcPackageVDUnusedSize(BaseRAIDMode, const DeviceInfoTypeASM&,
                                                                  const HDDInfoMap&, bool)
{
    return 0;
}

// Keeps slots in state 0, 3 or above, unless undefined. Among the states that processInputReport
// stores, this is the complement of calcMissingHDDStates.
HDDStates AbstractHIDLegendAdapterPrivate::calcConnectedHDDStates(const HDDStates& states)
{
    return filtered(states, [](uint8_t s) { return s != 1 && s != 2 && s != kUndefinedState; });
}

HDDStates AbstractHIDLegendAdapterPrivate::calcMissingHDDStates(const HDDStates& states)
{
    return filtered(states, [](uint8_t s) { return s != 0 && s != 3; });
}

// The separate test keeps a slot in an unknown state from counting as encrypted.
HDDStates AbstractHIDLegendAdapterPrivate::calcEncryptedHDDStates(const HDDStates& states)
{
    return filtered(states, [](uint8_t s) { return s >= 3 && s != kUndefinedState; });
}

// One encrypted slot is enough. The answer comes from the cached slot states, without a request to
// the device.
bool AbstractHIDLegendAdapterPrivate::isEncrypted() const
{
    return !calcEncryptedHDDStates(hddStates).empty();
}

bool AbstractHIDLegendAdapterPrivate::isEncryptionSupported() const
{
    return deviceInfo.hardwareType == 11;
}

} // namespace Kelvor
