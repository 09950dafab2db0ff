// English texts and time stamps of controller events.
#include "platform/Bytes.h"
#include "ql_api/QlArrayApi.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

using namespace platform::bytes;
namespace er = ql::event_record;
namespace ec = ql::event_class;

// Turns an event record into an English line and a printable time. fill_event_message passes the
// record to classText, which picks a formatter by event class; the formatter looks the code up in
// tables or a switch and fills in device, adapter or parameter numbers, and sense bytes are then
// appended as hex. A code without a text yields a line with its number or, for some classes,
// nothing. fill_event_time works apart from this, with UTCStatus choosing between UTC and local
// time.
int32_t UTCStatus = 2;

namespace {

constexpr size_t kTextRoom = 256; // the most fill_event_message writes, terminator included

// The attribute lets the compiler check literal formats against their arguments. Formats taken
// from the tables below are not literals, so each table entry has to match the arguments of the
// call that uses its table.
std::string text(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string text(const char* format, ...)
{
    char buffer[kTextRoom];
    va_list args;
    va_start(args, format);
    // Output longer than 255 characters is cut and still terminated.
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    return buffer;
}

// A view of a raw record: it keeps the pointer and decodes the little-endian fields on each call.
// The record must outlive it, and later changes to the record show through.
struct Event {
    const uint8_t* r;
    uint16_t cls() const { return u16le(r, er::kClass); }
    // Widened from 16 bits, so it lies between 0 and 65535. It can be compared with 0xFFFF, and an
    // upper bound is enough before using it as an index.
    int code() const { return u16le(r, er::kCode); }
    int device() const { return u16le(r, er::kDeviceID); }
    int adapter() const { return r[er::kAdapterID]; }
    int sequence() const { return static_cast<int>(u32le(r, er::kSequenceNo)); }
    // The record carries sixteen parameter bytes, so i runs from 0 to 3; param(2) reads the four
    // bytes at kParams + 8.
    uint32_t param(int i) const { return u32le(r, er::kParams + 4 * static_cast<size_t>(i)); }
    // The same four bytes as a signed number, for texts that print them with %d; param serves the
    // hexadecimal ones.
    int iparam(int i) const { return static_cast<int>(param(i)); }
    // The last parameter being 1 switches a virtual disk event to the Tandemix wording.
    bool tandemix() const { return param(3) == 1; }
};

// Depending on its table, the text is either finished or a format that still has to go through
// text().
struct Entry {
    int code;
    const char* text;
};

// The array size is deduced from the argument, so a table can grow without a separate count. The
// search is linear and the first match wins; nullptr sends the caller on to its next table or its
// switch.
template <size_t N> const char* find(const Entry (&entries)[N], int code)
{
    for (const Entry& e : entries)
        if (e.code == code)
            return e.text;
    return nullptr;
}

// Takes the writable record besides the view, because code 9 changes it. Tables are searched
// before the switch, so a code added to a table would hide a case with the same number.
std::string adapterText(const Event& e, uint8_t* record)
{
    // Returned as they stand without formatting, so a percent sign here would be written once, not
    // doubled.
    static const Entry fixed[] = {
        {0, "SMART has been enabled"},
        {1, "SMART has been disabled"},
        {2, "Buzzer has been enabled"},
        {3, "Buzzer has been disabled"},
        {4, "Auto-rebuild has been enabled"},
        {5, "Auto-rebuild has been disabled"},
        {6, "Media patrol rate has been changed"},
        {7, "Copy back has been enabled"},
        {8, "Copy back has been disabled"},
        {10, "Battery backup unit found an ECC error"},
        {12, "Auto starts flush dirty data"},
        {13, "Auto finish flush dirty data"},
        {14, "Page data has an ECC error and can not be flushed"},
    };
    // Each entry takes exactly one number, the device ID.
    static const Entry withDevice[] = {
        {15, "Adapter %d run as non-cache mode, cause: lacks enough memory"},
        {16, "Adapter %d has been removed"},
        {17, "Adapter %d is detected"},
    };
    if (const char* t = find(fixed, e.code()))
        return t;
    if (const char* t = find(withDevice, e.code()))
        return text(t, e.device());
    switch (e.code()) {
    case 9: {
        const uint8_t length = record[er::kSenseDataLength];
        // A zero length means that no serial came with the event, and it also means there is
        // nothing left to dump as hex, so the record can stay as it is.
        if (length == 0)
            return text("Adapter %d is detected, serial number not available", e.device());
        record[er::kSenseDataLength] = 0; // no hex dump after the serial
        // The serial is the sense bytes as text, read no further than their 30 bytes: a serial
        // that fills them has no terminator within the record.
        return text("Adapter %d with serial number %.*s is detected", e.device(), static_cast<int>(er::kSenseDataRoom),
                    reinterpret_cast<const char*>(record + er::kSenseData));
    }
    case 11:
        // Parameter 1 is printed before parameter 0: with 8 in parameter 0 and 3 in parameter 1
        // the line ends in 3/8.
        return text("Auto dirty data flushed %d/%d", e.iparam(1), e.iparam(0));
    case 0xFFFF:
        // The current number is the record's own sequence number, while the last one comes from
        // parameter 2.
        return text("Event(s) lost. Current seqNum %d, last seqNum %d", e.sequence(), e.iparam(2));
    default:
        return text("Unknown adapter event code %d", e.code());
    }
}

// The Tandemix table is searched first because it shares codes such as 70 with the rebuild texts
// in withDevice. The other tables have no code in common, so their order does not matter; they are
// separate because each needs its own list of arguments.
std::string virtualDiskText(const Event& e)
{
    // "%s %d": the noun and the virtual disk; "is %d%% done" adds the percentage.
    static const Entry withNoun[] = {
        {0, "%s %d is offline"},
        {1, "%s %d is online"},
        {2, "%s %d is created"},
        {3, "%s %d is deleted"},
        {4, "%s %d is degraded"},
        {6, "Cache mode on %s %d has been changed"},
        {7, "Synchronization on %s %d succeeded"},
        {8, "Synchronization on %s %d failed "},
        {20, "Consistency check on %s %d started"},
        {22, "Consistency check on %s %d paused"},
        {23, "Consistency check on %s %d resumed"},
        {24, "Consistency check on %s %d aborted"},
        {25, "Consistency check on %s %d completed"},
        {27, "Consistency check on %s %d failed"},
        {28, "Consistency check on %s %d is auto paused"},
        {29, "Consistency check on %s %d is auto resumed"},
        {30, "Consistency fix on %s %d started"},
        {32, "Consistency fix on %s %d paused"},
        {33, "Consistency fix on %s %d resumed"},
        {34, "Consistency fix on %s %d aborted"},
        {35, "Consistency fix on %s %d completed"},
        {37, "Consistency fix on %s %d failed"},
        {38, "Consistency fix on %s %d is auto paused"},
        {39, "Consistency fix on %s %d is auto resumed"},
        {40, "Fast initialization on %s %d started"},
        {42, "Fast initialization on %s %d paused"},
        {43, "Fast initialization on %s %d resumed"},
        {44, "Fast initialization on %s %d aborted"},
        {45, "Fast initialization on %s %d completed"},
        {47, "Fast initialization on %s %d failed"},
        {48, "Fast initialization on %s %d is auto paused"},
        {49, "Fast initialization on %s %d is auto resumed"},
    };
    // Kept apart from withNoun because these formats take a third argument, the percentage. Looked
    // up through withNoun, they would read an argument that was never passed.
    static const Entry withNounDone[] = {
        {26, "Consistency check on %s %d is %d%% done"},
        {36, "Consistency fix on %s %d is %d%% done"},
        {46, "Fast initialization on %s %d is %d%% done"},
    };
    // Code 76 is the one entry here with two numbers, and the lookup below tests for it. A second
    // entry of that kind would need the same treatment there.
    static const Entry tandemix[] = {
        {70, "Initialization data on Tandemix %d started"},
        {73, "Initialization data on Tandemix %d resumed"},
        {74, "Initialization data on Tandemix %d aborted"},
        {75, "Initialization data on Tandemix %d completed"},
        {76, "Initialization data on Tandemix %d is %d%% done"},
        {77, "Initialization data on Tandemix %d failed"},
        {78, "Initialization data on Tandemix %d is auto paused"},
        {79, "Initialization data on Tandemix %d is auto resumed"},
    };
    // The noun is written into these texts, so the device ID is the only argument.
    static const Entry withDevice[] = {
        {5, "Virtual Disk %d lost a redundancy disk"},
        {50, "Background initialization on virtual disk %d started"},
        {52, "Background initialization on virtual disk %d paused"},
        {53, "Background initialization on virtual disk %d resumed"},
        {54, "Background initialization on virtual disk %d aborted"},
        {55, "Background initialization on virtual disk %d completed"},
        {57, "Background initialization on virtual disk %d failed"},
        {58, "Background initialization on virtual disk %d auto paused"},
        {59, "Background initialization on virtual disk %d auto resumed"},
        {60, "Foreground initialization on virtual disk %d started"},
        {62, "Foreground initialization on virtual disk %d paused"},
        {63, "Foreground initialization on virtual disk %d resumed"},
        {64, "Foreground initialization on virtual disk %d aborted"},
        {65, "Foreground initialization on virtual disk %d completed"},
        {67, "Foreground initialization on virtual disk %d failed"},
        {68, "Foreground initialization on virtual disk %d auto paused"},
        {69, "Foreground initialization on virtual disk %d auto resumed"},
        {70, "Rebuild disk on virtual disk %d started"},
        {72, "Rebuild disk on virtual disk %d paused"},
        {73, "Rebuild disk on virtual disk %d resumed"},
        {74, "Rebuild disk on virtual disk %d aborted"},
        {75, "Rebuild disk on virtual disk %d completed"},
        {77, "Rebuild disk on virtual disk %d failed"},
        {78, "Rebuild disk on virtual disk %d is auto paused"},
        {79, "Rebuild disk on virtual disk %d is auto resumed"},
        {80, "Migration on virtual disk %d started"},
        {82, "Migration on virtual disk %d paused"},
        {83, "Migration on virtual disk %d resumed"},
        {84, "Migration on virtual disk %d aborted"},
        {85, "Migration on virtual disk %d completed"},
        {87, "Migration on virtual disk %d failed"},
        {88, "Migration on virtual disk %d is auto paused"},
        {89, "Migration on virtual disk %d is auto resumed"},
        {90, "Copy back on virtual disk %d started"},
        {92, "Copy back on virtual disk %d paused"},
        {93, "Copy back on virtual disk %d resumed"},
        {94, "Copy back on virtual disk %d aborted"},
        {95, "Copy back on virtual disk %d completed"},
        {97, "Copy back on virtual disk %d failed"},
        {98, "Copy back on virtual disk %d is auto paused"},
        {99, "Copy back on virtual disk %d is auto resumed"},
    };
    // Two numbers, the disk and then the percentage: code 86 on disk 3 with 40 in parameter 0
    // reads "Migration on virtual disk 3 is 40% done".
    static const Entry withDeviceDone[] = {
        {56, "Background initialization on virtual disk %d is %d%% done"},
        {66, "Foreground initialization on virtual disk %d is %d%% done"},
        {76, "Rebuild disk on virtual disk %d is %d%% done"},
        {86, "Migration on virtual disk %d is %d%% done"},
        {96, "Copy back on virtual disk %d is %d%% done"},
    };
    const char* noun = e.tandemix() ? "Tandemix" : "Virtual Disk";
    const int code = e.code();
    if (e.tandemix()) {
        // A code absent from this table is not an error yet: it goes on to the tables used for
        // plain virtual disks.
        if (const char* t = find(tandemix, code))
            return code == 76 ? text(t, e.device(), e.iparam(0)) : text(t, e.device());
    }
    if (const char* t = find(withNoun, code))
        return text(t, noun, e.device());
    if (const char* t = find(withNounDone, code))
        return text(t, noun, e.device(), e.iparam(0));
    if (const char* t = find(withDevice, code))
        return text(t, e.device());
    if (const char* t = find(withDeviceDone, code))
        return text(t, e.device(), e.iparam(0));
    if (code == 9)
        return text("virtual disk %d has been imported into disk array %d", e.device(), e.iparam(0));
    // The block address comes in two parameters, high half first. The low half is padded to eight
    // digits, without which its leading zeros would vanish: 1 and 0x2a give 0x10000002a.
    if (code == 100) {
        if (e.param(0) != 0)
            return text("Consistency check/fix on virtual disk %d found inconsistent LBA 0x%x%08x", e.device(),
                        e.param(0), e.param(1));
        // With a zero high half the low half is printed alone and unpadded, so 0x2a stays 0x2a.
        return text("Consistency check/fix on virtual disk %d found inconsistent LBA 0x%x", e.device(), e.param(1));
    }
    return text("Unknown VD event code %d", code);
}

// Texts that need nothing but the disk number are in the table; the switch takes the codes that
// print parameters or choose between two texts.
std::string physicalDiskText(const Event& e)
{
    // These pass through text(), which is why code 13 writes its percent sign twice.
    static const Entry withDevice[] = {
        {0, "Physical disk %d is unplugged"},
        {1, "Physical disk %d is plugged in"},
        {2, "Physical disk %d is set down"},
        {3, "Request to physical disk %d is timed out"},
        {4, "Physical disk %d read write error."},
        {5, "Physical disk %d  S.M.A.R.T started"},
        {6, "Physical disk %d error being fixed"},
        {9, "Physical disk %d has been assigned as spare drive"},
        {10, "Physical disk %d has been unset as spare drive"},
        {11, "SMART has over threshold on physical disk %d"},
        {12, "SMART polling failed on physical disk %d"},
        {13, "Bad block table on physical disk %d is 80%% full"},
        {14, "Bad block table on physical disk %d is full"},
        {15, "Bad block reassigned on physical disk %d"},
        {16, "Cache mode of physical disk %d has been changed"},
        {17, "Media Patrol on physical disk %d started"},
        {19, "Media Patrol on physical disk %d paused"},
        {20, "Media Patrol on physical disk %d resumed"},
        {21, "Media Patrol on physical disk %d aborted"},
        {22, "Media Patrol on physical disk %d completed"},
        {24, "Media Patrol on physical disk %d failed"},
        {25, "Media Patrol on physical disk %d is auto paused"},
        {26, "Media Patrol on physical disk %d is auto resumed"},
        {54, "Physical disk %d has been set as free disk"},
        {55, "Physical disk %d offline caused by plain disk on AES enabled port"},
        {56, "Physical disk %d offline caused by crypto disk on AES disable port"},
        {57, "Physical disk %d offline caused by cipher is mismatch between disk and port"},
    };
    const int code = e.code();
    if (const char* t = find(withDevice, code))
        return text(t, e.device());
    switch (code) {
    case 23:
        return text("Media Patrol on physical disk %d is %d%% done", e.device(), e.iparam(0));
    case 36:
        // The command from parameter 0 is printed before the disk number, so the argument order
        // differs from the other texts. Parameters 1 to 3 are the sense key, ASC and ASCQ.
        return text("Command [0x%x] on physical disk %d failed. Sense key=0x%x, ASC=0x%x, ASCQ=0x%x", e.param(0),
                    e.device(), e.param(1), e.param(2), e.param(3));
    case 37:
        // Unlike the consistency check text, the high half is printed even when it is zero: an
        // address of 0x2a reads 0x00000002a.
        return text("Bad Sector is detected on disk %d at LBA 0x%x%08x, count=%d, flag=0x%08x.", e.device(), e.param(0),
                    e.param(1), e.iparam(2), e.param(3));
    case 38:
        return text("Bad Sector is fixed on disk %d at LBA 0x%x%08x, count=%d, flag=0x%08x.", e.device(), e.param(0),
                    e.param(1), e.iparam(2), e.param(3));
    case 59:
        // Parameter 0 decides the wording, and only its lowest byte is the disk number: 0x0105
        // names disk 5. The disk array comes from parameter 1.
        if (e.param(0) != 0)
            return text("Spare disk %d used by disk array %d", static_cast<int>(e.param(0) & 0xFF), e.iparam(1));
        return "Spare disk information changed";
    default:
        return text("Unknown PD event code %d", code);
    }
}

std::string batteryText(const Event& e)
{
    // The event code is the index into this list, so an entry inserted or removed in the middle
    // would shift the texts of all later codes.
    static const char* const texts[] = {
        "Battery present",
        "Battery not present",
        "New battery detecte",
        "Battery needs to be replaced",
        "Battery has been replaced",
        "Battery is removed",
        "Battery relearn started",
        "Battery relearn in progress",
        "Battery relearn completed",
        "Battery relearn timed out",
        "Battery relearn pending: Battery is under charge",
        "Battery relearn postponed",
        "Battery relearn will start in 4 days",
        "Battery relearn will start in 2 days",
        "Battery relearn will start in 1 day",
        "Battery relearn will start in 5 hours",
        "Battery is discharging",
        "Battery started charging",
        "Battery completed charging",
        "Battery/charger problems detected",
        "Battery capacity is below threshold",
        "Battery capacity is above threshold",
        "Battery temperature is low",
        "Battery temperature back to normal",
        "Battery temperature is high",
        "Battery voltage is low",
        "Battery voltage back to normal",
        "Battery voltage is high",
        "Battery status is abnormal, VDs with auto-cache are now in write through mode",
        "Battery status back to normal, VDs with auto-cache are now in write back mode",
        "Battery stop charging",
        "Battery stop discharging",
        "Battery change charge threshold",
        "Battery change voltage warning threshold",
        "Battery change temperature warning threshold",
    };
    // The list has 35 entries, so 34 is the last known code: code 12 gives "Battery relearn will
    // start in 4 days", and code 35 is reported as unknown.
    if (e.code() < static_cast<int>(sizeof(texts) / sizeof(texts[0])))
        return texts[e.code()];
    return text("Unknown battery event code %d", e.code());
}

std::string flashText(const Event& e)
{
    // None of these needs a number, so a match is returned without formatting. Codes 15 and 16
    // deliberately remain separate entries with one text, as find matches single codes.
    static const Entry fixed[] = {
        {1, "Flash Erase Failed"},
        {3, "Flash Recover Failed"},
        {15, "Normal flash write operation failed"},
        {16, "Normal flash write operation failed"},
        {17, "Update image succeeded"},
        {18, "Backup image succeeded"},
        {19, "Update image failed"},
        {20, "Backup image failed"},
        {21, "Image generation invalid"},
        {22, "Dual Images generation both invalid"},
        {23, "Image Header corrupted (Signature invalid)"},
        {24, "Image Data in Flash is invalid"},
        {25, "Image Data and Header are all invalid"},
    };
    if (const char* t = find(fixed, e.code()))
        return t;
    return text("Unknown Flash event class: code = %d", e.code());
}

std::string miscellaneousText(const Event& e)
{
    // The number is the device ID in each case, but it names a virtual disk for codes 16 to 18 and
    // a physical disk for 20 and 21.
    static const Entry withDevice[] = {
        {16, "Physical disk missing from virtual disk %d configuration at boot"},
        {17, "Virtual disk %d missing drives and went offline at boot"},
        {18, "Virtual disk %d missing at boot"},
        {20, "Physical disk %d too small to be used for auto-rebuild"},
        {21, "Physical disk %d too small to be used for copy back"},
    };
    // Filled from parameter 0, not from the device ID. Code 6 prints it as a count, the others as
    // a percentage.
    static const Entry withRate[] = {
        {1, "Background activity rate changed to %d%%"},       {6, "Single-bit ECC error: count = %d"},
        {22, "Synchronization rate has been changed to %d%%"}, {23, "Initialization rate has been changed to %d%%"},
        {24, "Rebuild rate has been changed to %d%%"},         {25, "Migration rate has been changed to %d%%"},
        {26, "Copyback rate has been changed to %d%%"},        {27, "Media patrol rate has been changed to %d%%"},
    };
    const int code = e.code();
    if (const char* t = find(withDevice, code))
        return text(t, e.device());
    if (const char* t = find(withRate, code))
        return text(t, e.iparam(0));
    switch (code) {
    case 5:
        // The address is a single 32-bit parameter printed in hexadecimal, between the count from
        // parameter 0 and the module ID from parameter 2.
        return text("Multi-bit ECC error: count = %d, address = 0x%X, module ID = %d", e.iparam(0), e.param(1),
                    e.iparam(2));
    case 7:
        return "Shutdown command received from host";
    case 19:
        return "Previous configuration completely missing at boot";
    case 28:
        return "Adapter buzzer set to mute";
    default:
        return text("Unknown miscellaneous event: code = %d", code);
    }
}

// Codes 0 to 13 have texts. Any higher code gives an empty string, so the final message then holds
// only the sense bytes, or nothing at all.
std::string sensorText(const Event& e)
{
    static const char* const fixed[] = {
        "Temperature check pass",
        "Adapter is high temperature",
        "Adapter is critical temperature, immediate action requested",
        "Fan check pass",
    };
    // These print the adapter number stored in the record, whereas the fan texts print the device
    // ID.
    static const Entry withAdapter[] = {
        {6, "Adapter %d power supply alert"},    {7, "Adapter %d power supply is optimal"},
        {8, "Adapter %d mute is pressed"},       {9, "Adapter %d identification is pressed"},
        {10, "Adapter %d identification is on"}, {11, "Adapter %d identification is off"},
        {12, "Adapter %d intrusion is opened"},  {13, "Adapter %d intrusion is closed"},
    };
    const int code = e.code();
    // As code() cannot be negative, this test alone keeps the index within the four fixed texts.
    if (code < 4)
        return fixed[code];
    if (code == 4)
        return text("Defective fan %d found", e.device());
    if (code == 5)
        return text("Absent fan %d found", e.device());
    if (const char* t = find(withAdapter, code))
        return text(t, e.adapter());
    return {};
}

// Needs the record writable because adapterText may clear the sense length in it. The other
// formatters receive only the read-only view.
std::string classText(uint8_t* record)
{
    const Event e{record};
    switch (e.cls()) {
    case ec::kAdapter:
        return adapterText(e, record);
    case ec::kVirtualDisk:
        return virtualDiskText(e);
    case ec::kPhysicalDisk:
        return physicalDiskText(e);
    case ec::kPortMultiplier:
        // This class has no texts of its own, so the code is reported as a number; the MDD, BSL,
        // SAS, enclosure and cache classes are handled the same way.
        return text("Unknown PM event class: code = %d", e.code());
    case ec::kExpander:
        if (e.code() == 0)
            return text("Expander %d is plugged in", e.device());
        if (e.code() == 1)
            return text("Expander %d is unplugged", e.device());
        return text("Unknown expander event code %d", e.code());
    case ec::kMdd:
        return text("Unknown MDD event class: code = %d", e.code());
    case ec::kBsl:
        return text("Unknown BSL event class: code = %d", e.code());
    case ec::kSas:
        return text("Unknown SAS event class: code = %d", e.code());
    case ec::kEnclosure:
        return text("Unknown Enclosure event class: code = %d", e.code());
    case ec::kBattery:
        return batteryText(e);
    case ec::kFlash:
        return flashText(e);
    case ec::kCache:
        return text("Unknown Cache event class: code = %d", e.code());
    case ec::kMiscellaneous:
        return miscellaneousText(e);
    case ec::kDiskArray:
        if (e.code() == 0)
            return text("Array %d is created", e.device());
        if (e.code() == 1)
            return text("Array %d is deleted", e.device());
        // Disk array codes above 1 give an empty text instead of an unknown line.
        return {};
    case ec::kSensors:
        return sensorText(e);
    default:
        return text("WARNING: Unknown event class %d, code %d", e.cls(), e.code());
    }
}

} // namespace

extern "C" {

// Writes up to 256 bytes including the terminator, so out must have that much room. The record is
// changed as well as read: its sense length may be cleared or cut. With a null argument nothing is
// written.
void fill_event_message(_Event_Record* record, char* out)
{
    if (!record || !out)
        return;
    uint8_t* r = record->raw;
    // Must run before the sense length is tested: for an adapter event with code 9 it sets that
    // length to 0, and otherwise the serial would appear a second time as hex.
    std::string message = classText(r);
    if (r[er::kSenseDataLength] > 0) {
        // The length is corrected in the record itself, which keeps the loop below within the
        // sense bytes and gives later readers the corrected value.
        if (r[er::kSenseDataLength] > er::kSenseDataRoom)
            r[er::kSenseDataLength] = er::kSenseDataRoom;
        // Each byte adds three characters, so 0x0A becomes "0A" and a space; 30 bytes add 90
        // characters, the trailing space included.
        for (uint8_t i = 0; i < r[er::kSenseDataLength]; ++i)
            message += text("%02X ", r[er::kSenseData + i]);
    }
    // Text and hex dump together can exceed the limit: 200 characters of text and 30 sense bytes
    // make 290, of which 255 are kept.
    const size_t length = message.size() < kTextRoom - 1 ? message.size() : kTextRoom - 1;
    std::memcpy(out, message.data(), length);
    out[length] = '\0';
}

// Returns the number of characters written without the terminator, or 0 for a null argument. The
// buffer must have room for 64 bytes, the limit given to strftime.
int fill_event_time(const _Event_Record* record, char* buffer)
{
    if (!record || !buffer)
        return 0;
    const uint8_t* r = record->raw;
    // The stamp is read as unsigned seconds since 1970, so with a 64-bit time_t values past 2038
    // stay positive.
    const std::time_t stamp = static_cast<std::time_t>(u32le(r, er::kTimeStamp));
    // The adapter detection event is shown in local time whatever UTCStatus says.
    const bool adapterDetected = u16le(r, er::kClass) == ec::kAdapter && u16le(r, er::kCode) == 9;
    std::tm parts{};
    // Only the value 1 selects UTC; the initial 2, like any other value, means local time.
    if (UTCStatus == 1 && !adapterDetected)
        gmtime_r(&stamp, &parts);
    else
        localtime_r(&stamp, &parts);
    // In the C locale, stamp 0 in UTC gives "Thu Jan  1 00:00:00 1970", 24 characters; %e pads a
    // one-digit day with a space.
    return static_cast<int>(std::strftime(buffer, 64, "%a %b %e %H:%M:%S %Y", &parts));
}

} // extern "C"
