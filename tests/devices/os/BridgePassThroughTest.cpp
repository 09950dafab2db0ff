// NVMe identify and security commands through the bridge chip's pass-through, over the
// simulated kit extension and an NVMe drive behind the bridge.

#include "DeviceInterface/common/DeviceInterface.h"
#include "DeviceInterface/common/VL_NVME.h"
#include "DeviceInterface/common/jmPtIO.h"
#include "DeviceInterface/common/jmptDeviceInterface.h"
#include "DeviceInterface/mac/KextProtocol.h"
#include "KitTestSupport.h"
#include "sim/devices/kit/BridgedNvmeDevice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using platform::sim::BridgedNvmeDevice;
using tw::test::KitLogCapture;

namespace {

// Sends identify and security commands through the "jmpt:" interface and checks both ends: the
// commands the simulated drive recorded, and the status, count, data and log lines the caller got.
// The fixture plugs the drive, creates the interface on top of it and opens it, so a test body
// starts with a working bridge and adds faults through the drive or the extension.
// `CountingBridge` replaces the whole simulated path where a test needs transfer counts of its own
// choosing. The last test needs no device: it feeds raw identify bytes to the text decoder.
class BridgePassThroughTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BridgedNvmeDevice::Identity identity;
        identity.serial = "AB12345";
        identity.model = "Kelvor NVMe";
        identity.firmware = "FW01";
        nvme = std::make_shared<BridgedNvmeDevice>(identity);
        // Plugging comes before creation, because `Create` finds its drive at once and returns
        // null when there is none. Drive and extension are both kept so that tests can make either
        // of them fail.
        extension = tw::test::plugKitModel("disk4", "KIT-0004", nvme);
        device = DeviceInterface::Create("jmpt:disk4", nullptr);
        // A fatal failure in SetUp keeps the test body from running, so the tests use `device`
        // without checking it again.
        ASSERT_TRUE(device);
        ASSERT_EQ(device->Open(), KitStatus::kSuccess);
    }
    void TearDown() override
    {
        // TearDown also runs after a failed SetUp, when `device` may still be null.
        if (device)
            device->Close();
    }

    // Declared first, so it is destroyed last and outlives the drive, extension and interface that
    // work inside it.
    tw::test::SimulatedMachine machine;
    KitLogCapture log;
    std::shared_ptr<BridgedNvmeDevice> nvme;
    std::shared_ptr<platform::sim::KitExtension> extension;
    std::shared_ptr<DeviceInterface> device;
};

// Byte i is 13 * i + 5 modulo 256: 5, 18, 31 and so on, with byte 20 wrapping from 265 to 9. The
// step is odd, so 256 neighbouring bytes all differ and lost or shifted data shows.
std::vector<uint8_t> pattern(size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(i * 13 + 5);
    return bytes;
}

TEST_F(BridgePassThroughTest, IdentifyArrivesAsAnAtaBlockInAtaStringOrder)
{
    EXPECT_EQ(device->GetAccess(), DeviceInterfaceAccessBridge);
    EXPECT_STREQ(DeviceInterfaceProtocol2String(device->GetAccess()), "????");
    EXPECT_EQ(device->DeviceName(), "disk4"); // the wrapped interface's name, not its own

    ATAIdentifyBlock block;
    // The filler makes untouched words visible: words 0 and 255 can read 0 below only if the
    // conversion clears the block.
    block.bytes.fill(0xEE);
    size_t received = 0;
    ASSERT_EQ(device->IssueATAIdentify(0, 0, block.bytes.data(), block.bytes.size(), &received), KitStatus::kSuccess);
    EXPECT_EQ(received, 512u);
    // The first character of a pair sits in the high byte: 'A' is 0x41 and 'B' is 0x42, giving
    // 0x4142.
    EXPECT_EQ(block.word(10), 0x4142); // "AB"
    EXPECT_EQ(block.word(11), 0x3132);
    // The serial has seven characters, so its last one, '5' (0x35), shares word 13 with a blank
    // (0x20).
    EXPECT_EQ(block.word(13), 0x3520); // the drive pads with blanks
    EXPECT_EQ(block.word(23), 0x4657); // "FW"
    EXPECT_EQ(block.word(27), 0x4B65); // "Ke"
    EXPECT_EQ(block.word(0), 0);       // everything else is cleared
    EXPECT_EQ(block.word(255), 0);

    ASSERT_EQ(nvme->submitted().size(), 1u);
    const auto sent = nvme->submitted().back();
    // 0x06 is the NVMe Identify opcode. `dword11` holds the byte count of the NVMe structure,
    // 4096, although the caller receives only the 512-byte ATA block made from it.
    EXPECT_EQ(sent.opcode, 0x06);
    EXPECT_EQ(sent.dword10, 1u);
    EXPECT_EQ(sent.dword11, 4096u);

    // Less room than the block is refused before anything is sent.
    uint8_t small[100];
    EXPECT_EQ(device->IssueATAIdentify(0, 0, small, sizeof small, &received), KitStatus::kGeneral);
    EXPECT_EQ(nvme->submitted().size(), 1u);
}

TEST_F(BridgePassThroughTest, SecuritySendAndReceiveCarryProtocolComIdAndPayload)
{
    std::vector<uint8_t> payload = pattern(1024);
    ASSERT_EQ(device->IssueIFSend(0x01, 0x07FE, payload.data(), payload.size()), KitStatus::kSuccess);
    // The drive files the payload under protocol and ComID, which is why the receive below has to
    // name the same pair to get it back.
    EXPECT_EQ(nvme->stored(0x01, 0x07FE), payload);

    std::vector<uint8_t> answer(1024, 0xAA);
    size_t received = 0;
    ASSERT_EQ(device->IssueIFRecv(0x01, 0x07FE, answer.data(), answer.size(), &received), KitStatus::kSuccess);
    EXPECT_EQ(received, 1024u);
    EXPECT_EQ(answer, payload);

    // A copy taken now, so the discovery command sent further down does not change the two entries
    // examined here.
    const auto sent = nvme->submitted();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].opcode, 0x81);
    // The protocol fills the top byte and the ComID the two middle ones: 0x01 << 24 plus 0x07FE <<
    // 8 is 0x0107FE00.
    EXPECT_EQ(sent[0].dword10, 0x0107FE00u);
    // The length travels in bytes, not in 512-byte blocks, so 1024 stays 1024.
    EXPECT_EQ(sent[0].dword11, 1024u);
    EXPECT_EQ(sent[1].opcode, 0x82);
    EXPECT_EQ(sent[1].dword10, 0x0107FE00u);

    // Level 0 discovery goes through the same receive: protocol 1, ComID 1, 512 bytes.
    uint8_t discovery[512];
    EXPECT_EQ(device->IssueDiscovery0(discovery), KitStatus::kSuccess);
    EXPECT_EQ(nvme->submitted().back().dword10, 0x01000100u);
    EXPECT_EQ(nvme->submitted().back().dword11, 512u);
    EXPECT_TRUE(log.taken().empty());
}

TEST_F(BridgePassThroughTest, BridgeAndTransferFailuresAreFailures)
{
    struct Case {
        const char* what;
        // Run just before the command, since these faults hit the next transfer, completion or
        // call. Arming them while the table is built would pile them up on the first case.
        std::function<void()> arrange;
        int status;
        const char* logged;
    };
    const Case cases[] = {
        // Logged but done: the caller tells by its count, which stays as it was.
        {"short security answer", [&] { nvme->cutNextTransfer(100); }, KitStatus::kSuccess,
         "JMPT Scsi invalide size (100:512)\n"},
        {"nothing transferred", [&] { nvme->cutNextTransfer(0); }, KitStatus::kGeneral,
         "Returned value too big/too small (0)\n"},
        {"wrong status signature", [&] { nvme->corruptNextStatusSignature(); }, KitStatus::kGeneral,
         "Status: Wrong header\n"},
        {"completion error", [&] { nvme->failNextCompletion(0x0181); }, KitStatus::kGeneral, "Status: error 0x181\n"},
        {"command block not delivered",
         [&] { extension->failNextCall(KextProtocol::kWriteCommand, platform::ret::kError); }, KitStatus::kUnreachable,
         "Step1 : Send failed\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KitLogCapture captured;
        c.arrange();
        std::vector<uint8_t> buffer(512, 0x55);
        // 777 differs from the transferred counts 0, 100 and 512, so a count written in spite of
        // the failure is noticed.
        size_t received = 777;
        EXPECT_EQ(device->IssueIFRecv(1, 1, buffer.data(), buffer.size(), &received), c.status);
        EXPECT_EQ(received, 777u); // the caller's count stays as it was
        const auto lines = captured.taken();
        // Searches for the line instead of comparing the whole list, which leaves room for further
        // lines in the same failure.
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.logged), lines.end());
    }
    // Without a buffer the command block still goes out; the kit refuses the data step.
    {
        KitLogCapture captured;
        // Taken here because the cases above have already left commands in the list; only the
        // growth by two matters.
        const size_t before = nvme->submitted().size();
        size_t received = 777;
        EXPECT_EQ(device->IssueIFRecv(1, 1, nullptr, 512, &received), KitStatus::kNoBuffer);
        EXPECT_EQ(device->IssueIFSend(1, 1, nullptr, 512), KitStatus::kNoBuffer);
        EXPECT_EQ(nvme->submitted().size(), before + 2);
        EXPECT_EQ(received, 777u);
        const auto lines = captured.taken();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Step2 : Recv failed\n"), lines.end());
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Step2 : Send failed\n"), lines.end());
    }
    // A short status block after a good transfer, and a failing identify.
    nvme->failNextCompletion(0x0002);
    ATAIdentifyBlock block;
    // The null last argument shows that the count is optional, both on failure here and on success
    // below.
    EXPECT_EQ(device->IssueATAIdentify(0, 0, block.bytes.data(), 512, nullptr), KitStatus::kGeneral);
    // The bridge works on after each failure.
    EXPECT_EQ(device->IssueATAIdentify(0, 0, block.bytes.data(), 512, nullptr), KitStatus::kSuccess);
}

/** The wrapped interface as a bridge that moves a chosen count in the data step. */
class CountingBridge : public DeviceInterface {
public:
    CountingBridge() : DeviceInterface("disk9", nullptr) {}
    // The count claimed for the data step; the test sets it before issuing commands.
    size_t dataCount = 0;
    int Open() override { return 0; }
    int Close() override { return 0; }
    bool IsOpen() override { return true; }
    int mediaOnline(bool) override { return 0; }
    int WaitBlockStorageDeviceAvailable(int) override { return 0; }
    int WaitPrimaryVolumeAvailable(int) override { return 0; }
    int GetPrimaryVolumePath(std::string&) override { return 0; }
    int Unmount() override { return 0; }
    int EnsurePrivilegesForFormat() override { return 0; }
    int FormatDefault() override { return 0; }
    // The second CDB byte tells the steps apart: 0x80 is reported as moved in full, 0x8F fetches
    // the status block, and the rest is the data step. That step writes nothing to `data`, so
    // claiming 4096 bytes does not overrun the test's 512-byte buffer.
    int sendCmd(uint8_t, const uint8_t* cdb, void* data, uint32_t length, size_t* transferred) override
    {
        // A zeroed block starting with "NVME" passes the signature check and carries no error,
        // leaving the data count as the only thing that can decide the outcome.
        if (cdb[1] == 0x8F) {
            std::memset(data, 0, length);
            std::memcpy(data, "NVME", 4);
            *transferred = length;
        } else {
            *transferred = cdb[1] == 0x80 ? length : dataCount;
        }
        return 0;
    }
};

TEST(BridgePassThroughCounts, ATransferOfAnotherSizeIsLoggedAndLeavesTheCallersCount)
{
    KitLogCapture log;
    auto bridge = std::make_shared<CountingBridge>();
    jmptDeviceInterface device(bridge);
    std::vector<uint8_t> buffer(512);
    // In the size messages the first number is the count moved and the second the count asked for.
    // A send tolerates all three counts, while a receive tolerates 511 and refuses 513 and 4096.
    const struct {
        size_t count;
        int receiveStatus;
        const char* sendLine;
        const char* receiveLine;
    } cases[] = {
        {511, KitStatus::kSuccess, "JMPT write Scsi invalid size (511:512)\n", "JMPT Scsi invalide size (511:512)\n"},
        // More than the buffer holds cannot have arrived: the read refuses it.
        {513, KitStatus::kGeneral, "JMPT write Scsi invalid size (513:512)\n",
         "Returned value too big/too small (513)\n"},
        {4096, KitStatus::kGeneral, "JMPT write Scsi invalid size (4096:512)\n",
         "Returned value too big/too small (4096)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        KitLogCapture captured;
        bridge->dataCount = c.count;
        size_t received = 777;
        // A send of the wrong size still returns success, so the log line is its only trace.
        EXPECT_EQ(device.IssueIFSend(1, 1, buffer.data(), buffer.size()), KitStatus::kSuccess);
        EXPECT_EQ(device.IssueIFRecv(1, 1, buffer.data(), buffer.size(), &received), c.receiveStatus);
        EXPECT_EQ(received, 777u);
        const auto lines = captured.taken();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.sendLine), lines.end());
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.receiveLine), lines.end());
    }
    size_t received = 0;
    // Only a count equal to the request is handed to the caller, replacing the 0 above.
    bridge->dataCount = 512;
    EXPECT_EQ(device.IssueIFSend(1, 1, buffer.data(), buffer.size()), KitStatus::kSuccess);
    EXPECT_EQ(device.IssueIFRecv(1, 1, buffer.data(), buffer.size(), &received), KitStatus::kSuccess);
    EXPECT_EQ(received, 512u);
    // Lengths the bridge's 24-bit field cannot carry never go out.
    EXPECT_EQ(jmPtIO(bridge).readCommand(0x82, 0, 0, buffer.data(), -1, nullptr), KitStatus::kGeneral);
    // 1 << 24 is 16777216, one more than 24 bits can hold. The refusal has to come before any data
    // moves, because the buffer has just 512 bytes.
    EXPECT_EQ(device.IssueIFRecv(1, 1, buffer.data(), size_t(1) << 24, &received), KitStatus::kGeneral);
}

TEST(NvmeIdentifyText, DecodedFieldsStopAtTheirZeroByteAndTheirSize)
{
    // Zero bytes everywhere else end the short serial and firmware texts.
    std::vector<uint8_t> identify(4096, 0);
    std::memcpy(identify.data() + 4, "SER1", 4);
    // The model takes bytes 24 to 63 and the firmware starts at 64, so a decoder that looked for a
    // zero byte alone would run on and print "FW" after the last 'M'.
    std::memset(identify.data() + 24, 'M', 40); // fills its field: no zero byte in it
    std::memcpy(identify.data() + 64, "FW", 2);
    identify[73] = 0x00;
    identify[74] = 0x1B;
    identify[75] = 0xA4;
    identify[76] = 0x01;
    identify[77] = 0x09;
    // The decoder prints to standard output, so capturing has to start before it is called.
    testing::internal::CaptureStdout();
    VL_NVME::decodeNVMEIdentify(0, identify.data());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "SerialNumber:SER1\nModel number:" + std::string(40, 'M') +
                                                          "\nFirmware Rev:FW\niEEE OUI: 00 1b a4\n"
                                                          "Multi interface: 01\nMax Transfert size: 09\n");
}

} // namespace
