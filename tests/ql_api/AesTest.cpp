// Encryption functions: the array-member guard and the gating.

#include "StartedLibraryTest.h"
#include "DiskShelf.h"
#include "ListHeader.h"
#include "platform/Bytes.h"
#include "ql_api/BlockRecords.h"
#include "ql_api/DiskRecords.h"
#include "ql_api/QlApi.h"

#include <gtest/gtest.h>

#include <set>

using namespace ql::status;
using namespace platform::bytes;
namespace lh = ql::list_header;
namespace ai = ql::adapter_info;

namespace {

// A library run on one controller whose disks come from the shelf and whose block list is made up
// here. A test fills shelf.disks and members first and then calls start().
class Aes : public StartedLibraryTest {
protected:
    std::shared_ptr<ScriptedController> controller = std::make_shared<ScriptedController>();
    DiskShelf shelf;
    std::set<uint16_t> members;  // disks with a block in an array

    // Installs the scripted controller and starts the library; the default feature bit 12 turns
    // the encryption functions on, and 0 turns them off.
    void start(uint32_t features = 0x1000)
    {
        setU32le(controller->record, ai::kAdvancedFeatures, features);
        controller->record[ai::kMaxBlock] = 64;
        shelf.attach(*controller);
        // Taken after attach, which installs the shelf's responder: the lambda below replaces it
        // and passes on what it does not answer itself.
        auto disks = controller->responder;
        controller->responder = [this, disks](const uint8_t* block, uint8_t* buffer, uint32_t length, uint8_t direction) {
            if (block[0] != 0xF2 || direction != 2)
                return disks(block, buffer, length, direction);
            uint16_t count = 0;
            for (const ShelfDisk& d : shelf.disks) {
                // One block for each disk on the shelf, packed one after another behind the list
                // header.
                uint8_t* r = buffer + lh::kSize + count++ * ql::block_info::kSize;
                setU16le(r, ql::block_info::kPDID, d.id);
                // State 0x3 marks a block in an array, 0x1 one that is free.
                setU16le(r, ql::block_info::kBlockState, members.count(d.id) ? 0x3 : 0x1);
            }
            lh::setReturned(buffer, count);
            // The whole list fits one page, so a reader must stop here.
            lh::setNextStart(buffer, lh::kEndOfList);
            return uint8_t(0);
        };
        installScriptedControllers({controller});
        QL_API_Initialize();
        controller->log.clear();
    }
    // Tells whether a 0xF7 command was sent as a write; reads, such as those of the member check,
    // do not count.
    bool sentEncryptionWrite()
    {
        for (const auto& e : controller->requests())
            if (e.block[0] == 0xF7 && e.direction == 0)
                return true;
        return false;
    }
};

TEST_F(Aes, ArrayMemberPortIsRefusedAndSendsNothing)
{
    // The last value is the port: disk 1 is on port 0 and disk 2, the array member, on port 1.
    shelf.disks = {{1, 1, 0, 0, 1000, 512, 0}, {2, 1, 0, 0, 1000, 512, 1}};
    members = {2};
    start();
    uint8_t link[40] = {1};
    uint8_t port[8] = {1, 1};
    EXPECT_EQ(QL_AES_SetLink(0, link), kInvalidAdapter);
    EXPECT_EQ(QL_AES_SetPortConfig(0, port), kInvalidAdapter);
    EXPECT_FALSE(sentEncryptionWrite());
    // The guard itself, asked directly: it tells the two ports apart, so the refusals above come
    // from the member and not from the adapter.
    EXPECT_TRUE(isMemberDisk(0, 1));
    EXPECT_FALSE(isMemberDisk(0, 0));
}

TEST_F(Aes, PortWithoutDiskOrFreeDiskIsWritten)
{
    shelf.disks = {{1, 1, 0, 0, 1000, 512, 0}};
    start();
    // Port 5 has no disk at all, while port 0 used below has a disk outside any array.
    uint8_t link[40] = {5};
    uint8_t port[8] = {0, 1};
    EXPECT_EQ(QL_AES_SetLink(0, link), kSuccess);
    EXPECT_EQ(QL_AES_SetPortConfig(0, port), kSuccess);
    const auto sent = controller->requests();
    int writes = 0;
    for (const auto& e : sent) {
        if (e.block[0] == 0xF7 && e.direction == 0) {
            ++writes;
            // Command 0x01 carries the 40 bytes of the link record, the other one the 8 bytes of
            // the port record.
            EXPECT_EQ(e.length, e.block[1] == 0x01 ? 40u : 8u);
        }
    }
    EXPECT_EQ(writes, 2);
}

TEST_F(Aes, ListsAreOneReadAndKeepTheCountAsked)
{
    shelf.disks = {{1}};
    shelf.portLinks = {1, 0, 1};
    controller->sendHeader = 1;
    controller->setMaxTransferKB(2); // 1983 bytes a transfer: at most 245 port records
    start();
    // Asks for more records than one transfer can carry, to bring the limit into play.
    auto ports = listBuffer(1, 0, 300, ql::aes_port::kSize);
    EXPECT_EQ(QL_AES_GetPortConfig(0, ports.data()), kSuccess);
    EXPECT_EQ(lh::returned(ports.data()), 3);
    // The request field holds the 300 cut down to the limit, not the 3 records that came back.
    EXPECT_EQ(lh::requested(ports.data()), 245);
    const auto sent = controller->requests();
    ASSERT_EQ(sent.size(), 1u); // no header ahead of the read, though the handle wants one
    EXPECT_EQ(sent[0].direction, 2);
    EXPECT_EQ(sent[0].block[1], 0x03);

    // A disk list on the same handle does send its header first.
    controller->log.clear();
    auto disks = listBuffer(1, 0, 4, ql::hd_info::kSize);
    EXPECT_EQ(QL_PD_GetHDInfo(0, disks.data()), kSuccess);
    EXPECT_EQ(controller->requests().size(), 2u);
}

// A controller whose block list names the page just read as the next one: the member check ends
// (no member found) instead of asking for that page for ever.
TEST_F(Aes, ABlockListThatDoesNotMoveOnEndsTheMemberCheck)
{
    shelf.disks = {{1, 1, 0, 0, 1000, 512, 0}};
    start();
    // Copied after start(), which sets up the responder that this test wraps.
    auto blocks = controller->responder;
    int blockReads = 0;
    controller->responder = [&](const uint8_t* block, uint8_t* buffer, uint32_t length, uint8_t direction) {
        const uint8_t status = blocks(block, buffer, length, direction);
        if (block[0] == 0xF2 && direction == 2) {
            ++blockReads;
            // The list started at 0, so naming 0 again makes no progress.
            lh::setNextStart(buffer, 0);
        }
        return status;
    };
    EXPECT_FALSE(isMemberDisk(0, 0));
    EXPECT_EQ(blockReads, 1);
    uint8_t port[8] = {0, 1};
    // With no member found, the port counts as free and the write goes through.
    EXPECT_EQ(QL_AES_SetPortConfig(0, port), kSuccess);
}

TEST_F(Aes, OnlyTheFirstDiskOnThePortCounts)
{
    // Both disks are on port 3 and only the second is in an array; the check settles on disk 1 and
    // answers no.
    shelf.disks = {{1, 1, 0, 0, 1000, 512, 3}, {2, 1, 0, 0, 1000, 512, 3}};
    members = {2};
    start();
    EXPECT_FALSE(isMemberDisk(0, 3));
}

TEST_F(Aes, Gating)
{
    shelf.disks = {{1}};
    start(0);
    uint8_t key[72] = {};
    auto portList = listBuffer(1, 0, 4, 8);
    EXPECT_EQ(QL_AES_VerifyKey(0, key), kNotSupported);
    EXPECT_EQ(QL_AES_ChangePwd(0, key), kNotSupported);
    EXPECT_EQ(QL_AES_GetPortConfig(0, portList.data()), kNotSupported);
    EXPECT_EQ(QL_AES_ForcePDOnline(1, key, 1, 0), kInvalidAdapter);
    EXPECT_EQ(QL_AES_OnlyGetPortInfo(1, portList.data()), kNotSupported);  // null adapter's zero record
    // None of the refusals above cost a request, whatever their answer was.
    EXPECT_TRUE(controller->requests().empty());
    // A refused list leaves the caller's header as it was.
    lh::setReturned(portList.data(), 5);
    EXPECT_EQ(QL_AES_GetPortConfig(0, portList.data()), kNotSupported);
    EXPECT_EQ(QL_AES_GetPortConfig(1, portList.data()), kInvalidAdapter);
    EXPECT_EQ(lh::returned(portList.data()), 5);
}

TEST_F(Aes, ForceOnlinePacking)
{
    shelf.disks = {{1}};
    start();
    uint8_t key[72] = {9};
    EXPECT_EQ(QL_AES_ForcePDOnline(0, key, 4, 2), kSuccess);
    const auto sent = controller->requests().back();
    // The arguments 4 and 2 land in bytes 2 and 4, with a 1 between them.
    const uint8_t expected[5] = {0xF3, 0x0D, 4, 1, 2};
    EXPECT_EQ(std::memcmp(sent.block, expected, 5), 0);
    EXPECT_EQ(sent.length, 72u);
    EXPECT_EQ(key[0], 9);  // the caller's record is left as it was
}

}  // namespace
