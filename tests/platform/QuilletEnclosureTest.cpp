/*
 * Drives simulated enclosures through the same registry and SCSI task calls a host would use, then
 * checks the answers, the sense data, the controller's request log and the time spent. Requests
 * take one of two routes: a mailbox bridge takes a request page with one command and gives the
 * answer page with a second one, while a driver transport takes the request block as the command
 * itself. The helpers build those blocks, pages and commands, and run() sends one command over a
 * new client. The timing tests replace the clock first, so delays and time-outs are read from its
 * recorded sleeps.
 */
#include "ManualClockScope.h"
#include "SimulatedMachine.h"
#include "platform/Bytes.h"
#include "platform/Registry.h"
#include "platform/ScsiTask.h"
#include "platform/Sysctl.h"
#include "sim/devices/quillet/QuilletScenario.h"

#include <json/reader.h>

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::sim;
namespace b = platform::bytes;

namespace {

// The code says whether the command was carried out at all, the status how the device ended it, so
// a refused command can have a successful code beside CheckCondition. The starting values describe
// a failure, so that an early return cannot be taken for a good answer.
struct Result {
    ReturnCode code = ret::kError;
    ScsiTaskStatus status = ScsiTaskStatus::DeliveryFailure;
    ScsiSense sense {};
    uint64_t transferred = 0;
};

// One command on a device service, as a host would send it.
Result run(RegistryEntryId service, ScsiUserClientType type, std::vector<uint8_t> cdb, ScsiDataDirection direction,
           std::vector<uint8_t>* buffer, uint32_t timeoutMs = 0)
{
    Result result;
    std::unique_ptr<ScsiDevice> device;
    result.code = ScsiDevice::createUserClient(service, type, &device);
    // Without a client there is nothing to send: the code is the only field set and the others
    // keep their starting values.
    if (result.code != ret::kSuccess)
        return result;
    device->queryDeviceInterface();
    auto task = device->createTask();
    task->setCommand(cdb.data(), static_cast<uint8_t>(cdb.size()));
    // A null or empty buffer means a command without a data phase. On a read the device fills the
    // caller's buffer in place, so its size has to be set beforehand.
    if (buffer && !buffer->empty())
        task->setDataRange(buffer->data(), buffer->size(), direction);
    // Zero does not mean "no time": it leaves the task with the time-out it was created with.
    if (timeoutMs > 0)
        task->setTimeoutMs(timeoutMs);
    result.code = task->execute(&result.sense, &result.status, &result.transferred);
    return result;
}

// Builds the 16-byte request block: class, function and zeros. Over a driver it is sent as the
// command itself; over the mailbox it is copied into a request page.
std::vector<uint8_t> block(uint8_t requestClass, uint8_t function)
{
    std::vector<uint8_t> cdb(16, 0);
    cdb[0] = requestClass;
    cdb[1] = function;
    return cdb;
}

// A request page 0xE0 as the host builds it.
std::vector<uint8_t> requestPage(const std::vector<uint8_t>& requestBlock, const std::vector<uint8_t>& data)
{
    // The page is the data plus 64 bytes, and its length field counts what follows the first four.
    // With 304 bytes of data the page has 368 bytes and the field holds 364. The field is 16 bits
    // wide, so this helper fits data up to 65475 bytes.
    std::vector<uint8_t> page(data.size() + 64, 0);
    page[0] = 0xE0;
    b::setU16be(page.data(), 2, static_cast<uint16_t>(data.size() + 60));
    page[4] = 4;
    // The block fills bytes 8 to 23. An answer page carries the controller's status right behind
    // that place, at byte 24.
    std::copy(requestBlock.begin(), requestBlock.end(), page.begin() + 8);
    // Without data, byte 6 and the length at byte 56 stay zero. With data, the bytes begin at 60,
    // which leaves four zero bytes at the end of the page.
    if (!data.empty()) {
        page[6] = 0x38;
        b::setU32le(page.data(), 56, static_cast<uint32_t>(data.size()));
        std::copy(data.begin(), data.end(), page.begin() + 60);
    }
    return page;
}

// A six-byte diagnostic command, used with 0x1D to send a page and with 0x1C to receive one. The
// length is big-endian in bytes 3 and 4: 368 becomes 0x01, 0x70. Bits above the sixteenth are
// dropped.
std::vector<uint8_t> diagnosticCdb(uint8_t opcode, uint8_t byte1, uint8_t page, size_t length)
{
    return {opcode, byte1, page, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length), 0};
}

// A controller behind each transport (the mailbox's first, the driver's second) and the two tasks
// of 8 s the tests give them: a request page sent over the mailbox, a record read over the driver.
struct OnEachTransport {
    // The position decides the transport: 0 is the mailbox, 1 the driver. The two methods below
    // index without a check, so the list must have been filled before they are called.
    std::vector<std::shared_ptr<QuilletEnclosure>> enclosures;
    std::vector<uint8_t> request = requestPage(block(0xF0, 0x01), std::vector<uint8_t>(304, 0));
    std::vector<uint8_t> record = std::vector<uint8_t>(304, 0);

    // Delivers the request page and stops there. The answer stays with the enclosure until a
    // separate receive command fetches it, so a successful result here does not show the
    // controller's status.
    Result sendPage()
    {
        return run(enclosures[0]->service(), ScsiUserClientType::TaskDevice, diagnosticCdb(0x1D, 0, 0, request.size()),
                   ScsiDataDirection::FromInitiatorToTarget, &request, 8000);
    }
    // One command carries the request and brings back the record, so this call alone makes a full
    // exchange.
    Result readRecord()
    {
        return run(enclosures[1]->service(), ScsiUserClientType::TaskDevice, block(0xF0, 0x01),
                   ScsiDataDirection::FromTargetToInitiator, &record, 8000);
    }
};

class QuilletEnclosureTest : public ::testing::Test {
protected:
    tw::test::SimulatedMachine machine;

    // Returns nothing because ASSERT needs a void function. A failed ASSERT leaves only this
    // function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE; otherwise they would go on
    // with an empty list.
    void plugOnEachTransport(const std::string& mailboxSerial, const std::string& driverSerial,
                             OnEachTransport* plugged)
    {
        std::string error;
        ASSERT_TRUE(machine.world().loadScenarioText(
            R"({"devices": [{"kind": "quillet-enclosure", "transport": "mailbox-atapi", "serial": ")" + mailboxSerial +
                R"("}, {"kind": "quillet-enclosure", "transport": "driver", "serial": ")" + driverSerial + R"("}]})",
            &error))
            << error;
        // The enclosures are expected in the order of the description, mailbox first, which is
        // what the positions in OnEachTransport depend on.
        plugged->enclosures = QuilletEnclosure::plugged();
        ASSERT_EQ(plugged->enclosures.size(), 2u);
    }
};

TEST_F(QuilletEnclosureTest, RegistryPresenceOfEachTransport)
{
    // Five enclosures are plugged side by side: one for each of four transports, and a second
    // CD-ROM one that leaves out its device characteristics.
    QuilletEnclosureConfig dext;
    dext.transport = QuilletTransport::DriverDext;
    dext.dextDistance = 4;
    QuilletEnclosureConfig bare;
    bare.transport = QuilletTransport::MailboxCdrom;
    bare.omitDeviceCharacteristics = true;
    auto atapi = machine.plug(QuilletTransport::MailboxAtapi, "A");
    auto driver = machine.plug(QuilletTransport::Driver, "D");
    auto cdrom = machine.plug(QuilletTransport::MailboxCdrom, "C");
    auto dk = machine.plug(dext);
    auto noCharacteristics = machine.plug(bare);

    PropertyDictionary properties;
    ASSERT_EQ(Registry::copyProperties(atapi->service(), &properties), ret::kSuccess);
    EXPECT_EQ(properties["SCSITaskDeviceCategory"], PropertyValue("SCSITaskUserClientDevice"));
    // These are the standard SCSI device types: 3 is a processor device, and 12, expected of the
    // driver's device below, a storage array controller.
    EXPECT_EQ(properties["Peripheral Device Type"], PropertyValue::number(3));
    EXPECT_EQ(properties["Vendor Identification"], PropertyValue("Quillet"));
    ASSERT_EQ(Registry::copyProperties(driver->service(), &properties), ret::kSuccess);
    EXPECT_EQ(properties["Peripheral Device Type"], PropertyValue::number(12));
    ASSERT_EQ(Registry::copyProperties(cdrom->service(), &properties), ret::kSuccess);
    EXPECT_EQ(properties["SCSITaskDeviceCategory"], PropertyValue("SCSITaskAuthoringDevice"));
    ASSERT_NE(properties["Device Characteristics"].toDictionary(), nullptr);
    EXPECT_EQ(properties["Device Characteristics"].toDictionary()->at("Product Name"), PropertyValue("Hexvane USB3.1"));
    ASSERT_EQ(Registry::copyProperties(noCharacteristics->service(), &properties), ret::kSuccess);
    // The same dictionary held this key after the previous device, so the check also needs
    // copyProperties to replace the contents rather than add to them. count() is used because
    // operator[] would insert the missing key.
    EXPECT_EQ(properties.count("Device Characteristics"), 0u);

    // The DriverKit extension's entry sits the configured number of steps above the device.
    RegistryEntryId entry = dk->service();
    // The loop releases the entry it leaves at each step. Taking an extra reference first keeps it
    // from giving up one that the test does not own. After four steps one reference is left, to
    // the extension's entry, and it is released after the name check.
    Registry::retain(entry);
    for (int step = 0; step < 4; ++step) {
        RegistryEntryId parent = 0;
        ASSERT_EQ(Registry::getParent(entry, &parent), ret::kSuccess);
        Registry::release(entry);
        entry = parent;
    }
    std::string name;
    Registry::getName(entry, &name);
    // rfind with position 0 tests for a prefix, so the name may have an ending of its own.
    EXPECT_EQ(name.rfind("com_kelvor_dext_qlumi", 0), 0u) << name;
    Registry::release(entry);

    // Only the kernel-extension driver publishes the firmware-ready value.
    EXPECT_EQ(Sysctl::readInt32("debug.1D7A.qlumi.isfwready"), 1);
    driver->setFirmwareReady(false);
    EXPECT_EQ(Sysctl::readInt32("debug.1D7A.qlumi.isfwready"), 0);
    // Unplugging takes the value and the registry entry away, but the object lives on through the
    // test's pointer and still tells its old service id. Of the five enclosures four remain.
    driver->unplug();
    EXPECT_FALSE(Sysctl::readInt32("debug.1D7A.qlumi.isfwready"));
    EXPECT_FALSE(machine.world().registry().isAttached(driver->service()));
    EXPECT_EQ(QuilletEnclosure::plugged().size(), 4u);
    EXPECT_EQ(QuilletEnclosure::find("C"), cdrom);
    // A reference left behind by the walk above or by a lookup would show in this total.
    EXPECT_EQ(machine.world().registry().totalReferences(), 0u);
}

TEST_F(QuilletEnclosureTest, InquiryIdentifiesTheDevice)
{
    QuilletEnclosureConfig config;
    config.transport = QuilletTransport::MailboxCdrom;
    config.inquiryProduct = "Sequoia USB3.1";
    auto cdrom = machine.plug(config);
    // The filler 0xEE does not occur in the expected answer, so a byte the device left alone can
    // be told from one it wrote.
    std::vector<uint8_t> data(36, 0xEE);
    EXPECT_EQ(run(cdrom->service(), ScsiUserClientType::TaskDevice, {0x12, 0, 0, 0, 36, 0},
                  ScsiDataDirection::FromTargetToInitiator, &data)
                  .code,
              ret::kUnsupported);  // an authoring device offers the multimedia client only
    const Result result = run(cdrom->service(), ScsiUserClientType::MmcDevice, {0x12, 0, 0, 0, 36, 0},
                              ScsiDataDirection::FromTargetToInitiator, &data);
    ASSERT_EQ(result.code, ret::kSuccess);
    EXPECT_EQ(result.status, ScsiTaskStatus::Good);
    EXPECT_EQ(result.transferred, 36u);
    // The low bits give device type 5, a CD or DVD device. The names that follow have fixed widths
    // padded with spaces: 8 bytes for the vendor, 16 for the product and 4 for the revision.
    // "Sequoia USB3.1" has 14 characters and gets two spaces.
    EXPECT_EQ(data[0], 0x05);
    EXPECT_EQ(std::string(data.begin() + 8, data.begin() + 16), "KELVOR  ");
    EXPECT_EQ(std::string(data.begin() + 16, data.begin() + 32), "Sequoia USB3.1  ");
    EXPECT_EQ(std::string(data.begin() + 32, data.begin() + 36), "0100");

    std::vector<uint8_t> shortAnswer(36, 0xEE);
    auto driver = machine.plug(QuilletTransport::Driver, "D");
    // The command allows 8 bytes although the buffer has 36, so the limit tested is the one in the
    // command and not the size of the memory behind it.
    const Result partial = run(driver->service(), ScsiUserClientType::TaskDevice, {0x12, 0, 0, 0, 8, 0},
                               ScsiDataDirection::FromTargetToInitiator, &shortAnswer);
    EXPECT_EQ(partial.transferred, 8u);
    EXPECT_EQ(shortAnswer[0], 0x0C);
    EXPECT_EQ(shortAnswer[8], 0xEE);  // nothing beyond the allocation length
    // Bit 0 of byte 1 asks for a vital product data page instead of the plain answer. The device
    // refuses it with additional sense code 0x24, an invalid field in the command.
    const Result vpd = run(driver->service(), ScsiUserClientType::TaskDevice, {0x12, 1, 0x80, 0, 36, 0},
                           ScsiDataDirection::FromTargetToInitiator, &data);
    EXPECT_EQ(vpd.status, ScsiTaskStatus::CheckCondition);
    EXPECT_EQ(vpd.sense[12], 0x24);
}

TEST_F(QuilletEnclosureTest, MailboxCarriesRequestAndAnswerPages)
{
    auto enclosure = machine.plug(QuilletTransport::MailboxAtapi, "QL-MAILBOX-1");
    const RegistryEntryId service = enclosure->service();
    std::vector<uint8_t> request = requestPage(block(0xF0, 0x01), std::vector<uint8_t>(304, 0));
    Result sent = run(service, ScsiUserClientType::TaskDevice, diagnosticCdb(0x1D, 0, 0, request.size()),
                      ScsiDataDirection::FromInitiatorToTarget, &request);
    ASSERT_EQ(sent.status, ScsiTaskStatus::Good);

    std::vector<uint8_t> response(request.size(), 0);
    const Result received = run(service, ScsiUserClientType::TaskDevice, diagnosticCdb(0x1C, 1, 0xE1, response.size()),
                                ScsiDataDirection::FromTargetToInitiator, &response);
    ASSERT_EQ(received.status, ScsiTaskStatus::Good);
    EXPECT_EQ(response[0], 0xE1);
    // The answer page is as large as the request page, 368 bytes, and its length field again
    // counts all but the first four.
    EXPECT_EQ(b::u16be(response.data(), 2), 364);
    EXPECT_EQ(response[24], 0);  // the controller's status
    EXPECT_EQ(b::u32le(response.data(), 56), 304u);
    // Offsets into the record are shifted by 60, where the data begins in a page. The vendor is at
    // 64 in the record and so at 124 in the page.
    EXPECT_EQ(b::u16le(response.data(), 60 + 64), 0x1D7A);   // adapter record: vendor
    EXPECT_EQ(b::u16le(response.data(), 60 + 106), 64);      // MaxTransferKB
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(response.data()) + 60 + 124), "QL-MAILBOX-1");

    // The controller's own status reaches the page; the request log has the block.
    enclosure->controller().injectStatus(0xF0, 0x01, 57, 1);
    run(service, ScsiUserClientType::TaskDevice, diagnosticCdb(0x1D, 0, 0, request.size()),
        ScsiDataDirection::FromInitiatorToTarget, &request);
    run(service, ScsiUserClientType::TaskDevice, diagnosticCdb(0x1C, 0, 0xE1, response.size()),
        ScsiDataDirection::FromTargetToInitiator, &response);
    EXPECT_EQ(response[24], 57);
    // Two pages were sent and two answers fetched, and the count is 2: reading an answer is not a
    // request to the controller.
    ASSERT_EQ(enclosure->controller().requestCount(), 2u);
    EXPECT_EQ(enclosure->controller().requestLog()[1].status, 57);
    EXPECT_EQ(enclosure->controller().requestLog()[1].block[0], 0xF0);

    // Scripted RECEIVE failures.
    enclosure->failNextReceives(1);
    const Result failed = run(service, ScsiUserClientType::TaskDevice, diagnosticCdb(0x1C, 1, 0xE1, response.size()),
                              ScsiDataDirection::FromTargetToInitiator, &response);
    EXPECT_EQ(failed.status, ScsiTaskStatus::CheckCondition);
    EXPECT_EQ(failed.sense[2], 0x02);
    EXPECT_EQ(run(service, ScsiUserClientType::TaskDevice, diagnosticCdb(0x1C, 1, 0xE1, response.size()),
                  ScsiDataDirection::FromTargetToInitiator, &response)
                  .status,
              ScsiTaskStatus::Good);

    // An unknown request is answered, not dropped.
    std::vector<uint8_t> unknown = requestPage(block(0xF9, 0x42), {});
    run(service, ScsiUserClientType::TaskDevice, diagnosticCdb(0x1D, 0, 0, unknown.size()),
        ScsiDataDirection::FromInitiatorToTarget, &unknown);
    std::vector<uint8_t> answer(64, 0);
    run(service, ScsiUserClientType::TaskDevice, diagnosticCdb(0x1C, 1, 0xE1, 64), ScsiDataDirection::FromTargetToInitiator,
        &answer);
    EXPECT_EQ(answer[24], kQuilletUnknownRequest);
}

TEST_F(QuilletEnclosureTest, MalformedMailboxPagesAreRefused)
{
    auto enclosure = machine.plug(QuilletTransport::MailboxAtapi, "M");
    std::vector<uint8_t> response(64, 0);
    // Receiving before anything was sent is an error of order, reported as additional sense code
    // 0x2C, command sequence error.
    EXPECT_EQ(run(enclosure->service(), ScsiUserClientType::TaskDevice, diagnosticCdb(0x1C, 1, 0xE1, 64),
                  ScsiDataDirection::FromTargetToInitiator, &response)
                  .sense[12],
              0x2C);  // nothing sent yet to answer

    // Every case starts from a valid page and breaks one thing. A nonzero "sent" shortens the
    // length in the command while the page itself stays intact.
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> spoil;
        size_t sent;  // bytes the command announces (0: the page size)
    };
    // The valid page has 80 bytes and a length field of 76; 0x1000 claims more than was sent, and
    // 20 less than a page head needs. The data length 0xFFFFFFF0 tests the arithmetic: adding the
    // 60 bytes before the data in 32 bits would wrap to 44 and look as if it fitted.
    const Case cases[] = {
        {"wrong page code", [](std::vector<uint8_t>& p) { p[0] = 0xE1; }, 0},
        {"page length beyond what was sent", [](std::vector<uint8_t>& p) { b::setU16be(p.data(), 2, 0x1000); }, 0},
        {"page length below the head", [](std::vector<uint8_t>& p) { b::setU16be(p.data(), 2, 20); }, 0},
        {"data length beyond the page", [](std::vector<uint8_t>& p) { b::setU32le(p.data(), 56, 0xFFFFFFF0u); }, 0},
        {"shorter than a page head", [](std::vector<uint8_t>&) {}, 40},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> page = requestPage(block(0xF0, 0x01), std::vector<uint8_t>(16, 1));
        c.spoil(page);
        const Result result = run(enclosure->service(), ScsiUserClientType::TaskDevice,
                                  diagnosticCdb(0x1D, 0, 0, c.sent ? c.sent : page.size()),
                                  ScsiDataDirection::FromInitiatorToTarget, &page);
        EXPECT_EQ(result.status, ScsiTaskStatus::CheckCondition) << c.what;
        // Sense key 5 is an illegal request: the page is at fault, not the controller.
        EXPECT_EQ(result.sense[2], 0x05) << c.what;
    }
    // All five pages were stopped at the bridge, so the controller's count is still zero.
    EXPECT_EQ(enclosure->controller().requestCount(), 0u);
    // The bridge does not take the driver's vendor commands.
    std::vector<uint8_t> record(304);
    // A driver's request block sent to the bridge fails as a whole command: additional sense code
    // 0x20 means an invalid operation code.
    EXPECT_EQ(run(enclosure->service(), ScsiUserClientType::TaskDevice, block(0xF0, 0x01),
                  ScsiDataDirection::FromTargetToInitiator, &record)
                  .sense[12],
              0x20);
}

TEST_F(QuilletEnclosureTest, DriverPathReportsFailureInSenseData)
{
    struct Case {
        const char* what;
        bool validBit;
        bool statusInByte0;
        uint8_t byte0;
    };
    // The three layouts differ in byte 0 of the sense data. Fixed format has 0x70 there; the valid
    // bit is the top bit, and 0x70 with 0x80 added gives 0xF0. In the last layout the controller's
    // status itself stands there, so a host cannot take byte 0 for a format code.
    const Case cases[] = {
        {"fixed format", false, false, 0x70},
        {"fixed format with the valid bit", true, false, 0xF0},
        {"status in byte 0", false, true, 57},
    };
    for (const Case& c : cases) {
        QuilletEnclosureConfig config;
        config.transport = QuilletTransport::Driver;
        config.senseValidBit = c.validBit;
        config.statusInSenseByte0 = c.statusInByte0;
        auto enclosure = machine.plug(config);
        std::vector<uint8_t> record(304, 0);
        // The good read comes first, to show that the configured sense layout does not disturb a
        // command that succeeds.
        Result good = run(enclosure->service(), ScsiUserClientType::TaskDevice, block(0xF0, 0x01),
                          ScsiDataDirection::FromTargetToInitiator, &record);
        EXPECT_EQ(good.status, ScsiTaskStatus::Good) << c.what;
        EXPECT_EQ(b::u16le(record.data(), 106), 64) << c.what;
        enclosure->controller().injectStatus(0xF0, 0x01, 57);
        Result failed = run(enclosure->service(), ScsiUserClientType::TaskDevice, block(0xF0, 0x01),
                            ScsiDataDirection::FromTargetToInitiator, &record);
        EXPECT_EQ(failed.status, ScsiTaskStatus::CheckCondition) << c.what;
        EXPECT_EQ(failed.sense[0], c.byte0) << c.what;
        // Byte 13 holds the status in all three layouts, so it can be read from there whatever
        // byte 0 says.
        EXPECT_EQ(failed.sense[13], 57) << c.what;
        // Unplugged at the end of the round, so that the next layout is tested with its own
        // enclosure alone.
        enclosure->unplug();
    }
}

TEST_F(QuilletEnclosureTest, DriverKitReadsSeeTheHeaderSentAhead)
{
    // A read handler that answers what it received: a list header must reach it.
    auto check = [&](QuilletTransport transport, bool sendAhead, uint8_t expected) {
        QuilletEnclosureConfig config;
        config.transport = transport;
        auto enclosure = machine.plug(config);
        // The handler sends back the data it was given and copies byte 1 into byte 2. The caller's
        // list has 2 in byte 1 and 0 in byte 2, so a 2 in byte 2 afterwards proves that the header
        // reached the controller.
        enclosure->controller().setHandler(0xF3, 0x01, QuilletController::HandlerKind::Read,
                                           [](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
                                               reply.data = request.data;
                                               reply.data[2] = request.data[1];  // echo of the header type
                                           });
        std::vector<uint8_t> list(16 + 8, 0);
        list[1] = 2;
        if (sendAhead) {
            // The header goes out under the same request block but in the other direction, ahead
            // of the read. A copy is sent, so the list used for the read is the same with or
            // without this step.
            std::vector<uint8_t> header = list;
            run(enclosure->service(), ScsiUserClientType::TaskDevice, block(0xF3, 0x01),
                ScsiDataDirection::FromInitiatorToTarget, &header);
        }
        run(enclosure->service(), ScsiUserClientType::TaskDevice, block(0xF3, 0x01),
            ScsiDataDirection::FromTargetToInitiator, &list);
        EXPECT_EQ(list[2], expected) << quilletTransportName(transport) << (sendAhead ? " with header" : "");
        enclosure->unplug();
    };
    // The three calls cover the difference: the driver passes the buffer's contents along with a
    // read, so 2 comes back at once. The DriverKit transport gives 0 for the same read, and 2 once
    // the header was sent ahead.
    check(QuilletTransport::Driver, false, 2);      // the kernel extension carries the buffer
    check(QuilletTransport::DriverDext, false, 0);  // the DriverKit extension does not
    check(QuilletTransport::DriverDext, true, 2);
}

TEST_F(QuilletEnclosureTest, ScenarioEntriesDescribeEnclosures)
{
    std::string error;
    // Numbers may be given as JSON numbers or as text, as with "0x6300". A zero for
    // "maxTransferKB" is a real value that must reach the record, not a sign to use the default. A
    // null "productName" leaves out the device characteristics.
    ASSERT_TRUE(machine.world().loadScenarioText(R"({"devices": [
        {"kind": "quillet-enclosure", "transport": "driver", "serial": "KX1", "firmwareReady": false,
         "adapter": {"maxTransferKB": 0, "device": "0x6300", "supportRAIDMode": 0, "firmwareVersion": "3.1.0.9"}},
        {"kind": "quillet-enclosure", "transport": "mailbox-cdrom", "serial": "HX1", "vendor": "ACME",
         "product": "Hexvane USB3.1", "productName": null},
        {"kind": "quillet-enclosure", "transport": "mailbox-atapi", "vendorProperty": "quillet",
         "statusInSenseByte0": true, "dextDistance": 2}]})",
                                                 &error))
        << error;
    const auto enclosures = QuilletEnclosure::plugged();
    ASSERT_EQ(enclosures.size(), 3u);
    EXPECT_EQ(enclosures[0]->transport(), QuilletTransport::Driver);
    // The record is built straight from the controller's identity, with no command sent, so these
    // checks concern the reading of the description and the record's layout, not a transport.
    const std::vector<uint8_t> record = buildAdapterInfo(enclosures[0]->controller().identity());
    EXPECT_EQ(b::u16le(record.data(), 106), 0);
    EXPECT_EQ(b::u16le(record.data(), 68), 0x6300);
    EXPECT_EQ(b::u16le(record.data(), 94), 0);
    EXPECT_EQ(b::u16le(record.data(), 24), 3);
    EXPECT_EQ(b::u16le(record.data(), 30), 9);
    EXPECT_EQ(Sysctl::readInt32("debug.1D7A.qlumi.isfwready"), 0);
    EXPECT_EQ(enclosures[1]->inquiryVendor(), "ACME");
    EXPECT_TRUE(enclosures[1]->config().omitDeviceCharacteristics);
    EXPECT_EQ(*enclosures[2]->config().vendorProperty, "quillet");
    EXPECT_TRUE(enclosures[2]->config().statusInSenseByte0);

    struct Case {
        const char* entry;
        const char* reason;
    };
    // Several entries sit just past a limit: a delay of 8001 ms, where a later test loads 8000,
    // and a stop after 86401 s, one second more than a day. 70000 does not fit the record's 16-bit
    // fields, as a transfer size or as a part of the version. An end of the silence is refused
    // when it is zero and when no start is given.
    const Case cases[] = {
        {R"({"kind": "quillet-enclosure", "transport": "scsi"})", "\"transport\""},
        {R"({"kind": "quillet-enclosure", "serail": "x"})", "unknown key \"serail\""},
        {R"({"kind": "quillet-enclosure", "serial": "123456789012345678901"})", "\"serial\""},
        {R"({"kind": "quillet-enclosure", "product": 5})", "\"product\""},
        {R"({"kind": "quillet-enclosure", "adapter": {"maxTransferKB": 70000}})", "\"maxTransferKB\""},
        {R"({"kind": "quillet-enclosure", "adapter": {"device": "0x6300z"}})", "\"device\""},
        {R"({"kind": "quillet-enclosure", "adapter": {"maxVD": -1}})", "\"maxVD\""},
        {R"({"kind": "quillet-enclosure", "adapter": {"firmwareVersion": "1.2.3"}})", "\"firmwareVersion\""},
        {R"({"kind": "quillet-enclosure", "adapter": {"firmwareVersion": "1.2.3.70000"}})", "\"firmwareVersion\""},
        {R"({"kind": "quillet-enclosure", "adapter": {"colour": 1}})", "unknown key \"colour\""},
        {R"({"kind": "quillet-enclosure", "adapter": []})", "\"adapter\""},
        {R"({"kind": "quillet-enclosure", "dextDistance": 0})", "\"dextDistance\""},
        {R"({"kind": "quillet-enclosure", "firmwareReady": "yes"})", "\"firmwareReady\""},
        {R"({"kind": "quillet-enclosure", "answerDelayMs": 8001})", "\"answerDelayMs\""},
        {R"({"kind": "quillet-enclosure", "answerDelayMs": -5})", "\"answerDelayMs\""},
        {R"({"kind": "quillet-enclosure", "answerDelayMs": "slow"})", "\"answerDelayMs\""},
        {R"({"kind": "quillet-enclosure", "stopsAnsweringAfter": 86401})", "\"stopsAnsweringAfter\""},
        {R"({"kind": "quillet-enclosure", "stopsAnsweringAfter": "soon"})", "\"stopsAnsweringAfter\""},
        {R"({"kind": "quillet-enclosure", "stopsAnsweringAfter": 5, "answersAgainAfter": -1})",
         "\"answersAgainAfter\""},
        {R"({"kind": "quillet-enclosure", "stopsAnsweringAfter": 5, "answersAgainAfter": 0})", "\"answersAgainAfter\""},
        {R"({"kind": "quillet-enclosure", "answersAgainAfter": 30})", "\"answersAgainAfter\""},
    };
    for (const Case& c : cases) {
        const std::string text = std::string(R"({"devices": [)") + c.entry + "]}";
        EXPECT_FALSE(machine.world().loadScenarioText(text, &error)) << c.entry;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.entry << " gave " << error;
        // The first round also shows that a refused description clears the three enclosures loaded
        // above: the earlier machine does not come back.
        EXPECT_TRUE(QuilletEnclosure::plugged().empty()) << c.entry;  // a refused machine is left empty
    }
}

// A slow controller: each request costs its caller the delay on the machine's clock, once per
// request whatever the transport, and the delay can change while the machine runs.
TEST_F(QuilletEnclosureTest, ControllerAnswersAfterItsDelay)
{
    // The clock is replaced before the machine is loaded, so the delays are recorded as sleeps and
    // the test does not have to wait for them.
    tw::test::ManualClockScope clock;
    std::string error;
    ASSERT_TRUE(machine.world().loadScenarioText(R"({"devices": [
        {"kind": "quillet-enclosure", "transport": "mailbox-atapi", "serial": "SLOW1", "answerDelayMs": 20},
        {"kind": "quillet-enclosure", "transport": "driver", "serial": "SLOW2", "answerDelayMs": "0x1F40"}]})",
                                                 &error))
        << error;
    const auto enclosures = QuilletEnclosure::plugged();
    ASSERT_EQ(enclosures.size(), 2u);
    // The delay was given as hexadecimal text: 0x1F40 is 8000 ms.
    EXPECT_EQ(enclosures[1]->config().answerDelay, std::chrono::seconds(8));

    const RegistryEntryId mailbox = enclosures[0]->service();
    std::vector<uint8_t> request = requestPage(block(0xF0, 0x01), std::vector<uint8_t>(304, 0));
    std::vector<uint8_t> response(request.size(), 0);
    std::vector<uint8_t> inquiry(36, 0);
    // Emptied here so that the list compared below holds the sleeps of the three commands that
    // follow and nothing from loading the machine.
    clock.clock().clearSleeps();
    run(mailbox, ScsiUserClientType::TaskDevice, {0x12, 0, 0, 0, 36, 0}, ScsiDataDirection::FromTargetToInitiator,
        &inquiry);
    run(mailbox, ScsiUserClientType::TaskDevice, diagnosticCdb(0x1D, 0, 0, request.size()),
        ScsiDataDirection::FromInitiatorToTarget, &request);
    run(mailbox, ScsiUserClientType::TaskDevice, diagnosticCdb(0x1C, 1, 0xE1, response.size()),
        ScsiDataDirection::FromTargetToInitiator, &response);
    EXPECT_EQ(response[24], 0) << "answered";
    // Three commands were sent and one sleep recorded. The bridge answers INQUIRY itself, and the
    // delay falls on the request, not once more on fetching its answer.
    EXPECT_EQ(clock.sleepsMs(), std::vector<double>{20}) << "one delay for the request, none for INQUIRY";

    std::vector<uint8_t> record(304, 0);
    clock.clock().clearSleeps();
    // No time-out is passed here. With one of 8 s, as OnEachTransport uses, a delay of 8000 ms
    // would end in a time-out.
    run(enclosures[1]->service(), ScsiUserClientType::TaskDevice, block(0xF0, 0x01),
        ScsiDataDirection::FromTargetToInitiator, &record);
    EXPECT_EQ(clock.sleepsMs(), std::vector<double>{8000});

    enclosures[0]->setAnswerDelay(std::chrono::milliseconds(0));
    clock.clock().clearSleeps();
    run(mailbox, ScsiUserClientType::TaskDevice, diagnosticCdb(0x1D, 0, 0, request.size()),
        ScsiDataDirection::FromInitiatorToTarget, &request);
    // A delay of zero makes no sleep at all, so the list is empty rather than holding a 0.
    EXPECT_TRUE(clock.sleepsMs().empty());
}

// A stopped controller leaves every request unanswered: the task runs out its time-out on the
// machine's clock and ends with the platform's time-out code, whatever the transport, while the
// bridge still answers INQUIRY; an answer due when the time-out ends, or later, is none either.
// Once it answers again the next request is served.
TEST_F(QuilletEnclosureTest, AStoppedControllerLetsEveryRequestRunOutItsTimeOut)
{
    tw::test::ManualClockScope clock;
    OnEachTransport plugged;
    ASSERT_NO_FATAL_FAILURE(plugOnEachTransport("STOP1", "STOP2", &plugged));
    const auto& enclosures = plugged.enclosures;
    const RegistryEntryId mailbox = enclosures[0]->service();
    std::vector<uint8_t> inquiry(36, 0);

    for (const auto& enclosure : enclosures)
        enclosure->setAnswering(false);
    // Counts are compared with this starting value, so the test does not depend on what the
    // controller served before.
    const size_t requestsBefore = enclosures[1]->controller().requestCount();
    clock.clock().clearSleeps();
    EXPECT_EQ(plugged.sendPage().code, ret::kTimeout);
    EXPECT_EQ(plugged.readRecord().code, ret::kTimeout);
    // Each task waits out its own 8 s in full and no longer; a retry inside the call would add
    // another entry.
    EXPECT_EQ(clock.sleepsMs(), (std::vector<double>{8000, 8000}));
    EXPECT_EQ(enclosures[1]->controller().requestCount(), requestsBefore) << "nothing reached the controller";
    // The exchange is still logged, marked as timed out, although the controller got nothing.
    EXPECT_TRUE(enclosures[0]->exchanges().back().timedOut);
    clock.clock().clearSleeps();
    EXPECT_EQ(run(mailbox, ScsiUserClientType::TaskDevice, {0x12, 0, 0, 0, 36, 0},
                  ScsiDataDirection::FromTargetToInitiator, &inquiry, 8000)
                  .code,
              ret::kSuccess);
    EXPECT_TRUE(clock.sleepsMs().empty()) << "the bridge answers at once";

    enclosures[1]->setAnswering(true);
    // One case of a late answer: the controller's delay, the code the task must end with, and the
    // time the caller spends waiting.
    struct Late {
        int delayMs;
        ReturnCode code;
        double sleptMs;
    };
    // An answer due when the time-out ends finds no one waiting for it.
    for (const Late late :
         {Late{7999, ret::kSuccess, 7999}, Late{8000, ret::kTimeout, 8000}, Late{8001, ret::kTimeout, 8000}}) {
        // Around the time-out of 8000 ms, an answer after 7999 is taken, while one after 8000 is
        // already too late. With 8001 the caller still sleeps 8000, because the wait ends with the
        // time-out and not with the answer.
        enclosures[1]->setAnswerDelay(std::chrono::milliseconds(late.delayMs));
        clock.clock().clearSleeps();
        EXPECT_EQ(plugged.readRecord().code, late.code) << "answer after " << late.delayMs << " ms";
        EXPECT_EQ(clock.sleepsMs(), std::vector<double>{late.sleptMs}) << late.delayMs;
    }
    // Three reads were made and the count rose by one: a request whose answer would be late does
    // not reach the controller's log.
    EXPECT_EQ(enclosures[1]->controller().requestCount(), requestsBefore + 1) << "only the timely answer was served";
    enclosures[1]->setAnswerDelay(std::chrono::milliseconds(0));
    const Result answered = plugged.readRecord();
    EXPECT_EQ(answered.code, ret::kSuccess);
    EXPECT_EQ(answered.status, ScsiTaskStatus::Good);
    // The read without a delay adds the second request, which shows that the time-outs before it
    // left nothing blocked.
    EXPECT_EQ(enclosures[1]->controller().requestCount(), requestsBefore + 2);
}

// A controller can be stopped part-way through a read of several requests: it answers the requests
// it was given, then leaves every later one unanswered, on either kind of transport (on the
// mailbox the page that carries the request counts, not the read of its answer); answering again
// ends the count.
TEST_F(QuilletEnclosureTest, AControllerStopsAfterTheRequestsItWasGiven)
{
    tw::test::ManualClockScope clock;
    OnEachTransport plugged;
    ASSERT_NO_FATAL_FAILURE(plugOnEachTransport("CUT1", "CUT2", &plugged));
    const auto& enclosures = plugged.enclosures;
    std::vector<uint8_t> answer(plugged.request.size(), 0);
    // Fetches the answer page with the same 8 s time-out as the other commands, so a receive that
    // got no answer would also end in a time-out code.
    const auto receivePage = [&] {
        return run(enclosures[0]->service(), ScsiUserClientType::TaskDevice,
                   diagnosticCdb(0x1C, 1, 0xE1, answer.size()), ScsiDataDirection::FromTargetToInitiator, &answer, 8000)
            .code;
    };

    // The two enclosures count separately, and each is given two requests, one per round of the
    // loop.
    enclosures[0]->stopAnsweringAfter(2);
    enclosures[1]->stopAnsweringAfter(2);
    for (int answered = 0; answered < 2; ++answered) {
        EXPECT_EQ(plugged.sendPage().code, ret::kSuccess) << answered;
        // In the second round the mailbox's controller has taken its last request by the time the
        // answer is fetched, and the fetch must still succeed. If receives were counted too, the
        // two would be used up after the first round and the next page would time out.
        EXPECT_EQ(receivePage(), ret::kSuccess) << answered << ": the answer of a request it took is read";
        EXPECT_EQ(plugged.readRecord().code, ret::kSuccess) << answered;
    }
    EXPECT_FALSE(enclosures[0]->isAnswering());
    EXPECT_FALSE(enclosures[1]->isAnswering());
    clock.clock().clearSleeps();
    EXPECT_EQ(plugged.sendPage().code, ret::kTimeout);
    EXPECT_EQ(plugged.readRecord().code, ret::kTimeout);
    EXPECT_EQ(plugged.readRecord().code, ret::kTimeout);
    // Three requests at 8 s each: a controller that has stopped costs the full time-out again for
    // each further request.
    EXPECT_EQ(clock.sleepsMs(), (std::vector<double>{8000, 8000, 8000}));

    enclosures[1]->stopAnsweringAfter(0);
    EXPECT_EQ(plugged.readRecord().code, ret::kTimeout) << "stopped at once";
    enclosures[1]->setAnswering(true);
    // Three requests are more than the two allowed before, so an old count that was still running
    // would show up in this loop.
    for (int request = 0; request < 3; ++request)
        EXPECT_EQ(plugged.readRecord().code, ret::kSuccess) << request;
}

// A machine file can silence a controller for a while, on the machine's clock: from the start of
// the silence every request runs out its time-out, and from its end the controller answers again;
// without an end it stays silent.
TEST_F(QuilletEnclosureTest, AMachineFileSilencesTheControllerForAWhile)
{
    tw::test::ManualClockScope clock;
    // Taken before the machine is loaded. Loading does not advance a manual clock, so the probes
    // can be counted from this moment.
    const Clock::SteadyTime start = clock.clock().steadyNow();
    std::string error;
    // The end of the silence is counted from its start, not from the loading of the machine: it
    // begins at 60 s, lasts 120 s and is over at 180 s. The second enclosure is silent from the
    // beginning and has no end.
    ASSERT_TRUE(machine.world().loadScenarioText(R"({"devices": [
        {"kind": "quillet-enclosure", "transport": "driver", "serial": "PAUSE",
         "stopsAnsweringAfter": 60, "answersAgainAfter": "120"},
        {"kind": "quillet-enclosure", "transport": "mailbox-atapi", "serial": "GONE", "stopsAnsweringAfter": 0}]})",
                                                 &error))
        << error;
    const auto enclosures = QuilletEnclosure::plugged();
    ASSERT_EQ(enclosures.size(), 2u);
    std::vector<uint8_t> record(304, 0);
    std::vector<uint8_t> request = requestPage(block(0xF0, 0x01), std::vector<uint8_t>(304, 0));
    const auto readRecord = [&] {
        return run(enclosures[0]->service(), ScsiUserClientType::TaskDevice, block(0xF0, 0x01),
                   ScsiDataDirection::FromTargetToInitiator, &record, 8000)
            .code;
    };
    const auto sendPage = [&] {
        return run(enclosures[1]->service(), ScsiUserClientType::TaskDevice, diagnosticCdb(0x1D, 0, 0, request.size()),
                   ScsiDataDirection::FromInitiatorToTarget, &request, 8000)
            .code;
    };

    struct Probe {
        std::chrono::milliseconds at; // after the machine was loaded; each unanswered one costs 8 s
        ReturnCode code;
    };
    // The probes stand on both sides of each edge: 59999 ms is answered and 60000 is not. The one
    // at 171999 runs out its 8 s at 179999, still 1 ms inside the silence, so isAnswering() can be
    // checked after it. The last shows that the silence does not come back.
    const Probe probes[] = {
        {std::chrono::milliseconds(0), ret::kSuccess},      {std::chrono::milliseconds(59999), ret::kSuccess},
        {std::chrono::milliseconds(60000), ret::kTimeout},  {std::chrono::milliseconds(171999), ret::kTimeout},
        {std::chrono::milliseconds(180000), ret::kSuccess}, {std::chrono::hours(25), ret::kSuccess},
    };
    for (const Probe& probe : probes) {
        // A read that timed out has already moved the clock by 8 s, so the step is worked out from
        // the present time. After the probe at 171999 the clock stands at 179999 and moves on by 1
        // ms.
        const auto ahead = std::chrono::duration_cast<Clock::Duration>(start + probe.at - clock.clock().steadyNow());
        // Fails if the probes are out of order or closer together than the time-out of the one
        // before, since the clock would then have to go back.
        ASSERT_GE(ahead.count(), 0) << probe.at.count();
        clock.clock().advance(ahead);
        EXPECT_EQ(readRecord(), probe.code) << probe.at.count() << " ms";
        EXPECT_EQ(enclosures[0]->isAnswering(), probe.code == ret::kSuccess) << probe.at.count() << " ms";
        EXPECT_FALSE(enclosures[1]->isAnswering()) << probe.at.count() << " ms";
    }
    EXPECT_EQ(sendPage(), ret::kTimeout) << "a silence without an end";
}

TEST_F(QuilletEnclosureTest, DemoMachineHasAnEnclosureBehindTheUsbBridge)
{
    std::string error;
    // The file's path comes from a macro set by the build. Stopping on failure matters because the
    // checks below use the first enclosure.
    ASSERT_TRUE(machine.world().loadScenarioFile(TW_DEMO_MACHINE, &error)) << error;
    const auto enclosures = QuilletEnclosure::plugged();
    ASSERT_EQ(enclosures.size(), 1u);
    // Either mailbox transport will do, so the demo machine may change between them without
    // breaking this test.
    EXPECT_TRUE(enclosures[0]->transport() == QuilletTransport::MailboxAtapi ||
                enclosures[0]->transport() == QuilletTransport::MailboxCdrom);
    machine.world().reset();
    EXPECT_TRUE(QuilletEnclosure::plugged().empty());
    // The list still holds the enclosure after the reset, which allows its service id to be asked
    // for. The bus must have let go of it all the same: no target is found under that id.
    EXPECT_EQ(machine.world().scsi().target(enclosures[0]->service()), nullptr);
}

}  // namespace
