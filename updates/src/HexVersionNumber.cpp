/*
 * Parses dotted version text whose segments are hexadecimal and orders two such versions segment
 * by segment, the leftmost difference deciding.
 */
#include "updates/HexVersionNumber.h"

#include <QStringList>

#include <algorithm>

namespace Helpers {

HexVersionNumber::HexVersionNumber(const QString& text) : m_segments(hexRegExpParse(text)) {}

std::vector<int> HexVersionNumber::hexRegExpParse(const QString& text)
{
    std::vector<int> segments;
    if (text.isEmpty())
        return segments;
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    segments.reserve(static_cast<size_t>(parts.size()));
    for (const QString& part : parts) {
        bool ok = false;
        // "1.1A" gives {1, 26}. One unreadable segment empties the whole list, and so does "1..2",
        // because the empty part is kept and does not parse.
        const int value = part.toUpper().toInt(&ok, 16);
        if (!ok)
            return {};
        segments.push_back(value);
    }
    return segments;
}

int HexVersionNumber::compare(const HexVersionNumber& left, const HexVersionNumber& right)
{
    const std::vector<int>& a = left.m_segments;
    const std::vector<int>& b = right.m_segments;
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    // Lists of different lengths never compare equal: 1.0.1 comes out above 1.0, and 1.0.0 below
    // it.
    if (a.size() == b.size())
        return 0;
    // The first extra segment of the longer one decides.
    if (a.size() > b.size())
        return a[common] != 0 ? 1 : -1;
    return b[common] != 0 ? -1 : 1;
}

} // namespace Helpers
