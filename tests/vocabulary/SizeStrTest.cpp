// Capacity texts in decimal and binary units.

#include "LocaleScope.h"

#include <vocabulary/RangeModel.h>

#include <gtest/gtest.h>

#include <limits>

using Models::RangeModel;

namespace {

// Checks the text of a byte count in decimal units (steps of 1000) and binary units (steps of
// 1024), at the unit borders, at zero and at the largest value. Tables of cases go through
// expectCases, which sets the locale for the whole table and restores it afterwards. The remaining
// tests compute powers or compare two forms of the call, and hold a LocaleScope themselves.
struct SizeCase {
    qulonglong bytes;
    bool si;
    const char* text;
};

// The failure message adds bytes, unit system and locale, as the same number occurs in several
// rows.
void expectCases(const QLocale& locale, std::initializer_list<SizeCase> cases)
{
    LocaleScope scope(locale);
    for (const SizeCase& c : cases)
        EXPECT_EQ(RangeModel::sizeStr(c.bytes, c.si), QString::fromUtf8(c.text))
            << c.bytes << (c.si ? " decimal " : " binary ") << locale.name().toStdString();
}

// 2^64 - 1, about 18.4 times 10^18, and just under 16 times 2^60 bytes.
constexpr qulonglong kMax = std::numeric_limits<qulonglong>::max();

} // namespace

// Zero shows as a dash, counts below the first unit have no decimals, and larger ones have exactly
// one. 999999 bytes are 999.999 KB, which rounds to 1,000.0 KB and does not move up to 1.0 MB.
TEST(SizeStr, EnglishLocale)
{
    expectCases(LocaleScope::english(), {
                                            {0, true, "\u2014"},
                                            {0, false, "\u2014"},
                                            {1, true, "1 B"},
                                            {999, true, "999 B"},
                                            {1000, true, "1.0 KB"},
                                            {1500, true, "1.5 KB"},
                                            {1023, false, "1023 B"},
                                            {1024, false, "1.0 KiB"},
                                            {1536, false, "1.5 KiB"},
                                            {1000, false, "1000 B"},
                                            // The unit is chosen before rounding and stays.
                                            {999999, true, "1,000.0 KB"},
                                            {1048575, false, "1,024.0 KiB"},
                                            {4000000000000ULL, true, "4.0 TB"},
                                            {4000000000000ULL, false, "3.6 TiB"},
                                            {kMax, true, "18.4 EB"},
                                            {kMax, false, "16.0 EiB"},
                                        });
}

TEST(SizeStr, ExactPowersStartTheirUnit)
{
    const char* decimal[] = {"1.0 KB", "1.0 MB", "1.0 GB", "1.0 TB", "1.0 PB", "1.0 EB"};
    const char* binary[] = {"1.0 KiB", "1.0 MiB", "1.0 GiB", "1.0 TiB", "1.0 PiB", "1.0 EiB"};
    LocaleScope scope(LocaleScope::english());
    qulonglong thousands = 1;
    qulonglong kibis = 1;
    // Stops at 6 because the seventh power of either base no longer fits into 64 bits.
    for (int exponent = 1; exponent <= 6; ++exponent) {
        thousands *= 1000;
        kibis *= 1024;
        EXPECT_EQ(RangeModel::sizeStr(thousands, true), decimal[exponent - 1]) << thousands;
        EXPECT_EQ(RangeModel::sizeStr(kibis, false), binary[exponent - 1]) << kibis;
    }
}

// German swaps the decimal and grouping signs, yet plain bytes carry no grouping: 1023 stays "1023
// B".
TEST(SizeStr, NumberFollowsTheLocaleButBytesDoNot)
{
    expectCases(LocaleScope::german(), {
                                           {1500, true, "1,5 KB"},
                                           {1023, false, "1023 B"},
                                           {999, true, "999 B"},
                                           {999999, true, "1.000,0 KB"},
                                           {4000000000000ULL, false, "3,6 TiB"},
                                       });
}

TEST(SizeStr, OneArgumentFormIsDecimal)
{
    LocaleScope scope(LocaleScope::english());
    // From 1000 on the two unit systems differ ("1.0 KB" against "1000 B"), so these values reveal
    // a wrong default, while 0 and 999 read the same in both.
    for (qulonglong bytes : {0ULL, 999ULL, 1000ULL, 123456789ULL, 4000000000000ULL, kMax})
        EXPECT_EQ(RangeModel::sizeStr(bytes), RangeModel::sizeStr(bytes, true)) << bytes;
}
