// The simulated controller model at its request interface: list paging as the host sends it,
// the header sent ahead by the DriverKit extension, the event queue, the scripted responder,
// time synchronisation, SMART sectors and the scenario description of disks and arrays.
#include "SimulatedMachine.h"

#include "platform/Bytes.h"
#include "sim/devices/quillet/QuilletEnclosure.h"
#include "sim/devices/quillet/QuilletScenario.h"

#include <gtest/gtest.h>

using namespace platform::sim;
namespace b = platform::bytes;

namespace {

// Builds a host request with the two leading block bytes and a length equal to the data size. A
// read that carries no data therefore gets length 0, and its caller must set the expected reply
// size itself.
QuilletRequest request(uint8_t c, uint8_t f, std::vector<uint8_t> data, QuilletFlow flow = QuilletFlow::Both)
{
    QuilletRequest r;
    r.block[0] = c;
    r.block[1] = f;
    r.flow = flow;
    // The size is read before the vector is moved on the next line; afterwards it could no longer
    // be relied on.
    r.length = static_cast<uint32_t>(data.size());
    r.data = std::move(data);
    return r;
}

// Builds a list request whose buffer is a 16-byte header plus room for the asked number of
// records, so 3 records of 248 bytes need 760 bytes. Type 1 walks the ids from start, type 2 asks
// for exactly one id. The reply comes back in the same layout, with the returned count at offset 6
// and the next start at offset 8.
QuilletRequest pagedList(uint8_t c, uint8_t f, uint8_t type, uint16_t start, uint16_t capacity, size_t recordSize)
{
    std::vector<uint8_t> data(16 + capacity * recordSize, 0);
    data[1] = type;
    b::setU16le(data.data(), 2, start);
    b::setU16le(data.data(), 4, capacity);
    QuilletRequest r = request(c, f, std::move(data));
    // Block byte 15 goes with the form that has a page header; the records-only request further
    // down leaves it alone and gets its records from offset 0.
    r.block[15] = 1;
    return r;
}

// The ids are even, so position and id differ from the second disk on, and the odd ids are free
// for asking after a disk that does not exist.
QuilletEnclosureConfig fiveDisks()
{
    QuilletEnclosureConfig config;
    for (uint16_t id = 0; id < 5; ++id) {
        QuilletDisk disk;
        disk.id = static_cast<uint16_t>(id * 2); // ids 0, 2, 4, 6, 8
        config.model.disks.push_back(disk);
    }
    return config;
}

class QuilletModelTest : public ::testing::Test {
protected:
    tw::test::SimulatedMachine machine;
};

TEST_F(QuilletModelTest, ListsHonourThePageHeaderAndThePredefinedForm)
{
    auto enclosure = machine.plug(fiveDisks());
    QuilletController& c = enclosure->controller();

    // Starting at 0 with room for three takes ids 0, 2 and 4, so the next start is 6, an id and
    // not the position 3. The id sits at offset 36 of a record, which puts the second one at 16 +
    // 248 + 36.
    QuilletReply page = c.handle(pagedList(0xF3, 0x09, 1, 0, 3, 248));
    ASSERT_EQ(page.status, 0);
    EXPECT_EQ(b::u16le(page.data.data(), 6), 3); // returned
    EXPECT_EQ(b::u16le(page.data.data(), 8), 6); // next start: the next id
    EXPECT_EQ(b::u16le(page.data.data(), 16 + 248 + 36), 2);
    // Ids 6 and 8 are left, two for three places, and 0xFFFF as next start says the list has
    // ended.
    page = c.handle(pagedList(0xF3, 0x09, 1, 6, 3, 248));
    EXPECT_EQ(b::u16le(page.data.data(), 6), 2);
    EXPECT_EQ(b::u16le(page.data.data(), 8), 0xFFFF);
    // A capacity beyond the buffer is the buffer's.
    QuilletRequest lying = pagedList(0xF3, 0x09, 1, 0, 1, 248);
    // The header now claims 500 records while the buffer still has room for one, 16 + 248 bytes.
    // The count must follow the buffer, or the reply would be written past its end.
    b::setU16le(lying.data.data(), 4, 500);
    page = c.handle(lying);
    EXPECT_EQ(b::u16le(page.data.data(), 6), 1);
    // One object by id; an id the controller does not have.
    page = c.handle(pagedList(0xF3, 0x09, 2, 4, 1, 248));
    EXPECT_EQ(b::u16le(page.data.data(), 6), 1);
    EXPECT_EQ(b::u16le(page.data.data(), 16 + 36), 4);
    // Id 5 lies between 4 and 6, so status 55 shows that type 2 wants an exact match and does not
    // move on to the next id.
    EXPECT_EQ(c.handle(pagedList(0xF3, 0x09, 2, 5, 1, 248)).status, 55);

    // Records only: block byte 2 says from the start (255) or which id; places not filled get
    // the record's unused mark.
    QuilletRequest predefined = request(0xF1, 0x1E, std::vector<uint8_t>(8 * 64, 0));
    // The buffer has eight places of 64 bytes for five disks: places 0 to 4 are filled, the last
    // with id 8, and from place 5 on the byte at offset 5 is 0xFF.
    predefined.block[2] = 255;
    QuilletReply records = c.handle(predefined);
    ASSERT_EQ(records.data.size(), 8u * 64);
    EXPECT_EQ(b::u16le(records.data.data(), 4 * 64), 8);
    EXPECT_EQ(records.data[4 * 64 + 5], 0);
    EXPECT_EQ(records.data[5 * 64 + 5], 0xFF);
    // With an id in byte 2 a single record comes back. Place 1 is unused although id 8 would
    // follow, so the id is no starting point here.
    predefined.block[2] = 6;
    records = c.handle(predefined);
    EXPECT_EQ(b::u16le(records.data.data(), 0), 6);
    EXPECT_EQ(records.data[1 * 64 + 5], 0xFF);

    // A list scripted not to page on answers its own start again.
    enclosure->model().setStuckPaging(0xF3, 0x09, true);
    // Start 2 with room for two would normally give 6 as next start. The answer 2 is what a host
    // loop must notice, or it would ask for the same page forever.
    page = c.handle(pagedList(0xF3, 0x09, 1, 2, 2, 248));
    EXPECT_EQ(b::u16le(page.data.data(), 8), 2);
}

TEST_F(QuilletModelTest, HeaderSentAheadCreatesOnce)
{
    QuilletEnclosureConfig config = fiveDisks();
    config.transport = QuilletTransport::DriverDext;
    auto enclosure = machine.plug(config);
    QuilletController& c = enclosure->controller();
    // The 432-byte header carries 0xFFFF where the reply later holds the new group's id, and the
    // ids 0 and 2 at offsets 48 and 50 are both disks of fiveDisks().
    std::vector<uint8_t> group(432, 0);
    b::setU16le(group.data(), 0, 0xFFFF);
    group[20] = 1;
    group[47] = 2;
    b::setU16le(group.data(), 48, 0);
    b::setU16le(group.data(), 50, 2);
    EXPECT_EQ(c.handle(request(0xF1, 0x1F, group, QuilletFlow::ToController)).status, 0);
    EXPECT_TRUE(enclosure->model().groups().empty()); // only the header went ahead
    // The read repeats the same two leading bytes and completes the creation. It has no data of
    // its own, so the length is set by hand to the size of the header.
    QuilletRequest read = request(0xF1, 0x1F, {}, QuilletFlow::FromController);
    read.length = 432;
    const QuilletReply answer = c.handle(read);
    ASSERT_EQ(answer.status, 0);
    EXPECT_EQ(b::u16le(answer.data.data(), 0), 0); // the new group's id
    EXPECT_EQ(enclosure->model().groups().size(), 1u);
}

TEST_F(QuilletModelTest, EventQueueIsReadSixAtATime)
{
    auto enclosure = machine.plug(fiveDisks());
    QuilletModel& model = enclosure->model();
    // Eight events are more than one reply holds. The device number and time stamp rise with the
    // index, so the checks below can tell which event landed where.
    for (uint16_t i = 0; i < 8; ++i) {
        QuilletEvent e;
        e.eventClass = 2;
        e.code = 17;
        e.device = i;
        e.severity = 3;
        e.timeStamp = 1000 + i;
        e.sense = std::vector<uint8_t>(40, 0xAB); // more than fits
        model.injectEvent(e);
    }
    // The buffer is 4 bytes of lead plus six events of 64 bytes, 388 in all, and byte 0 of the
    // reply is the number of events in it.
    QuilletReply first = enclosure->controller().handle(request(0xF4, 0x00, std::vector<uint8_t>(388, 0)));
    ASSERT_EQ(first.data.size(), 388u);
    EXPECT_EQ(first.data[0], 6);
    const uint8_t* e = first.data.data() + 4;
    EXPECT_EQ(b::u32le(e, 0), 1000u);
    // Class and code share one 32-bit value: class 2 in the upper half, code 17 (0x11) in the
    // lower.
    EXPECT_EQ(b::u32le(e, 8), 0x00020011u);
    EXPECT_EQ(e[12], 3);
    // The 40 sense bytes are cut to 30, and the length byte gives what was kept, not what was
    // injected.
    EXPECT_EQ(e[32], 30);
    // Offset 4 holds a number that goes up by one from event to event.
    EXPECT_EQ(b::u32le(e + 64, 4), b::u32le(e, 4) + 1);
    // Reading takes events off the queue, so the second request gets the remaining two, the last
    // being device 7, and nothing stays pending.
    QuilletReply second = enclosure->controller().handle(request(0xF4, 0x00, std::vector<uint8_t>(388, 0)));
    EXPECT_EQ(second.data[0], 2);
    EXPECT_EQ(b::u16le(second.data.data(), 4 + 64 + 14), 7);
    EXPECT_EQ(model.pendingEvents(), 0u);
}

TEST_F(QuilletModelTest, ResponderRecordsAndAnswersItsScript)
{
    auto enclosure = machine.plug(fiveDisks());
    QuilletController& c = enclosure->controller();
    QuilletResponder& responder = enclosure->model().responder();
    QuilletRequest phy = request(0xD2, 0x02, std::vector<uint8_t>(24, 0x11));
    phy.block[2] = 3;
    QuilletReply reply = c.handle(phy);
    EXPECT_EQ(reply.status, 0);
    EXPECT_EQ(reply.data, std::vector<uint8_t>(24, 0x11)); // unscripted: the data comes back
    // The standing script is set first, yet the one-time answer is used up before it: status 26
    // comes once, then status 0. The scripted bytes replace the front of the request's data and
    // the rest stays, hence 1, 2, 3 and then 0x11.
    responder.script(0xD2, 0x02, {0, {1, 2, 3}});
    responder.scriptOnce(0xD2, 0x02, {26, {}});
    EXPECT_EQ(c.handle(phy).status, 26);
    reply = c.handle(phy);
    EXPECT_EQ(reply.status, 0);
    EXPECT_EQ(std::vector<uint8_t>(reply.data.begin(), reply.data.begin() + 4), (std::vector<uint8_t>{1, 2, 3, 0x11}));
    // All three requests are recorded, whether echoed, failed or answered by script, and each
    // keeps its block bytes.
    ASSERT_EQ(responder.requests(0xD2, 0x02).size(), 3u);
    EXPECT_EQ(responder.requests(0xD2, 0x02)[0].block[2], 3);
    // Requests no part takes stay unknown until a test scripts them.
    EXPECT_EQ(c.handle(request(0xF8, 0x01, std::vector<uint8_t>(8, 0))).status, kQuilletUnknownRequest);
    responder.script(0xF8, 0x01, {0, {}});
    EXPECT_EQ(c.handle(request(0xF8, 0x01, std::vector<uint8_t>(8, 0))).status, 0);
}

TEST_F(QuilletModelTest, TimeStampPacketsAreKeptAndMalformedOnesRefused)
{
    auto enclosure = machine.plug(fiveDisks());
    std::vector<uint8_t> packet(36, 0);
    packet[0] = 0xA4;
    packet[1] = 0x0F;
    b::setU16le(packet.data(), 16, 16);
    // The time is three 16-bit words, highest first, each stored low byte first: 0x0001, 0x6775
    // and 0x2E40 make 0x167752E40.
    b::setU16le(packet.data(), 24, 0x0001);
    b::setU16le(packet.data(), 26, 0x6775);
    b::setU16le(packet.data(), 28, 0x2E40);
    EXPECT_EQ(enclosure->controller().handle(request(0xFD, 0x00, packet)).status, 0);
    EXPECT_EQ(enclosure->model().timeSync().controllerTime(), 0x167752E40ull);
    b::setU16le(packet.data(), 16, 200); // more data than came
    EXPECT_EQ(enclosure->controller().handle(request(0xFD, 0x00, packet)).status, 7);
    // The refused packet is kept as well, so a test can look at what was sent.
    EXPECT_EQ(enclosure->model().timeSyncPackets().size(), 2u);
}

TEST_F(QuilletModelTest, TimeStampPacketsStayBoundedOverLongPolling)
{
    // A day of five-second polls syncs the clock 17280 times; only the latest packets are kept.
    auto enclosure = machine.plug(fiveDisks());
    std::vector<uint8_t> packet(36, 0);
    packet[0] = 0xA4;
    packet[1] = 0x0F;
    b::setU16le(packet.data(), 16, 16);
    // 86400 seconds in five-second steps give 17280, which fits in 16 bits. The lowest time word
    // can thus hold the whole counter while the upper words stay zero.
    constexpr uint16_t kPolls = 17280;
    for (uint16_t i = 1; i <= kPolls; ++i) {
        b::setU16le(packet.data(), 28, i);
        ASSERT_EQ(enclosure->controller().handle(request(0xFD, 0x00, packet)).status, 0);
    }
    // The newest packet is at the back and older ones have been dropped, but the packet count and
    // the controller's time still cover all 17280.
    const auto kept = enclosure->model().timeSyncPackets();
    EXPECT_LE(kept.size(), 256u);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(b::u16le(kept.back().data(), 28), kPolls);
    EXPECT_EQ(enclosure->model().timeSync().packetCount(), kPolls);
    EXPECT_EQ(enclosure->model().timeSync().controllerTime(), kPolls);
}

TEST_F(QuilletModelTest, SmartSectorsFollowTheAtaLayout)
{
    QuilletDisk disk;
    // Each entry gives id, flags, current value, worst value, raw bytes and threshold. The
    // threshold goes into a sector of its own, not into the data sector.
    disk.smart = {{5, 0x0033, 98, 97, {1, 2, 3, 4, 5, 6}, 10}, {194, 0x0022, 60, 50, {35}, 0}};
    // The table starts at offset 2 with 12 bytes per attribute, so the second id is at 14. Both
    // sectors are built from the disk description alone, with no enclosure plugged in.
    const auto data = QuilletSmart::dataSector(disk);
    EXPECT_EQ(data[2], 5);
    EXPECT_EQ(b::u16le(data.data(), 3), 0x0033);
    EXPECT_EQ(data[5], 98);
    EXPECT_EQ(data[6], 97);
    EXPECT_EQ(std::vector<uint8_t>(data.begin() + 7, data.begin() + 13), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(data[14], 194);
    const auto thresholds = QuilletSmart::thresholdSector(disk);
    EXPECT_EQ(thresholds[2], 5);
    EXPECT_EQ(thresholds[3], 10);
    for (const auto* sector : {&data, &thresholds}) {
        // The sum wraps at 256; a sector is valid when all its bytes, the checksum included, add
        // up to 0.
        uint8_t sum = 0;
        for (uint8_t byte : *sector)
            sum = static_cast<uint8_t>(sum + byte);
        EXPECT_EQ(sum, 0); // the checksum byte closes the sector
    }
}

TEST_F(QuilletModelTest, ScenarioDescribesDisksArraysSparesAndEvents)
{
    std::string error;
    ASSERT_TRUE(machine.world().loadScenarioText(R"({"devices": [{"kind": "quillet-enclosure", "serial": "S1",
        "linkType": 0, "lowPower": true, "alarmRinging": true, "activityRate": 120,
        "disks": [{"id": 0, "blocks": 2000000}, {"id": 1, "blocks": 2000000, "solidState": true,
                   "smart": [{"id": 194, "current": 70, "raw": "0x24"}]},
                  {"id": 2, "blocks": 2000000, "model": "Spare", "recordWithheld": true},
                  {"id": 3, "blocks": 2000000, "present": false}],
        "arrays": [{"name": "Pair", "raid": 1, "disks": [0, 1], "cachePolicy": 1}],
        "spares": [{"disk": 2, "array": 0}],
        "events": [{"class": 2, "code": 1, "device": 2, "severity": 2, "params": [1, 2]}]}]})",
                                                 &error))
        << error;
    auto enclosure = QuilletEnclosure::find("S1");
    ASSERT_TRUE(enclosure);
    QuilletModel& model = enclosure->model();
    ASSERT_EQ(model.disks().size(), 4u);
    EXPECT_TRUE(model.disk(1)->solidState);
    ASSERT_EQ(model.disk(1)->smart.size(), 1u);
    // The raw value is given as hex text and its lowest byte comes first.
    EXPECT_EQ(model.disk(1)->smart[0].raw[0], 0x24);
    EXPECT_FALSE(model.disk(3)->present);
    EXPECT_TRUE(model.disk(2)->recordWithheld);
    EXPECT_FALSE(model.disk(1)->recordWithheld);
    ASSERT_EQ(model.groups().size(), 1u);
    const QuilletGroup group = model.groups()[0];
    EXPECT_EQ(group.name, "Pair");
    // A mirror of two disks has the size of one, less the blocks the controller keeps for itself.
    EXPECT_EQ(group.blocks, 2000000u - kQuilletReservedBlocks);
    ASSERT_EQ(group.virtualDisks.size(), 1u);
    EXPECT_EQ(group.virtualDisks[0].status, 15);
    EXPECT_EQ(group.virtualDisks[0].cachePolicy, 1);
    EXPECT_EQ(model.disk(2)->dedicatedSpareOf, std::optional<uint16_t>(0));
    // Setting up the array and the spare leaves no event of its own in the queue.
    EXPECT_EQ(model.pendingEvents(), 1u); // only the described one
    EXPECT_EQ(model.settings().oem().linkType, 0);
    EXPECT_TRUE(model.settings().oem().lowPower);
    EXPECT_TRUE(model.alarmRinging());
    EXPECT_EQ(model.arrays().activityRate(), 120u);

    // A device entry that must be refused, and a piece of text its error message must contain.
    struct Case {
        const char* entry;
        const char* reason;
    };
    // The cases cover unknown keys, wrong types, values out of range, a repeated id and references
    // to disks or arrays that are not there. Array failures carry the controller's own status: 57
    // for RAID 5 on two disks, and 55 for disk 7, as for the missing id in the list test.
    const Case cases[] = {
        {R"({"kind": "quillet-enclosure", "disks": [{"id": 0, "colour": 1}]})", "unknown key \"colour\""},
        {R"({"kind": "quillet-enclosure", "disks": [{"blocks": 5}]})", "\"id\""},
        {R"({"kind": "quillet-enclosure", "disks": [{"id": 0, "recordWithheld": 1}]})", "\"recordWithheld\""},
        {R"({"kind": "quillet-enclosure", "disks": [{"id": 0, "smart": [{"id": 1, "pitch": 2}]}]})", "\"pitch\""},
        {R"({"kind": "quillet-enclosure", "disks": [{"id": 0}, {"id": 0}]})", "twice"},
        {R"({"kind": "quillet-enclosure", "arrays": [{"raid": 5, "size": 1}]})", "unknown key \"size\""},
        {R"({"kind": "quillet-enclosure", "disks": [{"id": 0}, {"id": 1}], "arrays": [{"name": "A", "raid": 5, "disks": [0, 1]}]})",
         "status 57"},
        {R"({"kind": "quillet-enclosure", "disks": [{"id": 0}], "arrays": [{"name": "A", "raid": 1, "disks": [0, 7]}]})",
         "status 55"},
        {R"({"kind": "quillet-enclosure", "disks": [{"id": 0}], "spares": [{"disk": 0, "array": 3}]})",
         "not described"},
        {R"({"kind": "quillet-enclosure", "spares": [{"disk": 4}]})", "not a free disk"},
        {R"({"kind": "quillet-enclosure", "events": [{"class": 2, "level": 1}]})", "unknown key \"level\""},
        {R"({"kind": "quillet-enclosure", "events": [{"params": [1, 2, 3, 4, 5]}]})", "\"params\""},
        {R"({"kind": "quillet-enclosure", "linkType": 2})", "\"linkType\""},
        {R"({"kind": "quillet-enclosure", "lowPower": 1})", "\"lowPower\""},
        {R"({"kind": "quillet-enclosure", "alarmRinging": 1})", "\"alarmRinging\" must be true or false"},
        {R"({"kind": "quillet-enclosure", "alarmRinging": "yes"})", "\"alarmRinging\" must be true or false"},
        {R"({"kind": "quillet-enclosure", "activityRate": -1})", "\"activityRate\""},
        {R"({"kind": "quillet-enclosure", "activityRate": 600001})", "\"activityRate\""},
        {R"({"kind": "quillet-enclosure", "activityRate": "fast"})", "\"activityRate\""},
        {R"({"kind": "quillet-enclosure", "disks": {"id": 0}})", "\"disks\" must be a list"},
    };
    // A failed load must leave nothing plugged in. On the first pass this also covers enclosure S1
    // from the good scenario above, which must be gone too.
    for (const Case& c : cases) {
        const std::string text = std::string(R"({"devices": [)") + c.entry + "]}";
        EXPECT_FALSE(machine.world().loadScenarioText(text, &error)) << c.entry;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.entry << " gave " << error;
        EXPECT_TRUE(QuilletEnclosure::plugged().empty()) << c.entry;
    }
}

} // namespace
