#pragma once
// Decimal text readers behind the value parsers. Both are defined for every input: a huge
// number never overflows a signed type, and no reader depends on the locale.

#include <cstdint>
#include <string>

namespace NumberText {

/** The rules of atoi: leading white space, one optional sign, decimal digits up to the first
 *  other character; no digits gives 0. The result is the number modulo 2^64, so its low bits
 *  are those of the number a narrower parser keeps. */
uint64_t atoiLow64(const std::string& text);

/** Unsigned 64-bit stream extraction: leading white space, optional sign, digits; no digits
 *  gives 0, a number above 2^64 - 1 gives 2^64 - 1, a minus sign negates modulo 2^64. */
uint64_t streamU64(const std::string& text);

} // namespace NumberText
