// Adapter functions over scripted controllers: record normalisation, settings with the alarm
// kept in step, OEM blocks, registers and sensors.

#include "StartedLibraryTest.h"
#include "AdapterManagement.h"
#include "ScriptedController.h"
#include "platform/Bytes.h"
#include "ql_api/QlApi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

using namespace ql::status;
using namespace platform::bytes;
namespace ai = ql::adapter_info;

namespace {

// One row of the normalisation table: what the controller claims and what the caller must see.
struct MappingCase {
    const char* name;
    // Changes the controller's raw record before the library starts; fields left alone keep the
    // values of a new ScriptedController.
    std::function<void(uint8_t*)> set;
    // Looks at the raw bytes that QL_Adapter_GetInfo returned, at the same offsets that set writes
    // to.
    std::function<void(const uint8_t*)> check;
};

// Takes one record through a whole library run: fill, install, start, read, finish. Each call uses
// a new controller, so no row sees the changes of another.
_Adapter_Info readBack(const std::function<void(uint8_t*)>& set)
{
    auto c = std::make_shared<ScriptedController>();
    set(c->record);
    installScriptedControllers({c});
    QL_API_Initialize();
    // Zeroed, so that a failed read hands defined bytes to the checks.
    _Adapter_Info info {};
    uint8_t count = 0;
    // EXPECT and not ASSERT: googletest's ASSERT needs a function that returns void, and the
    // library must still be finalised after a failure.
    EXPECT_EQ(QL_Adapter_GetInfo(0, &count, &info), kSuccess);
    QL_API_Finalize();
    return info;
}

// Starts the library on a single controller with the given capability bits and returns it for
// scripting. The caller may set the responder afterwards, and must call QL_API_Finalize before
// starting another controller in the same test.
std::shared_ptr<ScriptedController> startWith(uint32_t features, uint8_t alarmSupport = 0)
{
    auto c = std::make_shared<ScriptedController>();
    setU32le(c->record, ai::kAdvancedFeatures, features);
    c->record[ai::kAlarmSupport] = alarmSupport;
    installScriptedControllers({c});
    QL_API_Initialize();
    // Drops the requests that the start itself sent, so that a test can count its own from zero.
    c->log.clear();
    return c;
}

using AdapterInfo = StartedLibraryTest;
using AdapterConfig = StartedLibraryTest;
using AdapterOem = StartedLibraryTest;
using AdapterMisc = StartedLibraryTest;

}  // namespace

TEST_F(AdapterInfo, NormalisationOfTheRecord)
{
    const MappingCase cases[] = {
        {"MaxPD above 128 caps MaxHD",
         [](uint8_t* r) {
             // The two limits are settled against each other: 200 stays as MaxPD, while MaxHD is
             // raised from 40 to no more than 128.
             setU16le(r, ai::kMaxPD, 200);
             r[ai::kMaxHD] = 40;
         },
         [](const uint8_t* r) {
             EXPECT_EQ(r[ai::kMaxHD], 128);
             EXPECT_EQ(u16le(r, ai::kMaxPD), 200);
         }},
        {"MaxPD 0 takes MaxHD", [](uint8_t* r) { r[ai::kMaxHD] = 32; },
         [](const uint8_t* r) {
             // With no MaxPD of its own the record takes the 32 of MaxHD, and the limit per VD
             // follows it.
             EXPECT_EQ(u16le(r, ai::kMaxPD), 32);
             EXPECT_EQ(r[ai::kMaxPDPerVD], 32);
         }},
        {"MaxPD small sets MaxHD",
         [](uint8_t* r) {
             // Below 128 MaxPD itself is the bound, so MaxHD comes down from 200 to 12.
             setU16le(r, ai::kMaxPD, 12);
             r[ai::kMaxHD] = 200;
         },
         [](const uint8_t* r) { EXPECT_EQ(r[ai::kMaxHD], 12); }},
        {"implausible firmware version cleared",
         [](uint8_t* r) {
             setU32le(r, ai::kDriverVersion, 5);
             setU16le(r, ai::kFirmwareVersion, 9);
             // The last of the four words of the version. The check reads all eight bytes at once,
             // so clearing the first word alone would not pass.
             setU16le(r, ai::kFirmwareVersion + 6, 77);
             setU16le(r, ai::kBootLoaderVersion, 8);
         },
         [](const uint8_t* r) {
             EXPECT_EQ(u64le(r, ai::kFirmwareVersion), 0u);
             // The boot loader's version is not part of the clearing and comes through as claimed.
             EXPECT_EQ(u16le(r, ai::kBootLoaderVersion), 8);
         }},
        {"MaxTransferKB 1 becomes 2", [](uint8_t* r) { setU16le(r, ai::kMaxTransferKB, 1); },
         [](const uint8_t* r) { EXPECT_EQ(u16le(r, ai::kMaxTransferKB), 2); }},
        {"MaxTransferKB of 2 and more stays as claimed", [](uint8_t* r) { setU16le(r, ai::kMaxTransferKB, 65535); },
         [](const uint8_t* r) { EXPECT_EQ(u16le(r, ai::kMaxTransferKB), 65535); }},
        {"MaxTransferKB 64 stays", [](uint8_t* r) { setU16le(r, ai::kMaxTransferKB, 64); },
         [](const uint8_t* r) { EXPECT_EQ(u16le(r, ai::kMaxTransferKB), 64); }},
        {"MaxTransferKB 1 stays without RAID",
         [](uint8_t* r) {
             // The same claim of 1 as in the row that becomes 2, but with no RAID mode bits: here
             // it is left alone.
             setU16le(r, ai::kMaxTransferKB, 1);
             setU16le(r, ai::kSupportRAIDMode, 0);
         },
         [](const uint8_t* r) { EXPECT_EQ(u16le(r, ai::kMaxTransferKB), 1); }},
        {"RAID bit 9 forces CrossInfoLimit", [](uint8_t* r) { setU16le(r, ai::kSupportRAIDMode, 0x0200); },
         [](const uint8_t* r) { EXPECT_EQ(r[ai::kCrossInfoLimit], 1); }},
        {"RAID bit 10 keeps a set CrossInfoLimit",
         [](uint8_t* r) {
             // Unlike the bit 9 row, a limit is already given here, and the 4 must survive.
             setU16le(r, ai::kSupportRAIDMode, 0x0400);
             r[ai::kCrossInfoLimit] = 4;
         },
         [](const uint8_t* r) { EXPECT_EQ(r[ai::kCrossInfoLimit], 4); }},
        {"parity default 3", [](uint8_t*) {}, [](const uint8_t* r) { EXPECT_EQ(r[ai::kMaxParityDisks], 3); }},
        {"bit 22 implies bit 12 and AES 10", [](uint8_t* r) { setU32le(r, ai::kAdvancedFeatures, 0x400000); },
         [](const uint8_t* r) {
             // 0x400000 is bit 22 and 0x1000 is bit 12, which together make 0x401000.
             EXPECT_EQ(u32le(r, ai::kAdvancedFeatures), 0x401000u);
             EXPECT_EQ(r[ai::kAESParameter], 10);
         }},
        {"AES kept when set",
         [](uint8_t* r) {
             // Bit 12 is set by the controller along with a parameter of 2, so the default of 10
             // must not replace it.
             setU32le(r, ai::kAdvancedFeatures, 0x1000);
             r[ai::kAESParameter] = 2;
         },
         [](const uint8_t* r) { EXPECT_EQ(r[ai::kAESParameter], 2); }},
    };
    for (const MappingCase& c : cases) {
        // Names the row in each failure message, since the checks share the same few lines.
        SCOPED_TRACE(c.name);
        const _Adapter_Info info = readBack(c.set);
        c.check(info.raw);
    }
}

TEST_F(AdapterConfig, ReadsOneOrAllAndReportsTheFirstFailure)
{
    auto a = std::make_shared<ScriptedController>();
    auto b = std::make_shared<ScriptedController>();
    // Byte 2 of the command block carries the adapter number. The buffer is filled even though the
    // status reports a failure.
    a->responder = [](const uint8_t* block, uint8_t* buffer, uint32_t, uint8_t) {
        buffer[ql::adapter_config::kAlarmStatus] = 1;
        return block[2] == 0 ? uint8_t(0x70) : uint8_t(0);  // adapter 0's read fails
    };
    b->responder = [](const uint8_t* block, uint8_t* buffer, uint32_t, uint8_t) {
        // The value depends on the adapter number: adapter 1 answers 11, which shows that the
        // request was addressed to it.
        buffer[ql::adapter_config::kAutoRebuild] = block[2] + 10;
        return uint8_t(0);
    };
    installScriptedControllers({a, b});
    QL_API_Initialize();
    _Adapter_Config_V2 configs[8] {};
    uint8_t count = 0;
    // 255 asks for all adapters. The failure of adapter 0 is the result, yet adapter 1 is still
    // read: the count is 2 and its slot holds 11.
    EXPECT_EQ(QL_Adapter_GetConfig(255, &count, configs), 0x70);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(configs[1].raw[ql::adapter_config::kAutoRebuild], 11);
    // Asking for one adapter sets the count to 1, and the failing adapter 0 has no say in the
    // result.
    EXPECT_EQ(QL_Adapter_GetConfig(1, &count, configs), kSuccess);
    EXPECT_EQ(count, 1);
    const auto sent = b->requests().back();
    EXPECT_EQ(sent.block[0], 0xF0);
    EXPECT_EQ(sent.block[1], 0x02);
    EXPECT_EQ(sent.block[2], 1);
    EXPECT_EQ(sent.length, 64u);
    // Two controllers are numbered 0 and 1, so 2 is the first number past the end.
    EXPECT_EQ(QL_Adapter_GetConfig(2, &count, configs), kInvalidAdapter);
    EXPECT_EQ(count, 0);
}

TEST_F(AdapterConfig, AllAdaptersWithNoneAnswers187)
{
    installScriptedControllers({});
    QL_API_Initialize();
    _Adapter_Config_V2 configs[8];
    // Starts at a wrong value, so that the 0 checked below must have been written by the call.
    uint8_t count = 5;
    EXPECT_EQ(QL_Adapter_GetConfig(255, &count, configs), kNotInitialized);
    EXPECT_EQ(count, 0);
}

TEST_F(AdapterConfig, SetConfigKeepsTheAlarmInStep)
{
    // One combination of the setting to be written and the state the buzzer reports, with the
    // request that should follow.
    struct Case {
        uint8_t alarmSetting;
        uint8_t buzzerState;
        bool write;
        uint8_t value;
    };
    // Where setting and buzzer agree nothing more is sent. A setting of 1 with a silent buzzer
    // sends 5; a setting of 0 with a sounding one sends 4.
    for (const Case& k : {Case {1, 1, false, 0}, Case {0, 0, false, 0}, Case {1, 0, true, 5}, Case {0, 1, true, 4}}) {
        auto c = startWith(0x40000000);
        c->responder = [&](const uint8_t* block, uint8_t* buffer, uint32_t, uint8_t direction) {
            // Only the read of the buzzer state gets an answer; the writes are accepted without
            // touching their data.
            if (block[1] == 0x10 && direction == 2)
                buffer[ql::oem::kValue] = k.buzzerState;
            return uint8_t(0);
        };
        _Adapter_Config_V2 config {};
        config.raw[ql::adapter_config::kAlarmStatus] = k.alarmSetting;
        EXPECT_EQ(QL_Adapter_SetConfig(0, &config), kSuccess);
        const auto sent = c->requests();
        // Also guards the index 2 below: the third request exists only when the alarm has to
        // change.
        ASSERT_EQ(sent.size(), k.write ? 3u : 2u);
        // The order matters: the settings go out first, then the buzzer is asked, and only its
        // answer decides whether a request follows.
        EXPECT_EQ(sent[0].block[1], 0x03);
        EXPECT_EQ(sent[0].length, 64u);
        EXPECT_EQ(sent[0].direction, 0);
        EXPECT_EQ(sent[1].block[1], 0x10);
        EXPECT_EQ(sent[1].data[ql::oem::kType], ql::oem::kTypeBuzzerStatus);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sent[1].data[4]), 4), "KQ01");
        if (k.write) {
            EXPECT_EQ(sent[2].block[1], 0x11);
            EXPECT_EQ(sent[2].data[ql::oem::kType], ql::oem::kTypeUserRequest);
            EXPECT_EQ(sent[2].data[ql::oem::kValue], k.value);
            EXPECT_EQ(sent[2].length, 72u);
        }
        // Needed before the next round, which installs and starts a new controller.
        QL_API_Finalize();
    }
    // Without OEM blocks the settings are written and the alarm step is skipped.
    auto c = startWith(0);
    _Adapter_Config_V2 config {};
    EXPECT_EQ(QL_Adapter_SetConfig(0, &config), kSuccess);
    EXPECT_EQ(c->requests().size(), 1u);
}

TEST_F(AdapterOem, ReadsSendTheHeaderFirstWhenTheHandleNeedsIt)
{
    // The same read on two handles, one that wants the header sent ahead and one that does not.
    for (uint8_t sendHeader : {0, 1}) {
        auto c = std::make_shared<ScriptedController>();
        setU32le(c->record, ai::kAdvancedFeatures, 0x40000000);
        c->sendHeader = sendHeader;
        c->responder = [](const uint8_t*, uint8_t* buffer, uint32_t, uint8_t direction) {
            if (direction == 2)
                buffer[12] = 1;  // link type USB
            return uint8_t(0);
        };
        installScriptedControllers({c});
        QL_API_Initialize();
        c->log.clear();
        _Adapter_OEM_Info info;
        // Fills in the block's header; an OEM call looks at it, as the refused length in the next
        // test shows.
        ql::oem::prepare(info.raw);
        EXPECT_EQ(QL_Adapter_Get_OEM_Info(0, &info), kSuccess);
        EXPECT_EQ(info.raw[ql::oem::kLinkType], 1);
        const auto sent = c->requests();
        ASSERT_EQ(sent.size(), sendHeader ? 2u : 1u);
        EXPECT_EQ(sent.front().block[1], 0x13);
        // With the header there are two requests with the same command: a write (0) that carries
        // it, then the read (2). Without it the read stands alone.
        EXPECT_EQ(sent.front().direction, sendHeader ? 0 : 2);
        EXPECT_EQ(sent.back().direction, 2);
        QL_API_Finalize();
    }
}

TEST_F(AdapterOem, RefusalsSendNothing)
{
    auto c = startWith(0x40000000);
    _Adapter_OEM_Data data;
    ql::oem::prepare(data.raw);
    setU16le(data.raw, ql::oem::kLength, 200);  // longer than the block: refused
    EXPECT_EQ(QL_Adapter_Get_OEM_Data(0, &data), kInvalidParameter);
    EXPECT_EQ(QL_Adapter_Set_OEM_Data(0, &data), kInvalidParameter);
    EXPECT_TRUE(c->requests().empty());
    // Puts a valid length back, so that the next answer comes from the adapter number and not from
    // the length.
    ql::oem::prepare(data.raw);
    EXPECT_EQ(QL_Adapter_Get_OEM_Data(5, &data), kNotSupported);  // null adapter: no capability
    // While a rescan is awaited every number reaches the null adapter: gated calls answer 19,
    // the others their preset, and nothing is sent.
    gAdapterManagement->WaitRef(gAdapterManagement);
    _Adapter_OEM_Info info;
    ql::oem::prepare(info.raw);
    EXPECT_EQ(QL_Adapter_Get_OEM_Info(0, &info), kNotSupported);
    EXPECT_EQ(QL_Adapter_Get_OEM_Data(0, &data), kNotSupported);
    _Adapter_Config_V2 config {};
    // SetConfig is not gated by a capability, so it gives its preset answer where the OEM calls
    // say kNotSupported.
    EXPECT_EQ(QL_Adapter_SetConfig(0, &config), kNotInitialized);
    EXPECT_TRUE(c->requests().empty());
    QL_API_Finalize();

    auto noOem = startWith(0);
    EXPECT_EQ(QL_Adapter_Get_OEM_Data(0, &data), kNotSupported);
    setU16le(data.raw, ql::oem::kLength, 200); // the capability is asked first
    EXPECT_EQ(QL_Adapter_Get_OEM_Data(0, &data), kNotSupported);
    EXPECT_EQ(QL_Adapter_Set_OEM_Data(0, &data), kNotSupported);
    EXPECT_EQ(QL_Adapter_Get_OEM_Info(0, &info), kNotSupported);
    EXPECT_TRUE(noOem->requests().empty());
}

TEST_F(AdapterMisc, MuteRegistersAndSensors)
{
    auto c = startWith(0x20000000, 1);
    // Answers the sensor request with 255 in its first word and leaves the other requests' data as
    // they are.
    c->responder = [](const uint8_t* block, uint8_t* buffer, uint32_t, uint8_t) {
        if (block[1] == 0x12)
            setU16le(buffer, 0, 255);
        return uint8_t(0);
    };
    EXPECT_EQ(QL_AdapterMute(0), kSuccess);
    uint8_t data[16] = {1, 2, 3};
    EXPECT_EQ(QL_Adapter_Write_Register(0, 7, 0x11223344, data), kSuccess);
    uint8_t sensors[128] {};
    EXPECT_EQ(QL_Adapter_Get_SensorData(0, sensors), kNotSupported);  // 255: no sensors
    auto sent = c->requests();
    // The sensor request is among the three: it has to be sent, because the refusal rests on the
    // controller's answer.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].block[1], 0x0B);
    EXPECT_EQ(sent[0].length, 0u);
    // The register number goes into byte 2 and the address follows with its lowest byte first:
    // 0x11223344 becomes 44 33 22 11.
    const uint8_t expected[7] = {0xF0, 0x0F, 7, 0x44, 0x33, 0x22, 0x11};
    EXPECT_EQ(std::memcmp(sent[1].block, expected, 7), 0);
    // The third of the caller's bytes {1, 2, 3} arrived, so the data travels with the command.
    EXPECT_EQ(sent[1].data[2], 3);
    EXPECT_EQ(sent[2].length, 128u);
    QL_API_Finalize();

    // No feature bits and no alarm: the calls that worked above are now refused before a request
    // is made.
    auto plain = startWith(0, 0);
    EXPECT_EQ(QL_AdapterMute(0), kNotSupported);
    EXPECT_EQ(QL_Adapter_Read_Register(0, 1, 2, data), kNotSupported);
    // A missing buffer has an answer of its own, 4, and is caught before anything is sent.
    EXPECT_EQ(QL_Adapter_Get_SensorData(0, nullptr), 4);
    EXPECT_TRUE(plain->requests().empty());
}
