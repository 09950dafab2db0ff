// The library's facilities: time synchronisation, the debug log, and the disk checks that run
// before arrays are created.

#include "ManualClockScope.h"
#include "StartedLibraryTest.h"
#include "DiskShelf.h"
#include "LibraryStartup.h"
#include "LibraryUtilities.h"
#include "ListHeader.h"
#include "Logger.h"
#include "TestEnvironment.h"
#include "platform/Bytes.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "ql_api/BlockRecords.h"
#include "ql_api/DiskRecords.h"
#include "ql_api/QlApi.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace ql::status;
using namespace platform::bytes;
namespace lh = ql::list_header;
namespace ai = ql::adapter_info;

namespace {

using TimeSync = StartedLibraryTest;
using Utilities = StartedLibraryTest;

}  // namespace

// The time is split into 16-bit words, most significant word first, each stored low byte first.
// For 0x67752E40 the word 0x6775 gives 75 67 at offsets 26 and 27, and 0x2E40 gives 40 2E at 28
// and 29. The whole packet is compared, so the zero bytes are part of the layout as well.
TEST_F(TimeSync, PacketLayout)
{
    uint8_t packet[36];
    QL_BuildTimeSyncPacket(packet, 0x67752E40);
    const uint8_t expected[36] = {0xA4, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0x10, 0, 0, 0, 0, 0, 0, 16, 0,
                                  0,    0,    0, 0, 0, 0, 0, 0, 0x75, 0x67, 0x40, 0x2E, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(packet, expected, 36), 0);
    // A value above 32 bits shows where the next higher word goes: 0x0001 lands at 24 as 01 00,
    // while 0x2345 takes 26 and 27 as 45 23. With the first time those two upper bytes were zero
    // and proved nothing about their position.
    QL_BuildTimeSyncPacket(packet, 0x0001'2345'6789LL);
    EXPECT_EQ(packet[24], 0x01);
    EXPECT_EQ(packet[25], 0x00);
    EXPECT_EQ(packet[26], 0x45);
    EXPECT_EQ(packet[27], 0x23);
}

// The wall clock is pinned to the value used in PacketLayout, so the bytes of the packet that is
// really sent can be compared with the same offsets. One controller has bit 0x2000 in its advanced
// features and the other does not; that bit is the difference under test.
TEST_F(TimeSync, SentAtStartOnlyToAdaptersThatAskForIt)
{
    tw::test::ManualClockScope clock;
    clock.clock().setNow(platform::Clock::WallTime(std::chrono::seconds(0x67752E40)));
    // The expected bytes are the plain seconds value, so the zone is set to UTC to keep a local
    // offset from shifting them on the machine that runs the test.
    setenv("TZ", "UTC", 1);
    auto asks = std::make_shared<ScriptedController>();
    setU32le(asks->record, ai::kAdvancedFeatures, 0x2000);
    auto silent = std::make_shared<ScriptedController>();
    installScriptedControllers({asks, silent});
    QL_API_Initialize();
    // The list holds the time packet alone: the adapter information request made during the scan
    // goes into the controller's log but is not counted by requests().
    ASSERT_EQ(asks->requests().size(), 1u);
    const auto sent = asks->requests()[0];
    EXPECT_EQ(sent.block[0], 0xFD);
    EXPECT_EQ(sent.length, 36u);
    EXPECT_EQ(sent.direction, 0);
    EXPECT_EQ(sent.data[26], 0x75);
    EXPECT_EQ(sent.data[29], 0x2E);
    EXPECT_TRUE(silent->requests().empty());
    // Every rescan synchronises again.
    QL_API_RescanAdapter();
    EXPECT_EQ(asks->requests().size(), 2u);
}

// Runs the file logger through level filtering, line format, file mode and rotation, in that
// order. The first part needs the log to hold just the one kept line, so the forty lines that
// force rotation come afterwards.
TEST(DebugLog, LinesAndRotationWithFiveBackups)
{
    const std::string name = platform::Paths::tempDir() + "/qlapilib.log";
    ASSERT_EQ(logger_initFileLogger(name.c_str(), 200, 5), 1);
    logger_setLevel(LogLevel_DEBUG);
    QL_LOG(LogLevel_TRACE, "dropped %d", 1);
    QL_LOG(LogLevel_WARN, "kept %d", 2);
    logger_flush();
    const std::string first = tw::test::readFile(name);
    EXPECT_EQ(first.find("dropped"), std::string::npos);
    // rfind with start position 0 can match at the very beginning alone, so this asks whether the
    // file starts with the level letter. It also fails if the dropped TRACE line had been written
    // first.
    EXPECT_EQ(first.rfind("W ", 0), 0u);
    EXPECT_NE(first.find("FacilitiesTest.cpp:"), std::string::npos);
    EXPECT_NE(first.find(": kept 2\n"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(stat(name.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Each message is 47 characters even before its prefix, so forty of them make at least 1880
    // bytes. The log and five backups of about 200 bytes hold roughly 1200, which means all five
    // backups get filled and a sixth would show up if the limit were not kept.
    for (int i = 0; i < 40; ++i)
        QL_LOG(LogLevel_ERROR, "line %02d padding padding padding padding padding", i);
    logger_flush();
    for (int b = 1; b <= 5; ++b)
        EXPECT_TRUE(tw::test::readFile(name + "." + std::to_string(b)).size() > 0) << b;
    EXPECT_EQ(stat((name + ".6").c_str(), &info), -1);
    // The newest lines are in the log itself, the ones before in backup 1.
    EXPECT_NE(tw::test::readFile(name).find("line 39"), std::string::npos);
    EXPECT_EQ(tw::test::readFile(name + ".1").find("line 39"), std::string::npos);

    // A name of 300 characters is refused with 0, the failure value of both init functions,
    // whereas a successful start returns 1.
    EXPECT_EQ(logger_initFileLogger(std::string(300, 'x').c_str(), 0, 1), 0);
    FILE* other = std::fopen(name.c_str(), "r");
    EXPECT_EQ(logger_initConsoleLogger(other), 0);  // only standard output or error
    std::fclose(other);
}

// The steps depend on the folder being absent at first: log_init must fail, must not have created
// the folder itself, and must succeed once the folder exists. The log is shut down before the file
// is read, so that the line has reached it.
TEST(DebugLog, PathUnderTheHomeFolder)
{
    char path[1024];
    ASSERT_TRUE(config_debug(path, sizeof(path)));
    const std::string folder = platform::Paths::home() + "/Library/Application Support/Pellum/Log";
    EXPECT_EQ(std::string(path), folder + "/qlapilib.log");
    // The log goes into the tool suite's folder; without it there is no log.
    EXPECT_EQ(log_init(), -1);
    struct stat info {};
    EXPECT_EQ(stat(folder.c_str(), &info), -1);
    ASSERT_TRUE(platform::Paths::makeDirs(folder));
    EXPECT_EQ(log_init(), 0);
    QL_LOG(LogLevel_INFO, "hello");
    log_uninit();
    EXPECT_NE(tw::test::readFile(path).find("hello"), std::string::npos);
}

// The result is the first run of printable, non-blank characters within the given length: leading
// blanks and control bytes are skipped and copying ends at the next one, so "  abc def" yields
// "abc". The return value is 1 when something was copied and 0 otherwise, and the output is
// terminated in both cases. The length decides where the input ends, not a zero byte, as "abcdef"
// with length 3 shows.
TEST_F(Utilities, Trim)
{
    struct Case {
        const char* text;
        int length;
        int result;
        const char* out;
    };
    const Case cases[] = {{"  abc def", 9, 1, "abc"},
                          {"\x01\x7fx", 3, 1, "x"},
                          {"   ", 3, 0, ""},
                          {"abcdef", 3, 1, "abc"},
                          {"", 0, 0, ""},
                          // Zero bytes are skipped like any other unprintable byte within the length.
                          {"\0\0ab\0c", 6, 1, "ab"},
                          {"\0\0\0", 3, 0, ""}};
    for (const Case& c : cases) {
        char out[32];
        EXPECT_EQ(trim(c.text, c.length, out), c.result) << c.text;
        EXPECT_STREQ(out, c.out) << c.text;
    }
}

// Checks a proposed set of disks against each other and against the adapter's one-type rule. The
// block size is taken from the set as it is walked, so a refused set can still leave a value
// behind: {1, 2} returns 74 with 512 from disk 1, while {3} fails before a size is known and
// leaves 0.
TEST_F(Utilities, UsableDisksShareABlockSizeAndType)
{
    auto controller = std::make_shared<ScriptedController>();
    controller->record[ai::kFeatureFlags] = 0x80;  // one disk type per array
    DiskShelf shelf;
    // Disk 4 reports a block size of 100 and still goes together with disk 1, the pair counting as
    // 512. Disk 2 with 4096 is the real mismatch, and disk 3 is refused by itself because of its
    // third value.
    shelf.disks = {{1, 1, 0, 0, 1000, 512}, {2, 1, 0, 0, 1000, 4096}, {3, 1, 5}, {4, 1, 0, 0, 1000, 100}, {5}};
    shelf.attach(*controller);
    // The shelf's own responder is copied before it is replaced. The new one lets it fill the
    // buffer first and then patches a single byte in the reply for disk 5, so the other disks are
    // answered unchanged.
    auto responder = controller->responder;
    controller->responder = [responder](const uint8_t* block, uint8_t* buffer, uint32_t length, uint8_t direction) {
        const uint8_t status = responder(block, buffer, length, direction);
        if (block[1] == 0x09 && direction == 2 && lh::start(buffer) == 5)
            buffer[lh::kSize + ql::hd_info::kDiskFlags2] = 3;  // disk 5 is of another type
        return status;
    };
    installScriptedControllers({controller});
    QL_API_Initialize();
    struct Case {
        std::vector<uint16_t> disks;
        uint8_t status;
        uint32_t blockSize;
    };
    const Case cases[] = {{{1, 4}, kSuccess, 512}, {{1, 2}, 74, 512}, {{3}, 65, 0}, {{1, 5}, 73, 512}, {{}, kSuccess, 0}};
    for (const Case& c : cases) {
        uint32_t blockSize = 0;
        EXPECT_EQ(CheckUsabePdAndGetBlockSize(0, static_cast<uint8_t>(c.disks.size()), c.disks.data(), &blockSize), c.status);
        EXPECT_EQ(blockSize, c.blockSize);
    }
}

// The controller returns the same two blocks for each query and a next start equal to the start
// asked for. A loop that trusted the next start would never end, so the check has to stop when the
// position does not advance.
TEST_F(Utilities, FreeDiskCheckFindsTheOwningGroupAndStopsOnAStuckController)
{
    auto controller = std::make_shared<ScriptedController>();
    setU16le(controller->record, ai::kDevice, 0x6301);
    controller->record[ai::kMaxBlock] = 200;
    int reads = 0;
    controller->responder = [&](const uint8_t* block, uint8_t* buffer, uint32_t, uint8_t direction) {
        if (block[0] != 0xF2 || direction != 2)
            return uint8_t(0);
        ++reads;
        lh::setReturned(buffer, 2);
        lh::setNextStart(buffer, lh::start(buffer));  // never moves on
        for (int i = 0; i < 2; ++i) {
            uint8_t* r = buffer + lh::kSize + i * ql::block_info::kSize;
            setU16le(r, ql::block_info::kBlockState, 1);
            setU16le(r, ql::block_info::kPDID, static_cast<uint16_t>(i + 1));
            // Disk 1 sits in a block whose group is 255, which does not count as an owner, and
            // disk 2 in a block of group 7. Asking for disk 2 therefore gives 73 with owner 7, and
            // asking for disk 1 succeeds.
            setU16le(r, ql::block_info::kDGID, i == 0 ? 255 : 7);
        }
        return uint8_t(0);
    };
    installScriptedControllers({controller});
    QL_API_Initialize();
    uint16_t owner = 0;
    EXPECT_EQ(HDisFreeDisk(0, 2, &owner), 73);
    EXPECT_EQ(owner, 7);
    reads = 0;
    EXPECT_EQ(HDisFreeDisk(0, 1, &owner), kSuccess);
    EXPECT_EQ(reads, 1);
}

// A device number of 0x6300 makes the check report success without asking the controller, in
// contrast to 0x6301 in the test before. The adapter number is still validated: 3 has no adapter
// and is refused.
TEST_F(Utilities, FreeDiskCheckSkipsOlderControllers)
{
    auto controller = std::make_shared<ScriptedController>();
    setU16le(controller->record, ai::kDevice, 0x6300);
    installScriptedControllers({controller});
    QL_API_Initialize();
    // Start-up has already put the information request into the log; clearing it leaves just what
    // the disk check itself sends.
    controller->log.clear();
    uint16_t owner = 0;
    EXPECT_EQ(HDisFreeDisk(0, 1, &owner), kSuccess);
    EXPECT_TRUE(controller->requests().empty());
    EXPECT_EQ(HDisFreeDisk(3, 1, &owner), kInvalidAdapter);
}

TEST_F(Utilities, AllAdaptersNumberIsRefusedWhereOneRecordIsRead)
{
    // With two adapters, 255 would copy both records into room for one.
    auto a = std::make_shared<ScriptedController>();
    auto b = std::make_shared<ScriptedController>();
    // Without 0x6301 the free disk check could answer success without looking at blocks, as it
    // does for 0x6300, and the refusal would be harder to tell from that path.
    setU16le(a->record, ai::kDevice, 0x6301);
    installScriptedControllers({a, b});
    QL_API_Initialize();
    uint16_t owner = 0;
    uint32_t blockSize = 0;
    const uint16_t disks[2] = {1, 2};
    uint8_t summary[64] = {};
    // The caller states the size of its structure, here 64, in the first four bytes, so that a
    // failure below is due to the adapter number.
    setU32le(summary, 0, sizeof(summary));
    uint8_t smart[4 + 48] = {};
    EXPECT_EQ(HDisFreeDisk(255, 1, &owner), kInvalidAdapter);
    EXPECT_NE(CheckUsabePdAndGetBlockSize(255, 2, disks, &blockSize), kSuccess);
    EXPECT_NE(QL_Spare_GetCurrentInfo(255, summary), kSuccess);
    EXPECT_NE(QL_PD_GET_SMART_INFO(255, 1, 1, smart), kSuccess);
    EXPECT_FALSE(isMemberDisk(255, 0));
}
