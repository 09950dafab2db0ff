// The chunked feature-report transport over a simulated enclosure: how packets are cut and
// joined, and how malformed, failed and late reports end a packet.

#include "HidFamilyFixture.h"
#include "HIDLegendExchangeLock.h"
#include "devices/core/FileBasedMutex.h"
#include "platform/Power.h"

#include <algorithm>
#include <random>

using namespace tw::test;
using ChunkType = Kelvor::AbstractHIDLegendAdapterPrivate::ChunkType;

namespace {

// Runs the adapter's packet and report calls against the simulated enclosure and checks them from
// two sides: the reports the enclosure logged for what was sent, and scripted reports for what is
// received. Time is the manual clock's, so the waits can be checked exactly.
class HidTransportTest : public HidFamilyTest {
protected:
    void SetUp() override
    {
        open();
        // Whatever opening the adapter logged is dropped here, so the log a test reads holds its
        // own traffic alone.
        enclosure->clearLog();
    }
    /** The SET reports logged as (chunk type, length byte). */
    std::vector<std::pair<int, int>> chunksSent() const
    {
        std::vector<std::pair<int, int>> chunks;
        for (const auto& report : enclosure->reports())
            if (report.set)
                chunks.emplace_back(report.bytes[1], report.bytes[0]);
        return chunks;
    }
    size_t getsLogged() const
    {
        size_t count = 0;
        for (const auto& report : enclosure->reports())
            count += report.set ? 0 : 1;
        return count;
    }
};

// The values wrap after 255, and since 256 is no multiple of 62, neighbouring chunks start with
// different values. A lost or swapped chunk therefore changes the joined bytes and not just their
// number.
Bytes counting(size_t length)
{
    Bytes bytes(length);
    for (size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<uint8_t>(i);
    return bytes;
}

TEST_F(HidTransportTest, PacketsAreCutIntoChunksOfAtMost62Bytes)
{
    struct Case {
        size_t length;
        std::vector<std::pair<int, int>> chunks; // (type, length byte)
    };
    // The length byte counts itself and the type byte, so a full chunk of 62 bytes carries 64. 125
    // bytes are cut into 62 + 62 + 1, giving types 1, 2, 3 and length bytes 64, 64, 3. An empty
    // packet still goes out as one single chunk of length 2.
    const Case cases[] = {
        {0, {{0, 2}}},
        {62, {{0, 64}}},
        {63, {{1, 64}, {3, 3}}},
        {124, {{1, 64}, {3, 64}}},
        {125, {{1, 64}, {2, 64}, {3, 3}}},
    };
    for (const Case& c : cases) {
        enclosure->clearLog();
        // Not a request: the enclosure only joins it.
        Bytes packet = counting(c.length);
        if (!packet.empty())
            packet[0] = 0x77;
        ASSERT_TRUE(adapter->sendPacket(packet)) << c.length;
        EXPECT_EQ(chunksSent(), c.chunks) << c.length;
        Bytes joined;
        // The payload lies from byte 2 up to the length byte's value; anything in the report
        // behind that is left out.
        for (const auto& report : enclosure->reports())
            joined.insert(joined.end(), report.bytes.begin() + 2, report.bytes.begin() + report.bytes[0]);
        EXPECT_EQ(joined, packet) << c.length;
    }
}

TEST_F(HidTransportTest, AFailedChunkEndsThePacket)
{
    enclosure->refuseSetReport(2);
    EXPECT_FALSE(adapter->sendPacket(counting(125)));
    // The first chunk went out; the refused second one and the third did not.
    EXPECT_EQ(chunksSent(), (std::vector<std::pair<int, int>>{{1, 64}}));
}

TEST_F(HidTransportTest, ChunksOfAnAnswerAreJoinedUntilTheLastOrASingle)
{
    const Bytes first = counting(62);
    // A single chunk (type 0) ends a packet that a first chunk began, and its bytes are kept: 62 +
    // 2 = 64.
    enclosure->scriptReports({chunkReport(1, first), chunkReport(0, {0xAA, 0xBB})});
    Bytes expected = first;
    expected.insert(expected.end(), {0xAA, 0xBB});
    EXPECT_EQ(adapter->recvPacket(), expected);

    enclosure->scriptReports({chunkReport(1, first), chunkReport(2, first), chunkReport(3, {0x01})});
    EXPECT_EQ(adapter->recvPacket().size(), 125u);

    // A type outside the table ends the packet like a single chunk.
    enclosure->scriptReports({chunkReport(9, {0x02, 0x00})});
    EXPECT_EQ(adapter->recvPacket(), (Bytes{0x02, 0x00}));
}

TEST_F(HidTransportTest, MalformedOrFailedChunksEndThePacketEmpty)
{
    const Bytes payload = counting(62);
    // One bad chunk discards the whole packet, including good chunks before it: in the first
    // script 124 bytes have been collected when the empty chunk arrives. The third argument of
    // chunkReport replaces the length byte that would fit the payload.
    const std::vector<std::vector<Bytes>> scripts = {
        {chunkReport(1, payload), chunkReport(2, payload), chunkReport(0, {})}, // length byte 2
        {chunkReport(4, {0x0A})},                                               // transport error 0x0A
        {chunkReport(1, payload), chunkReport(0, {1, 2}, 1)},                   // length byte below 2
        {chunkReport(0, {1, 2}, 65)},                                           // beyond the report
        {Bytes{12, 0, 1, 2, 3, 4}},                                             // beyond the bytes read
        {Bytes{3}},                                                             // less than 2 bytes
        {Bytes{}},
    };
    for (size_t i = 0; i < scripts.size(); ++i) {
        enclosure->scriptReports(scripts[i]);
        EXPECT_TRUE(adapter->recvPacket().empty()) << i;
    }
    // Starts as a type other than the expected one, so the check below proves that recvChunk set
    // it.
    ChunkType type = ChunkType::Single;
    uint8_t code = 0;
    enclosure->scriptReports({chunkReport(4, {0x0A})});
    // The error's byte comes back twice, as the chunk's one byte of payload and as the code.
    EXPECT_TRUE(adapter->recvChunk(type, code).size() == 1);
    EXPECT_EQ(type, ChunkType::TransportError);
    EXPECT_EQ(code, 0x0A);
    // A report too short to hold a type is handed on as a transport error too, but with no
    // payload.
    enclosure->scriptReports({Bytes{1}});
    EXPECT_TRUE(adapter->recvChunk(type, code).empty());
    EXPECT_EQ(type, ChunkType::TransportError);
}

TEST_F(HidTransportTest, TheLongestAnswerComesWholeAndAnEndlessStreamOfMiddleChunksIsCutOff)
{
    // A group list of 255 groups of 255 LEDs behind the response's two bytes, in 62-byte chunks.
    const Bytes longest = counting(2 + 1 + 255 * (2 + 255));
    std::vector<Bytes> chunks;
    // The answer is 65538 bytes long, which makes 1057 full chunks and a last one of 4 bytes.
    for (size_t at = 0; at < longest.size(); at += 62) {
        const auto end = longest.begin() + static_cast<std::ptrdiff_t>(std::min(at + 62, longest.size()));
        const uint8_t type = at == 0 ? 1 : end == longest.end() ? 3 : 2;
        chunks.push_back(chunkReport(type, Bytes(longest.begin() + static_cast<std::ptrdiff_t>(at), end)));
    }
    enclosure->scriptReports(chunks);
    EXPECT_EQ(adapter->recvPacket(), longest);
    EXPECT_EQ(enclosure->scriptedLeft(), 0u);

    // Middle chunks without end: the reader stops once the packet outgrows the longest answer.
    chunks.pop_back();
    // Without its last chunk the script holds 65534 bytes, so the first of the 200 added chunks
    // already takes the packet past 65538. Fewer than 200 left shows that the reader got that far,
    // more than 100 that it stopped soon after.
    chunks.resize(chunks.size() + 200, chunkReport(2, counting(62)));
    enclosure->scriptReports(chunks);
    EXPECT_TRUE(adapter->recvPacket().empty());
    EXPECT_GT(enclosure->scriptedLeft(), 100u);
    EXPECT_LT(enclosure->scriptedLeft(), 200u);
}

TEST_F(HidTransportTest, RandomReportsNeverTakeTheReaderOutOfItsBounds)
{
    // The fixed seed gives the same reports on every run, so a failure can be repeated.
    std::mt19937 random(20260101);
    std::vector<Bytes> reports;
    for (int i = 0; i < 400; ++i) {
        // Lengths run from 0 to 69, which covers empty reports and ones longer than 64 bytes.
        Bytes report(random() % 70);
        for (auto& byte : report)
            byte = static_cast<uint8_t>(random());
        if (report.size() > 1 && random() % 2)
            report[1] = static_cast<uint8_t>(random() % 6); // mostly known chunk types
        // About half of the reports get a length byte from 2 to 64, so that many get past the
        // length check and reach the joining of chunks.
        if (!report.empty() && random() % 2)
            report[0] = static_cast<uint8_t>(2 + random() % 63);
        reports.push_back(report);
    }
    enclosure->scriptReports(reports);
    // One answer may use up several reports or just one, so the loop goes by what is left of the
    // script and not by a count of calls.
    while (enclosure->scriptedLeft() > 0) {
        const Bytes answer = adapter->getCommand(Kelvor::AbstractHIDLegendAdapterPrivate::Function::RAIDMode, {});
        EXPECT_LE(answer.size(), 2u + 1 + 255 * (2 + 255));
    }
    // Whatever came, the locks are free again.
    std::unique_lock<std::mutex> command(Kelvor::hidCommandMutex(), std::try_to_lock);
    EXPECT_TRUE(command.owns_lock());
}

TEST_F(HidTransportTest, ReportsOutlastingTheirTimeOutCountAsFailed)
{
    enclosure->stallNextTransfer(std::chrono::milliseconds(1001));
    EXPECT_FALSE(adapter->writeHID(Bytes(65, 0)));
    enclosure->stallNextTransfer(std::chrono::milliseconds(1001));
    EXPECT_TRUE(adapter->readHID(64).empty());
    // The limit itself still counts as in time: 1000 ms succeeds where 1001 ms failed.
    enclosure->stallNextTransfer(std::chrono::milliseconds(1000));
    EXPECT_EQ(adapter->readHID(64).size(), 64u);
    // A report longer than the device's reports fails at once.
    EXPECT_FALSE(adapter->writeHID(Bytes(66, 0)));
}

TEST_F(HidTransportTest, EveryReportWaitsItsPauseHoweverLongTheLastOneIsPast)
{
    using std::chrono::milliseconds;
    // The quiet times are none, exactly the pause, and far more than it. In each case the write
    // and the read sleep 20 ms apiece, so time already passed is not credited against the pause.
    for (const auto quiet : {milliseconds(0), milliseconds(20), milliseconds(1000)}) {
        manualClock().advance(quiet);
        manualClock().clearSleeps();
        EXPECT_TRUE(adapter->writeHID(Bytes(65, 0))) << quiet.count();
        EXPECT_EQ(adapter->readHID(64).size(), 64u) << quiet.count();
        EXPECT_EQ(manualClock().sleeps(), (std::vector<platform::Clock::Duration>{milliseconds(20), milliseconds(20)}))
            << quiet.count();
    }
}

TEST_F(HidTransportTest, NothingIsExchangedWhileTheHostSleeps)
{
    machine.world().power().send(platform::power_message::kSystemWillSleep, 1);
    // The adapter has to have taken in the sleep message before the exchanges below mean anything.
    ASSERT_TRUE(eventually([&] { return adapter->isHostAsleep(); }));
    manualClock().clearSleeps();
    EXPECT_FALSE(adapter->writeHID(Bytes(65, 0)));
    EXPECT_TRUE(adapter->readHID(64).empty());
    EXPECT_FALSE(adapter->sendPacket({1, 2, 3}));
    EXPECT_TRUE(enclosure->reports().empty());
    EXPECT_TRUE(manualClock().sleeps().empty()); // not even the pause before a report
}

TEST_F(HidTransportTest, ResetSendsTheResetChunkUnderTheSessionLockOnly)
{
    EXPECT_TRUE(adapter->reset());
    ASSERT_EQ(chunksSent(), (std::vector<std::pair<int, int>>{{5, 2}}));

    enclosure->clearLog();
    // A second lock on the enclosure's serial stands in for another process. That it can be taken
    // at all also shows that the first reset released its own.
    FileBasedMutex otherProcess(enclosure->config().hidSerial.c_str());
    ASSERT_TRUE(otherProcess.tryLock(1));
    const auto before = manualClock().steadyNow();
    EXPECT_FALSE(adapter->reset());
    EXPECT_TRUE(enclosure->reports().empty());
    // The reset waits at least two seconds of manual time for the lock before it gives up, and
    // sends nothing.
    EXPECT_GE(manualClock().steadyNow() - before, std::chrono::milliseconds(2000));
    otherProcess.unlock();
    EXPECT_TRUE(adapter->reset());
}

} // namespace
