// The XML element writers shared by the families the program drives itself.

#include "devices/twobay/XMLElementWriters.h"
#include "vocabulary/EnumTypes.h"

#include <gtest/gtest.h>

using namespace Kelvor;

namespace {

// Writes values of each supported kind below a root element and compares the printed XML as a
// whole. Document supplies the root and the printing, and written() wraps a single value in an
// element V, so an expected text shows the value's form and its escaping together. The remaining
// tests cover characters that cannot be encoded, a missing parent, and the order of elements.
struct Document {
    Document() : root(doc.NewElement("R")) { doc.InsertEndChild(root); }
    std::string text() const { return printXMLToString(doc); }

    // Must stay declared before root: members are constructed in this order, and root is created
    // by doc, which also owns it.
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* root;
};

// The type of the argument selects the writer, so callers spell it out, as in uint8_t{255}; a bare
// 255 would test the int form instead.
template <typename T> std::string written(const T& value)
{
    Document d;
    addChildElement(d.doc, d.root, "V", value);
    return d.text();
}

} // namespace

TEST(XMLElementWriters, EveryValueKindHasItsText)
{
    // A byte must come out as a number; a stream would print uint8_t as a character.
    EXPECT_EQ(written(uint8_t{255}), "<R><V>255</V></R>");
    EXPECT_EQ(written(uint8_t{0}), "<R><V>0</V></R>");
    EXPECT_EQ(written(true), "<R><V>1</V></R>");
    EXPECT_EQ(written(false), "<R><V>0</V></R>");
    EXPECT_EQ(written(uint16_t{65535}), "<R><V>65535</V></R>");
    EXPECT_EQ(written(int32_t{-7}), "<R><V>-7</V></R>");
    // Enum values are written as their numbers, including the negative one for an undefined RAID
    // type.
    EXPECT_EQ(written(EnumTypes::RAIDType::RAID_Undefined), "<R><V>-1</V></R>");
    EXPECT_EQ(written(EnumTypes::RAIDType::RAID_JBOD), "<R><V>255</V></R>");
    EXPECT_EQ(written(uint64_t{0}), "<R><V>0</V></R>");
    // The largest unsigned 64-bit value, which would come out as -1 if it passed through a signed
    // type.
    EXPECT_EQ(written(uint64_t{18446744073709551615ull}), "<R><V>18446744073709551615</V></R>");
    EXPECT_EQ(written(int64_t{-9000000000}), "<R><V>-9000000000</V></R>");
    EXPECT_EQ(written(std::string("a<b&c>")), "<R><V>a&lt;b&amp;c&gt;</V></R>");
    // The lone byte E9 is not valid UTF-8 and still passes through unchanged, whereas wide texts
    // are encoded: U+4E2D takes three bytes and U+1F600 four.
    EXPECT_EQ(written(std::string("\xC3\xA9t\xE9")), "<R><V>\xC3\xA9t\xE9</V></R>") << "narrow texts unconverted";
    EXPECT_EQ(written(std::wstring(L"S\u00e9r-\u4e2d")), "<R><V>S\xC3\xA9r-\xE4\xB8\xAD</V></R>");
    EXPECT_EQ(written(std::wstring(L"\U0001F600")), "<R><V>\xF0\x9F\x98\x80</V></R>");
}

TEST(XMLElementWriters, CharactersThatAreNoCodePointBecomeTheReplacementCharacter)
{
    const std::string replacement = "\xEF\xBF\xBD";
    // A unit serial byte above 0x7F widened as a signed character, a surrogate, a value beyond
    // the last code point: written, never thrown.
    std::wstring serial = L"AB";
    // 0xE9 as a signed char is -23; widened to a 32-bit wchar_t it becomes 0xFFFFFFE9, far above
    // the last code point 0x10FFFF.
    serial += static_cast<wchar_t>(static_cast<signed char>(0xE9));
    serial += static_cast<wchar_t>(0xD800);
    serial += static_cast<wchar_t>(0x110000);
    // Each bad character gives one replacement of its own, and the valid letters before them are
    // kept.
    EXPECT_EQ(written(serial), "<R><V>AB" + replacement + replacement + replacement + "</V></R>");
    EXPECT_EQ(utf8FromWide(L"plain ASCII 123"), "plain ASCII 123");
}

TEST(XMLElementWriters, ANullParentGetsNothingAndElementsGoLastInOrder)
{
    Document d;
    // A null parent is passed on as a null result, so calls can be chained below a group that was
    // not created, and the document stays unchanged.
    EXPECT_EQ(addChildElement(d.doc, nullptr, "V", uint8_t{1}), nullptr);
    EXPECT_EQ(addChildElement(d.doc, nullptr, "V", true), nullptr);
    EXPECT_EQ(addChildElement(d.doc, nullptr, "V", uint64_t{1}), nullptr);
    EXPECT_EQ(addChildElement(d.doc, nullptr, "V", std::string("x")), nullptr);
    EXPECT_EQ(addChildElement(d.doc, nullptr, "V", std::wstring(L"x")), nullptr);
    EXPECT_EQ(addChildGroup(d.doc, nullptr, "G"), nullptr);
    EXPECT_EQ(d.text(), "<R/>") << "an empty root prints as an empty element, without declaration";

    addChildElement(d.doc, d.root, "First", int32_t{1});
    tinyxml2::XMLElement* group = addChildGroup(d.doc, d.root, "Group");
    addChildElement(d.doc, d.root, "Second", int32_t{2});
    // Added after Second but printed inside Group, because the parent decides the place. An empty
    // text gives an opening and a closing tag, unlike the short form of an element without
    // content.
    addChildElement(d.doc, group, "Inner", std::string());
    EXPECT_EQ(d.text(), "<R><First>1</First><Group><Inner></Inner></Group><Second>2</Second></R>");
    EXPECT_EQ(emptyXMLDocument("PDs"), "<PDs/>");
}
