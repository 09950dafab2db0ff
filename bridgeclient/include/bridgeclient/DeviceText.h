#pragma once
// Texts that devices report (names, serials, models), cleaned where one line of text must stay one
// line: a name must not break such a line in two or reverse the text shown after it.

#include <QString>

namespace Models {
namespace DeviceText {

/** C0 controls and DEL become a space; bidirectional embeddings, overrides and isolates
 *  (U+202A to U+202E, U+2066 to U+2069) are removed. A clean text is returned as it is. */
QString clean(const QString& text);

} // namespace DeviceText
} // namespace Models
