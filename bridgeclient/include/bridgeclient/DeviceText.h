#pragma once
// Texts that devices report (names, serials, models) are cleaned once, where they enter the
// program's records: a name must not break a log line in two or reverse the text shown after it.

#include <QString>

namespace Models {
namespace DeviceText {

/** C0 controls and DEL become a space; bidirectional embeddings, overrides and isolates
 *  (U+202A to U+202E, U+2066 to U+2069) are removed. A clean text is returned as it is. */
QString clean(const QString& text);

} // namespace DeviceText
} // namespace Models
