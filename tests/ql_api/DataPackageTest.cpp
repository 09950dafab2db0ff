// List requests through the page and predefined data packages: fitting to the controller's
// largest transfer, refusals before anything is sent, and what goes over the wire.

#include "StartedLibraryTest.h"
#include "AdapterManagement.h"
#include "DataPackage.h"
#include "ListHeader.h"
#include "RequestFrame.h"
#include "ScriptedController.h"
#include "platform/Bytes.h"
#include "ql_api/ArrayRecords.h"
#include "ql_api/BlockRecords.h"
#include "ql_api/QlApi.h"
#include "ql_api/QlArrayApi.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ql::status;
namespace lh = ql::list_header;
using platform::bytes::setU32le;

namespace {

// One row of the exchange table: what the controller and the caller's header say, then what must
// come back. sentLengths and directions run in step, one entry per exchange, and both are empty
// for a request that is refused before sending.
struct ListCase {
    const char* name;
    uint16_t maxTransferKB;  // 0: predefined package
    uint8_t sendHeader;
    uint8_t type;
    uint16_t start;
    uint16_t requested;
    uint16_t recordSize;
    // expectations
    uint8_t status;
    uint16_t requestedAfter;
    std::vector<uint32_t> sentLengths;  // one per exchange, in order
    std::vector<uint8_t> directions;
    uint8_t blockByte2;
    uint8_t blockByte15;
    uint16_t returned;
    uint16_t nextStart;
};

// GoogleTest uses this in failure messages; without it a failing row would be shown as raw bytes.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class ListExchangeTest : public StartedLibraryTest, public ::testing::WithParamInterface<ListCase> {};

// Each row starts the library with one controller, runs one list exchange inside a request frame,
// then checks the status, the header handed back and every logged exchange. The status of
// QL_ListExchange reaches the test as the result of QL_RunFrame.
TEST_P(ListExchangeTest, FitsRefusesAndSends)
{
    const ListCase& c = GetParam();
    auto controller = std::make_shared<ScriptedController>();
    controller->setMaxTransferKB(c.maxTransferKB);
    controller->sendHeader = c.sendHeader;
    // A controller that pages: it answers with its own header (3 returned, next start 7).
    controller->responder = [](const uint8_t* block, uint8_t* buffer, uint32_t, uint8_t direction) {
        // Block byte 15 is 1 only for page requests. In a predefined request the buffer starts
        // with the first record, so writing header fields there would overwrite record bytes.
        if (direction != 0 && block[15] == 1) {
            lh::setReturned(buffer, 3);
            lh::setNextStart(buffer, 7);
        }
        return uint8_t(0);
    };
    installScriptedControllers({controller});
    QL_API_Initialize();
    // Drops whatever start-up logged, so that log[0] is the first exchange of this list request.
    controller->log.clear();

    std::vector<uint8_t> buffer(16 + size_t(c.requested) * c.recordSize + 64, 0);
    lh::setType(buffer.data(), c.type);
    lh::setStart(buffer.data(), c.start);
    lh::setRequested(buffer.data(), c.requested);
    // No row expects this value, so a matching returned count must have been written during the
    // exchange. In the predefined rows the responder leaves the buffer alone, and the library
    // itself has to replace it.
    lh::setReturned(buffer.data(), 0xAAAA);
    uint8_t block[16] = {0xF1, 0x10};
    const uint8_t status = QL_RunFrame(0, FrameVariant::Checked, nullptr, [&](AdapterData* adapter) {
        return QL_ListExchange(adapter, buffer.data(), c.recordSize, block);
    });

    EXPECT_EQ(status, c.status);
    EXPECT_EQ(lh::requested(buffer.data()), c.requestedAfter);
    // Ends the test on a mismatch, because the loop below indexes the log by the expected lengths.
    // For a refused row this is the check that nothing was sent.
    ASSERT_EQ(controller->log.size(), c.sentLengths.size());
    for (size_t i = 0; i < c.sentLengths.size(); ++i) {
        EXPECT_EQ(controller->log[i].length, c.sentLengths[i]) << "exchange " << i;
        EXPECT_EQ(controller->log[i].direction, c.directions[i]) << "exchange " << i;
        EXPECT_EQ(controller->log[i].block[2], c.blockByte2);
        EXPECT_EQ(controller->log[i].block[15], c.blockByte15);
    }
    // Rows that send nothing carry zeros for these two fields as fillers, so they are not
    // compared.
    if (!c.sentLengths.empty()) {
        EXPECT_EQ(lh::returned(buffer.data()), c.returned);
        EXPECT_EQ(lh::nextStart(buffer.data()), c.nextStart);
    }
}

// Page lengths include the 16-byte header: 4 records of 312 bytes give 1264. Predefined lengths do
// not: 4 records of 248 give 992. Block byte 2 is 255 for a predefined list from the start and the
// low byte of the id for a single record, so 0x0203 gives 0x03. Row names become part of the test
// names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Packages, ListExchangeTest,
    ::testing::Values(
        // 64 KiB: limit 65471 bytes, so 300 records of 312 bytes are cut to 209 (65224 bytes);
        // afterwards the header holds the caller's capacity again.
        ListCase{"PageFitsToLargestTransfer", 64, 0, 1, 0, 300, 312, kSuccess, 300, {65224}, {2}, 0, 1, 3, 7},
        ListCase{"PageWithinLimit", 64, 0, 1, 32, 4, 312, kSuccess, 4, {16 + 4 * 312}, {2}, 0, 1, 3, 7},
        // The controller's 3 returned is cut to the records it was given room for.
        ListCase{"PageOneById", 64, 0, 2, 0x0105, 1, 688, kSuccess, 1, {16 + 688}, {2}, 0, 1, 1, 7},
        ListCase{"PageTwoByIdRefused", 64, 0, 2, 5, 2, 688, kInvalidListRequest, 2, {}, {}, 0, 0, 0, 0},
        ListCase{"PageCountZeroRefused", 64, 0, 1, 0, 0, 312, kInvalidListRequest, 0, {}, {}, 0, 0, 0, 0},
        ListCase{"PageHeaderFirst", 64, 1, 1, 0, 2, 248, kSuccess, 2, {512, 512}, {0, 2}, 0, 1, 2, 7},
        // Predefined: only the records travel; the header is the caller's and is completed here.
        ListCase{"PredefinedFromStart", 0, 0, 1, 0, 4, 248, kSuccess, 4, {992}, {2}, 255, 0, 4, 0xFFFF},
        ListCase{"PredefinedById", 0, 0, 2, 0x0203, 1, 248, kSuccess, 1, {248}, {2}, 0x03, 0, 1, 0xFFFF},
        ListCase{"PredefinedStartRefused", 0, 0, 1, 5, 4, 248, kInvalidRequest, 4, {}, {}, 0, 0, 0, 0},
        ListCase{"PredefinedCountZeroRefused", 0, 0, 1, 0, 0, 248, kInvalidListRequest, 0, {}, {}, 0, 0, 0, 0},
        ListCase{
            "PredefinedHugeIsNotLimited", 0, 0, 1, 0, 300, 312, kSuccess, 300, {300 * 312}, {2}, 255, 0, 300, 0xFFFF}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

using DataPackages = StartedLibraryTest;

}  // namespace

// With no controller installed, adapter 3 cannot exist, yet the request must end in a status. The
// second half calls the default package directly: it carries adapter number 255 and its process
// step gives the same kInvalidAdapter.
TEST_F(DataPackages, UnknownAdapterIsRefusedByTheNullPackage)
{
    installScriptedControllers({});
    QL_API_Initialize();
    std::vector<uint8_t> buffer(16 + 312, 0);
    lh::setType(buffer.data(), 1);
    lh::setRequested(buffer.data(), 1);
    uint8_t block[16] = {0xF1, 0x10};
    EXPECT_EQ(QL_RunFrame(3, FrameVariant::Lookup, nullptr,
                          [&](AdapterData* adapter) { return QL_ListExchange(adapter, buffer.data(), 312, block); }),
              kInvalidAdapter);
    DataPackage* null = getDefaultDataPackage();
    EXPECT_EQ(null->adapterNo, 255);
    EXPECT_EQ(null->process(null, 2), kInvalidAdapter);
}

// Drives a page package by hand in the order it needs: addData attaches the buffer and completes
// the block, then process sends it. While the rescan wait is set, process must refuse without
// contacting the controller; once it is removed, the same package goes out without its data being
// added again.
TEST_F(DataPackages, PagePackageRefusesWhileARescanIsAwaited)
{
    auto controller = std::make_shared<ScriptedController>();
    installScriptedControllers({controller});
    QL_API_Initialize();
    // This package belongs to the test, not to an adapter, so the test has to call its destructor
    // at the end. The checks in between are all non-fatal, which keeps that call reachable.
    DataPackage* package = PageDataPackage(0);
    std::vector<uint8_t> buffer(16 + 40, 0);
    lh::setType(buffer.data(), 1);
    lh::setRequested(buffer.data(), 1);
    uint8_t block[16] = {0xF2, 0x01};
    package->addData(package, buffer.data(), 56, block);
    EXPECT_EQ(block[15], 1);
    gAdapterManagement->WaitRef(gAdapterManagement);
    controller->log.clear();
    EXPECT_EQ(package->process(package, 2), kNotInitialized);
    EXPECT_TRUE(controller->log.empty());
    gAdapterManagement->removeWaitForRescanFlag(gAdapterManagement);
    EXPECT_EQ(package->process(package, 2), kSuccess);
    EXPECT_EQ(controller->log.size(), 1u);
    package->destructor(package);
}

// The two controllers differ only in their largest transfer, and each adapter must end up with its
// own package. The kind of package is told apart by comparing the getRequestLength function
// pointers.
TEST_F(DataPackages, AdapterChoosesItsPackageFromTheInformationRecord)
{
    auto paging = std::make_shared<ScriptedController>();
    auto fixed = std::make_shared<ScriptedController>();
    // Has to come before QL_API_Initialize, so that the adapter is set up from a record that
    // already says 0.
    fixed->setMaxTransferKB(0);
    installScriptedControllers({paging, fixed});
    QL_API_Initialize();
    AdapterData* a0 = gAdapterManagement->getAdapter(gAdapterManagement, 0);
    AdapterData* a1 = gAdapterManagement->getAdapter(gAdapterManagement, 1);
    EXPECT_EQ(a0->package->getRequestLength == a1->package->getRequestLength, false);
    EXPECT_EQ(a0->package->adapterNo, 0);
    EXPECT_EQ(a1->package->adapterNo, 1);
}

// After the page package lowered a request, some lists give the caller its own count back and
// the others leave the count the controller was asked for.
TEST_F(DataPackages, ListsThatGiveTheCallersCountBack)
{
    struct Case {
        const char* name;
        uint8_t (*call)(uint8_t adapter, uint8_t* list);
        uint16_t recordSize;
        uint8_t failure; // the controller's answer to the list request
        bool restored;
    };
    // The by-id loop at the end of the test picks rows 0 and 2 by position, so new rows belong
    // after them.
    const Case cases[] = {
        {"disk groups", QL_DG_GetInfo, ql::dg_info::kSize, 0, true},
        {"disk groups, failed", QL_DG_GetInfo, ql::dg_info::kSize, 0x22, true},
        {"virtual disks", QL_LD_GetInfo, ql::ld_info::kSize, 0, true},
        {"virtual disks, failed", QL_LD_GetInfo, ql::ld_info::kSize, 0x22, true},
        {"virtual-disk activity", QL_LD_GetStatus, ql::ld_status::kSize, 0, true},
        {"virtual-disk activity, failed", QL_LD_GetStatus, ql::ld_status::kSize, 0x22, false},
        {"virtual-disk settings", QL_LD_GetConfig, ql::ld_config::kSize, 0, false},
        {"disk-group settings", QL_DG_GetConfig, ql::dg_config::kSize, 0, false},
        {"blocks", QL_BLK_GetInfo, ql::block_info::kSize, 0, false},
        {"disk blocks", QL_BLK_GetHDBlock, ql::hd_block_info::kSize, 0, false},
        {"segments", QL_Tandemix_GetSegment, 24, 0, false},
        {"links", QL_VDHDD_GetLink, 8, 0, false},
    };
    auto controller = std::make_shared<ScriptedController>();
    controller->setMaxTransferKB(2); // 1983 bytes a request
    controller->setSupportRAIDMode(0x17F);
    controller->record[ql::adapter_info::kMaxBlock] = 64;
    setU32le(controller->record, ql::adapter_info::kAdvancedFeatures, 0x10000000); // segments
    // The responder captures this by reference, so each pass of the loop can change the
    // controller's answer without installing a new responder.
    uint8_t failure = 0;
    controller->responder = [&](const uint8_t*, uint8_t* buffer, uint32_t, uint8_t direction) {
        // A successful answer is an empty, finished list, which gives a function that pages no
        // reason to ask again. A failing answer leaves the header as it was sent.
        if (direction == 2 && failure == 0) {
            lh::setReturned(buffer, 0);
            lh::setNextStart(buffer, lh::kEndOfList);
        }
        return direction == 2 ? failure : uint8_t(0);
    };
    installScriptedControllers({controller});
    QL_API_Initialize();
    for (const Case& c : cases) {
        // Large enough that even the 8-byte links are cut: 300 of them need 2400 bytes, while 1967
        // are left after the header.
        constexpr uint16_t kAsked = 300;
        std::vector<uint8_t> list(lh::kSize + size_t(kAsked) * c.recordSize, 0);
        lh::setType(list.data(), lh::kTypeFromStart);
        lh::setRequested(list.data(), kAsked);
        failure = c.failure;
        c.call(0, list.data());
        // Whole records that fit after the header: 1967 / 24 gives 81 segments and 1967 / 8 gives
        // 245 links.
        const uint16_t fitted = static_cast<uint16_t>((2048 - 65 - lh::kSize) / c.recordSize);
        EXPECT_EQ(lh::requested(list.data()), c.restored ? kAsked : fitted) << c.name;
    }
    // A request the package lowers and then refuses never went out: its count stays lowered.
    failure = 0;
    // Fitting comes before the by-id check, so the refused header already shows the lowered count.
    // This needs records of more than 245 bytes, as 8 smaller ones would fit and nothing would be
    // lowered.
    for (const Case& c : {cases[0], cases[2]}) {
        std::vector<uint8_t> byId(lh::kSize + size_t(8) * c.recordSize, 0);
        lh::setType(byId.data(), lh::kTypeById);
        lh::setRequested(byId.data(), 8);
        EXPECT_EQ(c.call(0, byId.data()), kInvalidListRequest) << c.name;
        EXPECT_EQ(lh::requested(byId.data()), (2048 - 65 - lh::kSize) / c.recordSize) << c.name;
    }
}
