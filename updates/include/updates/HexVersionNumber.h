#pragma once
// A version number read from dotted text whose parts are hexadecimal ("2.10.0.67" is 2, 16, 0,
// 103). Text that cannot be read gives a version without segments.
//
// Ordering: the first differing common segment decides; when all common segments are equal, the
// longer version is greater if its first extra segment is nonzero and smaller if it is zero.
// Versions are equal only with the same number of equal segments. The update check relies on
// this: an empty minimum version counts any version starting with 0 as older.

#include <QString>

#include <vector>

namespace Helpers {

class HexVersionNumber {
public:
    explicit HexVersionNumber(const QString& text);

    /** The segments of `text`, or none when any part (an empty one included) is not hexadecimal. */
    static std::vector<int> hexRegExpParse(const QString& text);

    /** Negative, zero or positive as `left` is older than, equal to or newer than `right`. */
    static int compare(const HexVersionNumber& left, const HexVersionNumber& right);

    bool operator==(const HexVersionNumber& other) const { return compare(*this, other) == 0; }
    bool operator!=(const HexVersionNumber& other) const { return compare(*this, other) != 0; }
    bool operator<(const HexVersionNumber& other) const { return compare(*this, other) < 0; }
    bool operator<=(const HexVersionNumber& other) const { return compare(*this, other) <= 0; }
    bool operator>(const HexVersionNumber& other) const { return compare(*this, other) > 0; }
    bool operator>=(const HexVersionNumber& other) const { return compare(*this, other) >= 0; }

private:
    std::vector<int> m_segments;
};

} // namespace Helpers
