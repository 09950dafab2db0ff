#pragma once
// Conversions between the registry's texts and the device layer's wide and narrow strings.

#include <string>

namespace Kelvor {

/** UTF-8 to one wide character per code point; empty when the text is not valid UTF-8. */
std::wstring wideFromUtf8(const std::string& text);
/** Each byte becomes one wide character (paths). */
std::wstring widenBytes(const std::string& text);
/** Keeps the low 8 bits of each wide character (paths, lock names). */
std::string narrowLow8(const std::wstring& text);
/** Without the blanks (space, tab, line ends, form feed) at either end. */
std::wstring trimmedWide(const std::wstring& text);

} // namespace Kelvor
