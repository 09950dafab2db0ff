// Version texts read as hexadecimal segments, and their order.

#include <updates/HexVersionNumber.h>

#include <gtest/gtest.h>

using Helpers::HexVersionNumber;

namespace {

TEST(HexVersionNumber, ReadsEachPartAsHexadecimal)
{
    struct Case {
        const char* text;
        std::vector<int> segments;
    };
    const Case cases[] = {
        {"2.10.0.67", {2, 16, 0, 103}},
        {"2.0a.0.0", {2, 10, 0, 0}},
        {"7", {7}},
        {"", {}},
        {"1..2", {}},
        {"1.2.", {}},
        {"2.9.x.0", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexVersionNumber::hexRegExpParse(QString::fromLatin1(c.text)), c.segments) << c.text;
}

TEST(HexVersionNumber, OrdersByTheFirstDifferenceThenByTheFirstExtraSegment)
{
    struct Case {
        const char* older;
        const char* newer;
    };
    const Case ordered[] = {
        {"2.9.0.0", "2.10.0.0"},  // 9 < 0x10
        {"2.09.0.0", "2.0A.0.0"}, // 9 < 0xA
        {"2.0.3.1056", "2.0.3.1057"},
        {"1.2", "1.2.1"}, // a nonzero extra segment makes the longer one newer
        {"1.2.0", "1.2"}, // a zero extra segment makes it older
        {"", "3.2.0.41"}, // no segments: older than anything starting nonzero
        {"0.9.9.9", ""},  // ... and newer than anything starting with 0
    };
    for (const Case& c : ordered) {
        const HexVersionNumber older(QString::fromLatin1(c.older));
        const HexVersionNumber newer(QString::fromLatin1(c.newer));
        EXPECT_LT(older, newer) << c.older << " < " << c.newer;
        EXPECT_GT(newer, older) << c.newer << " > " << c.older;
        EXPECT_NE(older, newer);
    }
}

TEST(HexVersionNumber, IsEqualOnlyWithTheSameNumberOfEqualSegments)
{
    EXPECT_EQ(HexVersionNumber("2.10.0.67"), HexVersionNumber("2.10.00.67"));
    EXPECT_EQ(HexVersionNumber("00.0.0.00"), HexVersionNumber("0.0.0.0"));
    EXPECT_EQ(HexVersionNumber(""), HexVersionNumber("x"));
    EXPECT_NE(HexVersionNumber("1.0"), HexVersionNumber("1"));
    EXPECT_NE(HexVersionNumber("0.0.0.0"), HexVersionNumber("0.0.0.0.0"));
}

} // namespace
