#include "ManualClockScope.h"
#include "SimulatedMachine.h"
#include "platform/ScsiTask.h"
#include "platform/ScsiTaskWatch.h"
#include "platform/Sysctl.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace platform;
using platform::sim::ScsiCommand;
using platform::sim::ScsiResponse;

namespace {

// Answers READ-type commands with a counting pattern and takes anything else; one opcode ends
// in CHECK CONDITION.
class EchoTarget final : public sim::ScsiTarget {
public:
    bool supportsClient(ScsiUserClientType type) const override { return type == ScsiUserClientType::TaskDevice; }
    ScsiResponse execute(const ScsiCommand& command) override
    {
        ScsiResponse response;
        if (command.cdb[0] == 0x03) {
            response.status = ScsiTaskStatus::CheckCondition;
            response.sense[0] = 0x70;
            response.sense[2] = 0x05;
            return response;
        }
        if (command.direction == ScsiDataDirection::FromTargetToInitiator) {
            for (uint64_t i = 0; i < command.length; ++i)
                command.buffer[i] = static_cast<uint8_t>(i);
        }
        response.transferred = command.length;
        return response;
    }
};

// Leaves every command unanswered, as a controller that has stopped.
class StoppedTarget final : public sim::ScsiTarget {
public:
    bool supportsClient(ScsiUserClientType type) const override { return type == ScsiUserClientType::TaskDevice; }
    bool answers(const ScsiCommand&) const override { return false; }
    ScsiResponse execute(const ScsiCommand&) override { return ScsiResponse(); }
};

// One TEST UNIT READY on the service, with a task time-out of 8 s; the task's outcome.
ReturnCode testUnitReady(RegistryEntryId service)
{
    std::unique_ptr<ScsiDevice> device;
    if (ScsiDevice::createUserClient(service, ScsiUserClientType::TaskDevice, &device) != ret::kSuccess ||
        device->queryDeviceInterface() != ret::kSuccess || device->obtainExclusiveAccess() != ret::kSuccess)
        return ret::kError;
    auto task = device->createTask();
    const uint8_t command[6] = {0x00};
    task->setCommand(command, 6);
    task->setTimeoutMs(8000);
    ScsiSense sense{};
    ScsiTaskStatus status = ScsiTaskStatus::DeliveryFailure;
    uint64_t transferred = 0;
    return task->execute(&sense, &status, &transferred);
}

// A controller behind an enclosure's bridge: the bridge answers INQUIRY and TEST UNIT READY
// itself; every other command reaches the controller, which answers it after a delay, or not at
// all once it has stopped. What it was sent is kept.
class ControllerBehindBridge final : public sim::ScsiTarget {
public:
    ControllerBehindBridge(bool answering, Clock::Duration delay) : answering_(answering), delay_(delay) {}
    bool supportsClient(ScsiUserClientType type) const override { return type == ScsiUserClientType::TaskDevice; }
    bool answers(const ScsiCommand& command) const override { return !reachesController(command) || answering_; }
    Clock::Duration answerDelay(const ScsiCommand& command) const override
    {
        return reachesController(command) ? delay_ : Clock::Duration::zero();
    }
    ScsiResponse execute(const ScsiCommand& command) override
    {
        if (reachesController(command) && command.buffer)
            received.assign(command.buffer, command.buffer + command.length);
        return ScsiResponse();
    }

    std::vector<uint8_t> received;

private:
    static bool reachesController(const ScsiCommand& command)
    {
        return command.cdb[0] != 0x12 && command.cdb[0] != 0x00;
    }

    bool answering_;
    Clock::Duration delay_;
};

// One command of `operation` to the service with a time-out of 8 s, carrying `data` to it.
ReturnCode sendCommand(RegistryEntryId service, uint8_t operation, std::vector<uint8_t> data = {})
{
    std::unique_ptr<ScsiDevice> device;
    if (ScsiDevice::createUserClient(service, ScsiUserClientType::TaskDevice, &device) != ret::kSuccess ||
        device->queryDeviceInterface() != ret::kSuccess)
        return ret::kError;
    auto task = device->createTask();
    const uint8_t command[6] = {operation};
    task->setCommand(command, 6);
    if (!data.empty())
        task->setDataRange(data.data(), data.size(), ScsiDataDirection::FromInitiatorToTarget);
    task->setTimeoutMs(8000);
    return task->execute(nullptr, nullptr, nullptr);
}

class ScsiTaskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::RegistryEntryDescription description;
        description.className = "IOSCSIPeripheralDeviceNub";
        service = machine.world().registry().add(0, description);
        machine.world().scsi().attach(service, std::make_shared<EchoTarget>());
    }
    sim::ScsiBus& bus() { return machine.world().scsi(); }

    tw::test::SimulatedMachine machine;
    RegistryEntryId service = 0;
};

TEST_F(ScsiTaskTest, ExecutesCommandsWithDataBothWays)
{
    std::unique_ptr<ScsiDevice> device;
    ASSERT_EQ(ScsiDevice::createUserClient(service, ScsiUserClientType::TaskDevice, &device), ret::kSuccess);
    EXPECT_EQ(device->createTask(), nullptr); // no device interface yet
    ASSERT_EQ(device->queryDeviceInterface(), ret::kSuccess);
    ASSERT_EQ(device->obtainExclusiveAccess(), ret::kSuccess);

    auto task = device->createTask();
    ASSERT_NE(task, nullptr);
    const uint8_t bad[7] = {};
    EXPECT_EQ(task->setCommand(bad, 7), ret::kBadArgument);
    const uint8_t read[10] = {0x28};
    ASSERT_EQ(task->setCommand(read, 10), ret::kSuccess);
    uint8_t buffer[4] = {9, 9, 9, 9};
    ASSERT_EQ(task->setDataRange(buffer, sizeof(buffer), ScsiDataDirection::FromTargetToInitiator), ret::kSuccess);
    ScsiTaskState state;
    ASSERT_EQ(task->getState(&state), ret::kSuccess);
    EXPECT_EQ(state, ScsiTaskState::NewTask);
    ScsiSense sense{};
    ScsiTaskStatus status = ScsiTaskStatus::DeliveryFailure;
    uint64_t transferred = 0;
    ASSERT_EQ(task->execute(&sense, &status, &transferred), ret::kSuccess);
    EXPECT_EQ(status, ScsiTaskStatus::Good);
    EXPECT_EQ(transferred, 4u);
    EXPECT_EQ(buffer[3], 3);
    ASSERT_EQ(task->getState(&state), ret::kSuccess);
    EXPECT_EQ(state, ScsiTaskState::Ended);

    auto check = device->createTask();
    const uint8_t failing[6] = {0x03};
    ASSERT_EQ(check->setCommand(failing, 6), ret::kSuccess);
    ASSERT_EQ(check->execute(&sense, &status, &transferred), ret::kSuccess);
    EXPECT_EQ(status, ScsiTaskStatus::CheckCondition);
    EXPECT_EQ(sense[0], 0x70);
    EXPECT_EQ(sense[2], 0x05);

    const auto log = bus().log(service);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].cdb[0], 0x28);
    EXPECT_EQ(log[0].dataIn, (std::vector<uint8_t>{0, 1, 2, 3}));
    EXPECT_EQ(log[1].status, ScsiTaskStatus::CheckCondition);

    task.reset();
    check.reset();
    device.reset();
    const auto counters = bus().counters(service);
    EXPECT_EQ(counters.clientsOpen, 0u);
    EXPECT_EQ(counters.interfacesOpen, 0u);
    EXPECT_EQ(counters.tasksOpen, 0u);
    EXPECT_FALSE(counters.exclusiveHeld);
}

TEST_F(ScsiTaskTest, UserClientsAndExclusiveAccess)
{
    std::unique_ptr<ScsiDevice> device;
    EXPECT_EQ(ScsiDevice::createUserClient(service, ScsiUserClientType::MmcDevice, &device), ret::kUnsupported);
    EXPECT_EQ(ScsiDevice::createUserClient(0x7777777, ScsiUserClientType::TaskDevice, &device), ret::kBadArgument);

    std::unique_ptr<ScsiDevice> first;
    std::unique_ptr<ScsiDevice> second;
    ASSERT_EQ(ScsiDevice::createUserClient(service, ScsiUserClientType::TaskDevice, &first), ret::kSuccess);
    ASSERT_EQ(ScsiDevice::createUserClient(service, ScsiUserClientType::TaskDevice, &second), ret::kSuccess);
    ASSERT_EQ(first->queryDeviceInterface(), ret::kSuccess);
    ASSERT_EQ(second->queryDeviceInterface(), ret::kSuccess);
    EXPECT_EQ(first->obtainExclusiveAccess(), ret::kSuccess);
    EXPECT_EQ(second->obtainExclusiveAccess(), ret::kExclusiveAccess);
    first.reset(); // its exclusive access goes with it
    EXPECT_EQ(second->obtainExclusiveAccess(), ret::kSuccess);
    second.reset();

    // Scripted failures are used up in order, then the device behaves again.
    auto& faults = bus().faults(service);
    faults.createClient.next = {ret::kNoResources};
    EXPECT_EQ(ScsiDevice::createUserClient(service, ScsiUserClientType::TaskDevice, &device), ret::kNoResources);
    ASSERT_EQ(ScsiDevice::createUserClient(service, ScsiUserClientType::TaskDevice, &device), ret::kSuccess);
    faults.queryInterface.always = ret::kError;
    EXPECT_EQ(device->queryDeviceInterface(), ret::kError);
    faults.queryInterface.clear();
    ASSERT_EQ(device->queryDeviceInterface(), ret::kSuccess);
    faults.taskCreationFails.next = {true};
    EXPECT_EQ(device->createTask(), nullptr);
    faults.stateReads.next = {ScsiTaskState::NewTask, ScsiTaskState::Enabled};
    faults.outcome.next = {{ScsiTaskStatus::Busy, {}}};
    auto task = device->createTask();
    const uint8_t command[6] = {0x00};
    task->setCommand(command, 6);
    ScsiTaskStatus status;
    ASSERT_EQ(task->execute(nullptr, &status, nullptr), ret::kSuccess);
    EXPECT_EQ(status, ScsiTaskStatus::Busy);
    ScsiTaskState state;
    task->getState(&state);
    EXPECT_EQ(state, ScsiTaskState::NewTask);
    task->getState(&state);
    EXPECT_EQ(state, ScsiTaskState::Enabled);
    task->getState(&state);
    EXPECT_EQ(state, ScsiTaskState::Ended);
    EXPECT_FALSE(bus().log(service).back().reachedTarget);

    // An unplugged device refuses new clients.
    task.reset();
    device.reset();
    machine.world().registry().remove(service);
    EXPECT_EQ(ScsiDevice::createUserClient(service, ScsiUserClientType::TaskDevice, &device), ret::kBadArgument);
}

TEST(SysctlTest, TypedValuesByName)
{
    tw::test::SimulatedMachine machine;
    EXPECT_EQ(Sysctl::readString("kern.osrelease"), "23.4.0");
    machine.world().setOs({"22.6.0", "arm"});
    EXPECT_EQ(Sysctl::readString("kern.osrelease"), "22.6.0");

    EXPECT_FALSE(Sysctl::readInt32("debug.1D7A.qlumi.isfwready"));
    machine.world().setSysctl("debug.1D7A.qlumi.isfwready", sim::SysctlValue::int32(0));
    EXPECT_EQ(Sysctl::readInt32("debug.1D7A.qlumi.isfwready"), 0);
    EXPECT_EQ(Sysctl::readInt64("debug.1D7A.qlumi.isfwready"), 0);
    EXPECT_FALSE(Sysctl::readString("debug.1D7A.qlumi.isfwready"));
    machine.world().setSysctl("big", sim::SysctlValue::int64(1LL << 40));
    EXPECT_FALSE(Sysctl::readInt32("big")); // does not fit 4 bytes
    EXPECT_EQ(Sysctl::readInt64("big"), 1LL << 40);
    machine.world().removeSysctl("debug.1D7A.qlumi.isfwready");
    EXPECT_FALSE(Sysctl::readInt32("debug.1D7A.qlumi.isfwready"));
    machine.world().reset();
    EXPECT_FALSE(Sysctl::readInt64("big"));
}

// A test's exchange hook runs before each command, outside the bus's lock.
TEST_F(ScsiTaskTest, TheExchangeHookRunsBeforeEachCommand)
{
    std::unique_ptr<ScsiDevice> device;
    ASSERT_EQ(ScsiDevice::createUserClient(service, ScsiUserClientType::TaskDevice, &device), ret::kSuccess);
    ASSERT_EQ(device->queryDeviceInterface(), ret::kSuccess);
    ASSERT_EQ(device->obtainExclusiveAccess(), ret::kSuccess);
    std::vector<uint64_t> commandsBefore;
    machine.world().setExchangeHook([&](sim::World::Exchange kind) {
        EXPECT_EQ(kind, sim::World::Exchange::ScsiCommand);
        commandsBefore.push_back(bus().commandCount(service));
    });
    const uint8_t inquiry[6] = {0x12};
    for (int i = 0; i < 2; ++i) {
        auto task = device->createTask();
        ASSERT_NE(task, nullptr);
        ASSERT_EQ(task->setCommand(inquiry, 6), ret::kSuccess);
        ASSERT_EQ(task->execute(nullptr, nullptr, nullptr), ret::kSuccess);
    }
    machine.world().setExchangeHook({});
    EXPECT_EQ(commandsBefore, (std::vector<uint64_t>{0, 1}));
}

// A watch on the calling thread learns how each task ended and which devices the thread's tasks
// were for. Once a device has left one unanswered for its time-out, the thread's later tasks for
// that device fail at once, unsent, while the watch lives; other devices are still asked. A device
// the watch is given as stopped costs no wait at all. Without a watch nothing changes.
TEST_F(ScsiTaskTest, AWatchLearnsOfAnUnansweredTaskAndSendsThatDeviceNoMore)
{
    tw::test::ManualClockScope time;
    sim::RegistryEntryDescription description;
    description.className = "IOSCSIPeripheralDeviceNub";
    const RegistryEntryId stopped = machine.world().registry().add(0, description);
    bus().attach(stopped, std::make_shared<StoppedTarget>());

    {
        ScsiTaskWatch watch;
        const auto start = time.clock().steadyNow();
        EXPECT_EQ(testUnitReady(stopped), ret::kTimeout);
        EXPECT_EQ(time.clock().steadyNow() - start, std::chrono::seconds(8));
        EXPECT_EQ(testUnitReady(stopped), ret::kAborted);
        EXPECT_EQ(time.clock().steadyNow() - start, std::chrono::seconds(8)) << "the second was not sent";
        EXPECT_EQ(testUnitReady(service), ret::kSuccess) << "another device is still asked";
        EXPECT_EQ(watch.unanswered(), 1u);
        EXPECT_EQ(watch.devicesMet(), (std::vector<RegistryEntryId>{stopped, service}));
        EXPECT_EQ(watch.stoppedDevicesMet(), std::vector<RegistryEntryId>{stopped});
    }
    EXPECT_EQ(bus().commandCount(stopped), 1u);

    {
        ScsiTaskWatch watch({stopped});
        const auto start = time.clock().steadyNow();
        EXPECT_EQ(testUnitReady(service), ret::kSuccess);
        EXPECT_TRUE(watch.stoppedDevicesMet().empty()) << "a device named stopped counts only once met";
        EXPECT_EQ(testUnitReady(stopped), ret::kAborted);
        EXPECT_EQ(time.clock().steadyNow() - start, platform::Clock::Duration::zero()) << "known stopped: not sent";
        EXPECT_EQ(watch.unanswered(), 0u);
        EXPECT_EQ(watch.stoppedDevicesMet(), std::vector<RegistryEntryId>{stopped});
    }
    EXPECT_EQ(bus().commandCount(stopped), 1u);

    EXPECT_EQ(testUnitReady(stopped), ret::kTimeout) << "sent again once the watch has ended";
}

// A watch probes the device it is given to probe without its caller waiting: what the device's own
// front end answers (INQUIRY) goes as usual; the first task past it is sent detached, carrying a
// copy of the caller's data, and the caller's fails at once; nothing more goes to the device while
// the watch lives. The detached task ends as the controller behind the front end answers it: at
// once, when a slow one's answer comes, or unanswered once a stopped one has let its time-out run
// out. A watch that probes nothing detaches nothing.
TEST_F(ScsiTaskTest, AWatchProbesADeviceWithATaskItSendsDetached)
{
    tw::test::ManualClockScope time;
    using std::chrono::seconds;
    struct Case {
        const char* controller;
        bool answering;
        Clock::Duration delay;
        Clock::Duration ends; // after the probe was sent
    };
    for (const Case& c : {Case{"answering", true, seconds(0), seconds(0)}, Case{"slow", true, seconds(3), seconds(3)},
                          Case{"stopped", false, seconds(0), seconds(8)}}) {
        SCOPED_TRACE(c.controller);
        sim::RegistryEntryDescription description;
        description.className = "IOSCSIPeripheralDeviceNub";
        const RegistryEntryId probed = machine.world().registry().add(0, description);
        auto controller = std::make_shared<ControllerBehindBridge>(c.answering, c.delay);
        bus().attach(probed, controller);

        std::shared_ptr<const ScsiDetachedTask> probe;
        {
            ScsiTaskWatch watch({}, {probed});
            const auto start = time.clock().threadNow();
            EXPECT_EQ(sendCommand(probed, 0x12), ret::kSuccess) << "the bridge answers INQUIRY as usual";
            EXPECT_EQ(sendCommand(probed, 0x1D, {1, 2, 3}), ret::kAborted) << "the probe goes detached";
            EXPECT_EQ(sendCommand(probed, 0x1C), ret::kAborted) << "and nothing after it";
            EXPECT_EQ(sendCommand(service, 0x1D), ret::kSuccess) << "another device is asked as usual";
            EXPECT_EQ(time.clock().threadNow() - start, Clock::Duration::zero()) << "the caller waited for nothing";
            ASSERT_EQ(watch.probes().size(), 1u);
            EXPECT_EQ(watch.probes()[0].device, probed);
            EXPECT_EQ(watch.stoppedDevicesMet(), std::vector<RegistryEntryId>{probed});
            EXPECT_EQ(watch.unanswered(), 0u);
            probe = watch.probes()[0].task;
        }
        const std::vector<sim::ScsiExchange> exchanges = bus().log(probed);
        ASSERT_EQ(exchanges.size(), 2u) << "the INQUIRY and the probe";
        EXPECT_EQ(exchanges[1].cdb[0], 0x1D);
        EXPECT_EQ(exchanges[1].timedOut, !c.answering);
        EXPECT_EQ(controller->received, (c.answering ? std::vector<uint8_t>{1, 2, 3} : std::vector<uint8_t>{}))
            << "the probe carries the caller's data";
        if (c.ends > Clock::Duration::zero()) {
            EXPECT_EQ(probe->unanswered(), std::nullopt) << "under way";
            time.clock().advance(c.ends - Clock::Duration(1));
            EXPECT_EQ(probe->unanswered(), std::nullopt) << "under way until its end";
            time.clock().advance(Clock::Duration(1));
        }
        EXPECT_EQ(probe->unanswered(), std::optional<bool>(!c.answering));
    }

    ScsiTaskWatch watch;
    EXPECT_EQ(sendCommand(service, 0x1D), ret::kSuccess);
    EXPECT_TRUE(watch.probes().empty()) << "nothing probed, nothing detached";
}

} // namespace
