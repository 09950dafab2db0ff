// The request parsers: one table of request texts and what each parser makes of them.

#include "devices/core/parsers/AdapterConfigCommandParser.h"
#include "devices/core/parsers/AddScheduleCommandParser.h"
#include "devices/core/parsers/CancelRAIDRequestParser.h"
#include "devices/core/parsers/CheckPackageVDCommandParser.h"
#include "devices/core/parsers/CheckScheduleCommandParser.h"
#include "devices/core/parsers/CreatePackageVDCommandParser.h"
#include "devices/core/parsers/DeletePackageVDCommandParser.h"
#include "devices/core/parsers/DevicesSyncParser.h"
#include "devices/core/parsers/FreePDCommandParser.h"
#include "devices/core/parsers/GetCreateTargetConditionParser.h"
#include "devices/core/parsers/GetMigrateTargetConditionParser.h"
#include "devices/core/parsers/GetModifyTargetConditionParser.h"
#include "devices/core/parsers/GetOEMStatusConditionParser.h"
#include "devices/core/parsers/InitPackageVDCommandParser.h"
#include "devices/core/parsers/InitScheduleCommandParser.h"
#include "devices/core/parsers/LEDAllGroupsRGBConfigurationCommandParser.h"
#include "devices/core/parsers/LEDGroupMonoConfigurationCommandParser.h"
#include "devices/core/parsers/LEDGroupRGBConfigurationCommandParser.h"
#include "devices/core/parsers/LEDIntegrationCommandParser.h"
#include "devices/core/parsers/MediaPatrolPDCommandParser.h"
#include "devices/core/parsers/MigratePackageVDCommandParser.h"
#include "devices/core/parsers/ModifyPackageVDCommandParser.h"
#include "devices/core/parsers/OEMCommandCommandParser.h"
#include "devices/core/parsers/PDBGAControlCommandParser.h"
#include "devices/core/parsers/PDConfigCommandParser.h"
#include "devices/core/parsers/PackageVDBGAControlCommandParser.h"
#include "devices/core/parsers/PackageVDConfigCommandParser.h"
#include "devices/core/parsers/PackageVDDSpareCommandParser.h"
#include "devices/core/parsers/PrepareRAIDModificationParser.h"
#include "devices/core/parsers/RebuildPackageVDCommandParser.h"
#include "devices/core/parsers/RemoveScheduleCommandParser.h"
#include "devices/core/parsers/RescanCommandParser.h"
#include "devices/core/parsers/RestoreRAIDCommandParser.h"
#include "devices/core/parsers/SetPDFreeCommandParser.h"
#include "devices/core/parsers/SparePDCommandParser.h"
#include "devices/core/parsers/USBHighestSpeedSettingsCommandParser.h"
#include "devices/core/parsers/UploadCommandParser.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <functional>
#include <sstream>
#include <string>

using namespace Kelvor;

namespace {

// Lists the items in order between brackets, so 3 then 1 gives "[3,1]" and no items give "[]". The
// unary plus promotes a byte-sized item to int, which would otherwise be streamed as a character.
// It does not compile for a scoped enum, so a list of those would need a cast here.
template <typename T> std::string join(const T& values)
{
    std::ostringstream text;
    text << "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text << (i ? "," : "") << +values[i];
    }
    text << "]";
    return text.str();
}

// The render overloads turn a record into one line of text, so that a whole record is compared as
// a string and a mismatch shows every field at once. The order of the fields here is what the
// expected texts in the table rely on; changing it means changing those texts. Flags print as 1 or
// 0.
std::string render(const AdapterConfigArgs& a)
{
    std::ostringstream t;
    t << a.alarmOn << "|" << a.alias << "|" << a.autoRebuild << "|" << a.diskCheckSpeed << "|" << a.initSpeed << "|"
      << a.migrateSpeed << "|" << a.rebuildSpeed << "|" << a.smartPoll << "|" << a.syncSpeed;
    return t.str();
}
// The name goes in without quotes or escaping, so a name holding "|" would blur the borders
// between fields. With disks 3 and 1 and the other values of createVD the text is
// "[3,1]|1|Media|0|1|5|0|7|3".
std::string render(const CreatePackageVDArgs& a)
{
    std::ostringstream t;
    t << join(a.disks) << "|" << a.initType << "|" << a.name << "|" << a.parityNumber << "|" << a.pdCache << "|"
      << a.raid << "|" << a.spare << "|" << a.spareDiskId << "|" << a.stripeSize;
    return t.str();
}
std::string render(const ModifyPackageVDArgs& a)
{
    return std::to_string(a.id) + "|" + std::to_string(a.raid);
}
std::string render(const OEMCommandArgs& a)
{
    return std::to_string(a.oemId) + "|" + std::to_string(a.oemType) + "|" + std::to_string(a.oemValue);
}
// The address is put in untrimmed, so blanks around it stay visible: " /tmp/fw.bin " with type 2
// renders as " /tmp/fw.bin |2", and the table expects two blanks after "true".
std::string render(const UploadArgs& a)
{
    return a.address + "|" + std::to_string(a.fileType);
}
// std::to_string takes the intensity and the blink as integers, so a byte shows as its number: 300
// in the request has been cut to 300 - 256 = 44 by the time it is rendered.
std::string render(const LEDGroupMonoConfigurationArgs& a)
{
    return std::to_string(a.id) + "|" + std::to_string(a.intensity) + "|" + std::to_string(a.blink);
}
std::string render(const LEDIntegrationArgs& a)
{
    return std::to_string(a.included) + "|" + std::to_string(a.intensity);
}
// The first eight values are joined by commas in the order of the elements in Rgb8, which makes
// that part equal to RgbHead. Each has a unary plus so that bytes come out as numbers and not as
// characters.
std::string render(const LEDGroupRGBConfigurationArgs& a)
{
    std::ostringstream t;
    t << +a.id << "," << +a.sequenceType << "," << +a.globalBrightness << "," << +a.colorQuantity << ","
      << +a.highDelayValue << "," << +a.lowDelayValue << "," << +a.rampUpValue << "," << +a.rampDownValue;
    // The white value of a slot sits at the same index as its colour, so whiteTable needs at least
    // as many entries as colorTable.
    for (std::size_t k = 0; k < a.colorTable.size(); ++k) {
        const auto& c = a.colorTable[k];
        // Slots that are zero throughout are left out, which keeps the expected texts short. An
        // item that sets a slot to all zeros therefore looks the same as one that was not there.
        // It also means that a slot left with a stray value shows up in the text and fails the
        // case.
        if (c[0] || c[1] || c[2] || c[3] || a.whiteTable[k]) {
            // The number after "c" is the index in the table, one less than the ID in the request:
            // ID 8 with red 1, green 2, blue 3, intensity 4 and white 7 gives " c7=1,2,3,4/w7".
            t << " c" << k << "=" << +c[0] << "," << +c[1] << "," << +c[2] << "," << +c[3] << "/w" << +a.whiteTable[k];
        }
    }
    return t.str();
}
// Builds on the overload for one group, which has to stay declared above. The count comes first so
// that an empty list still has a text, "0 groups"; each group follows after "; " in the order
// stored.
std::string render(const LEDAllGroupsRGBConfigurationArgs& a)
{
    std::string text = std::to_string(a.groups.size()) + " groups";
    for (const auto& group : a.groups) {
        text += "; " + render(group);
    }
    return text;
}
std::string render(const SyncDevicesArgs& a)
{
    return join(a.devices);
}
std::string render(const GetCreateTargetArgs& a)
{
    return join(a.disks) + "|" + std::to_string(a.raid) + "|" + std::to_string(a.parityNumber);
}
// The disks come first, then the id, the RAID and the parity number: disk 5, id 3, RAID 6 and
// parity 2 give "[5]|3|6|2".
std::string render(const GetMigrateTargetArgs& a)
{
    return join(a.disks) + "|" + std::to_string(a.id) + "|" + std::to_string(a.raid) + "|" +
           std::to_string(a.parityNumber);
}
std::string render(const GetOEMStatusArgs& a)
{
    return std::to_string(a.oemType) + "|" + std::to_string(a.oemValue);
}
// The request uses the element name ID both for the items inside Disks and for the field beside
// it. Rendering the two apart, as in "[1,2]|4", shows that a parser did not mix them up.
std::string render(const RebuildPackageVDArgs& a)
{
    return join(a.disks) + "|" + std::to_string(a.id);
}

// Parses the request text and runs the parser on its root element: "false", or "true " and the record.
template <typename Parser, typename Args> std::function<std::string(const std::string&)> with()
{
    // Document and record are made anew on every call and nothing is captured, so no case can see
    // values left by another. The lambda becomes a std::function, which hides the parser and
    // record types from the table.
    return [](const std::string& xml) {
        tinyxml2::XMLDocument document;
        // EXPECT is used because the fatal ASSERT macros need a function returning void. After
        // malformed text the lambda therefore goes on, and the parser is handed whatever root the
        // document has, possibly null.
        EXPECT_EQ(document.Parse(xml.c_str()), tinyxml2::XML_SUCCESS) << xml;
        Args args;
        // The name of the root element is not checked here, and many cases use a short one such as
        // "M" or "L" where others spell out the full name.
        const bool ok = Parser().parseXMLData(document.RootElement(), args);
        // A refused record is not rendered, so what a parser stored before it failed does not show
        // in the table; RequestParsersPartial looks at that. The call to render finds the
        // overloads declared above this template. One added below it would not be found, since
        // argument-dependent lookup does not search this unnamed namespace for records defined in
        // the headers.
        return ok ? "true " + render(args) : std::string("false");
    };
}

// One row of the table. The parser is held as a function from text to text, so rows for parsers
// with unrelated record types fit in one array. The expected text is "false", or "true " followed
// by what render makes of the record.
struct ParserCase {
    const char* what;
    std::function<std::string(const std::string&)> parse;
    std::string xml;
    std::string expected;
};

// The eight fields of an LED group without its colour table, shared by the single-group request
// and the groups inside a Groups element. The strings and parser functions from here on must stay
// above Cases: objects of one source file are initialised in the order of their definition, and
// the table copies them while it is being built.
const std::string Rgb8 =
    "<ID>2</ID><SequenceType>1</SequenceType><GlobalBrightness>200</GlobalBrightness>"
    "<ColorQuantity>2</ColorQuantity><HighDelayValue>3</HighDelayValue><LowDelayValue>4</LowDelayValue>"
    "<RampUpValue>5</RampUpValue><RampDownValue>6</RampDownValue>";
// What render makes of Rgb8; the two have to be changed together.
const std::string RgbHead = "2,1,200,2,3,4,5,6";

// The table is passed as a complete element, so that an empty string leaves ColorTable out
// altogether, which must fail, while "<ColorTable/>" gives an empty one, which must pass.
std::string rgb(const std::string& table)
{
    return "<LEDGroupRGBConfiguration>" + Rgb8 + table + "</LEDGroupRGBConfiguration>";
}
// The id is text so that values outside the range 1 to 8 can be written too. An empty `extra`
// drops the White element, which a colour item may lack, unlike its R, G, B and Intensity.
std::string rgbi(const std::string& id, const std::string& extra = "<White>7</White>")
{
    return "<RGBI><ID>" + id + "</ID><R>1</R><G>2</G><B>3</B><Intensity>4</Intensity>" + extra + "</RGBI>";
}
// Builds the request from names separated by semicolons: "Aspen;Sumac2" gives two Device elements.
// Names are neither trimmed nor escaped, so the blank in " Aspen" reaches the parser.
std::string devices(const std::string& names)
{
    std::string xml = "<Devices>";
    std::istringstream list(names);
    for (std::string name; std::getline(list, name, ';');) {
        // The marker stands for an element with no text at all, which a plain list of names could
        // not express clearly.
        xml += name == "<empty>" ? "<Device/>" : "<Device>" + name + "</Device>";
    }
    return xml + "</Devices>";
}
// Lists every field that render prints for this record. The five speeds run from 1 to 5, so a
// parser that stored one speed in the place of another would change the expected text.
const std::string AdapterConfigOk =
    "<AdapterConfig><AlarmOn>true</AlarmOn><Alias>Studio A</Alias><AutoRebuild>0</AutoRebuild>"
    "<DiskCheckSpeed>1</DiskCheckSpeed><InitSpeed>2</InitSpeed><MigrateSpeed>3</MigrateSpeed>"
    "<RebuildSpeed>4</RebuildSpeed><SMARTPoll>1</SMARTPoll><SyncSpeed>5</SyncSpeed></AdapterConfig>";
// The disks are passed as a whole element, which lets a case give a filled list, an empty one or
// none. The cases below leave `raid` at 5, the sixth field of the rendered text.
std::string createVD(const std::string& disks, const std::string& raid = "5")
{
    return "<CreatePackageVD>" + disks +
           "<InitType>1</InitType><Name>Media</Name><ParityNumber>0</ParityNumber>"
           "<PDCache>1</PDCache><RAID>" +
           raid +
           "</RAID><Spare>false</Spare><SpareDiskID>7</SpareDiskID>"
           "<StripeSize>3</StripeSize></CreatePackageVD>";
}

// Each of these binds a parser to the record type it fills, and the rows of the table name them. A
// new one needs a render overload for its record before it compiles.
const auto AdapterConfig = with<AdapterConfigCommandParser, AdapterConfigArgs>();
const auto CreateVD = with<CreatePackageVDCommandParser, CreatePackageVDArgs>();
const auto ModifyVD = with<ModifyPackageVDCommandParser, ModifyPackageVDArgs>();
const auto Rebuild = with<RebuildPackageVDCommandParser, RebuildPackageVDArgs>();
const auto Oem = with<OEMCommandCommandParser, OEMCommandArgs>();
const auto Upload = with<UploadCommandParser, UploadArgs>();
const auto Mono = with<LEDGroupMonoConfigurationCommandParser, LEDGroupMonoConfigurationArgs>();
const auto Integration = with<LEDIntegrationCommandParser, LEDIntegrationArgs>();
const auto Rgb = with<LEDGroupRGBConfigurationCommandParser, LEDGroupRGBConfigurationArgs>();
const auto AllGroups = with<LEDAllGroupsRGBConfigurationCommandParser, LEDAllGroupsRGBConfigurationArgs>();
const auto Devices = with<DevicesSyncParser, SyncDevicesArgs>();
const auto CreateTarget = with<GetCreateTargetConditionParser, GetCreateTargetArgs>();
const auto MigrateTarget = with<GetMigrateTargetConditionParser, GetMigrateTargetArgs>();
const auto OemStatus = with<GetOEMStatusConditionParser, GetOEMStatusArgs>();

// The general rules for numbers are tried on ModifyVD, whose record has just two integers, so a
// failure points at one field. In the device cases the expected numbers are the stored values: the
// eleven names give 0 to 10, and ALL is stored as a single 12 rather than spread out into the
// devices. The largest disk id is 2 to the power of 64 minus 1, which a narrower or signed type
// could not hold. A row's position goes into its test name, so inserting one renames the tests
// after it.
const ParserCase Cases[] = {
    // Numbers: whatever a stream extracts; the text is not validated.
    {"number text abc stores 0", ModifyVD, "<M><ID>1</ID><RAID>abc</RAID></M>", "true 1|0"},
    {"number after a blank, trailing junk", ModifyVD, "<M><ID>1</ID><RAID> 5x</RAID></M>", "true 1|5"},
    {"negative number", ModifyVD, "<M><ID>-3</ID><RAID>1</RAID></M>", "true -3|1"},
    {"order of children does not matter, first wins", ModifyVD, "<M><RAID>6</RAID><ID>2</ID><ID>9</ID></M>",
     "true 2|6"},
    {"missing field fails", ModifyVD, "<M><ID>1</ID></M>", "false"},
    {"empty field fails", ModifyVD, "<M><ID>1</ID><RAID/></M>", "false"},
    {"field starting with a comment fails", ModifyVD, "<M><ID>1</ID><RAID><!--x-->5</RAID></M>", "false"},
    {"field starting with an element fails", ModifyVD, "<M><ID>1</ID><RAID><V>5</V></RAID></M>", "false"},
    {"only direct children count", ModifyVD, "<M><ID>1</ID><Inner><RAID>5</RAID></Inner></M>", "false"},
    {"three integers in order", Oem,
     "<OEMCommand><OEMID>7</OEMID><OEMType>8</OEMType><OEMValue>0</OEMValue></OEMCommand>", "true 7|8|0"},
    // Bytes keep the low 8 bits of an unsigned 16-bit extraction.
    {"byte 300 stores 44", Mono, "<L><ID>1</ID><Intensity>300</Intensity><Blink>2</Blink></L>", "true 1|44|2"},
    {"byte missing fails", Mono, "<L><ID>1</ID><Intensity>3</Intensity></L>", "false"},
    // Texts and flags.
    {"adapter configuration, every field", AdapterConfig, AdapterConfigOk, "true 1|Studio A|0|1|2|3|4|1|5"},
    {"empty alias fails", AdapterConfig,
     "<AdapterConfig><AlarmOn>1</AlarmOn><Alias/><AutoRebuild>0</AutoRebuild></AdapterConfig>", "false"},
    {"flag that is no boolean fails", Integration, "<I><Included>yes</Included><Intensity>5</Intensity></I>", "false"},
    {"flag words", Integration, "<I><Included>true</Included><Intensity>5</Intensity></I>", "true 1|5"},
    {"text kept as it stands", Upload, "<Upload><Address> /tmp/fw.bin </Address><FileType>2</FileType></Upload>",
     "true  /tmp/fw.bin |2"},
    // Disk lists: the "ID" items of the list element.
    {"disks skip other elements", CreateVD, createVD("<Disks><ID>3</ID><X/><ID>1</ID></Disks>"),
     "true [3,1]|1|Media|0|1|5|0|7|3"},
    {"empty disks pass", CreateVD, createVD("<Disks/>"), "true []|1|Media|0|1|5|0|7|3"},
    {"missing disks fail", CreateVD, createVD(""), "false"},
    {"disk item without text fails", Rebuild, "<R><Disks><ID>1</ID><ID/></Disks><ID>4</ID></R>", "false"},
    {"rebuild disks and id", Rebuild, "<R><Disks><ID>1</ID><ID>2</ID></Disks><ID>4</ID></R>", "true [1,2]|4"},
    {"condition disk ids are 64-bit", CreateTarget,
     "<G><Disks><ID>18446744073709551615</ID><ID>2</ID></Disks><RAID>1</RAID><ParityNumber>0</ParityNumber></G>",
     "true [18446744073709551615,2]|1|0"},
    {"migrate target fields", MigrateTarget,
     "<G><Disks><ID>5</ID></Disks><ID>3</ID><RAID>6</RAID><ParityNumber>2</ParityNumber></G>", "true [5]|3|6|2"},
    {"OEM status", OemStatus, "<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>", "true 8|0"},
    // One LED group.
    {"RGB ids 1 and 8 fill first and last", Rgb, rgb("<ColorTable>" + rgbi("1") + rgbi("8") + "</ColorTable>"),
     "true " + RgbHead + " c0=1,2,3,4/w7 c7=1,2,3,4/w7"},
    {"RGB id 0 fails", Rgb, rgb("<ColorTable>" + rgbi("0") + "</ColorTable>"), "false"},
    {"RGB id 9 fails", Rgb, rgb("<ColorTable>" + rgbi("9") + "</ColorTable>"), "false"},
    {"RGB without white keeps it 0", Rgb, rgb("<ColorTable>" + rgbi("3", "") + "</ColorTable>"),
     "true " + RgbHead + " c2=1,2,3,4/w0"},
    {"RGB later item with the same id wins", Rgb,
     rgb("<ColorTable>" + rgbi("2") +
         "<RGBI><ID>2</ID><R>9</R><G>9</G><B>9</B><Intensity>9</Intensity></RGBI></ColorTable>"),
     "true " + RgbHead + " c1=9,9,9,9/w7"},
    {"RGB item lacking a colour fails", Rgb,
     rgb("<ColorTable><RGBI><ID>1</ID><R>1</R><B>3</B><Intensity>4</Intensity></RGBI></ColorTable>"), "false"},
    {"RGB without colour table fails", Rgb, rgb(""), "false"},
    {"RGB empty colour table passes", Rgb, rgb("<ColorTable/>"), "true " + RgbHead},
    {"RGB missing sequence byte fails", Rgb, "<L><ID>1</ID><ColorTable/></L>", "false"},
    // All groups.
    {"groups without group", AllGroups, "<A><Groups/></A>", "true 0 groups"},
    {"groups missing", AllGroups, "<A/>", "false"},
    {"two groups in order", AllGroups,
     "<A><Groups><Group>" + Rgb8 + "<ColorTable>" + rgbi("1") + "</ColorTable></Group><Group>" + Rgb8 +
         "<ColorTable/></Group></Groups></A>",
     "true 2 groups; " + RgbHead + " c0=1,2,3,4/w7; " + RgbHead},
    {"a bad group fails all", AllGroups,
     "<A><Groups><Group>" + Rgb8 + "<ColorTable/></Group><Group>" + Rgb8 + "</Group></Groups></A>", "false"},
    // Devices to synchronise with.
    {"devices by name", Devices, devices("Aspen;Sumac2"), "true [0,10]"},
    {"every device name", Devices,
     devices("Aspen;Linden;Sumac;Rowan;Poplar;Maple;Cypress;Hemlock;Laurel;Myrtle1;Sumac2"),
     "true [0,1,2,3,4,5,6,7,8,9,10]"},
    {"ALL alone", Devices, devices("ALL"), "true [12]"},
    {"ALL after a device fails", Devices, devices("Aspen;ALL"), "false"},
    {"a device after ALL fails", Devices, devices("ALL;Aspen"), "false"},
    {"ALL twice fails", Devices, devices("ALL;ALL"), "false"},
    {"duplicate device fails", Devices, devices("Aspen;Aspen"), "false"},
    {"other letter case fails", Devices, devices("aspen"), "false"},
    {"padded name fails", Devices, devices(" Aspen"), "false"},
    {"empty device fails", Devices, devices("<empty>"), "false"},
    {"unknown device fails", Devices, devices("Oak"), "false"},
    {"no device passes", Devices, "<Devices/>", "true []"},
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ParserCase& c, std::ostream* os)
{
    *os << c.what;
}

// Needs no state of its own, because each row carries its parser and its request.
class RequestParsers : public ::testing::TestWithParam<ParserCase> {};

TEST_P(RequestParsers, ParseAsTheTableSays)
{
    const ParserCase& c = GetParam();
    // The request is printed along with the description, so that a failure can be understood
    // without looking up the row.
    EXPECT_EQ(c.parse(c.xml), c.expected) << c.what << "\n" << c.xml;
}

// GoogleTest wants parameter names that are unique and made of letters, digits and underscores.
// The first row, "number text abc stores 0", becomes "0_number_text_abc_stores_0".
INSTANTIATE_TEST_SUITE_P(Table, RequestParsers, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ParserCase>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p) {
                                 // std::isalnum is undefined for negative values other than EOF,
                                 // and a plain char may be negative, hence the cast.
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             // The index in front keeps names apart even if two descriptions
                             // become the same once their punctuation is replaced.
                             return std::to_string(info.index) + "_" + name;
                         });

// Fields before the one that fails are already stored; callers discard the record.
TEST(RequestParsersPartial, FieldsBeforeTheFailureAreStored)
{
    tinyxml2::XMLDocument document;
    // The value that is no boolean sits between fields that are valid, so the record shows on
    // which side of it the parser stopped.
    document.Parse("<AdapterConfig><AlarmOn>1</AlarmOn><Alias>Box</Alias><AutoRebuild>maybe</AutoRebuild>"
                   "<DiskCheckSpeed>1</DiskCheckSpeed></AdapterConfig>");
    AdapterConfigArgs args;
    EXPECT_FALSE(AdapterConfigCommandParser().parseXMLData(document.RootElement(), args));
    EXPECT_TRUE(args.alarmOn);
    EXPECT_EQ(args.alias, "Box");
    // The request gives 1 for this speed; finding -1 shows that nothing after the failing field
    // was read.
    EXPECT_EQ(args.diskCheckSpeed, -1);
}

// Reports the result alone and drops the record, so it also serves parsers whose records have no
// render overload. As a plain function template its instances convert to NodeParser and can be
// listed in an array.
template <typename Parser, typename Args> bool parseNode(const tinyxml2::XMLNode* node)
{
    Args args;
    return Parser().parseXMLData(node, args);
}

using NodeParser = bool (*)(const tinyxml2::XMLNode*);

// A document that is empty or could not be parsed has a null root element, so each parser has to
// answer null with false instead of reading through it. This holds for the parsers without fields
// as well.
TEST(RequestParsersNull, EveryParserRefusesANullElement)
{
    const NodeParser all[] = {
        parseNode<AdapterConfigCommandParser, AdapterConfigArgs>,
        parseNode<AddScheduleCommandParser, AddScheduleArgs>,
        parseNode<CheckPackageVDCommandParser, CheckPackageVDArgs>,
        parseNode<CheckScheduleCommandParser, CheckScheduleArgs>,
        parseNode<CreatePackageVDCommandParser, CreatePackageVDArgs>,
        parseNode<DeletePackageVDCommandParser, DeletePackageVDArgs>,
        parseNode<ModifyPackageVDCommandParser, ModifyPackageVDArgs>,
        parseNode<FreePDCommandParser, FreePDArgs>,
        parseNode<InitPackageVDCommandParser, InitPackageVDArgs>,
        parseNode<InitScheduleCommandParser, InitScheduleArgs>,
        parseNode<MediaPatrolPDCommandParser, MediaPatrolPDArgs>,
        parseNode<MigratePackageVDCommandParser, MigratePackageVDArgs>,
        parseNode<OEMCommandCommandParser, OEMCommandArgs>,
        parseNode<PackageVDBGAControlCommandParser, PackageVDBGAControlArgs>,
        parseNode<PackageVDConfigCommandParser, PackageVDConfigArgs>,
        parseNode<PackageVDDSpareCommandParser, PackageVDDSpareArgs>,
        parseNode<PDBGAControlCommandParser, PDBGAControlArgs>,
        parseNode<PDConfigCommandParser, PDConfigArgs>,
        parseNode<RebuildPackageVDCommandParser, RebuildPackageVDArgs>,
        parseNode<RemoveScheduleCommandParser, RemoveScheduleArgs>,
        parseNode<RescanCommandParser, RescanArgs>,
        parseNode<RestoreRAIDCommandParser, RestoreRAIDArgs>,
        parseNode<SetPDFreeCommandParser, SetPDFreeArgs>,
        parseNode<SparePDCommandParser, SparePDArgs>,
        parseNode<UploadCommandParser, UploadArgs>,
        parseNode<CancelRAIDRequestParser, CancelRAIDRequestArgs>,
        parseNode<PrepareRAIDModificationParser, PrepareRAIDModificationArgs>,
        parseNode<LEDGroupMonoConfigurationCommandParser, LEDGroupMonoConfigurationArgs>,
        parseNode<LEDGroupRGBConfigurationCommandParser, LEDGroupRGBConfigurationArgs>,
        parseNode<LEDAllGroupsRGBConfigurationCommandParser, LEDAllGroupsRGBConfigurationArgs>,
        parseNode<USBHighestSpeedSettingsCommandParser, USBHighestSpeedSettingsArgs>,
        parseNode<LEDIntegrationCommandParser, LEDIntegrationArgs>,
        parseNode<DevicesSyncParser, SyncDevicesArgs>,
        parseNode<GetCreateTargetConditionParser, GetCreateTargetArgs>,
        parseNode<GetMigrateTargetConditionParser, GetMigrateTargetArgs>,
        parseNode<GetModifyTargetConditionParser, GetModifyTargetArgs>,
        parseNode<GetOEMStatusConditionParser, GetOEMStatusArgs>,
    };
    // The array takes its size from its entries, so a line lost from it would otherwise go
    // unnoticed. The number is one for each parser header included above and has to grow with
    // them.
    EXPECT_EQ(std::size(all), 37u);
    for (std::size_t i = 0; i < std::size(all); ++i) {
        // The number in the message is the position in the array counted from 0, so "parser 12" is
        // the OEMCommand one. EXPECT lets the loop go on to the remaining parsers after a failure.
        EXPECT_FALSE(all[i](nullptr)) << "parser " << i;
    }
}

// These five parsers look for nothing in the element, so an unrelated name and an unrelated child
// must not make them fail. Together with the test above, this makes a non-null element their one
// condition.
TEST(RequestParsersNull, ParsersWithoutFieldsAcceptAnyElement)
{
    tinyxml2::XMLDocument document;
    document.Parse("<Whatever><Child/></Whatever>");
    // The node belongs to the document, which has to stay alive until the last call below.
    const tinyxml2::XMLNode* node = document.RootElement();
    // The extra parentheses keep the preprocessor from taking the comma between the template
    // arguments as one between macro arguments.
    EXPECT_TRUE((parseNode<CheckScheduleCommandParser, CheckScheduleArgs>(node)));
    EXPECT_TRUE((parseNode<RescanCommandParser, RescanArgs>(node)));
    EXPECT_TRUE((parseNode<RestoreRAIDCommandParser, RestoreRAIDArgs>(node)));
    EXPECT_TRUE((parseNode<CancelRAIDRequestParser, CancelRAIDRequestArgs>(node)));
    EXPECT_TRUE((parseNode<PrepareRAIDModificationParser, PrepareRAIDModificationArgs>(node)));
}

} // namespace
