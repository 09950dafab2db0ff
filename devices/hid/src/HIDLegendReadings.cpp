/*
 * Translates an adapter's readings into report values: disk records, status codes and serial text.
 * Each function works only from its argument, and a state without a counterpart becomes -1.
 * unitSerial trims the serial once, then returns it both whole and as shortened by
 * shortUnitSerial.
 */
#include "devices/hid/HIDLegendReadings.h"

#include "devices/core/WideText.h"
#include "devices/twobay/XMLElementWriters.h"

#include <vocabulary/EnumTypes.h>

namespace Kelvor {

HDDInfoMap HIDLegendReadings::hddInfo(const AdapterType& a)
{
    HDDInfoMap records;
    // HDDInfo is filled by position, so these values must keep this order.
    for (const auto& [slot, record] : a.getConnectedHDDInfoMap())
        records[slot] = HDDInfo{record.totalLBACount, record.firmwareRevision, record.serialNumber,
                                record.modelName,     record.rebuildLBACount,  record.sectorSize};
    return records;
}

int32_t HIDLegendReadings::vdStatus(const AdapterType& a)
{
    using Status = EnumTypes::VDStatusType;
    // State 15 is answered like 1 instead of falling to -1, as 4 does.
    switch (a.getRaidStateInfo()) {
    case 0:
        return static_cast<int32_t>(Status::VDStatus_FunctionalAndInitialized);
    case 1:
    case 15:
        return static_cast<int32_t>(Status::VDStatus_FunctionalButNotInitialized);
    case 2:
        return static_cast<int32_t>(Status::VDStatus_Degrade);
    case 3:
        return static_cast<int32_t>(Status::VDStatus_Offline);
    default:
        return -1;
    }
}

int32_t HIDLegendReadings::pdStatus(uint8_t state)
{
    switch (state) {
    case 0:
        return static_cast<int32_t>(EnumTypes::PDStatusType::PDStatus_Assigned);
    case 3:
        return static_cast<int32_t>(EnumTypes::PDStatusType::PDStatus_Assigned_Encrypted);
    default:
        return -1;
    }
}

std::wstring HIDLegendReadings::shortUnitSerial(const std::wstring& serial)
{
    // Without two adjacent zeros somewhere, even a long serial keeps the single zeros at its ends.
    if (serial.size() <= 8 || serial.find(L"00") == std::wstring::npos)
        return serial;
    size_t front = 0;
    size_t back = serial.size() - 1;
    bool frontDone = false;
    bool backDone = false;
    // Strips at most one zero from each end per pass, until 8 or fewer characters remain or both
    // ends are non-zero. The length is tested once per pass, so 9 can drop to 7: "001234560"
    // becomes "0123456".
    while (front < back && back - front + 1 > 8) {
        if (!frontDone) {
            if (serial[front] == L'0')
                ++front;
            else
                frontDone = true;
        }
        if (!backDone) {
            if (serial[back] == L'0')
                --back;
            else
                backDone = true;
        }
        if (frontDone && backDone)
            break;
    }
    return serial.substr(front, back - front + 1);
}

std::pair<std::string, std::string> HIDLegendReadings::unitSerial(const AdapterType& a)
{
    // A byte above 0x7F arrives as a character that is no code point: the writer makes it U+FFFD.
    const std::wstring serial = trimmedWide(a.getUnitSerialNumber());
    return {utf8FromWide(serial), utf8FromWide(shortUnitSerial(serial))};
}

} // namespace Kelvor
