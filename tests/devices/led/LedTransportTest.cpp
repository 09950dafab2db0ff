// The LED controller's packet layer over the simulated MCU: chunks out and back, the answer
// header, the reset exchange, the API probe and the device lock.

#include "LedFixture.h"
#include "devices/core/FileBasedMutex.h"

#include <numeric>

using namespace Kelvor;
using namespace tw::test;
using ChunkType = AbstractASMLegendAdapterPrivate::ChunkType;
using Function = AbstractASMLegendAdapterPrivate::Function;

namespace {

// Unlike the request tests, every test here starts from the same default controller, with the
// packets from building the device already cleared.
class LedTransportTest : public LedTest {
protected:
    void SetUp() override
    {
        controller = plug();
        device = std::make_unique<TestLedDevice>(driveEntry("disk6"));
        controller->clearLogs();
    }

    std::shared_ptr<LedController> controller;
    std::unique_ptr<TestLedDevice> device;
};

// The values run from 1 upwards and wrap to 0 after 255. Neighbouring bytes differ, so a lost,
// repeated or swapped chunk changes the joined result.
Bytes counting(size_t size)
{
    Bytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), uint8_t{1});
    return bytes;
}

/** A 16-byte answer chunk: length, type, then the payload and zeros. */
Bytes rawChunk(uint8_t length, uint8_t type, const Bytes& payload = {})
{
    Bytes chunk(16, 0);
    chunk[0] = length;
    chunk[1] = type;
    // At most 14 bytes are copied, while the length byte is taken as given. A test can thus
    // announce more or less than the chunk really holds.
    std::copy_n(payload.begin(), std::min<size_t>(payload.size(), 14), chunk.begin() + 2);
    return chunk;
}

// A full chunk is 62 bytes of packet plus length and type, 64 in all. 130 bytes split into 62, 62
// and 6, so the last chunk has length 8. Type 0 is a whole packet, 2 the first chunk, 3 a middle
// one and 4 the last.
TEST_F(LedTransportTest, PacketsAreCutIntoChunksOfAtMost62Bytes)
{
    struct Case {
        size_t size;
        std::vector<std::pair<uint8_t, uint8_t>> chunks; // (length byte, type)
    };
    const Case cases[] = {
        {62, {{64, 0}}},
        {63, {{64, 2}, {3, 4}}},
        {124, {{64, 2}, {64, 4}}},
        {130, {{64, 2}, {64, 3}, {8, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        controller->clearLogs();
        // A function-7 GET: the MCU answers it as an unknown function, so nothing else is sent.
        Bytes packet{0x01, 0x07, 0x02};
        const Bytes tail = counting(c.size - packet.size());
        packet.insert(packet.end(), tail.begin(), tail.end());
        ASSERT_TRUE(device->sendPacket(packet));

        const auto chunks = controller->chunks();
        ASSERT_EQ(chunks.size(), c.chunks.size());
        Bytes joined;
        for (size_t i = 0; i < chunks.size(); ++i) {
            EXPECT_EQ(chunks[i].size(), c.chunks[i].first) << "only the chunk's own length is sent";
            EXPECT_EQ(chunks[i][0], c.chunks[i].first);
            EXPECT_EQ(chunks[i][1], c.chunks[i].second);
            // The two header bytes are skipped so that only the packet's own bytes are joined.
            joined.insert(joined.end(), chunks[i].begin() + 2, chunks[i].end());
        }
        EXPECT_EQ(joined, packet);
        ASSERT_FALSE(controller->packets().empty()) << "the MCU received no packet";
        EXPECT_EQ(controller->packets().back(), packet) << "the MCU put the packet together again";
    }
}

TEST_F(LedTransportTest, AFailedChunkEndsTheSending)
{
    // Only the first command fails. 130 bytes would need three chunks, so any chunk in the log
    // would mean that sending went on after the failure.
    controller->failCommands(1);
    EXPECT_FALSE(device->sendPacket(counting(130)));
    EXPECT_TRUE(controller->chunks().empty()) << "no chunk follows the failed first one";

    // A packet refused as a whole fails with the command of its last chunk.
    controller->failPackets([](const Bytes& packet) { return packet.size() > 3 && packet[3] == 0x08; });
    EXPECT_FALSE(device->setCommand(Function::LEDManagement, {0x08, 0x01}));
    EXPECT_FALSE(controller->suspended());
    controller->failPackets(nullptr);
    EXPECT_TRUE(device->setCommand(Function::LEDManagement, {0x08, 0x01}));
    EXPECT_TRUE(controller->suspended());
}

TEST_F(LedTransportTest, AnswersArriveInChunksOf14Bytes)
{
    // The user LEDs: 1 + 12 * 10 bytes after the answer header, nine chunks.
    const Bytes answer = device->getCommand(Function::LEDManagement, {0x01});
    // The header is already stripped here. With it the MCU sends 123 bytes, which is eight chunks
    // of 14 and one of 11.
    ASSERT_EQ(answer.size(), 121u);
    EXPECT_EQ(answer[0], 12);
    // Record 11 starts at 1 + 110, behind the count and eleven records of ten bytes, and its id is
    // the record's second byte.
    EXPECT_EQ(answer[1 + 10 * 11 + 1], 11) << "the last record's LED id";
}

TEST_F(LedTransportTest, ReceivingStopsAtMalformedChunks)
{
    struct Case {
        const char* name;
        std::vector<Bytes> chunks;
    };
    const Case cases[] = {
        {"length 0", {rawChunk(0, 0, {0x02, 0x00})}},
        {"length 2 after a first chunk", {rawChunk(16, 2, counting(14)), rawChunk(2, 4)}},
        {"length 0 after a first chunk", {rawChunk(16, 2, counting(14)), rawChunk(0, 4)}},
        {"length 1, shorter than its header", {rawChunk(1, 0, {0x02, 0x00})}},
        {"transport error", {rawChunk(4, 5, {0x02, 0x00})}},
        {"transport error after a first chunk", {rawChunk(16, 2, counting(14)), rawChunk(4, 5, {0x02, 0x00})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller->queueRawChunks(c.chunks);
        // The result is empty even when a good first chunk came before: a packet that breaks off
        // is never handed over in part.
        EXPECT_TRUE(device->recvPacket().empty());
    }
    // Chunk types other than 2, 3 and 5 end a packet.
    controller->queueRawChunks({rawChunk(16, 2, counting(14)), rawChunk(5, 9, {0xA, 0xB, 0xC})});
    // Type 9 is treated like a last chunk: its length 5 gives three more bytes behind the first
    // 14.
    Bytes expected = counting(14);
    expected.insert(expected.end(), {0xA, 0xB, 0xC});
    EXPECT_EQ(device->recvPacket(), expected);
}

TEST_F(LedTransportTest, AChunkLongerThanTheReadIsFilledWithZeros)
{
    // Length 40: the 14 bytes read, then zeros up to 38, and nothing read past the 16 bytes.
    controller->queueRawChunks({rawChunk(40, 0, counting(14))});
    // Starts with a value the call must change, so the check below shows that recvChunk really
    // wrote the type.
    ChunkType type = ChunkType::TransportError;
    const Bytes payload = device->recvChunk(type);
    EXPECT_EQ(type, ChunkType::Single);
    Bytes expected = counting(14);
    expected.resize(38, 0);
    EXPECT_EQ(payload, expected);

    controller->queueRawChunks({rawChunk(255, 0, counting(14))});
    // 255 is the largest length a byte can announce; less the two header bytes that leaves 253.
    EXPECT_EQ(device->recvChunk(type).size(), 253u);
}

TEST_F(LedTransportTest, AChunkShorterThanItsHeaderIsRefusedWithoutAllocating)
{
    // What a length byte lets a received chunk take: nothing below the two header bytes, never
    // more than the byte can announce.
    for (unsigned length : {0u, 1u, 2u, 3u, 16u, 17u, 255u}) {
        SCOPED_TRACE(length);
        // A chunk that says "whole packet" and carries what looks like an answer.
        controller->queueRawChunks({rawChunk(static_cast<uint8_t>(length), 0, {0x02, 0x00, 0xAA})});
        ChunkType type = ChunkType::First;
        const Bytes payload = device->recvChunk(type);
        // Below 2 the subtraction of the header would go under zero, so these lengths are reported
        // as a transport error and nothing is taken from the chunk.
        if (length < 2) {
            EXPECT_TRUE(payload.empty()) << "none of it is taken";
            EXPECT_EQ(type, ChunkType::TransportError);
            continue;
        }
        // The size follows the announced length and not the bytes read: 16 gives 14, and 17
        // already gives 15, one more than a read delivers.
        EXPECT_EQ(payload.size(), length - 2);
        EXPECT_EQ(type, ChunkType::Single);
    }
}

TEST_F(LedTransportTest, AnEndlessAnswerIsCutOff)
{
    controller->streamMiddleChunks(true);
    size_t reads = 0;
    // The hook counts the reads by their command byte 0xD1. It captures a local variable by
    // reference, so it has to be removed before the test ends.
    controller->setHook([&](const platform::sim::KitCommand& command) {
        if (command.cdb[0] == 0xD1)
            ++reads;
    });
    EXPECT_TRUE(device->recvPacket().empty());
    // Cut off at 4096 bytes, read 14 at a time.
    EXPECT_LE(reads, 4096u / 14 + 1);
    controller->streamMiddleChunks(false);
    controller->setHook(nullptr);
    // The next request is answered normally.
    EXPECT_EQ(device->getCommand(Function::DeviceInformation, {0x05}), (Bytes{2, 0, 0}));
}

TEST_F(LedTransportTest, OnlyTheLowNibbleOfTheStatusCounts)
{
    struct Case {
        Bytes answer;
        Bytes data;
    };
    // Status 0x10 counts as success because its low nibble is 0, while 0x01 fails. 0xF0 succeeds
    // too but brings no data, so its result looks the same as a failure. The first byte must be
    // 02, and an answer of one byte is too short for the header.
    const Case cases[] = {
        {{0x02, 0x10, 0xAA, 0xBB}, {0xAA, 0xBB}},
        {{0x02, 0xF0}, {}},
        {{0x02, 0x01, 0xAA}, {}},
        {{0x03, 0x00, 0xAA}, {}},
        {{0x02}, {}},
    };
    for (const Case& c : cases) {
        controller->replaceNextAnswer(c.answer);
        EXPECT_EQ(device->getCommand(Function::DeviceInformation, {0x02}), c.data);
        // The replacement serves a single answer, so it is set again for the second way of asking.
        controller->replaceNextAnswer(c.answer);
        EXPECT_EQ(device->setCommandWithAswer(Function::LEDManagement, {0x02, 0x01, 0x04}), c.data);
    }
    EXPECT_EQ(ledRequests(*controller, 0x02).front(), ledPacket(3, {0x02, 0x01, 0x04}));
}

TEST_F(LedTransportTest, TheResetAnswerIsTwoBytesWithAStatusBelow16)
{
    // Here the whole status byte counts, unlike in ordinary answers: 0x0F is still accepted and
    // 0x10 is not. The length must be exactly two, so an extra byte also means failure.
    const std::pair<Bytes, bool> cases[] = {
        {{0x05, 0x00}, true}, {{0x05, 0x0F}, true},  {{0x05, 0x10}, false},
        {{0x05}, false},      {{0x06, 0x00}, false}, {{0x05, 0x00, 0x00}, false},
    };
    for (const auto& [answer, accepted] : cases) {
        controller->replaceNextAnswer(answer);
        EXPECT_EQ(device->reset(), accepted);
    }
    EXPECT_EQ(controller->packets().back(), (Bytes{0x04, 0x01}));
}

TEST_F(LedTransportTest, TheAPIProbeAnswersWithTheVersion)
{
    EXPECT_EQ(device->apiVersion().major, 2);
    EXPECT_EQ(device->apiVersion().minor, 1);

    auto config = ledConfig("disk7", "RWN0007");
    config.mcu.apiMinor = 3;
    config.mcu.apiPatch = 7;
    auto probed = plug(config);
    TestLedDevice other(driveEntry("disk7"));
    // Building the device already probed once; claiming the version probes again and has to give
    // the same configured 2.3.7.
    const auto version = other.claimAPIVersion();
    EXPECT_EQ((std::array<int, 3>{version.major, version.minor, version.patch}), (std::array<int, 3>{2, 3, 7}));
    // The reset goes first, then the bare probe outside the packet layer.
    EXPECT_EQ(probed->packets().back(), (Bytes{0x04, 0x01}));

    // Every byte of the signature counts, the eighth too.
    auto unsignedConfig = ledConfig("disk9", "RWN0009");
    // Only the last of the eight signature bytes is changed, which is enough for the version to
    // stay at zero.
    unsignedConfig.mcu.apiSignature[7] = '3';
    plug(unsignedConfig);
    EXPECT_EQ(TestLedDevice(driveEntry("disk9")).apiVersion().major, 0);

    auto silentConfig = ledConfig("disk8", "RWN0008");
    // This controller leaves the probe unanswered. Both the claimed and the stored version are
    // then zero, and the device can still be built.
    silentConfig.mcu.apiProbe = false;
    plug(silentConfig);
    TestLedDevice silent(driveEntry("disk8"));
    EXPECT_EQ(silent.claimAPIVersion().major, 0);
    EXPECT_EQ(silent.apiVersion().minor, 0);
}

TEST_F(LedTransportTest, NothingIsSentWhileAnotherHoldsTheDeviceLock)
{
    clock.clock().clearSleeps();
    // The lock goes by the controller's serial number, so a second mutex with that name keeps the
    // device from sending.
    FileBasedMutex elsewhere("RWN0001");
    ASSERT_TRUE(elsewhere.tryLock(100));
    EXPECT_TRUE(device->getCommand(Function::DeviceInformation, {0x01}).empty());
    EXPECT_FALSE(device->setCommand(Function::LEDManagement, {0x08, 0x01}));
    EXPECT_FALSE(device->reset());
    EXPECT_EQ(device->claimAPIVersion().major, 0);
    EXPECT_TRUE(controller->chunks().empty());
    // Each request waited out the lock's second.
    EXPECT_GE(clock.clock().totalSlept(), std::chrono::milliseconds(4000));
    elsewhere.unlock();
    // The same device works again once the lock is released, so the refusals left nothing behind.
    EXPECT_TRUE(device->reset());
}

TEST_F(LedTransportTest, ADriveWithoutItsControllerAnswersNothing)
{
    // Only the drive is plugged, with no LED controller behind it. Building the device still
    // succeeds, and its queries leave empty or zero values.
    machine.world().drives().plug(driveConfig("disk9"));
    TestLedDevice missing(driveEntry("disk9"));
    EXPECT_EQ(missing.apiVersion().major, 0);
    EXPECT_TRUE(missing.groups().empty());
    EXPECT_TRUE(missing.systemLEDs().empty());
    EXPECT_FALSE(missing.supportsLEDRequests());
    EXPECT_FALSE(missing.sendChunk(nullptr, 0, ChunkType::Single));
}

} // namespace
