// Applying request fields to command parameters: numbers, texts cut on character boundaries,
// lists, absent fields and fields of the wrong shape.

#include "commands/RequestFields.h"
#include "xml/XMLMiddle.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
XMLMiddle parse(const std::string& text)
{
    XMLMiddle request;
    request.fromStructString(text);
    return request;
}
} // namespace

TEST(RequestFields, NumbersTextsAndAbsentFields)
{
    const XMLMiddle request =
        parse("<Cmd><A>300</A><B>70000</B><C>-1</C><D>abc</D><Name>0123456789abcdefXYZ</Name></Cmd>");
    RequestFields fields(*request.getStructs().front());
    // The starting values differ from all the expected results, so a field that reports success
    // without storing anything is noticed.
    uint8_t a = 9;
    uint16_t b = 9;
    uint32_t c = 9;
    uint8_t d = 9;
    uint8_t untouched = 77;
    EXPECT_TRUE(fields.number("A", a));
    EXPECT_TRUE(fields.number("B", b));
    EXPECT_TRUE(fields.number("C", c));
    EXPECT_TRUE(fields.number("D", d));
    EXPECT_FALSE(fields.number("Missing", untouched));
    // Numbers too large for the target keep their low bits: 300 - 256 = 44 in 8 bits and 70000 -
    // 65536 = 4464 in 16. The -1 wraps to the largest 32-bit value, and "abc" counts as applied
    // with the value 0.
    EXPECT_EQ(a, 44);
    EXPECT_EQ(b, 4464);
    EXPECT_EQ(c, 4294967295u);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(untouched, 77);
    uint8_t name[16];
    // The limit of 15 cuts the 19-character name and leaves the sixteenth byte for the terminator.
    EXPECT_TRUE(fields.text("Name", name, sizeof(name), 15));
    EXPECT_STREQ(reinterpret_cast<char*>(name), "0123456789abcde");
    uint8_t record[8] = {};
    EXPECT_TRUE(fields.recordNumber("B", record, 2, 2));
    // B is cut to 4464, which is 0x1170, and stored low byte first at offset 2.
    EXPECT_EQ(record[2], 0x70);
    EXPECT_EQ(record[3], 0x11);
    // Neither an absent field nor a cut value counts as skipped.
    EXPECT_FALSE(fields.skipped());
}

TEST(RequestFields, NamesAreCutOnCharacterBoundaries)
{
    EXPECT_EQ(cutToCharacters("Grüße aus Köln und mehr", 5, 31), "Grüße");
    EXPECT_EQ(cutToCharacters("日本語テキスト", 3, 31), "日本語");
    // Each of these characters takes three bytes, so 7 bytes hold two of them; a third would end
    // at byte 9 and is dropped whole.
    EXPECT_EQ(cutToCharacters("日本語テキスト", 15, 7), "日本"); // bytes bound the cut too
    EXPECT_EQ(cutToCharacters("abc", 15, 31), "abc");
}

TEST(RequestFields, ListsAndWrongShapes)
{
    const XMLMiddle request = parse("<Cmd><Disks><ID>3</ID><ID>1</ID></Disks><One>5</One></Cmd>");
    RequestFields fields(*request.getStructs().front());
    std::vector<std::string> items;
    size_t count = 0;
    EXPECT_TRUE(fields.list("Disks", 4, count, [&](size_t, const std::string& text) { items.push_back(text); }));
    EXPECT_EQ(count, 2u);
    // The items arrive in document order, not sorted.
    EXPECT_EQ(items, (std::vector<std::string>{"3", "1"}));
    EXPECT_FALSE(fields.skipped());

    // A list too long for its array is not applied at all; nothing is stored.
    items.clear();
    EXPECT_FALSE(fields.list("Disks", 1, count, [&](size_t, const std::string& text) { items.push_back(text); }));
    EXPECT_TRUE(items.empty());
    EXPECT_TRUE(fields.skipped());

    // The flag of the first object is already set, so each wrong shape gets a fresh one to show
    // that it sets the flag itself.
    RequestFields shapes(*request.getStructs().front());
    uint16_t value = 9;
    EXPECT_FALSE(shapes.number("Disks", value)); // a list where one value belongs
    EXPECT_EQ(value, 9);
    EXPECT_TRUE(shapes.skipped());
    RequestFields other(*request.getStructs().front());
    // The reverse case: a single value where a list belongs is refused, not taken as a list of
    // one.
    EXPECT_FALSE(other.list("One", 4, count, [](size_t, const std::string&) {}));
    EXPECT_TRUE(other.skipped());
}
