// The device-access kit over its simulated kernel extension: finding the service, the hashed
// command exchange in both directions, the shared connection and its bounded attach.

#include "DeviceInterface/common/DeviceHashing.h"
#include "DeviceInterface/common/DeviceInterface.h"
#include "DeviceInterface/common/KitConfiguration.h"
#include "DeviceInterface/mac/DeviceInterfaceMacBase.h"
#include "DeviceInterface/mac/stServiceConnection.h"
#include "KitTestSupport.h"
#include "ManualClockScope.h"
#include "platform/KernelConnection.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>

using platform::sim::KitAnswer;
using tw::test::KitLogCapture;
using tw::test::plugKitDrive;

namespace {

// Tests the kit from both ends of its kernel connection. `DeviceInterfaceTest` goes in from the
// top: a device string is resolved to a service, `Open` takes hold of it, and `sendCmd` attaches,
// sets up a session, exchanges hashed messages and detaches, which the extension's counters and
// the device's log confirm. `KitWireTest` skips the interface and builds the messages by hand, to
// pin down their layout and what the hash covers. Both ends take their session values from
// `KitConfiguration`, so their hashes agree only while they read the same values.
constexpr uint8_t kCdb[12] = {0xA1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

class DeviceInterfaceTest : public ::testing::Test {
protected:
    platform::sim::World& world() { return machine.world(); }
    tw::test::SimulatedMachine machine;
    KitLogCapture log;
};

// Byte i is 7 * i + 3 modulo 256, starting 3, 10, 17. The odd step keeps 256 neighbouring bytes
// distinct, so misplaced data is noticed.
std::vector<uint8_t> bytePattern(size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}

TEST_F(DeviceInterfaceTest, DeviceStringsFindTheirServiceAndFlavour)
{
    // The drives differ in serial, name length and, for disk12, the service class given, so the
    // lookup has to cope with all three.
    auto disk4 = plugKitDrive("disk4", "KIT-0004");
    auto disk12 = plugKitDrive("disk12", "KIT-0012", "IOSCSIPeripheralDeviceNub");
    struct Case {
        const char* device;
        bool found;
        uint32_t access;
        const char* deviceName; // after DeviceName()
    };
    // A bare name gives ATA pass-through and the "scsi:" prefix gives SCSI. After the prefix
    // either a BSD name or a serial will do, and `DeviceName` turns the serial KIT-0004 back into
    // disk4.
    const Case cases[] = {
        {"disk4", true, DeviceInterfaceAccessATAPassThrough, "disk4"},
        {"disk12", true, DeviceInterfaceAccessATAPassThrough, "disk12"}, // more than five characters
        {"scsi:disk12", true, DeviceInterfaceAccessSCSI, "disk12"},
        {"scsi:KIT-0004", true, DeviceInterfaceAccessSCSI, "disk4"},
        {"scsi:4000-TIK", true, DeviceInterfaceAccessSCSI, ""}, // reversed serial opens; the name needs it exact
        {"disk7", false, 0, ""},
        {"scsi:KIT-9999", false, 0, ""},
        {"", false, 0, ""},
        {"scsi:", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        auto device = DeviceInterface::CreateInternal(c.device, nullptr);
        ASSERT_EQ(static_cast<bool>(device), c.found);
        if (!device)
            continue;
        EXPECT_EQ(device->GetAccess(), c.access);
        // Creation proved the service and let it go again.
        EXPECT_FALSE(device->IsOpen());
        EXPECT_EQ(device->DeviceName(), c.deviceName);
    }
    EXPECT_EQ(DeviceInterface::CreateInternal(nullptr, nullptr), nullptr);
    // Neither creating the interfaces nor asking for their names may leave a reference on the
    // services.
    EXPECT_EQ(world().registry().referenceCount(disk4.extension->service()), 0u);
    EXPECT_EQ(world().registry().referenceCount(disk12.extension->service()), 0u);

    // The old entry has to vanish: `ListDrives` replaces the content of the list instead of adding
    // to it.
    std::vector<std::string> drives{"stale"};
    ListDrives(&drives);
    EXPECT_EQ(drives, (std::vector<std::string>{"disk4", "disk12"}));
}

TEST_F(DeviceInterfaceTest, BridgeStringsNeedTheirScsiLayer)
{
    plugKitDrive("disk4", "KIT-0004");
    // The bridge wraps a SCSI interface to the same drive, and no drive has this serial, so
    // creation fails as a whole and says why in the log.
    EXPECT_EQ(DeviceInterface::Create("jmpt:KIT-9999", nullptr), nullptr);
    EXPECT_EQ(log.taken(), (std::vector<std::string>{"Cannot create SCSI passthrough layer\n"}));
    auto plain = DeviceInterface::Create("disk4", nullptr);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->GetAccess(), DeviceInterfaceAccessATAPassThrough);

    const std::pair<uint32_t, const char*> names[] = {{1, "ATA PASS THROUGH"}, {2, "SCSI"}, {3, "NVME"},
                                                      {5, "SCSI VENDOR ONLY"}, {4, "????"}, {0, "????"}};
    for (const auto& [access, name] : names)
        EXPECT_STREQ(DeviceInterfaceProtocol2String(access), name);
}

TEST_F(DeviceInterfaceTest, CommandsTravelBothWaysWithTheirHashesChecked)
{
    auto drive = plugKitDrive("disk4", "KIT-0004");
    auto device = DeviceInterface::CreateInternal("disk4", nullptr);
    ASSERT_TRUE(device);
    ASSERT_EQ(device->Open(), 0);

    // Data to the device, longer than 255 bytes: all of it arrives.
    std::vector<uint8_t> out = bytePattern(300);
    size_t transferred = 0;
    // The operation decides the direction: 0xD1 carries the buffer to the device, 0xD0 fills it
    // from there.
    EXPECT_EQ(device->sendCmd(0xD1, kCdb, out.data(), 300, &transferred), 0);
    EXPECT_EQ(transferred, 300u);
    // Hides the fixture's `log`, which is why the kit's log is named with its class further down.
    auto log = drive.device->log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.back().operation, 0xD1);
    EXPECT_EQ(std::memcmp(log.back().cdb.data(), kCdb, 12), 0);
    EXPECT_EQ(log.back().data, out);

    // Data from the device: the count and the bytes as the device gave them, the status passed on.
    drive.device->script(0xD0, KitAnswer{7, bytePattern(40)});
    // The filler shows where copying stops: byte 40 must still be 0xEE after an answer of 40 bytes
    // into room for 64.
    std::vector<uint8_t> in(64, 0xEE);
    EXPECT_EQ(device->sendCmd(0xD0, kCdb, in.data(), 64, &transferred), 7);
    EXPECT_EQ(transferred, 40u);
    EXPECT_TRUE(std::equal(in.begin(), in.begin() + 40, bytePattern(40).begin()));
    EXPECT_EQ(in[40], 0xEE);

    // A reply whose hash does not match is refused even with status 0; its data stay as received.
    drive.device->script(0xD0, KitAnswer{0, bytePattern(16)});
    drive.extension->corruptNextReplyHash();
    EXPECT_EQ(device->sendCmd(0xD0, kCdb, in.data(), 64, &transferred), KitStatus::kHashMismatch);
    // Count and data are filled in despite the mismatch, so a caller has to look at the status
    // before using either.
    EXPECT_EQ(transferred, 16u);
    EXPECT_TRUE(DeviceInterfaceTest::log.taken().empty());

    const auto counters = drive.extension->counters();
    // The spoiled reply is no refused request: the extension accepted that command, and it was the
    // kit that rejected the answer.
    EXPECT_EQ(counters.refusedRequests, 0u);
    EXPECT_EQ(counters.commands, 3u);
    // Every command had the connection to itself: attached, set up and detached again.
    EXPECT_EQ(counters.attaches, 3u);
    EXPECT_EQ(counters.sessionSetups, 3u);
    EXPECT_EQ(counters.detaches, 3u);
    EXPECT_EQ(world().connections().openCount(drive.extension->service()), 0u);

    uint32_t version[3] = {};
    // The version query is called through `DeviceInterfaceMacBase`. The cast is not checked at run
    // time, so it depends on `CreateInternal` returning an object of that base.
    EXPECT_EQ(static_cast<DeviceInterfaceMacBase&>(*device).getKextVersion(&version[0], &version[1], &version[2]), 0);
    EXPECT_EQ(std::vector<uint32_t>(version, version + 3), (std::vector<uint32_t>{1, 4, 2}));
    EXPECT_EQ(device->mediaOnline(false), 0);
    EXPECT_FALSE(drive.device->online());
    EXPECT_EQ(device->Close(), 0);
}

TEST_F(DeviceInterfaceTest, RequestsRefusedBeforeTheyReachTheExtension)
{
    auto drive = plugKitDrive("disk4", "KIT-0004");
    auto device = DeviceInterface::CreateInternal("disk4", nullptr);
    ASSERT_TRUE(device);
    uint8_t buffer[16] = {};
    size_t transferred = 0;
    // Not opened: no service to connect to.
    EXPECT_EQ(device->sendCmd(0xD1, kCdb, buffer, sizeof buffer, &transferred), KitStatus::kUnreachable);
    ASSERT_EQ(device->Open(), 0);
    EXPECT_EQ(device->sendCmd(0x12, kCdb, buffer, sizeof buffer, &transferred), KitStatus::kBadOperation);
    EXPECT_EQ(device->sendCmd(0xD1, kCdb, nullptr, 0, &transferred), KitStatus::kNoBuffer);
    // Still zero, so the closed device, the unknown operation 0x12 and the missing buffer were all
    // turned down before a connection was attached.
    EXPECT_EQ(drive.extension->counters().attaches, 0u);

    // A failed method call is the extension being unreachable.
    drive.extension->failNextCall(2, platform::ret::kError);
    // Method 2 is the call that carries written data. Its failure comes back as `kUnreachable`,
    // not as the error code of the call.
    EXPECT_EQ(device->sendCmd(0xD1, kCdb, buffer, sizeof buffer, &transferred), KitStatus::kUnreachable);
    // A drive that went away.
    drive.extension->detach();
    EXPECT_EQ(device->sendCmd(0xD0, kCdb, buffer, sizeof buffer, &transferred), KitStatus::kUnreachable);
    device->Close();
    // Each failure is its status alone: the kit logs none of these.
    EXPECT_EQ(device->Open(), KitStatus::kGeneral);
    EXPECT_TRUE(log.taken().empty());
}

TEST_F(DeviceInterfaceTest, ExclusiveAccessIsRetriedABoundedNumberOfTimes)
{
    // Records the waits instead of sitting through them, so the retry delays can be counted
    // exactly.
    tw::test::ManualClockScope clock;
    auto drive = plugKitDrive("disk4", "KIT-0004");
    auto device = DeviceInterface::CreateInternal("disk4", nullptr);
    ASSERT_TRUE(device);
    ASSERT_EQ(device->Open(), 0);
    uint8_t buffer[8] = {};
    size_t transferred = 0;

    // Held by another client for a while: the kit waits it out.
    drive.extension->refuseAttach(3);
    clock.clock().clearSleeps();
    EXPECT_EQ(device->sendCmd(0xD1, kCdb, buffer, sizeof buffer, &transferred), 0);
    // Three refusals cost three waits of a second, and the fourth attempt goes through.
    EXPECT_EQ(clock.sleepsMs(), (std::vector<double>(3, 1000.0)));

    // Held for good: ten attempts, then unreachable, and nothing left open.
    drive.extension->refuseAttach(1000);
    clock.clock().clearSleeps();
    EXPECT_EQ(device->sendCmd(0xD1, kCdb, buffer, sizeof buffer, &transferred), KitStatus::kUnreachable);
    // The counter runs on through the test: three refusals from the first command and ten from
    // this one.
    EXPECT_EQ(drive.extension->counters().attachRefusals, 3u + 10u);
    // Nine waits for ten attempts, as there is no wait after the last one.
    EXPECT_EQ(clock.sleepsMs(), (std::vector<double>(9, 1000.0)));
    EXPECT_EQ(world().connections().openCount(drive.extension->service()), 0u);

    // Any other refusal is not retried.
    drive.extension->refuseAttach(1, platform::ret::kNoResources);
    EXPECT_EQ(device->sendCmd(0xD1, kCdb, buffer, sizeof buffer, &transferred), KitStatus::kUnreachable);
    // Thirteen refusals so far plus a single one now: an error other than exclusive access ends
    // the command at the first attempt.
    EXPECT_EQ(drive.extension->counters().attachRefusals, 14u);
    device->Close();
    EXPECT_TRUE(log.taken().empty());
}

TEST_F(DeviceInterfaceTest, NestedUsesShareOneConnectionAndOneSession)
{
    auto drive = plugKitDrive("disk4", "KIT-0004");
    auto device = DeviceInterface::CreateInternal("disk4", nullptr);
    ASSERT_TRUE(device);
    ASSERT_EQ(device->Open(), 0);
    const platform::RegistryEntryId service = drive.extension->service();
    {
        stServiceConnection outer(device);
        ASSERT_TRUE(outer.isOpen());
        {
            stServiceConnection inner(device);
            ASSERT_TRUE(inner.isOpen());
            EXPECT_EQ(inner.getDeviceConnection(), outer.getDeviceConnection());
            uint8_t buffer[4] = {};
            size_t transferred = 0;
            // `sendCmd` wants a connection too, and joins the one already open instead of
            // attaching a second time.
            EXPECT_EQ(device->sendCmd(0xD1, kCdb, buffer, sizeof buffer, &transferred), 0);
        }
        // The end of the inner use leaves the connection open; it is closed only when the last
        // user lets go.
        EXPECT_EQ(world().connections().openCount(service), 1u);
        EXPECT_EQ(drive.extension->counters().detaches, 0u);
    }
    const auto counters = drive.extension->counters();
    EXPECT_EQ(counters.attaches, 1u);
    EXPECT_EQ(counters.sessionSetups, 1u);
    EXPECT_EQ(counters.detaches, 1u);
    EXPECT_EQ(world().connections().openCount(service), 0u);
    device->Close();
    // Without a service there is nothing to connect to.
    stServiceConnection closed(device);
    // Construction does not report the failure by itself, so users have to ask `isOpen` first.
    EXPECT_FALSE(closed.isOpen());
}

TEST_F(DeviceInterfaceTest, AFailedSessionSetUpHashesWithZerosOnBothSides)
{
    auto drive = plugKitDrive("disk4", "KIT-0004");
    auto device = DeviceInterface::CreateInternal("disk4", nullptr);
    ASSERT_TRUE(device);
    ASSERT_EQ(device->Open(), 0);
    // Armed before the command because the session is set up inside `sendCmd`, when it attaches.
    drive.extension->failNextSessionSetup();
    drive.device->script(0xD0, KitAnswer{0, bytePattern(8)});
    uint8_t buffer[8] = {};
    size_t transferred = 0;
    // Status 0 means the reply hash matched: a failed set-up does not stop the command, since both
    // sides fall back to the same zero session.
    EXPECT_EQ(device->sendCmd(0xD0, kCdb, buffer, sizeof buffer, &transferred), 0);
    EXPECT_EQ(transferred, 8u);
    device->Close();
}

// The wire format from the extension's side: a request signed by hand, as the kit would.
class KitWireTest : public DeviceInterfaceTest {
protected:
    // Repeats the kit's opening steps by hand: open the connection, attach with method 0, then
    // send the challenge with method 5. The 12-byte reply holds a 4-byte status and an 8-byte peer
    // value, and that value together with the configured constant gives the session.
    void SetUp() override
    {
        drive = plugKitDrive("disk4", "KIT-0004");
        ASSERT_EQ(platform::KernelConnection::open(drive.extension->service(), 0, &connection), 0u);
        size_t none = 0;
        ASSERT_EQ(platform::KernelConnection::callMethod(connection, 0, nullptr, 0, nullptr, &none), 0u);
        const KitConfiguration configuration = KitConfiguration::current();
        uint8_t reply[12] = {};
        size_t replySize = sizeof reply;
        ASSERT_EQ(platform::KernelConnection::callMethod(connection, 5, &configuration.challenge, 4, reply, &replySize),
                  0u);
        ASSERT_EQ(replySize, 12u);
        uint32_t status;
        uint64_t peer;
        // Copied out rather than read in place, since the 8-byte value starts at offset 4 and may
        // not be aligned.
        std::memcpy(&status, reply, 4);
        std::memcpy(&peer, reply + 4, 8);
        ASSERT_EQ(status, 0u);
        DeviceHashing::initializeIv(session, configuration.sessionConstant, peer);
        // An all-zero session is what a failed set-up leaves, so the hash tests below would not be
        // testing the negotiated one.
        ASSERT_FALSE(DeviceHashing::IsNull(session));
    }
    void TearDown() override { platform::KernelConnection::close(connection); }

    /** A write message over `data`, hashed over the first `hashed` bytes of `hashedData`. */
    uint32_t write(const std::vector<uint8_t>& data, const std::vector<uint8_t>& hashedData, uint8_t operation = 0xD1)
    {
        // The 38 bytes are laid out as hash (0 to 11), CDB (12 to 23), data address (24 to 31),
        // data length (32 to 35) and operation (36 and 37).
        std::array<uint8_t, 38> message{};
        std::memcpy(message.data() + 12, kCdb, 12);
        // The message holds only the address of the data, so the vector has to stay alive until
        // the call returns.
        const uint64_t address = reinterpret_cast<uintptr_t>(data.data());
        const uint32_t length = static_cast<uint32_t>(data.size());
        const uint16_t op = operation;
        std::memcpy(message.data() + 24, &address, 8);
        std::memcpy(message.data() + 32, &length, 4);
        std::memcpy(message.data() + 36, &op, 2);
        DeviceHashing hashing(session);
        // The hash runs over CDB, data and operation in that order, leaving out address and
        // length. The data length is cut to one byte: 300 becomes 44, and 256 becomes 0.
        hashing.hash(message.data() + 12, 12, hashedData.data(), static_cast<uint8_t>(length % 256),
                     message.data() + 36, 2);
        hashing.store(message.data());
        // Starts at a value that is not success, so a call that writes no status cannot pass for
        // an accepted one.
        uint32_t status = 0xFFFFFFFF;
        size_t statusSize = 4;
        // The call succeeds even when the message is refused; the verdict is in `status`.
        EXPECT_EQ(platform::KernelConnection::callMethod(connection, 2, message.data(), 38, &status, &statusSize), 0u);
        return status;
    }

    tw::test::KitDrive drive;
    platform::ConnectionHandle connection = 0;
    // The derived session value from which the hash of each hand-made message starts.
    uint8_t session[8] = {};
};

TEST_F(KitWireTest, OnlyTheFirstLengthModulo256BytesOfWrittenDataAreHashed)
{
    struct Case {
        size_t length;
        size_t changedByte; // of the data the hash was taken over
        bool accepted;
    };
    const Case cases[] = {
        {300, 10, false},                  // inside the 44 hashed bytes
        {300, 43, false}, {300, 44, true}, // beyond them
        {300, 299, true}, {256, 0, true},  // 256 hashes no data at all
        {16, 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.length << "/" << c.changedByte);
        const std::vector<uint8_t> data = bytePattern(c.length);
        std::vector<uint8_t> signedData = data;
        // XOR with a nonzero value is certain to change the byte. The hash is taken over this copy
        // while the message points at the unchanged data, so the two disagree only if the byte
        // lies in the hashed part.
        signedData[c.changedByte] ^= 0x5A;
        // 16 is the status for a hash that does not match.
        EXPECT_EQ(write(data, signedData), c.accepted ? 0u : 16u);
    }
    // The refused rows are 300/10, 300/43 and 16/15; the other three were carried out as commands.
    EXPECT_EQ(drive.extension->counters().refusedRequests, 3u);
    EXPECT_EQ(drive.extension->counters().commands, 3u);
    // The operation is part of the message: one the extension does not move data for gets 1.
    EXPECT_EQ(write(bytePattern(4), bytePattern(4), 0xD0), 1u);
}

TEST_F(KitWireTest, MessagesOfTheWrongShapeAndUnattachedCallsAreRefused)
{
    uint8_t shortMessage[37] = {};
    uint32_t status = 0;
    size_t statusSize = 4;
    // One byte short of 38 is refused by the call itself, before there is any status to read.
    EXPECT_EQ(
        platform::KernelConnection::callMethod(connection, 2, shortMessage, sizeof shortMessage, &status, &statusSize),
        platform::ret::kBadArgument);
    size_t none = 0;
    // Method 1 detaches but leaves the handle open. That is why the next call gets `kNotOpen`,
    // while the unknown handle after it gets `kBadArgument`, and why TearDown can still close the
    // connection.
    ASSERT_EQ(platform::KernelConnection::callMethod(connection, 1, nullptr, 0, nullptr, &none), 0u);
    const std::vector<uint8_t> data = bytePattern(4);
    statusSize = 4;
    uint8_t message[38] = {};
    EXPECT_EQ(platform::KernelConnection::callMethod(connection, 2, message, 38, &status, &statusSize),
              platform::ret::kNotOpen);
    EXPECT_EQ(platform::KernelConnection::callMethod(0xDEAD, 2, message, 38, &status, &statusSize),
              platform::ret::kBadArgument);
}

TEST_F(DeviceInterfaceTest, BothSidesTakeTheSessionValuesFromTheKitConfiguration)
{
    auto drive = plugKitDrive("disk4", "KIT-0004");
    const std::string path = platform::Paths::system(KitConfiguration::path());
    ASSERT_TRUE(platform::Paths::makeDirs(path.substr(0, path.rfind('/'))));
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is read. Hexadecimal and decimal values are both accepted, and a line without a setting
    // is skipped.
    std::ofstream(path) << "challenge=0x01020304\nsession-constant=12345\nnoise\n";
    const KitConfiguration configuration = KitConfiguration::current();
    EXPECT_EQ(configuration.challenge, 0x01020304u);
    EXPECT_EQ(configuration.sessionConstant, 12345u);

    auto device = DeviceInterface::CreateInternal("disk4", nullptr);
    ASSERT_TRUE(device);
    ASSERT_EQ(device->Open(), 0);
    drive.device->script(0xD0, KitAnswer{0, bytePattern(8)});
    uint8_t buffer[8] = {};
    size_t transferred = 0;
    // If only one side used the file, the reply hash would not match and this would not be 0.
    EXPECT_EQ(device->sendCmd(0xD0, kCdb, buffer, sizeof buffer, &transferred), 0);
    device->Close();
    // Removed so that the values do not carry over to whatever reads the configuration next.
    std::remove(path.c_str());
    // Values the kit never logs.
    for (const std::string& line : log.taken())
        EXPECT_EQ(line.find("12345"), std::string::npos);
}

TEST_F(DeviceInterfaceTest, PassThroughBlocksAndTheRaidRescan)
{
    tw::test::ManualClockScope clock;
    auto drive = plugKitDrive("disk4", "KIT-0004");
    auto device = DeviceInterface::CreateInternal("disk4", nullptr);
    ASSERT_TRUE(device);
    ASSERT_EQ(device->Open(), 0);
    std::vector<uint8_t> buffer(1024);
    size_t received = 0;
    EXPECT_EQ(device->IssueIFSend(0x01, 0x0203, buffer.data(), 1024), 0);
    EXPECT_EQ(device->IssueIFRecv(0x02, 0x0405, buffer.data(), 512, &received), 0);
    EXPECT_EQ(device->IssueATAIdentify(0, 0, buffer.data(), 512, &received), 0);
    EXPECT_EQ(device->IssueDiscovery0(buffer.data()), 0);
    const auto log = drive.device->log();
    ASSERT_EQ(log.size(), 4u);
    using Block = std::array<uint8_t, 12>;
    EXPECT_EQ(log[0].operation, 0x5E);
    // 0xA1 is ATA PASS-THROUGH (12). Byte 3 holds the protocol, byte 4 the count of 512-byte
    // blocks (1024 / 512 = 2), and bytes 6 and 7 the ComID with its low byte first, so 0x0203
    // becomes 03 02. The ATA command code travels as the operation, 0x5E here, and not in the
    // block.
    EXPECT_EQ(log[0].cdb, (Block{0xA1, 0x0A, 0x06, 0x01, 0x02, 0, 0x03, 0x02, 0, 0, 0, 0}));
    EXPECT_EQ(log[1].operation, 0x5C);
    // Receiving changes bytes 1 and 2 for the other direction; 512 bytes are one block, and ComID
    // 0x0405 becomes 05 04.
    EXPECT_EQ(log[1].cdb, (Block{0xA1, 0x08, 0x0E, 0x02, 0x01, 0, 0x05, 0x04, 0, 0, 0, 0}));
    EXPECT_EQ(log[2].operation, 0xEC);
    EXPECT_EQ(log[2].cdb, (Block{0xA1, 0x08, 0x0E, 0, 0x01, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(log[3].cdb, (Block{0xA1, 0x08, 0x0E, 0x01, 0x01, 0, 0x01, 0, 0, 0, 0, 0}));

    // The rescan reopens at once; its answer is the rescan command's status.
    drive.device->script(0x8A, KitAnswer{5, {}});
    EXPECT_EQ(device->rescanRaid(), 5);
    EXPECT_TRUE(device->IsOpen());
    // The last command logged is an identify, sent after the rescan command that sits at index 4.
    EXPECT_EQ(drive.device->log().back().operation, 0xEC);
    EXPECT_EQ(drive.device->log()[4].cdb, (Block{0xA1, 0x06, 0x08, 'R', 0, 'a', 'i', 'd', 0, 0, 0, 0x08}));
    // The first attempt to reopen succeeded, so there was nothing to wait for.
    EXPECT_TRUE(clock.sleepsMs().empty());

    // A drive that never comes back: fourteen attempts a second apart, then a general failure.
    drive.device->setHook([&](const platform::sim::KitCommand& command) {
        // The drive goes away only when the rescan command arrives, so the command itself is
        // delivered and the reopening is what fails.
        if (command.operation == 0x8A)
            drive.extension->detach();
    });
    EXPECT_EQ(device->rescanRaid(), KitStatus::kGeneral);
    // After giving up, the interface stays closed and has to be opened again before further
    // commands.
    EXPECT_FALSE(device->IsOpen());
    EXPECT_EQ(clock.sleepsMs(), (std::vector<double>(14, 1000.0)));
}

} // namespace
