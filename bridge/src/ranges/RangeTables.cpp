/*
 * Pairs numeric codes with their display texts and renders each table as one XML string. The rows
 * are compile-time constants, and kTables gives each set of rows its name, length and number
 * format. On the first call, all() passes every table through render, which escapes the texts, and
 * keeps the strings for the rest of the run. Row order, texts and codes go straight into the
 * output, so an edit here changes what callers receive.
 */
#include "ranges/RangeTables.h"

#include <cstdio>
#include <iterator>

namespace RangeTables {

// An empty element in the same ready-made text form as the rendered tables. No table has this
// name.
const char* const kNotFound = "<NotFound/>";

namespace {

// One code and its text. The text must end in a zero byte, because escaped reads up to it.
struct Row {
    unsigned code;
    const char* text;
    bool isDefault;
};

// Ties a name to its rows. The rows are held by pointer, so the length has to be stored beside
// them.
struct Table {
    const char* name;
    const Row* rows;
    size_t count;
    bool hexCodes; // "0x" and two upper-case digits
};

constexpr Row kVDCache[] = {{0, "Performance", true}, {1, "Protection", false}};
// Enable comes first although its code is 1: rows are rendered in the order they stand, not by
// code.
constexpr Row kPDCache[] = {{1, "Enable", true}, {0, "Disable", false}};
constexpr Row kInitType[] = {
    {0, "Quick", true}, {1, "ForeGround", false}, {2, "BackGround", false}, {3, "None", false}};
// No row is marked as default, so the rendered table has no default item.
constexpr Row kCheckType[] = {{0, "Check Only", false}, {1, "Check & Fix", false}};
// Apart from 0, each code is a single bit. The table lists only the single activities, so a value
// with two bits set would match no row.
constexpr Row kVDBGAType[] = {{0, "None", false},       {1, "Rebuild", false},       {2, "Check & Fix", false},
                              {4, "Check Only", false}, {8, "Init Quick", false},    {16, "Init BackGround", false},
                              {32, "Migrate", false},   {512, "Media Patrol", false}};
// Media Patrol is 1 here but 512 in the virtual disk table, so an activity type must be looked up
// in the table of its own kind.
constexpr Row kPDBGAType[] = {{0, "None", false}, {1, "Media Patrol", false}};
constexpr Row kBGAStatus[] = {{0, "None", false}, {1, "Running", false}, {2, "Aborted", false}, {3, "Paused", false}};
// Commands, not states: 2 is Pause here but Aborted in BGAStatus, and 3 is Resume here but Paused
// there.
constexpr Row kBGAControl[] = {{1, "Restart", false}, {2, "Pause", false}, {3, "Resume", false}, {4, "Abort", false}};
// The codes have gaps: 2, 3, 9, 10, 13 and 14 have no row, so a reader must search by code and not
// use it as an index.
constexpr Row kVDStatus[] = {{0, "Functional but not initialized", false},
                             {1, "Degrade", false},
                             {4, "Offline", false},
                             {5, "Partially Optimal", false},
                             {6, "Foreign", false},
                             {7, "Importable foreign", false},
                             {8, "Not importable foreign", false},
                             {11, "Conflicted", false},
                             {12, "Plugin conflicted", false},
                             {15, "Functional and initialized", false}};
// Code 96 is listed twice, in both places: the table is an external interface as it stands.
constexpr Row kPDStatus[] = {{1, "Free", false},
                             {2, "Assigned", false},
                             {5, "Global Spare (Free)", false},
                             {6, "Global Spare (Assigned)", false},
                             {9, "Offline (Free)", false},
                             {10, "Offline (Assigned)", false},
                             {16, "Smart Checking", false},
                             {32, "Media Patrol", false},
                             {34, "Media Patrol (Assigned)", false},
                             {37, "Media Patrol (Spared)", false},
                             {96, "Media Patrol (Dedicated Spare)", false},
                             {65, "Dedicated Spare (Free)", false},
                             {66, "Dedicated Spare (Assigned)", false},
                             {96, "Media Patrol (Dedicated Spare)", false},
                             {97, "Media Patrol (Dedicated Spare,Free)", false},
                             {98, "Media Patrol (Dedicated Spare,Assigned)", false}};
constexpr Row kFileType[] = {{3, "Firmware", false}};
// Codes jump from 2 to 10, so the position of a row says nothing about its code.
constexpr Row kEvtClass[] = {{0, "Adapter", false}, {1, "VD", false},          {2, "HD", false},  {10, "Flash", false},
                             {12, "Misc", false},   {13, "Disk Array", false}, {15, "OEM", false}};
constexpr Row kEvtSeverity[] = {{2, "Info", false}, {3, "Warning", false}, {6, "Critical", false}};
constexpr Row kScheduleType[] = {
    {0, "Run Once", false}, {1, "Daily", false}, {2, "Weekly", false}, {3, "Monthly", false}};
// Not sorted throughout: 51 stands before 31. A search that relies on ascending codes would fail
// here, and sorting the rows would change the rendered text.
constexpr Row kError[] = {
    {0, "No error", false},
    {1, "Failed", false},
    {4, "Resource not available", false},
    {5, "Data out of range", false},
    {6, "Invalid request", false},
    {7, "Invalid request parameter", false},
    {8, "Invalid virtual disk id", false},
    {9, "Invalid physical disk id", false},
    {10, "Invalid expander id", false},
    {11, "Invalid port multiplexer id", false},
    {12, "Invalid block disk id", false},
    {13, "Invalid adapter id", false},
    {14, "Invalid RAID mode", false},
    {19, "Not supported", false},
    {51, "Target physical disk is part of the virtual disk and is functional", false},
    {31, "Failed to pass command because target is busy", false},
    {52, "Target size should no less than source", false},
    {53, "Specified physical disk is not a spare drive", false},
    {54, "Specified physical disk  is a spare driv", false},
    {55, "Specified physical disk doesn't exist", false},
    {56, "HD is assigned already", false},
    {57, "Number of physical disks doesn't fit the specified RAID level", false},
    {58, "Virtual disk is not ready to receive command", false},
    {59, "Specified virtual disk doesn't exist", false},
    {60, "Specified virtual disk is functional", false},
    {61, "Virtual disk is currently having BGA", false},
    {62, "Virtual disk has not BGA", false},
    {63, "BGA is running", false},
    {64, "Internal error, no virtual disk id available", false},
    {65, "Can not create virtual disk with ATAPI drive", false},
    {66, "Invalid RAID6 parity disk count", false},
    {67, "Invalid block size", false},
    {68, "Migration is not necessary", false},
    {69, "Stripe block size mismatch", false},
    {70, "Migration is not supported", false},
    {71, "Virtual disk is not fully initialized", false},
    {72, "Virtual disk name is invalid", false},
    {73, "Physical disks are not of the same type", false},
    {74, "Physical disks are not of the same block size", false},
    {81, "Another array is currently doing migration. Only one migration is allowed at any time", false},
    {82, "Array is currently having BGA", false},
    {88, "Media Patrol is running", false},
    {151, "Adapter id and device id doesn't match", false},
    {152, "Invalid physical disk count", false},
    {153, "Invalid BGA action", false},
    {154, "Specified physical disks are on different adapter", false},
    {155, "Invalid flash type", false},
    {156, "Invalid flash action", false},
    {158, "Virtual disk has running OS in it", false},
    {159, "Disk has running OS in it", false},
    {181, "Device is busy", false},
    {185, "Invalid flash descriptor data", false},
    {188, "Raid allows one media patrol only", false},
    {189, "target spare disk is using", false},
};
// The one table rendered with hexadecimal codes: 0x0C appears as 0x0C and not as 12. Code 0x06 has
// no row.
constexpr Row kDeviceType[] = {
    {0x00, "DIRECT_ACCESS_BLOCK", false}, {0x01, "SEQ_ACCESS", false},    {0x02, "PRINTER", false},
    {0x03, "PROCESSOR", false},           {0x04, "WRITE_ONCE", false},    {0x05, "CD_DVD", false},
    {0x07, "OPTICAL_MEMORY", false},      {0x08, "MEDIA_CHANGER", false}, {0x0C, "STORAGE_ARRAY_CTRL", false}};
// Each code is one bit, so a combined feature value has to be split before the lookup: 65 is 64 +
// 1, which gives SMART and NCQ. Bits 256 and 512 have no row.
constexpr Row kPDFeature[] = {{1, "NCQ", false},    {2, "TCQ", false},          {4, "1.5G", false},
                              {8, "3G", false},     {16, "Write Cache", false}, {32, "48Bits", false},
                              {64, "SMART", false}, {128, "6G", false},         {1024, "12G", false}};
// The hexadecimal digits of a code spell the level: 80 is 0x50 for RAID 50, and 17 is 0x11 for
// RAID 1E. The table is still rendered in decimal, so the output shows 80 and 17.
constexpr Row kRAID[] = {{0, "RAID 0", false}, {1, "RAID 1", false}, {16, "RAID 10", false}, {17, "RAID 1E", false},
                         {5, "RAID 5", false}, {6, "RAID 6", false}, {80, "RAID 50", false}, {96, "RAID 60", false}};
// The code is the size in K itself, doubling from 16 to 1024, with 64 as the default.
constexpr Row kStripeSize[] = {{16, "16 K", false},    {32, "32 K", false},   {64, "64 K", true},
                               {128, "128 K", false},  {256, "256 K", false}, {512, "512 K", false},
                               {1024, "1024 K", false}};
constexpr Row kOEMType[] = {{2, "RAID Status", false},    {3, "Drive Status", false}, {6, "Fan Status", false},
                            {8, "User Request", false},   {9, "NXP Version", false},  {12, "Buzzer Status", false},
                            {13, "Buzzer Ringing", false}};
// Another gap: the codes go from 2 straight to 10.
constexpr Row kOEMValue[] = {{0, "User Req Low Power", false},
                             {1, "User Req Buzz Off", false},
                             {2, "User Req Identify", false},
                             {10, "User Req Alarm", false}};
constexpr Row kAdapterLinkType[] = {{0, "TB", false}, {1, "USB", false}};
// Code 1 has no row, so a value of 1 finds no text here.
constexpr Row kScheduleStatus[] = {{0, "notstart", false}, {2, "run", false}};
constexpr Row kRoundingScheme[] = {{0, "none", false}, {1, "1G", false}, {2, "10G", false}};

// std::size needs the array itself, and a Table keeps only a pointer. Taking the length here makes
// it follow the rows when one is added or removed.
#define TABLE(name, rows, hex)                                                                                         \
    {                                                                                                                  \
        name, rows, std::size(rows), hex                                                                               \
    }
// The order here is the order of all(). A new table needs its rows above and an entry here, and
// without the entry it is never rendered. Names become element names unescaped, so they must be
// valid as such.
constexpr Table kTables[] = {
    TABLE("VDCache", kVDCache, false),
    TABLE("PDCache", kPDCache, false),
    TABLE("InitType", kInitType, false),
    TABLE("CheckType", kCheckType, false),
    TABLE("VDBGAType", kVDBGAType, false),
    TABLE("PDBGAType", kPDBGAType, false),
    TABLE("BGAStatus", kBGAStatus, false),
    TABLE("BGAControl", kBGAControl, false),
    TABLE("VDStatus", kVDStatus, false),
    TABLE("PDStatus", kPDStatus, false),
    TABLE("FileType", kFileType, false),
    TABLE("EvtClass", kEvtClass, false),
    TABLE("EvtSeverity", kEvtSeverity, false),
    TABLE("ScheduleType", kScheduleType, false),
    TABLE("Error", kError, false),
    TABLE("DeviceType", kDeviceType, true),
    TABLE("PDFeature", kPDFeature, false),
    TABLE("RAID", kRAID, false),
    TABLE("StripeSize", kStripeSize, false),
    TABLE("OEMType", kOEMType, false),
    TABLE("OEMValue", kOEMValue, false),
    TABLE("AdapterLinkType", kAdapterLinkType, false),
    TABLE("ScheduleStatus", kScheduleStatus, false),
    TABLE("RoundingScheme", kRoundingScheme, false),
};
#undef TABLE

// Replaces the three characters that would disturb element content, as with the ampersand in
// "Check & Fix". Quotes pass through unchanged, so the result suits text between tags but not an
// attribute value.
std::string escaped(const char* text)
{
    std::string out;
    // A single pass over the input: the ampersand of an inserted entity is never seen again and so
    // not escaped twice.
    for (const char* c = text; *c; ++c) {
        switch (*c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += *c;
        }
    }
    return out;
}

// Produces one element named after the table, with an item per row holding the code and the text.
// There are no line breaks or indentation between them.
std::string render(const Table& table)
{
    std::string xml = std::string("<") + table.name + ">";
    for (size_t i = 0; i < table.count; ++i) {
        const Row& row = table.rows[i];
        // Enough for ten decimal digits of a 32-bit code and the closing zero; snprintf would cut
        // off anything longer instead of writing past the end.
        char code[16];
        // Two digits are the minimum, not a limit: 5 becomes 0x05, while 256 would become 0x100.
        // The decimal form has no padding.
        std::snprintf(code, sizeof(code), table.hexCodes ? "0x%02X" : "%u", row.code);
        // Only default rows carry the attribute; the others have none rather than a false value.
        // The space after the equals sign is part of the output.
        xml += row.isDefault ? "<Item default= 'true'>" : "<Item>";
        xml += std::string("<Enum>") + code + "</Enum><String>" + escaped(row.text) + "</String></Item>";
    }
    xml += std::string("</") + table.name + ">";
    return xml;
}

} // namespace

// Gives pairs of table name and rendered XML, in the order of kTables. Callers share one constant
// vector by reference and need not copy it.
const std::vector<std::pair<std::string, std::string>>& all()
{
    // Built on the first call and reused after that. The language guarantees that concurrent first
    // calls build it only once, and if building throws, the next call tries again.
    static const std::vector<std::pair<std::string, std::string>> tables = [] {
        std::vector<std::pair<std::string, std::string>> built;
        for (const Table& table : kTables)
            built.emplace_back(table.name, render(table));
        return built;
    }();
    return tables;
}

} // namespace RangeTables
