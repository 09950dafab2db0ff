// SMART reading through the ATA and SCSI pass-through, and the pass-through requests themselves.

#include "StartedLibraryTest.h"
#include "DiskShelf.h"
#include "SmartInfo.h"
#include "platform/Bytes.h"
#include "ql_api/DiskRecords.h"
#include "ql_api/QlApi.h"

#include <gtest/gtest.h>

#include <string>

using namespace ql::status;
using namespace platform::bytes;
namespace ai = ql::adapter_info;

namespace {

// A disk that answers SMART commands in either pass-through form.
struct SmartDisk {
    // The verdict byte given for feature 0xDA, separate for each form so that a test can spoil one
    // and leave the other working.
    uint8_t verdictAta = 0x4F;
    uint8_t verdictScsi = 0x4F;
    std::vector<uint8_t> ids = {1, 5, 9, 194, 197};
    bool solidState = false;
    std::vector<char> forms;  // 'A' or 'S' per SMART command, in order

    // Block byte 1 selects the form. The SCSI form has its feature code at record[3] and its data
    // from byte 56, the ATA form at record[0] and from byte 16. Requests of another class or
    // direction succeed without being counted in forms.
    uint8_t answer(const uint8_t* block, uint8_t* record, uint8_t direction)
    {
        if (direction != 2 || block[0] != 0xFB)
            return 0;
        const bool scsi = block[1] == 0x01;
        forms.push_back(scsi ? 'S' : 'A');
        const uint8_t feature = scsi ? record[3] : record[0];
        uint8_t* data = record + (scsi ? 56 : 16);
        if (feature == 0xDA)
            record[scsi ? 6 : 3] = scsi ? verdictScsi : verdictAta;
        if (feature == 0xD0)
            for (size_t i = 0; i < ids.size(); ++i) {
                // Table entries are 12 bytes long and start at offset 2. The fourth id, 194,
                // therefore lands at 2 + 3 * 12 = 38, its current value 100 at 41 and its raw
                // value 4 at 43.
                data[2 + i * 12] = ids[i];
                data[2 + i * 12 + 3] = 100;  // current
                data[2 + i * 12 + 5] = static_cast<uint8_t>(i + 1);  // raw
            }
        if (feature == 0xD1)
            for (size_t i = 0; i < ids.size(); ++i) {
                data[2 + i * 12] = ids[i];
                // Thresholds rise with the position in the table, so a mixed-up pairing with the
                // attributes shows: id 194 at index 3 gets 13.
                data[2 + i * 12 + 1] = static_cast<uint8_t>(10 + i);
            }
        return 0;
    }
};

class Smart : public StartedLibraryTest {
protected:
    std::shared_ptr<ScriptedController> controller = std::make_shared<ScriptedController>();
    DiskShelf shelf;
    SmartDisk disk;
    // A 4-byte head, with the verdict at 0 and the attribute count at 2, followed by room for 30
    // records of 48 bytes.
    uint8_t smart[4 + 48 * 30] = {};

    // Starts the library on one disk with id 3. The feature words go into the record before
    // QL_API_Initialize, and the log is cleared afterwards so that tests count just their own
    // requests. A test that starts twice calls QL_API_Finalize in between.
    void start(uint32_t features, uint32_t features2)
    {
        setU32le(controller->record, ai::kAdvancedFeatures, features);
        setU32le(controller->record, ai::kAdvancedFeatures2, features2);
        shelf.disks = {{3}};
        shelf.attach(*controller);
        // Copied before the member is replaced, so that the wrapper can hand on what it does not
        // answer itself instead of calling itself.
        auto shelfResponder = controller->responder;
        controller->responder = [this, shelfResponder](const uint8_t* block, uint8_t* buffer, uint32_t length,
                                                       uint8_t direction) {
            if (block[0] == 0xFB)
                return disk.answer(block, buffer, direction);
            if (block[0] == 0xF3 && disk.solidState && direction == 2) {
                // The shelf fills the buffer first; a flag set before that call could be
                // overwritten by its answer.
                const uint8_t status = shelfResponder(block, buffer, length, direction);
                buffer[16 + ql::hd_info::kSolidState] = 1;
                return status;
            }
            return shelfResponder(block, buffer, length, direction);
        };
        installScriptedControllers({controller});
        QL_API_Initialize();
        controller->log.clear();
    }
    // The id is the first byte of a record and the name follows it, so name(3) reads from 4 + 3 *
    // 48 + 1 = 149 up to the terminating zero.
    std::string name(int i) { return reinterpret_cast<const char*>(smart + 4 + i * 48 + 1); }
};

using SsdDiagnostic = StartedLibraryTest;

TEST_F(Smart, DiskAndSolidStateNames)
{
    for (bool solidState : {false, true}) {
        disk.solidState = solidState;
        start(0x8000000, 0);
        ASSERT_EQ(QL_PD_GET_SMART_INFO(0, 3, 30, smart), kSuccess);
        EXPECT_EQ(smart[0], 0x4F);
        ASSERT_EQ(u16le(smart, 2), 5);
        // The padding spaces belong to the names and are compared too.
        EXPECT_EQ(name(0), "Read Error Rate    ");
        EXPECT_EQ(name(1), "Reallocated Sectors ");
        EXPECT_EQ(name(2), "Power-On Hours Count");
        EXPECT_EQ(name(3), solidState ? "SSD Temperature     " : "HDA temperature     ");
        EXPECT_EQ(name(4), solidState ? "Current Pending Sector Count" : "Current pending     ");
        EXPECT_EQ(smart[4 + 3 * 48 + 35], 100);  // current value
        EXPECT_EQ(smart[4 + 3 * 48 + 37], 4);    // raw value
        EXPECT_EQ(smart[4 + 3 * 48 + 43], 13);   // threshold
        QL_API_Finalize();
    }
    EXPECT_STREQ(ql::smartAttributeName(100, false), "Unknown");
    EXPECT_STREQ(ql::smartAttributeName(255, true), "Unknown");
    EXPECT_STREQ(ql::smartAttributeName(170, true), "Grown Bad Blocks");
    EXPECT_STREQ(ql::smartAttributeName(170, false), "Unknown");
    EXPECT_STREQ(ql::smartAttributeName(235, true), "POR Recovery Count");
    EXPECT_STREQ(ql::smartAttributeName(235, false), "Unknown");
}

TEST_F(Smart, MaximumCountTakesTheFirstInSectorOrder)
{
    start(0x8000000, 0);
    ASSERT_EQ(QL_PD_GET_SMART_INFO(0, 3, 3, smart), kSuccess);
    ASSERT_EQ(u16le(smart, 2), 3);
    // With room for three of the five ids 1, 5, 9, 194 and 197, the last record holds 9.
    EXPECT_EQ(smart[4 + 2 * 48], 9);
}

TEST_F(Smart, ScsiFormIsKeptOnlyWhenItAnswersTheVerdict)
{
    start(0x8000000, 0x4);
    ASSERT_EQ(QL_PD_GET_SMART_INFO(0, 3, 30, smart), kSuccess);
    // A complete read takes four SMART commands, the verdict being the first.
    EXPECT_EQ(std::string(disk.forms.begin(), disk.forms.end()), "SSSS");
    QL_API_Finalize();

    disk.forms.clear();
    disk.verdictScsi = 0x00;
    start(0x8000000, 0x4);
    ASSERT_EQ(QL_PD_GET_SMART_INFO(0, 3, 30, smart), kSuccess);
    // The SCSI verdict of 0x00 is not accepted, so the verdict is asked again in the ATA form and
    // the other three commands stay with it: one S, then four As.
    EXPECT_EQ(std::string(disk.forms.begin(), disk.forms.end()), "SAAAA");
}

TEST_F(Smart, ExceededThresholdReadsNoAttributes)
{
    // This verdict ends the read after one command. The call still succeeds, with the verdict
    // passed on and a count of zero.
    disk.verdictAta = 0x2C;
    start(0x8000000, 0);
    EXPECT_EQ(QL_PD_GET_SMART_INFO(0, 3, 30, smart), kSuccess);
    EXPECT_EQ(smart[0], 0x2C);
    EXPECT_EQ(u16le(smart, 2), 0);
    EXPECT_EQ(disk.forms.size(), 1u);
}

TEST_F(Smart, NoPassThroughNoSmart)
{
    start(0, 0);
    EXPECT_EQ(QL_PD_GET_SMART_INFO(0, 3, 30, smart), kNotSupported);
    EXPECT_TRUE(controller->requests().empty());
}

TEST_F(Smart, PassThroughIdsAndGates)
{
    start(0, 0);
    uint8_t ata[16 + 512] = {};
    EXPECT_EQ(QL_PassThrough_ATA(0, ata, 0x0102), kSuccess);
    uint8_t scsi[56] = {};
    EXPECT_EQ(QL_PassThrough_SCSI(0, 0x0102, scsi), kNotSupported);
    uint8_t log[532];
    EXPECT_EQ(QL_SSD_SmartReadData(0, 0x0102, log), kSuccess);
    EXPECT_EQ(QL_PassThrough_ATA(1, ata, 1), kInvalidAdapter);
    // The same path gives kInvalidAdapter for adapter 1 below, so the adapter is checked ahead of
    // whatever yields 165.
    EXPECT_EQ(QL_Download_SSD_Microcode(0, 1, "/nowhere"), 165);
    EXPECT_EQ(QL_Download_SSD_Microcode(1, 1, "/nowhere"), kInvalidAdapter);
    const auto sent = controller->requests();
    // Just the ATA request and the SSD log read reach the controller; the other calls are turned
    // down before anything is sent.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].block[2], 0x01);  // high byte first
    EXPECT_EQ(sent[0].block[3], 0x02);
    // The zeroed ATA header goes out alone, without the 512 data bytes behind it.
    EXPECT_EQ(sent[0].length, 16u);
    EXPECT_EQ(sent[1].block[0], 0xFC);
    EXPECT_EQ(sent[1].block[2], 0x02);  // low byte first
    EXPECT_EQ(sent[1].block[3], 0x01);
    EXPECT_EQ(sent[1].data[3], 0xD0);
}

TEST_F(SsdDiagnostic, PhasesAttemptsAndCodes)
{
    struct Case {
        uint8_t dataMode;
        uint32_t statusCode;
        uint8_t result;
        size_t requests;
        uint8_t done;
    };
    // Mode 7 takes two requests a round, modes 3 and 11 take three. Code 1 is tried for three
    // rounds, giving 3 * 2 = 6 or 3 * 3 = 9 requests and result 26. Code 2 gives 27 after one
    // round. Code 9 also stops after one round and returns 0, but done stays 0, so the result
    // alone does not tell completion.
    for (const Case& k : {Case {7, 0, 0, 2, 1}, Case {3, 0, 0, 3, 1}, Case {7, 1, 26, 6, 0}, Case {11, 1, 26, 9, 0},
                          Case {3, 2, 27, 3, 0}, Case {3, 9, 0, 3, 0}}) {
        auto c = std::make_shared<ScriptedController>();
        c->responder = [&](const uint8_t* block, uint8_t* buffer, uint32_t, uint8_t) {
            // The status code is placed at byte 48 just for requests marked 0xA1; the other phases
            // get a plain success.
            if (block[0] == 0xFC && buffer[5] == 0xA1)
                setU32le(buffer, 48, k.statusCode);
            return uint8_t(0);
        };
        installScriptedControllers({c});
        QL_API_Initialize();
        c->log.clear();
        std::vector<uint8_t> data(2 * 512 + 20);
        // Preset to a value that no case expects, so a call that leaves it unwritten fails the
        // check.
        uint8_t done = 9;
        EXPECT_EQ(QL_SSD_Diagnostic(0, 4, 1, k.dataMode, 2, 2, data.data(), &done), k.result) << int(k.dataMode);
        EXPECT_EQ(c->requests().size(), k.requests) << int(k.dataMode) << " code " << k.statusCode;
        EXPECT_EQ(done, k.done);
        if (k.dataMode == 11) {
            EXPECT_EQ(c->requests()[1].block[1], 0x02);  // write form
        }
        // Stops the library while k, which the responder holds by reference, still exists.
        QL_API_Finalize();
    }
}

TEST_F(SsdDiagnostic, MissingDataBufferIsLookedAtAfterTheAdapter)
{
    auto c = std::make_shared<ScriptedController>();
    installScriptedControllers({c});
    QL_API_Initialize();
    c->log.clear();
    uint8_t done = 9;
    EXPECT_EQ(QL_SSD_Diagnostic(1, 4, 1, 3, 2, 1, nullptr, &done), kInvalidAdapter);
    EXPECT_EQ(QL_SSD_Diagnostic(0, 4, 1, 3, 2, 1, nullptr, &done), kInvalidParameter);
    EXPECT_TRUE(c->requests().empty());
    // Both refused calls leave the caller's flag untouched.
    EXPECT_EQ(done, 9);
    // Data mode 7 has no data phase: no buffer is needed.
    EXPECT_EQ(QL_SSD_Diagnostic(0, 4, 1, 7, 2, 1, nullptr, &done), kSuccess);
    EXPECT_EQ(c->requests().size(), 2u);
    QL_API_Finalize();
}

TEST_F(SsdDiagnostic, FailingPhasesGiveTheirCodes)
{
    for (int failing = 0; failing < 3; ++failing) {
        auto c = std::make_shared<ScriptedController>();
        int seen = 0;
        c->responder = [&](const uint8_t* block, uint8_t*, uint32_t, uint8_t) {
            // The counter moves only on 0xFC requests, because the left side of && is tested
            // first; other traffic cannot shift which phase fails. Failing the first, second or
            // third request gives 23, 24 or 25.
            return block[0] == 0xFC && seen++ == failing ? uint8_t(1) : uint8_t(0);
        };
        installScriptedControllers({c});
        QL_API_Initialize();
        std::vector<uint8_t> data(512 + 20);
        uint8_t done = 0;
        // Mode 3 is used because it has all three phases to fail.
        EXPECT_EQ(QL_SSD_Diagnostic(0, 4, 1, 3, 2, 1, data.data(), &done), 23 + failing);
        QL_API_Finalize();
    }
}

}  // namespace
