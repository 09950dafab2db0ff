// Value parsers: text to number by atoi rules kept to the parser's width, 64-bit stream rules
// with saturation, bounded record texts and version texts.
#include "parsers/StringParser.h"
#include "parsers/U16Parser.h"
#include "parsers/U32Parser.h"
#include "parsers/U64Parser.h"
#include "parsers/U8Parser.h"
#include "parsers/VersionParser.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

// Passes one text through a fresh parser and returns what it writes. Nothing carries over between
// rows, and the destination starts at zero.
template <typename Parser, typename T> T parsed(const std::string& text)
{
    Parser parser;
    parser.parse(text);
    T value{};
    parser.setValue(value);
    return value;
}

// A text and the number expected from each of the four widths, all held as uint64_t so that one
// row type fits them.
struct NumberCase {
    const char* text;
    uint64_t u8, u16, u32, u64;
};

// One row per text, the value each width keeps.
const NumberCase kNumbers[] = {
    {"7", 7, 7, 7, 7},
    {" 12abc", 12, 12, 12, 12},
    {"\t\n 5", 5, 5, 5, 5},
    {"", 0, 0, 0, 0},
    {"abc", 0, 0, 0, 0},
    {"-", 0, 0, 0, 0},
    {"+9", 9, 9, 9, 9},
    {"256", 0, 256, 256, 256},
    {"300", 44, 300, 300, 300},
    {"65537", 1, 1, 65537, 65537},
    {"-1", 255, 65535, 4294967295u, UINT64_MAX},
    {"-2", 254, 65534, 4294967294u, UINT64_MAX - 1},
    {"4294967296", 0, 0, 0, 4294967296u},
    {"18446744073709551615", 255, 65535, 4294967295u, UINT64_MAX},
    {"99999999999999999999", 255, 65535, 1661992959u, UINT64_MAX},
    // Far beyond any width: no undefined behaviour, the 64-bit parser saturates.
    {"123456789012345678901234567890123456789012345678901234567890", 210, 2770, 3460238034u, UINT64_MAX},
    {"1 2", 1, 1, 1, 1},
};

// The narrow parsers keep the low bits of the number: 300 becomes 300 - 256 = 44 in 8 bits, and -1
// becomes the highest value of each width. The 32-bit result for 99999999999999999999 is
// 1661992959, the low bits of the true number, and not 4294967295, which cutting down the
// saturated 64-bit value would give.
TEST(ValueParsers, TextToNumberTable)
{
    for (const NumberCase& row : kNumbers) {
        SCOPED_TRACE(std::string("text \"") + row.text + "\"");
        // The inner parentheses are needed: without them the macro would split its arguments at
        // the comma between the template parameters.
        EXPECT_EQ((parsed<U8Parser, uint8_t>(row.text)), row.u8);
        EXPECT_EQ((parsed<U16Parser, uint16_t>(row.text)), row.u16);
        EXPECT_EQ((parsed<U32Parser, uint32_t>(row.text)), row.u32);
        EXPECT_EQ((parsed<U64Parser, uint64_t>(row.text)), row.u64);
    }
}

TEST(ValueParsers, ParsedTextIsKeptAndValuesPrintAsUnsignedDecimal)
{
    U8Parser fromText;
    fromText.parse(std::string(" 007x"));
    // The text comes back exactly as given, not rebuilt from the number 7.
    EXPECT_EQ(fromText.toString(), " 007x");

    U8Parser fromValue;
    fromValue.parse(static_cast<uint8_t>(200));
    EXPECT_EQ(fromValue.toString(), "200"); // a number, never the character 200

    // A value given to the constructor counts as parsed, so setValue writes it. A value given to
    // parse() is only for printing.
    U8Parser given(static_cast<uint8_t>(65));
    EXPECT_EQ(given.toString(), "65");
    uint8_t out = 0;
    given.setValue(out);
    EXPECT_EQ(out, 65);

    U16Parser zero(static_cast<uint16_t>(0));
    EXPECT_EQ(zero.toString(), "0");
    U64Parser big(UINT64_MAX);
    EXPECT_EQ(big.toString(), "18446744073709551615");
    U32Parser wide;
    wide.parse(4294967295u);
    EXPECT_EQ(wide.toString(), "4294967295");
}

// The destinations start at 9, 77 and 3, so that a parser wrongly writing zero would be noticed.
TEST(ValueParsers, UnsetParserLeavesTheDestination)
{
    uint8_t u8 = 9;
    U8Parser().setValue(u8);
    EXPECT_EQ(u8, 9);
    uint64_t u64 = 77;
    U64Parser().setValue(u64);
    EXPECT_EQ(u64, 77u);

    // A value taken for printing is not a parsed value either.
    U16Parser printed;
    printed.parse(static_cast<uint16_t>(5));
    uint16_t u16 = 3;
    printed.setValue(u16);
    EXPECT_EQ(u16, 3);
}

TEST(ValueParsers, StringParserReadsBoundedRecordTexts)
{
    // Leading spaces go, the inner one stays, and the zero byte ends the text before the x.
    const unsigned char terminated[] = {' ', ' ', 'a', 'b', ' ', 'c', 0, 'x'};
    StringParser parser;
    parser.parse(terminated, sizeof(terminated));
    EXPECT_EQ(parser.toString(), "ab c");

    // A full 20-byte serial carries no zero byte: the read stops at the field's end.
    std::array<unsigned char, 24> record{};
    // The bytes behind the serial are Z, so reading past the 20 would show in the text.
    record.fill('Z');
    for (size_t i = 0; i < 20; ++i)
        record[i] = static_cast<unsigned char>('A' + i);
    parser.parse(record.data(), 20);
    EXPECT_EQ(parser.toString(), "ABCDEFGHIJKLMNOPQRST");

    const unsigned char spaces[] = {' ', ' ', ' '};
    parser.parse(spaces, sizeof(spaces));
    EXPECT_EQ(parser.toString(), "");
    parser.parse(nullptr, 4);
    EXPECT_EQ(parser.toString(), "");

    // Unlike record bytes, a std::string keeps its leading spaces.
    parser.parse(std::string("  kept as is "));
    EXPECT_EQ(parser.toString(), "  kept as is ");
    std::string out;
    parser.setValue(out);
    EXPECT_EQ(out, "  kept as is ");
}

// The 0xEE filling shows which bytes were written. With n = 5, indexes 0 to 5 change and 6 and 7
// do not, so a destination needs room for n + 1 bytes.
TEST(ValueParsers, StringParserWritesExactlyNPlusOneBytes)
{
    StringParser parser;
    std::array<unsigned char, 8> dest{};

    dest.fill(0xEE);
    parser.parse(std::string("ab"));
    parser.setValue(dest.data(), 5); // zero-filled after a shorter text
    EXPECT_EQ((std::array<unsigned char, 8>{'a', 'b', 0, 0, 0, 0, 0xEE, 0xEE}), dest);

    dest.fill(0xEE);
    parser.parse(std::string("abcdefghij"));
    parser.setValue(dest.data(), 5); // cut to n, terminated at n
    EXPECT_EQ((std::array<unsigned char, 8>{'a', 'b', 'c', 'd', 'e', 0, 0xEE, 0xEE}), dest);

    dest.fill(0xEE);
    // The parser still holds the ten letters, but n = 0 leaves room for the terminator only.
    parser.setValue(dest.data(), 0);
    EXPECT_EQ(dest[0], 0);
    EXPECT_EQ(dest[1], 0xEE);
}

TEST(ValueParsers, VersionTexts)
{
    VersionParser version;
    const unsigned char bytes[] = {1, 2, 0, 15};
    version.parse(bytes);
    EXPECT_EQ(version.toString(), "1.2.0.15");

    // Bytes above 127 must print as unsigned numbers.
    const unsigned char high[] = {255, 0, 128, 9};
    version.parse(high);
    EXPECT_EQ(version.toString(), "255.0.128.9");

    // Little-endian 16-bit members at an offset inside a record.
    const unsigned char cim[] = {0xAA, 4, 0, 0, 0, 1, 0, 0x0E, 0x04};
    // Offset 1 skips the 0xAA and puts the members at odd addresses. The last pair, 0x0E 0x04, is
    // 0x040E = 1038.
    version.parse(versionAt<_Version_Info_CIM>(cim, 1));
    EXPECT_EQ(version.toString(), "4.0.1.1038");

    // Four 32-bit members, low byte first: 0x39 0x30 is 0x3039 = 12345, and four 0xFF bytes print
    // as 4294967295, not as -1.
    const unsigned char info[] = {5, 0, 0, 0, 0, 0, 0, 0, 0x39, 0x30, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    version.parse(versionAt<_Version_Info>(info, 0));
    EXPECT_EQ(version.toString(), "5.0.12345.4294967295");
}

} // namespace
