/*
 * Sends controller requests through the handle functions against simulated hardware and checks
 * what reaches the bus, what comes back and how long the code waited. A test usually plugs an
 * enclosure into the machine, wraps a handle around its service and passes a 16-byte request block
 * with a data buffer and a direction. It then compares the returned status, the buffer, the
 * exchanges logged for that service and the sleeps recorded by a clock that does not really wait.
 * Faults and statuses are scripted before the call they should affect, and logs are cleared where
 * a later count must start from zero.
 */
#include "ManualClockScope.h"
#include "SimulatedMachine.h"

#include "MacFileHandle.h"
#include "SleepCheck.h"
#include "platform/Bytes.h"
#include "platform/Registry.h"
#include "ql_api/QlStatus.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace platform;
using namespace platform::sim;
namespace b = platform::bytes;

namespace {

// Frees a handle through its own destructor function, which takes the address of a pointer. It
// gets the address of this parameter, so whatever it writes there does not reach the unique_ptr.
struct HandleDeleter {
    void operator()(FileHandle* handle) const
    {
        if (handle)
            handle->destructor(&handle);
    }
};
using Handle = std::unique_ptr<FileHandle, HandleDeleter>;

// A handle of the enclosure's kind, owning a reference of its own, as discovery makes it.
Handle handleFor(const QuilletEnclosure& enclosure)
{
    // Destroying the handle gives one reference back, so one is taken here first;
    // HandlesGiveTheirServiceBack checks the count going from 1 to 0.
    Registry::retain(enclosure.service());
    switch (enclosure.transport()) {
    case QuilletTransport::Driver:
    case QuilletTransport::DriverDext:
        return Handle(MacDriverHandleClass(enclosure.service()));
    case QuilletTransport::MailboxAtapi:
        return Handle(MacDeviceHandleClass(enclosure.service()));
    case QuilletTransport::MailboxCdrom:
        return Handle(MacCDROMHandleClass(enclosure.service()));
    }
    return nullptr;
}

// The class goes in byte 0 and the function in byte 1; the other fourteen bytes stay zero unless a
// test sets them, as the first one does with byte 5.
std::array<uint8_t, 16> requestBlock(uint8_t requestClass, uint8_t function)
{
    std::array<uint8_t, 16> block {};
    block[0] = requestClass;
    block[1] = function;
    return block;
}

// GoogleTest builds a new fixture object for each test, so the machine and the clock scope are set
// up anew and nothing is carried over through these members.
class TransportTest : public ::testing::Test {
protected:
    // Returns a copy: commands sent later do not show up in a log already taken, so tests call it
    // again after each further request.
    std::vector<ScsiExchange> log(const QuilletEnclosure& enclosure) { return machine.world().scsi().log(enclosure.service()); }

    tw::test::SimulatedMachine machine;
    tw::test::ManualClockScope time;
};

TEST_F(TransportTest, MailboxRequestAndResponsePagesByteForByte)
{
    // Both mailbox handle kinds must produce identical bytes, so the same expectations run for
    // each.
    for (QuilletTransport transport : {QuilletTransport::MailboxAtapi, QuilletTransport::MailboxCdrom}) {
        auto enclosure = machine.plug(transport, "QL-PAGES-01");
        Handle handle = handleFor(*enclosure);
        auto block = requestBlock(0xF0, 0x01);
        block[5] = 0xAB;
        std::vector<uint8_t> buffer(304, 0);
        buffer[0] = 0x11;  // whatever the caller put in the buffer travels too
        buffer[303] = 0x22;

        ASSERT_EQ(ATAPIFileHandle_process(handle.get(), block.data(), buffer.data(), 304, 1), 0);
        EXPECT_EQ(buffer, buildAdapterInfo(enclosure->controller().identity()));

        // The page is 60 bytes of header, the data and 4 bytes more: 60 + 304 + 4 = 368. Its
        // length field leaves out the first four bytes, hence 364 = 0x016C, most significant byte
        // first.
        std::vector<uint8_t> expected(368, 0);
        expected[0] = 0xE0;
        expected[2] = 0x01;  // page length 364
        expected[3] = 0x6C;
        expected[4] = 4;
        expected[6] = 0x38;
        std::copy(block.begin(), block.end(), expected.begin() + 8);
        expected[56] = 0x30;  // 304, least significant byte first
        expected[57] = 0x01;
        // Data starts at byte 60, so buffer[0] lands there and buffer[303] at 363; bytes 364 to
        // 367 stay zero.
        expected[60] = 0x11;
        expected[363] = 0x22;
        const auto exchanges = log(*enclosure);
        ASSERT_EQ(exchanges.size(), 2u);
        // SEND DIAGNOSTIC carries the request page and RECEIVE DIAGNOSTIC RESULTS fetches the
        // answer as page 0xE1. Both give the full page size in bytes 3 and 4: 0x0170 = 368.
        EXPECT_EQ(exchanges[0].cdb, (std::vector<uint8_t> {0x1D, 0, 0, 0x01, 0x70, 0}));
        EXPECT_EQ(exchanges[0].direction, ScsiDataDirection::FromInitiatorToTarget);
        EXPECT_EQ(exchanges[0].dataOut, expected);
        EXPECT_EQ(exchanges[1].cdb, (std::vector<uint8_t> {0x1C, 0x01, 0xE1, 0x01, 0x70, 0}));
        EXPECT_EQ(exchanges[1].direction, ScsiDataDirection::FromTargetToInitiator);
        ASSERT_EQ(exchanges[1].dataIn.size(), 368u);
        EXPECT_EQ(exchanges[1].dataIn[0], 0xE1);
        EXPECT_EQ(b::u16be(exchanges[1].dataIn.data(), 2), 364);
        // Byte 24 of the answer holds the controller's status, which becomes the return value;
        // WriteReadBridge puts a 5 there to show it.
        EXPECT_EQ(exchanges[1].dataIn[24], 0);
        EXPECT_TRUE(time.clock().sleeps().empty());
        enclosure->unplug();
    }
}

TEST_F(TransportTest, EmptyBufferSendsABarePageAndCopiesNothingBack)
{
    auto enclosure = machine.plug(QuilletTransport::MailboxAtapi, "Z");
    Handle handle = handleFor(*enclosure);
    auto block = requestBlock(0xF0, 0x01);
    // The pattern would show any byte written through the pointer although the length is 0.
    uint8_t untouched[8] = {0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A};
    EXPECT_EQ(ATAPIFileHandle_process(handle.get(), block.data(), untouched, 0, 1), 0);
    const auto exchanges = log(*enclosure);
    ASSERT_EQ(exchanges.size(), 2u);
    // With no data only the header and the 4 extra bytes remain: 60 + 0 + 4 = 64, so the page
    // length is 60. Byte 6, which is 0x38 when data is sent, is 0 here.
    EXPECT_EQ(exchanges[0].dataOut.size(), 64u);
    EXPECT_EQ(b::u16be(exchanges[0].dataOut.data(), 2), 60);
    EXPECT_EQ(exchanges[0].dataOut[6], 0);
    EXPECT_EQ(b::u32le(exchanges[0].dataOut.data(), 56), 0u);
    EXPECT_EQ(exchanges[1].cdb[4], 64);
    for (uint8_t byte : untouched)
        EXPECT_EQ(byte, 0x5A);

    // Data to the controller goes out and nothing is copied back over it.
    std::vector<uint8_t> settings(64, 0x33);
    // The last argument is the direction: 1 copies the answer's data into the buffer, 0 leaves the
    // buffer as it was.
    EXPECT_EQ(ATAPIFileHandle_process(handle.get(), block.data(), settings.data(), 64, 0), 0);
    EXPECT_EQ(settings, std::vector<uint8_t>(64, 0x33));
    // The first request left exchanges 0 and 1, so index 2 is the SEND of the second one, and byte
    // 60 is its first data byte.
    EXPECT_EQ(log(*enclosure)[2].dataOut[60], 0x33);
}

TEST_F(TransportTest, ControllerStatusComesBackFromTheMailbox)
{
    auto enclosure = machine.plug(QuilletTransport::MailboxCdrom, "S");
    Handle handle = handleFor(*enclosure);
    // The status is set for one pair of class and function, so the block below must carry the same
    // two bytes to get 76 back.
    enclosure->controller().injectStatus(0xF1, 0x23, 76);
    auto block = requestBlock(0xF1, 0x23);
    uint8_t parameters[8] = {};
    EXPECT_EQ(ATAPIFileHandle_process(handle.get(), block.data(), parameters, sizeof(parameters), 0), 76);
    EXPECT_EQ(enclosure->controller().requestLog().back().status, 76);
}

TEST_F(TransportTest, ReceiveIsRetriedWithoutThePageCodeBit)
{
    auto enclosure = machine.plug(QuilletTransport::MailboxAtapi, "R");
    Handle handle = handleFor(*enclosure);
    auto block = requestBlock(0xF0, 0x01);
    std::vector<uint8_t> record(304);

    // The first RECEIVE asks with 0x01 in byte 1 and up to five more ask with 0. Five failures use
    // up the first and four of the repeats, so the sixth RECEIVE succeeds.
    enclosure->failNextReceives(5);
    EXPECT_EQ(ATAPIFileHandle_process(handle.get(), block.data(), record.data(), 304, 1), 0);
    auto exchanges = log(*enclosure);
    ASSERT_EQ(exchanges.size(), 7u);  // SEND, then 1 + 5 RECEIVE
    EXPECT_EQ(exchanges[1].cdb[1], 0x01);
    for (size_t i = 2; i < 7; ++i) {
        EXPECT_EQ(exchanges[i].cdb[0], 0x1C);
        EXPECT_EQ(exchanges[i].cdb[1], 0x00) << i;
        EXPECT_EQ(exchanges[i].cdb[2], 0xE1) << i;
    }
    EXPECT_EQ(exchanges[6].status, ScsiTaskStatus::Good);

    machine.world().scsi().clearLog();
    // Six failures cover every RECEIVE allowed, so the call gives up with 1 after one SEND and six
    // RECEIVEs.
    enclosure->failNextReceives(6);
    EXPECT_EQ(ATAPIFileHandle_process(handle.get(), block.data(), record.data(), 304, 1), 1);
    EXPECT_EQ(log(*enclosure).size(), 7u);  // no seventh RECEIVE
    EXPECT_TRUE(time.clock().sleeps().empty());  // retried without a pause

    // A failed SEND is not followed by a RECEIVE.
    machine.world().scsi().clearLog();
    // The scripted outcome applies to the next command on the bus, which is the SEND.
    machine.world().scsi().faults(enclosure->service()).outcome.next = {{ScsiTaskStatus::Busy, {}}};
    EXPECT_EQ(ATAPIFileHandle_process(handle.get(), block.data(), record.data(), 304, 1), 1);
    EXPECT_EQ(log(*enclosure).size(), 1u);
}

TEST_F(TransportTest, MailboxDataBeyondTheSixteenBitPageIsRefusedBeforeSending)
{
    auto enclosure = machine.plug(QuilletTransport::MailboxAtapi, "W");
    Handle handle = handleFor(*enclosure);
    auto block = requestBlock(0xF3, 0x05);
    std::vector<uint8_t> buffer(65472 + 16, 0x44);
    // The whole page must fit a 16-bit size: 65472 + 64 = 65536 is one too many, while 65471 + 64
    // = 65535 = 0xFFFF still fits.
    EXPECT_EQ(ATAPIFileHandle_process(handle.get(), block.data(), buffer.data(), 65472, 0), 1);
    // In 32 bits 0xFFFFFFFF + 64 wraps round to 63, so a limit tested only after the addition
    // would let this length through, far beyond the end of the buffer.
    EXPECT_EQ(ATAPIFileHandle_process(handle.get(), block.data(), buffer.data(), 0xFFFFFFFFu, 0), 1);
    EXPECT_TRUE(log(*enclosure).empty());
    EXPECT_EQ(enclosure->controller().requestCount(), 0u);

    // The largest that fits goes out whole.
    EXPECT_EQ(ATAPIFileHandle_process(handle.get(), block.data(), buffer.data(), 65471, 0), kQuilletUnknownRequest);
    const auto exchanges = log(*enclosure);
    // The unknown-request status comes from the controller, so unlike the two refusals above, this
    // request travelled the whole way and was answered.
    ASSERT_EQ(exchanges.size(), 2u);
    EXPECT_EQ(exchanges[0].cdb[3], 0xFF);
    EXPECT_EQ(exchanges[0].cdb[4], 0xFF);
    EXPECT_EQ(b::u32le(exchanges[0].dataOut.data(), 56), 65471u);
    EXPECT_EQ(enclosure->controller().requestLog()[0].data.size(), 65471u);
}

TEST_F(TransportTest, PassThroughRetriesAndWaitsFollowThePlatformCodes)
{
    using Faults = ScsiFaults;
    // One row scripts faults for a single INQUIRY and gives the exact status and waits it must
    // lead to. `sent` tells whether the command reached the bus: a row can fail before that, or
    // fail after it, as "busy" does.
    struct Case {
        const char* what;
        std::function<void(Faults&)> script;
        uint8_t direction;
        uint8_t status;
        std::vector<double> sleepsMs;
        bool sent;
    };
    // Only the first sense byte becomes the status, with its top bit kept: 0xF0 is 0x70 with the
    // valid bit 0x80 set, and the two must come back as different values.
    const ScsiSense fixed {0x70, 0, 0x05, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0x24};
    const ScsiSense valid {0xF0, 0, 0x05};
    // Entries in `next` are used up one per call, while `always` keeps answering. In "no resources
    // twice" the first creation fails, the code waits 1000 ms, the second fails too, and the call
    // returns kNoDeviceHandle with nothing sent. Exclusive access refused as held elsewhere does
    // not stop the command after both waits, whereas any other lasting error does.
    const Case cases[] = {
        {"no resources once", [](Faults& f) { f.createClient.next = {ret::kNoResources}; }, 1, 0, {1000}, true},
        {"no resources twice", [](Faults& f) { f.createClient.next = {ret::kNoResources, ret::kNoResources}; }, 1,
         ql::status::kNoDeviceHandle, {1000}, false},
        {"unsupported", [](Faults& f) { f.createClient.next = {ret::kUnsupported}; }, 1,
         ql::status::kUnsupportedClient, {}, false},
        {"other creation failure", [](Faults& f) { f.createClient.next = {ret::kError}; }, 1, 1, {}, false},
        {"no device interface", [](Faults& f) { f.queryInterface.next = {ret::kError}; }, 1, 1, {}, false},
        {"exclusive access held elsewhere", [](Faults& f) { f.exclusiveAccess.always = ret::kExclusiveAccess; }, 1, 0,
         {1000, 2000}, true},
        {"exclusive access fails", [](Faults& f) { f.exclusiveAccess.always = ret::kError; }, 1, 1, {1000, 2000}, false},
        {"exclusive access on the second try", [](Faults& f) { f.exclusiveAccess.next = {ret::kError}; }, 1, 0, {1000},
         true},
        // Two tries only: a device free again after the 2 s wait is not asked a third time.
        {"exclusive access fails twice", [](Faults& f) { f.exclusiveAccess.next = {ret::kError, ret::kError}; }, 1, 1,
         {1000, 2000}, false},
        {"no task", [](Faults& f) { f.taskCreationFails.next = {true}; }, 1, 1, {}, false},
        {"execution fails", [](Faults& f) { f.execute.next = {ret::kTimeout}; }, 1, 1, {}, false},
        {"task still new once", [](Faults& f) { f.stateReads.next = {ScsiTaskState::NewTask}; }, 1, 0, {0.5}, true},
        {"task still new twice",
         [](Faults& f) { f.stateReads.next = {ScsiTaskState::NewTask, ScsiTaskState::NewTask}; }, 1, 1, {0.5}, true},
        {"task not ended", [](Faults& f) { f.stateReads.next = {ScsiTaskState::Enabled}; }, 1, 1, {}, true},
        {"busy", [](Faults& f) { f.outcome.next = {{ScsiTaskStatus::Busy, {}}}; }, 1, 1, {}, true},
        {"check condition", [&](Faults& f) { f.outcome.next = {{ScsiTaskStatus::CheckCondition, fixed}}; }, 1, 0x70, {},
         true},
        {"check condition, valid bit", [&](Faults& f) { f.outcome.next = {{ScsiTaskStatus::CheckCondition, valid}}; },
         1, 0xF0, {}, true},
        {"check condition without sense data",
         [](Faults& f) { f.outcome.next = {{ScsiTaskStatus::CheckCondition, {}}}; }, 1, 1, {}, true},
        {"direction 0", [](Faults&) {}, 0, 0, {}, true},
        {"direction 2", [](Faults&) {}, 2, 0, {}, true},
        {"direction 3", [](Faults&) {}, 3, ql::status::kInvalidDirection, {}, false},
    };
    auto enclosure = machine.plug(QuilletTransport::MailboxAtapi, "P");
    Handle handle = handleFor(*enclosure);
    ScsiBus& bus = machine.world().scsi();
    for (const Case& c : cases) {
        // All rows share one enclosure, so its faults are replaced first; otherwise an `always`
        // value or an unused `next` entry would spill into the following row.
        bus.faults(enclosure->service()) = ScsiFaults();
        c.script(bus.faults(enclosure->service()));
        bus.clearLog();
        time.clock().clearSleeps();
        const uint8_t inquiry[6] = {0x12, 0, 0, 0, 36, 0};
        uint8_t data[36] = {};
        EXPECT_EQ(MacSCSI_process(handle.get(), inquiry, 6, data, sizeof(data), c.direction), c.status) << c.what;
        EXPECT_EQ(time.sleepsMs(), c.sleepsMs) << c.what;
        // At most one command is counted even in rows with waits: what is repeated is the
        // preparation or the reading of the task state, not the command itself.
        EXPECT_EQ(bus.commandCount(enclosure->service()), c.sent ? 1u : 0u) << c.what;
        // Everything opened for the command is closed again.
        const ScsiServiceCounters counters = bus.counters(enclosure->service());
        EXPECT_EQ(counters.clientsOpen, 0u) << c.what;
        EXPECT_EQ(counters.interfacesOpen, 0u) << c.what;
        EXPECT_EQ(counters.tasksOpen, 0u) << c.what;
        EXPECT_FALSE(counters.exclusiveHeld) << c.what;
    }
}

// A clock that records sleeps and runs a step at a given one, so a test can change the machine
// while the code waits.
class SteppingClock final : public Clock {
public:
    // Time stands still except during sleeps: both clocks advance only by what sleepFor adds to
    // `slept`.
    WallTime now() const override { return WallTime(std::chrono::seconds(1767225600)) + slept; }
    SteadyTime steadyNow() const override { return SteadyTime(slept); }
    // The step runs inside the sleep, after it has been recorded, so the waiting code finds the
    // changed machine at its next check.
    void sleepFor(Duration duration) override
    {
        slept += duration;
        sleeps.push_back(duration);
        if (sleeps.size() == stepAt && step)
            step();
    }
    // Never blocks and ignores the duration: it reports whether the condition holds at this
    // moment.
    bool waitOn(std::condition_variable&, std::unique_lock<std::mutex>&, Duration,
                const std::function<bool()>& ready) override
    {
        return ready();
    }

    Duration slept {0};
    std::vector<Duration> sleeps;
    // Counts from 1 and is compared with the size of `sleeps`, so 0 never fires, and clearing
    // `sleeps` starts the count again.
    size_t stepAt = 0;
    std::function<void()> step;
};

TEST_F(TransportTest, DriverCommandsWaitWhileTheFirmwareIsNotReady)
{
    auto enclosure = machine.plug(QuilletTransport::Driver, "K");
    Handle handle = handleFor(*enclosure);
    ASSERT_NE(handle->sleepChecker, nullptr);
    EXPECT_STREQ(handle->sleepChecker->name, "debug.1D7A.qlumi.isfwready");
    auto block = requestBlock(0xF0, 0x01);
    std::vector<uint8_t> record(304);

    // Asked 4 times over 6 seconds, then given up without sending.
    enclosure->setFirmwareReady(false);
    // Four checks have three waits of 2000 ms between them; the call then returns 31.
    EXPECT_EQ(handle->process(handle.get(), block.data(), record.data(), 304, 1), 31);
    EXPECT_EQ(time.sleepsMs(), (std::vector<double> {2000, 2000, 2000}));
    EXPECT_TRUE(log(*enclosure).empty());

    // Ready during the second wait: the command goes out after it.
    auto stepping = std::make_shared<SteppingClock>();
    stepping->stepAt = 2;
    stepping->step = [&] { enclosure->setFirmwareReady(true); };
    // install hands back the clock it replaces, which is kept so that the end of the test can put
    // it back.
    auto previous = Clock::install(stepping);
    EXPECT_EQ(handle->process(handle.get(), block.data(), record.data(), 304, 1), 0);
    EXPECT_EQ(stepping->sleeps.size(), 2u);
    // The driver path needs one exchange for request and answer, where the mailbox needs two.
    EXPECT_EQ(log(*enclosure).size(), 1u);
    EXPECT_EQ(record, buildAdapterInfo(enclosure->controller().identity()));

    // While the machine sleeps every driver device waits; after power-on the command goes out.
    stepping->sleeps.clear();
    // `sleeps` has just been cleared, so this means the third wait of the coming command.
    stepping->stepAt = 3;
    stepping->step = [] { QLSleepCallBack(nullptr, 0, ql::power_message::kSystemHasPoweredOn, 0); };
    // Being asked whether the system can sleep changes nothing. The state is set by
    // kSystemWillSleep, survives kSystemWillPowerOn and ends only with kSystemHasPoweredOn, which
    // the step delivers during the third wait.
    QLSleepCallBack(nullptr, 0, ql::power_message::kCanSystemSleep, 0);
    EXPECT_EQ(SystemSleepChecker_isInSleep(), 0);
    QLSleepCallBack(nullptr, 0, ql::power_message::kSystemWillSleep, 0);
    EXPECT_EQ(SystemSleepChecker_isInSleep(), 1);
    QLSleepCallBack(nullptr, 0, ql::power_message::kSystemWillPowerOn, 0);
    EXPECT_EQ(SystemSleepChecker_isInSleep(), 1);
    EXPECT_EQ(handle->process(handle.get(), block.data(), record.data(), 304, 1), 0);
    EXPECT_EQ(stepping->sleeps.size(), 3u);
    EXPECT_EQ(SystemSleepChecker_isInSleep(), 0);
    Clock::install(previous);
}

TEST_F(TransportTest, DriverKitDevicesCountAsReady)
{
    auto enclosure = machine.plug(QuilletTransport::DriverDext, "DK");
    Handle handle = handleFor(*enclosure);
    // A checker exists here as on the other driver kind, but without a driver test it holds
    // nothing back, so the request goes out with no sleep.
    ASSERT_NE(handle->sleepChecker, nullptr);
    EXPECT_EQ(handle->sleepChecker->driverTest, 0);  // no firmware-ready value to read
    auto block = requestBlock(0xF0, 0x01);
    std::vector<uint8_t> record(304);
    EXPECT_EQ(handle->process(handle.get(), block.data(), record.data(), 304, 1), 0);
    EXPECT_TRUE(time.clock().sleeps().empty());
    EXPECT_EQ(handle->process(handle.get(), block.data(), record.data(), 304, 3), ql::status::kInvalidDirection);
}

TEST_F(TransportTest, CheckConditionOnTheDriverPathGivesTheFirstSenseByte)
{
    struct Case {
        const char* what;
        bool validBit;
        bool statusInByte0;
        uint8_t status;
    };
    // The controller is made to answer 57 in each row, yet the caller sees 57 only if the
    // enclosure puts it in sense byte 0; otherwise the sense format byte takes its place.
    const Case cases[] = {
        {"fixed-format sense", false, false, 0x70},
        {"sense with the valid bit", true, false, 0xF0},
        {"controller status put in byte 0", false, true, 57},
    };
    for (const Case& c : cases) {
        QuilletEnclosureConfig config;
        config.transport = QuilletTransport::Driver;
        config.senseValidBit = c.validBit;
        config.statusInSenseByte0 = c.statusInByte0;
        auto enclosure = machine.plug(config);
        Handle handle = handleFor(*enclosure);
        enclosure->controller().injectStatus(0xF1, 0x1F, 57);
        auto block = requestBlock(0xF1, 0x1F);
        std::vector<uint8_t> parameters(432);
        EXPECT_EQ(handle->process(handle.get(), block.data(), parameters.data(), 432, 0), c.status) << c.what;
        handle.reset();
        enclosure->unplug();
    }
}

// A bridge that takes the write-and-read mailbox: WRITE(10) keeps the page, READ(10) answers.
class WriteReadBridge final : public ScsiTarget {
public:
    bool supportsClient(ScsiUserClientType) const override { return true; }
    ScsiResponse execute(const ScsiCommand& command) override
    {
        ScsiResponse response;
        if (command.cdb[0] == 0x2A) {
            // Each write replaces the previous one, so `written` holds just the latest page.
            written.assign(command.buffer, command.buffer + command.length);
        } else if (command.cdb[0] == 0x28) {
            std::vector<uint8_t> page(2048, 0);
            page[0] = 0xE1;
            // The status the caller must get back, since byte 24 of the answer is what
            // WRFileHandle_process returns.
            page[24] = 5;
            // The filler differs from the 0x11 in the caller's buffer, so the test can see exactly
            // how many bytes were copied back.
            for (size_t i = 60; i < page.size(); ++i)
                page[i] = 0x77;
            std::copy(page.begin(), page.end(), command.buffer);
        }
        response.transferred = command.length;
        return response;
    }
    std::vector<uint8_t> written;
};

TEST_F(TransportTest, WriteReadMailboxCutsPagesToOneBlock)
{
    RegistryEntryDescription description;
    description.className = "IOSCSIPeripheralDeviceNub";
    const RegistryEntryId service = machine.world().registry().add(0, description);
    auto bridge = std::make_shared<WriteReadBridge>();
    machine.world().scsi().attach(service, bridge);
    Handle handle(SCSIFileHandleClass(service, ql::handle_kind::kAtapi));
    EXPECT_EQ(handle->identify(handle.get()), 1);
    auto block = requestBlock(0xF3, 0x01);

    // Up to 1983 bytes the page length is the data length plus 60: 100 gives 160 and 1983 gives
    // 2043. From 1984 on, where data plus 64 reaches the 2048-byte block, the page length stays
    // 2043 and the data is cut to 1982, one byte less than the longest uncut length.
    struct Case {
        uint32_t length;
        uint16_t pageLength;
        uint32_t dataLength;
    };
    for (const Case c : {Case {100, 160, 100}, Case {1983, 2043, 1983}, Case {1984, 2043, 1982}, Case {3000, 2043, 1982}}) {
        std::vector<uint8_t> buffer(c.length, 0x11);
        EXPECT_EQ(WRFileHandle_process(handle.get(), block.data(), buffer.data(), c.length, 1), 5);
        // A whole block is written even for 100 bytes of data.
        ASSERT_EQ(bridge->written.size(), 2048u);
        EXPECT_EQ(b::u16be(bridge->written.data(), 2), c.pageLength) << c.length;
        EXPECT_EQ(b::u32le(bridge->written.data(), 56), c.dataLength) << c.length;
        EXPECT_EQ(buffer[c.dataLength - 1], 0x77) << c.length;
        if (c.dataLength < c.length) {
            EXPECT_EQ(buffer[c.dataLength], 0x11) << c.length;  // beyond the cut nothing is copied
        }
    }
    const auto exchanges = machine.world().scsi().log(service);
    // Both commands address block 0 and transfer one block. The first logged exchange is already
    // the write, so identify sent no command of its own.
    EXPECT_EQ(exchanges[0].cdb, (std::vector<uint8_t> {0x2A, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(exchanges[1].cdb, (std::vector<uint8_t> {0x28, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));

    // The flash path's handle borrows its service: destroying it gives nothing back.
    handle.reset();
    EXPECT_TRUE(machine.world().registry().isAttached(service));
    // Nothing was retained for this handle, so the count must still be zero; a release on
    // destruction would be one too many.
    EXPECT_EQ(machine.world().registry().referenceCount(service), 0u);
}

TEST_F(TransportTest, HandlesGiveTheirServiceBack)
{
    auto enclosure = machine.plug(QuilletTransport::MailboxAtapi, "H");
    Handle handle = handleFor(*enclosure);
    EXPECT_EQ(machine.world().registry().referenceCount(enclosure->service()), 1u);
    EXPECT_EQ(handle->getOrder(handle.get()), 255);
    // Mailbox handles have no sleep checker, so the readiness waits of the driver path do not
    // apply to them.
    EXPECT_EQ(handle->sleepChecker, nullptr);
    handle.reset();
    EXPECT_EQ(machine.world().registry().totalReferences(), 0u);

    // An unplugged device fails its commands instead of crashing.
    Handle stale = handleFor(*enclosure);
    // The handle still holds its reference when the device goes away, and its next command must
    // fail with 1.
    enclosure->unplug();
    auto block = requestBlock(0xF0, 0x01);
    std::vector<uint8_t> record(304);
    EXPECT_EQ(stale->process(stale.get(), block.data(), record.data(), 304, 1), 1);
    // The default handle stands for no adapter and answers with its own status. It is not wrapped
    // in a Handle, so the test does not destroy it.
    EXPECT_EQ(DefaultFileHandleClass()->process(DefaultFileHandleClass(), block.data(), record.data(), 304, 1),
              ql::status::kInvalidAdapter);
}

}  // namespace
