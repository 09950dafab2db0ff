/*
 * Turns raw answer bytes into version and capability records. A short answer is not an error: {5,
 * 1} becomes an MCU version of 5, 1, 0, 0, 0. An empty answer therefore gives the same blank
 * record as one made of zeros.
 */
#include "devices/twobay/TwoBayTypes.h"

#include <algorithm>

namespace Kelvor {

namespace {

// Missing bytes of a short or failed answer read as zeros.
uint8_t at(const ReportBytes& bytes, size_t offset)
{
    return offset < bytes.size() ? bytes[offset] : 0;
}

template <size_t N> std::array<uint8_t, N> firstBytes(const ReportBytes& bytes)
{
    // Bytes beyond the first N are ignored, missing ones stay zero.
    std::array<uint8_t, N> result{};
    for (size_t i = 0; i < N; ++i)
        result[i] = at(bytes, i);
    return result;
}

template <size_t N> bool allZero(const std::array<uint8_t, N>& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](uint8_t byte) { return byte == 0; });
}

} // namespace

MCUVersion MCUVersion::fromBytes(const ReportBytes& bytes)
{
    return {at(bytes, 0), at(bytes, 1), at(bytes, 2), at(bytes, 3), at(bytes, 4)};
}

bool MCUVersion::isBlank() const
{
    return allZero(bytes());
}

TwoBayCapabilities TwoBayCapabilities::fromBytes(const ReportBytes& bytes)
{
    return {at(bytes, 0), at(bytes, 1), at(bytes, 2), at(bytes, 3), at(bytes, 4), at(bytes, 5), at(bytes, 6)};
}

bool TwoBayCapabilities::isBlank() const
{
    return allZero(bytes());
}

VersionTriple VersionTriple::fromBytes(const ReportBytes& bytes)
{
    return {firstBytes<3>(bytes)};
}

LEDCapabilities LEDCapabilities::fromBytes(const ReportBytes& bytes)
{
    return {firstBytes<7>(bytes)};
}

uint8_t LEDCapabilities::groupType(uint8_t group) const
{
    // Byte 0 belongs to no group, and the limit of 6 keeps the index inside the seven bytes.
    if (group < 1 || group > 6)
        return 0;
    // Only the low four bits hold the type: 0x23 gives 3.
    return bytes[group] & 0x0F;
}

} // namespace Kelvor
