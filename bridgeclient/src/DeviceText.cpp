/*
 * Prepares text for display on one line: control characters become spaces and Unicode direction
 * controls are dropped.
 */
#include "bridgeclient/DeviceText.h"

#include <algorithm>

namespace Models {
namespace DeviceText {

namespace {

bool isControl(char16_t c)
{
    return c < 0x20 || c == 0x7F;
}

bool isDirectionControl(char16_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString clean(const QString& text)
{
    const auto dirty = [](QChar c) { return isControl(c.unicode()) || isDirectionControl(c.unicode()); };
    // Text with nothing to replace is returned as it is, without building a copy character by
    // character.
    if (std::none_of(text.cbegin(), text.cend(), dirty)) {
        return text;
    }
    QString cleaned;
    cleaned.reserve(text.size());
    for (const QChar c : text) {
        if (isDirectionControl(c.unicode())) {
            continue;
        }
        // A space keeps words apart: "A", line feed, "B" becomes "A B".
        cleaned.append(isControl(c.unicode()) ? QChar(QLatin1Char(' ')) : c);
    }
    return cleaned;
}

} // namespace DeviceText
} // namespace Models
