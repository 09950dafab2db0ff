// Controller events: batching with the process-wide surplus store, filtering, conversion, and
// the event texts and time stamps.

#include "ArrayShelf.h"
#include "EventStore.h"
#include "platform/Bytes.h"
#include "ql_api/QlApi.h"
#include "ql_api/QlArrayApi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

using namespace platform::bytes;
namespace er = ql::event_record;
namespace de = ql::driver_event;

namespace {

// Runs the library with two controllers, each backed by its own shelf. The surplus store and its
// read position are process-wide, so they are reset both before and after each test; otherwise
// events left by one test would be delivered in the next.
class Events : public ::testing::Test {
protected:
    std::shared_ptr<ScriptedController> first = std::make_shared<ScriptedController>();
    std::shared_ptr<ScriptedController> second = std::make_shared<ScriptedController>();
    ArrayShelf firstShelf;
    ArrayShelf secondShelf;
    _Event_Record records[64] = {};
    // Starts at a value no test expects as a count, so an untouched output can be told from a
    // delivered 0.
    uint8_t delivered = 0xEE;

    void SetUp() override
    {
        // The store lives for the process; every test starts from an empty one.
        local_event_memory.count = 0;
        m_posReadEvent = 0;
        QL_API_Finalize(); // a start while the library runs would keep earlier controllers
        // Shelves are attached before the library starts, so requests made during start-up are
        // already answered by them.
        firstShelf.attach(*first);
        secondShelf.attach(*second);
        installScriptedControllers({first, second});
        QL_API_Initialize();
        // Forgets the start-up requests, so the logs hold only what the test itself causes.
        first->log.clear();
        second->log.clear();
    }
    void TearDown() override
    {
        QL_API_Finalize();
        local_event_memory.count = 0;
        m_posReadEvent = 0;
    }
    // Queues events that pass the filter: class 2, code 1, severity 2, with consecutive sequence
    // numbers and the loop index as device id. The fourth event queued from 100 thus has sequence
    // 103 and device 3.
    static void queue(ArrayShelf& shelf, uint32_t firstSequence, int count)
    {
        for (int i = 0; i < count; ++i)
            shelf.events.push_back(ArrayShelf::event(2, 1, 1700000000, firstSequence + i, 2, static_cast<uint16_t>(i)));
    }
    uint32_t sequence(int i) const { return u32le(records[i].raw, er::kSequenceNo); }
};

// A controller answer carries at most six events. The first is full, so a second request follows;
// its two events show that the controller has run dry and the fetch ends. The field checks on
// record 3 cover the conversion from the controller's layout to the caller's.
TEST_F(Events, AllPendingEventsInOneCall)
{
    queue(firstShelf, 100, 8);
    ASSERT_EQ(QL_EVT_GetEvent(0, 30, &delivered, records), 0);
    EXPECT_EQ(delivered, 8);
    EXPECT_EQ(firstShelf.eventRequests, 2); // six, then two
    EXPECT_EQ(local_event_memory.count, 0);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(sequence(i), 100u + i);
    const uint8_t* r = records[3].raw;
    EXPECT_EQ(u16le(r, er::kClass), 2);
    EXPECT_EQ(u16le(r, er::kCode), 1);
    EXPECT_EQ(u32le(r, er::kTimeStamp), 1700000000u);
    EXPECT_EQ(u16le(r, er::kDeviceID), 3);
    EXPECT_EQ(r[er::kSeverity], 2);
    EXPECT_EQ(r[er::kAdapterID], 0);
}

// The first call wants 2 but the controller hands over 6, so sequences 3 to 6 go to the store. The
// second call names adapter 1, yet gets those four first and only then the event of adapter 1
// itself.
TEST_F(Events, SurplusIsHandedOutFirstWhateverTheAdapter)
{
    queue(firstShelf, 1, 6);
    queue(secondShelf, 50, 1);
    ASSERT_EQ(QL_EVT_GetEvent(0, 2, &delivered, records), 0);
    EXPECT_EQ(delivered, 2);
    EXPECT_EQ(local_event_memory.count, 4);
    EXPECT_EQ(firstShelf.eventRequests, 1);

    ASSERT_EQ(QL_EVT_GetEvent(1, 30, &delivered, records), 0);
    ASSERT_EQ(delivered, 5);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sequence(i), 3u + i);
        EXPECT_EQ(records[i].raw[er::kAdapterID], 0); // marked with the adapter they came from
    }
    EXPECT_EQ(sequence(4), 50u);
    EXPECT_EQ(records[4].raw[er::kAdapterID], 1);
    EXPECT_EQ(secondShelf.eventRequests, 1);
    EXPECT_EQ(local_event_memory.count, 0);
}

// The rows sit on both sides of the limits: time 30 counts as an empty slot and 31 does not;
// severities 0 and 8 are dropped while 1 and 7 pass. Class 2 code 59 is dropped despite a valid
// time. Sequence 6 comes from the first answer of six and sequence 8 from the second.
TEST_F(Events, EmptySlotsAndUnwantedEventsAreNeverHandedOut)
{
    firstShelf.events = {
        ArrayShelf::event(1, 2, 0, 1),       ArrayShelf::event(1, 2, 30, 2),      // empty slots
        ArrayShelf::event(1, 2, 1000, 3, 0), ArrayShelf::event(1, 2, 1000, 4, 8), // no severity
        ArrayShelf::event(2, 59, 1000, 5),                                        // spare bookkeeping
        ArrayShelf::event(1, 2, 31, 6, 7),   ArrayShelf::event(2, 59, 1000, 7),   ArrayShelf::event(0, 17, 1000, 8, 1),
    };
    ASSERT_EQ(QL_EVT_GetEvent(0, 30, &delivered, records), 0);
    ASSERT_EQ(delivered, 2);
    EXPECT_EQ(sequence(0), 6u);
    EXPECT_EQ(sequence(1), 8u);
    EXPECT_EQ(firstShelf.eventRequests, 2); // a full answer is followed by another request
}

// Filtering happens before storing. Of the six events one is delivered, sequences 3 and 4 are
// dropped, and 2, 5 and 6 are kept, which makes a count of 3.
TEST_F(Events, TheStoreKeepsOnlyRealEvents)
{
    firstShelf.events = {
        ArrayShelf::event(1, 2, 1000, 1), ArrayShelf::event(1, 2, 1000, 2), ArrayShelf::event(2, 59, 1000, 3),
        ArrayShelf::event(1, 2, 0, 4),    ArrayShelf::event(1, 2, 1000, 5), ArrayShelf::event(1, 2, 1000, 6),
    };
    // Index 4 is the event with sequence 5, which becomes entry 1 of the store. Its length must be
    // cut to 30 there already, not only when it is handed out.
    firstShelf.events[4][de::kSenseDataLength] = 200; // malformed: more sense than the room
    ASSERT_EQ(QL_EVT_GetEvent(0, 1, &delivered, records), 0);
    EXPECT_EQ(delivered, 1);
    ASSERT_EQ(local_event_memory.count, 3);
    EXPECT_EQ(local_event_memory.events[1][de::kSenseDataLength], 30);
    ASSERT_EQ(QL_EVT_GetEvent(0, 30, &delivered, records), 0);
    ASSERT_EQ(delivered, 3);
    EXPECT_EQ(sequence(0), 2u);
    EXPECT_EQ(sequence(1), 5u);
    EXPECT_EQ(records[1].raw[er::kSenseDataLength], 30);
    EXPECT_EQ(sequence(2), 6u);
}

// The bridge's poll fetches 30 at a time and fetches again after every fetch that delivered
// something: however the answers fall, the store is empty when the poll ends and every real
// event was delivered once, in order.
TEST_F(Events, TheStoreDrainsWithinOnePoll)
{
    // The counts lie around the fetch size of 30 and the answer size of six. Every third event is
    // unwanted: 61 events hold 20 such and 41 real ones, so more than one delivering fetch is
    // needed.
    for (int events : {7, 29, 30, 31, 40, 61}) {
        SCOPED_TRACE(events);
        uint32_t real = 0;
        for (int i = 0; i < events; ++i) {
            const bool unwanted = i % 3 == 1;
            firstShelf.events.push_back(ArrayShelf::event(unwanted ? 2 : 1, unwanted ? 59 : 2, 1000, 1000 + i));
            real += unwanted ? 0 : 1;
        }
        std::vector<uint32_t> seen;
        int fetches = 0;
        do {
            // Clears the previous fetch, so a stale record cannot pass for a newly delivered one.
            std::memset(records, 0, sizeof(records));
            ASSERT_EQ(QL_EVT_GetEvent(0, 30, &delivered, records), 0);
            for (int i = 0; i < delivered; ++i)
                seen.push_back(sequence(i));
            // Bounds the loop: a store that never drained would otherwise keep the test running.
            ASSERT_LT(++fetches, 10);
        } while (delivered != 0);
        EXPECT_EQ(local_event_memory.count, 0);
        EXPECT_TRUE(firstShelf.events.empty());
        ASSERT_EQ(seen.size(), real);
        // Strictly rising numbers rule out repeats and wrong order; together with the exact count
        // above, nothing is missing either.
        for (size_t i = 1; i < seen.size(); ++i)
            EXPECT_LT(seen[i - 1], seen[i]);
    }
}

// Follows one store through several failures, so the order of the steps matters. The first fetch
// leaves four events stored, and those are what the failing fetch still delivers along with status
// 0x55.
TEST_F(Events, FailuresAndMissingBuffers)
{
    queue(firstShelf, 1, 6);
    ASSERT_EQ(QL_EVT_GetEvent(0, 2, &delivered, records), 0);
    // A failed request ends the fetch with what was delivered; the store is not refilled.
    firstShelf.failures[0xF400] = 0x55;
    queue(firstShelf, 20, 6);
    ASSERT_EQ(QL_EVT_GetEvent(0, 30, &delivered, records), 0x55);
    EXPECT_EQ(delivered, 4);
    EXPECT_EQ(local_event_memory.count, 0);

    firstShelf.failures.clear();
    first->log.clear();
    // With either output missing the call succeeds but does nothing: no request goes out, and the
    // count stays at 0xEE.
    EXPECT_EQ(QL_EVT_GetEvent(0, 30, nullptr, records), 0);
    delivered = 0xEE;
    EXPECT_EQ(QL_EVT_GetEvent(0, 30, &delivered, nullptr), 0);
    EXPECT_EQ(delivered, 0xEE);
    EXPECT_TRUE(first->requests().empty());

    // Stored events still come out for an adapter that does not exist.
    ASSERT_EQ(QL_EVT_GetEvent(0, 2, &delivered, records), 0);
    // The fetch before this one took two of the six waiting events and stored four. They are
    // delivered although adapter 7 gives status 13, so a caller must look at the count even when
    // the status is a failure.
    EXPECT_EQ(QL_EVT_GetEvent(7, 30, &delivered, records), 13);
    EXPECT_EQ(delivered, 4);
    EXPECT_EQ(QL_EVT_FlushEvent(), 19);
    EXPECT_EQ(QL_EVT_GetEventMessage(), 19);
}

// Every answer is full of empty slots, so the rule of asking again after a full answer would never
// end. The fetch gives up after 256 requests and reports success with nothing delivered.
TEST_F(Events, AControllerThatNeverRunsDryDoesNotHoldTheCaller)
{
    firstShelf.endlessEmptyEvents = true;
    EXPECT_EQ(QL_EVT_GetEvent(0, 30, &delivered, records), 0);
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(firstShelf.eventRequests, 256);
}

// Inputs for one event text. The sense bytes and their stated length are separate, so a row can
// make them disagree.
struct TextCase {
    uint16_t cls, code, device;
    uint32_t params[4];
    std::string sense;
    uint8_t senseLength;
    const char* expected;
};

// Builds a zeroed record from a row. Adapter 2 and sequence 100 are the same for every row and
// reappear in texts such as "Adapter 2 mute is pressed" and "Current seqNum 100".
_Event_Record eventRecord(const TextCase& c)
{
    _Event_Record r{};
    setU16le(r.raw, er::kClass, c.cls);
    setU16le(r.raw, er::kCode, c.code);
    setU16le(r.raw, er::kDeviceID, c.device);
    r.raw[er::kAdapterID] = 2;
    setU32le(r.raw, er::kSequenceNo, 100);
    for (int i = 0; i < 4; ++i)
        setU32le(r.raw, er::kParams + 4 * i, c.params[i]);
    // Only the copy is limited to the 30 bytes of room. The length below is stored as given, so
    // that oversized values reach the code under test.
    std::memcpy(r.raw + er::kSenseData, c.sense.data(), std::min<size_t>(c.sense.size(), 30));
    r.raw[er::kSenseDataLength] = c.senseLength;
    return r;
}

TEST(EventTexts, TextsByClassAndCode)
{
    const std::string serial = "SN1234567890";
    const std::string sense(18, '\x70');
    // Texts must match to the character, trailing spaces included. Class 0 texts take the adapter
    // number from the device id, not from the record's adapter field. LBAs join two parameters,
    // high part first: {1, 0x10} gives 0x100000010. A nonzero fourth parameter turns "Virtual
    // Disk" into "Tandemix" for codes 0 and 76, but not for 72. The spare-disk text keeps the low
    // byte of its parameter, so 0x105 is disk 5.
    const TextCase cases[] = {
        {1, 21, 4, {}, "", 0, "Unknown VD event code 21"},
        {1, 101, 4, {}, "", 0, "Unknown VD event code 101"},
        {1, 0, 3, {}, "", 0, "Virtual Disk 3 is offline"},
        {1, 0, 3, {0, 0, 0, 1}, "", 0, "Tandemix 3 is offline"},
        {1, 8, 3, {}, "", 0, "Synchronization on Virtual Disk 3 failed "},
        {1, 26, 2, {40}, "", 0, "Consistency check on Virtual Disk 2 is 40% done"},
        {1, 76, 2, {12, 0, 0, 1}, "", 0, "Initialization data on Tandemix 2 is 12% done"},
        {1, 76, 2, {12}, "", 0, "Rebuild disk on virtual disk 2 is 12% done"},
        {1, 72, 2, {0, 0, 0, 1}, "", 0, "Rebuild disk on virtual disk 2 paused"},
        {1, 9, 2, {5}, "", 0, "virtual disk 2 has been imported into disk array 5"},
        {1, 100, 2, {1, 0x10}, "", 0, "Consistency check/fix on virtual disk 2 found inconsistent LBA 0x100000010"},
        {1, 100, 2, {0, 0xab}, "", 0, "Consistency check/fix on virtual disk 2 found inconsistent LBA 0xab"},
        {0, 9, 0, {}, serial, 12, "Adapter 0 with serial number SN1234567890 is detected"},
        // The serial is the sense bytes as text, whatever their length says; one that fills all
        // 30 bytes ends with them.
        {0, 9, 0, {}, serial, 4, "Adapter 0 with serial number SN1234567890 is detected"},
        {0,
         9,
         0,
         {},
         std::string(30, 'A'),
         40,
         "Adapter 0 with serial number AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA is detected"},
        {0, 9, 1, {}, "", 0, "Adapter 1 is detected, serial number not available"},
        {0, 0xFFFF, 0, {0, 0, 90}, "", 0, "Event(s) lost. Current seqNum 100, last seqNum 90"},
        {0, 11, 0, {9, 3}, "", 0, "Auto dirty data flushed 3/9"},
        {0, 15, 1, {}, "", 0, "Adapter 1 run as non-cache mode, cause: lacks enough memory"},
        {0, 18, 0, {}, "", 0, "Unknown adapter event code 18"},
        {2,
         36,
         5,
         {0x28, 3, 0x11, 0},
         sense,
         18,
         "Command [0x28] on physical disk 5 failed. Sense key=0x3, ASC=0x11, ASCQ=0x0"
         "70 70 70 70 70 70 70 70 70 70 70 70 70 70 70 70 70 70 "},
        {2,
         37,
         5,
         {1, 0x20, 8, 2},
         "",
         0,
         "Bad Sector is detected on disk 5 at LBA 0x100000020, count=8, flag=0x00000002."},
        {2, 59, 0, {0x105, 2}, "", 0, "Spare disk 5 used by disk array 2"},
        {2, 59, 0, {}, "", 0, "Spare disk information changed"},
        {2, 13, 4, {}, "", 0, "Bad block table on physical disk 4 is 80% full"},
        {2, 5, 4, {}, "", 0, "Physical disk 4  S.M.A.R.T started"},
        {2, 60, 4, {}, "", 0, "Unknown PD event code 60"},
        {2, 7, 4, {}, "", 0, "Unknown PD event code 7"},
        {3, 5, 0, {}, "", 0, "Unknown PM event class: code = 5"},
        {4, 1, 6, {}, "", 0, "Expander 6 is unplugged"},
        {4, 2, 6, {}, "", 0, "Unknown expander event code 2"},
        {11, 3, 0, {}, "", 0, "Unknown Cache event class: code = 3"},
        {9, 2, 0, {}, "", 0, "New battery detecte"},
        {9, 35, 0, {}, "", 0, "Unknown battery event code 35"},
        {10, 0, 0, {}, "", 0, "Unknown Flash event class: code = 0"},
        {10, 16, 0, {}, "", 0, "Normal flash write operation failed"},
        {12, 5, 0, {2, 0xBEEF, 1}, "", 0, "Multi-bit ECC error: count = 2, address = 0xBEEF, module ID = 1"},
        {12, 24, 0, {30}, "", 0, "Rebuild rate has been changed to 30%"},
        {12, 18, 7, {}, "", 0, "Virtual disk 7 missing at boot"},
        {12, 2, 0, {}, "", 0, "Unknown miscellaneous event: code = 2"},
        {13, 0, 4, {}, "", 0, "Array 4 is created"},
        {13, 2, 4, {}, "", 0, ""},
        {15, 5, 3, {}, "", 0, "Absent fan 3 found"},
        {15, 8, 0, {}, "", 0, "Adapter 2 mute is pressed"},
        {15, 14, 0, {}, "", 0, ""},
        {14, 3, 0, {}, "", 0, "WARNING: Unknown event class 14, code 3"},
        {16, 3, 0, {}, "", 0, "WARNING: Unknown event class 16, code 3"},
    };
    for (const TextCase& c : cases) {
        // A fresh record for each row, since fill_event_message may change the sense length in the
        // record it is given.
        _Event_Record r = eventRecord(c);
        char text[300];
        // The filler holds no zero byte, so the text must bring its own terminator, even for the
        // rows that expect an empty string. The last byte must remain untouched.
        std::memset(text, 0x7F, sizeof(text));
        fill_event_message(&r, text);
        EXPECT_EQ(std::string(text), c.expected) << "class " << c.cls << " code " << c.code;
        EXPECT_EQ(text[299], 0x7F);
    }
}

// A stated length of 45 is cut to 30 in the record itself. Each byte is printed as two digits and
// a space, so the message ends in 90 characters of dump and still stays below 256.
TEST(EventTexts, SenseDumpIsCutTo30Bytes)
{
    TextCase c{2, 36, 5, {0x28, 3, 0x11, 0}, std::string(30, '\x01'), 45, ""};
    _Event_Record r = eventRecord(c);
    char text[300];
    std::memset(text, 0x7F, sizeof(text));
    fill_event_message(&r, text);
    EXPECT_EQ(r.raw[er::kSenseDataLength], 30);
    std::string dump;
    for (int i = 0; i < 30; ++i)
        dump += "01 ";
    const std::string message(text);
    EXPECT_EQ(message.substr(message.size() - dump.size()), dump);
    EXPECT_LT(message.size(), 256u);

    // The serial-number text leaves no sense behind for a dump.
    TextCase detected{0, 9, 0, {}, "SERIAL", 6, ""};
    _Event_Record d = eventRecord(detected);
    fill_event_message(&d, text);
    // Here the sense bytes were the serial number and are already part of the text; a length of 0
    // keeps them from being dumped again as hex.
    EXPECT_EQ(d.raw[er::kSenseDataLength], 0);
}

TEST(EventTexts, TimesAreLocalUnlessUtcIsAsked)
{
    // POSIX zone strings count westwards, so -3 means UTC+3. tzset makes the C library take over
    // the changed variable.
    setenv("TZ", "XYZ-3", 1); // three hours east of UTC
    tzset();
    _Event_Record disk{};
    setU16le(disk.raw, er::kClass, 2);
    setU32le(disk.raw, er::kTimeStamp, 1700000000); // Tue Nov 14 22:13:20 2023 UTC
    // The same time stamp with class 0 and code 9, the one event here that ignores the UTC
    // setting.
    _Event_Record detected = disk;
    setU16le(detected.raw, er::kClass, 0);
    setU16le(detected.raw, er::kCode, 9);
    char text[64];

    EXPECT_EQ(UTCStatus, 2);
    // The result is the length of the text without its terminator. 22:13:20 UTC plus three hours
    // falls on the next day, so the date changes as well.
    EXPECT_EQ(fill_event_time(&disk, text), 24);
    EXPECT_STREQ(text, "Wed Nov 15 01:13:20 2023");
    // 1 selects UTC and 2 local time. The setting is global, so the test puts 2 back at the end
    // for whatever runs after it.
    UTCStatus = 1;
    fill_event_time(&disk, text);
    EXPECT_STREQ(text, "Tue Nov 14 22:13:20 2023");
    fill_event_time(&detected, text);
    EXPECT_STREQ(text, "Wed Nov 15 01:13:20 2023"); // the adapter-detected event keeps local time
    UTCStatus = 2;
}

} // namespace
