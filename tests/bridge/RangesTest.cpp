// Enumeration tables through getRange: every table well-formed XML with its exact rows, exact
// and case-sensitive names, the texts alive as long as the library.
#include "qlbridge/QlBridge.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The rows each table must hold, in order: "code:text", "*" after the code marks the default.
const std::vector<std::pair<std::string, std::vector<std::string>>> kExpected = {
    {"VDCache", {"0*:Performance", "1:Protection"}},
    {"PDCache", {"1*:Enable", "0:Disable"}},
    {"InitType", {"0*:Quick", "1:ForeGround", "2:BackGround", "3:None"}},
    {"CheckType", {"0:Check Only", "1:Check & Fix"}},
    {"VDBGAType",
     {"0:None", "1:Rebuild", "2:Check & Fix", "4:Check Only", "8:Init Quick", "16:Init BackGround", "32:Migrate",
      "512:Media Patrol"}},
    {"PDBGAType", {"0:None", "1:Media Patrol"}},
    {"BGAStatus", {"0:None", "1:Running", "2:Aborted", "3:Paused"}},
    {"BGAControl", {"1:Restart", "2:Pause", "3:Resume", "4:Abort"}},
    {"VDStatus",
     {"0:Functional but not initialized", "1:Degrade", "4:Offline", "5:Partially Optimal", "6:Foreign",
      "7:Importable foreign", "8:Not importable foreign", "11:Conflicted", "12:Plugin conflicted",
      "15:Functional and initialized"}},
    {"PDStatus",
     {"1:Free", "2:Assigned", "5:Global Spare (Free)", "6:Global Spare (Assigned)", "9:Offline (Free)",
      "10:Offline (Assigned)", "16:Smart Checking", "32:Media Patrol", "34:Media Patrol (Assigned)",
      "37:Media Patrol (Spared)", "96:Media Patrol (Dedicated Spare)", "65:Dedicated Spare (Free)",
      "66:Dedicated Spare (Assigned)", "96:Media Patrol (Dedicated Spare)", "97:Media Patrol (Dedicated Spare,Free)",
      "98:Media Patrol (Dedicated Spare,Assigned)"}},
    {"FileType", {"3:Firmware"}},
    {"EvtClass", {"0:Adapter", "1:VD", "2:HD", "10:Flash", "12:Misc", "13:Disk Array", "15:OEM"}},
    {"EvtSeverity", {"2:Info", "3:Warning", "6:Critical"}},
    {"ScheduleType", {"0:Run Once", "1:Daily", "2:Weekly", "3:Monthly"}},
    {"Error",
     {"0:No error",
      "1:Failed",
      "4:Resource not available",
      "5:Data out of range",
      "6:Invalid request",
      "7:Invalid request parameter",
      "8:Invalid virtual disk id",
      "9:Invalid physical disk id",
      "10:Invalid expander id",
      "11:Invalid port multiplexer id",
      "12:Invalid block disk id",
      "13:Invalid adapter id",
      "14:Invalid RAID mode",
      "19:Not supported",
      "51:Target physical disk is part of the virtual disk and is functional",
      "31:Failed to pass command because target is busy",
      "52:Target size should no less than source",
      "53:Specified physical disk is not a spare drive",
      "54:Specified physical disk  is a spare driv",
      "55:Specified physical disk doesn't exist",
      "56:HD is assigned already",
      "57:Number of physical disks doesn't fit the specified RAID level",
      "58:Virtual disk is not ready to receive command",
      "59:Specified virtual disk doesn't exist",
      "60:Specified virtual disk is functional",
      "61:Virtual disk is currently having BGA",
      "62:Virtual disk has not BGA",
      "63:BGA is running",
      "64:Internal error, no virtual disk id available",
      "65:Can not create virtual disk with ATAPI drive",
      "66:Invalid RAID6 parity disk count",
      "67:Invalid block size",
      "68:Migration is not necessary",
      "69:Stripe block size mismatch",
      "70:Migration is not supported",
      "71:Virtual disk is not fully initialized",
      "72:Virtual disk name is invalid",
      "73:Physical disks are not of the same type",
      "74:Physical disks are not of the same block size",
      "81:Another array is currently doing migration. Only one migration is allowed at any time",
      "82:Array is currently having BGA",
      "88:Media Patrol is running",
      "151:Adapter id and device id doesn't match",
      "152:Invalid physical disk count",
      "153:Invalid BGA action",
      "154:Specified physical disks are on different adapter",
      "155:Invalid flash type",
      "156:Invalid flash action",
      "158:Virtual disk has running OS in it",
      "159:Disk has running OS in it",
      "181:Device is busy",
      "185:Invalid flash descriptor data",
      "188:Raid allows one media patrol only",
      "189:target spare disk is using"}},
    {"DeviceType",
     {"0x00:DIRECT_ACCESS_BLOCK", "0x01:SEQ_ACCESS", "0x02:PRINTER", "0x03:PROCESSOR", "0x04:WRITE_ONCE", "0x05:CD_DVD",
      "0x07:OPTICAL_MEMORY", "0x08:MEDIA_CHANGER", "0x0C:STORAGE_ARRAY_CTRL"}},
    {"PDFeature",
     {"1:NCQ", "2:TCQ", "4:1.5G", "8:3G", "16:Write Cache", "32:48Bits", "64:SMART", "128:6G", "1024:12G"}},
    {"RAID", {"0:RAID 0", "1:RAID 1", "16:RAID 10", "17:RAID 1E", "5:RAID 5", "6:RAID 6", "80:RAID 50", "96:RAID 60"}},
    {"StripeSize", {"16:16 K", "32:32 K", "64*:64 K", "128:128 K", "256:256 K", "512:512 K", "1024:1024 K"}},
    {"OEMType",
     {"2:RAID Status", "3:Drive Status", "6:Fan Status", "8:User Request", "9:NXP Version", "12:Buzzer Status",
      "13:Buzzer Ringing"}},
    {"OEMValue", {"0:User Req Low Power", "1:User Req Buzz Off", "2:User Req Identify", "10:User Req Alarm"}},
    {"AdapterLinkType", {"0:TB", "1:USB"}},
    {"ScheduleStatus", {"0:notstart", "2:run"}},
    {"RoundingScheme", {"0:none", "1:1G", "2:10G"}},
};

// Starting from null makes a call that stores nothing visible to the caller. The returned pointer
// is not freed by the tests, as the text belongs to the library.
const char* range(const char* name)
{
    char* out = nullptr;
    getRange(name, &out);
    return out;
}

// Entities come back resolved, so the escaped ampersand of "Check &amp; Fix" compares equal to the
// plain one in kExpected.
std::string textOf(xmlNode* node)
{
    // libxml2 hands out an allocated copy, which has to be copied into the string before it is
    // freed. A null result becomes an empty text, since a std::string cannot be built from null.
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return text;
}

// The pointers refer into the parsed document and are valid only until xmlFreeDoc, so rowsOf
// copies all it needs before that.
std::vector<xmlNode*> elementChildren(xmlNode* node)
{
    std::vector<xmlNode*> children;
    for (xmlNode* child = node->children; child; child = child->next) {
        // Text and comment nodes are left out, so the count that rowsOf checks is one of elements
        // alone.
        if (child->type == XML_ELEMENT_NODE)
            children.push_back(child);
    }
    return children;
}

// Parses a table with libxml2 (a strict parser of its own) into rows in the expected form;
// an ill-formed or oddly shaped table fails the test.
std::vector<std::string> rowsOf(const std::string& name, const std::string& xml)
{
    std::vector<std::string> rows;
    // Without the recover option, libxml2 returns null for ill-formed input instead of a repaired
    // tree. The parser's own messages are muted because the expectation below reports the table by
    // name, and "range.xml" is just a label for the memory buffer.
    xmlDoc* doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "range.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOBLANKS);
    EXPECT_NE(doc, nullptr) << name << " is not well-formed";
    // A failed EXPECT does not leave the function, and ASSERT cannot be used in one that returns a
    // value, so the null document is turned away by hand. The empty rows then fail the caller's
    // comparison as well.
    if (!doc)
        return rows;
    xmlNode* root = xmlDocGetRootElement(doc);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(root->name)), name);
    for (xmlNode* item : elementChildren(root)) {
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(item->name)), "Item");
        const std::vector<xmlNode*> parts = elementChildren(item);
        EXPECT_EQ(parts.size(), 2u) << name;
        // The lines below index parts[0] and parts[1], so an item of another shape must be passed
        // over. Its row is then absent from the result, which the comparison with the expected
        // rows also shows.
        if (parts.size() != 2)
            continue;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(parts[0]->name)), "Enum");
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(parts[1]->name)), "String");
        // A missing attribute gives null and leaves the row unmarked; a present one gives an
        // allocated copy that must be freed. Only the value "true" marks a default.
        xmlChar* isDefault = xmlGetProp(item, reinterpret_cast<const xmlChar*>("default"));
        const bool marked = isDefault && std::string(reinterpret_cast<const char*>(isDefault)) == "true";
        xmlFree(isDefault);
        // The item with Enum 64, String "64 K" and the default attribute becomes "64*:64 K", the
        // form used in kExpected. The code stays text, so "0x0C" is not turned into a number.
        rows.push_back(textOf(parts[0]) + (marked ? "*" : "") + ":" + textOf(parts[1]));
    }
    // This frees the whole tree, including the nodes that item and parts pointed to. The rows hold
    // their own strings.
    xmlFreeDoc(doc);
    return rows;
}

TEST(Ranges, EveryTableIsWellFormedWithItsExactRows)
{
    for (const auto& [name, expected] : kExpected) {
        // The trace adds the table name to each failure in this round, including those whose own
        // message does not carry it.
        SCOPED_TRACE(name);
        const char* text = range(name.c_str());
        // This must stop the test, because the next lines build strings from the pointer. The
        // tables after a null one are then not checked.
        ASSERT_NE(text, nullptr);
        // The comparison covers order and repeats: PDStatus lists code 96 twice with the same
        // text, and both rows have to be there in their places.
        EXPECT_EQ(rowsOf(name, text), expected);
        // The row comparison cannot see this, since blank nodes are dropped in parsing and
        // elementChildren skips text. Plain spaces are not searched for, as the texts and the
        // default attribute contain them.
        EXPECT_EQ(std::string(text).find_first_of("\n\r\t"), std::string::npos) << "no white space between elements";
    }
}

TEST(Ranges, ExactTextsAndTheDefaultRowForm)
{
    // The raw text is compared here, which also fixes what parsing hides, such as the absence of
    // an XML declaration before the root.
    EXPECT_STREQ(range("AdapterLinkType"),
                 "<AdapterLinkType><Item><Enum>0</Enum><String>TB</String></Item><Item><Enum>1"
                 "</Enum><String>USB</String></Item></AdapterLinkType>");
    const std::string raid = range("RAID");
    // Searching backwards from position 0 can only match at the very start, so this is a test of
    // the prefix.
    EXPECT_EQ(raid.rfind("<RAID><Item><Enum>0</Enum>", 0), 0u);
    EXPECT_EQ(raid.substr(raid.size() - 7), "</RAID>");
    // The escaped form has to be looked for in the raw text, because rowsOf sees the ampersand
    // already resolved.
    EXPECT_NE(std::string(range("CheckType")).find("<String>Check &amp; Fix</String>"), std::string::npos);
    // The space after the equals sign and the single quotes are valid XML that a parser reads like
    // any other spelling. Only this search holds the default row to its exact characters.
    EXPECT_NE(
        std::string(range("StripeSize")).find("<Item default= 'true'><Enum>64</Enum><String>64 K</String></Item>"),
        std::string::npos);
    EXPECT_NE(std::string(range("DeviceType")).find("<Enum>0x0C</Enum>"), std::string::npos);
    const std::string severity = range("EvtSeverity");
    // The closing tag of EvtSeverity is 14 characters long, so nothing may follow it, not even a
    // line break.
    EXPECT_EQ(severity.substr(severity.size() - 14), "</EvtSeverity>");
}

TEST(Ranges, NamesAreExactAndTextsStay)
{
    // The names differ from real tables by case, by a space at either end or by one more letter:
    // "Errors" would match "Error" if prefixes were enough. The empty name is treated as any other
    // unknown one.
    for (const char* name : {"raid", "Raid", "RAID ", " RAID", "", "NotFound", "Errors"}) {
        SCOPED_TRACE(name);
        // An unknown name gives a small element of its own instead of null, so a caller can parse
        // the answer in either case.
        EXPECT_STREQ(range(name), "<NotFound/>");
    }
    // Static texts: the same text every time, not a buffer that a later call rewrites.
    const char* first = range("RAID");
    range("Error");
    range("nope");
    // With two char pointers EXPECT_EQ compares addresses, not characters. The same pointer must
    // come back after a call for another table and one for an unknown name.
    EXPECT_EQ(range("RAID"), first);
    EXPECT_EQ(std::string(first).rfind("<RAID>", 0), 0u);
}

} // namespace
