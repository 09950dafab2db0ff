// The debug log lines of commands, conditions and the schedule store, written by the loaded
// library over the demo machine with a manual clock. The switch file is read when the library
// loads, so each case runs a helper process that loads it and sends the requests.
#include "EnvOverride.h"
#include "ScheduleTestSupport.h"
#include "TestEnvironment.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using tw::test::readFile;
using tw::test::runHelper;
using tw::test::writeFile;

class BridgeLogLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        ini = platform::Paths::sharedTempDir() + "/bridge.ini";
        log = platform::Paths::sharedTempDir() + "/bridge.log";
        unlink(ini.c_str());
        unlink(log.c_str());
    }
    void TearDown() override
    {
        unlink(ini.c_str());
        unlink(log.c_str());
    }
    void writeIni(const std::string& contents)
    {
        ASSERT_TRUE(writeFile(ini, contents));
        ASSERT_EQ(chmod(ini.c_str(), 0600), 0);
    }

    std::string ini;
    std::string log;
};

const char* const kDate = "[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}\n";

// The api_data lines of the commands over the demo machine: a command that sends several
// requests writes one line, each step adding its part as it comes.
TEST_F(BridgeLogLines, CommandLinesHoldEachStepOfTheirWork)
{
    writeIni("api_data=1\n");
    tw::test::EnvOverride machine("TARNWELL_MACHINE", TW_DEMO_MACHINE);
    tw::test::EnvOverride clock("TARNWELL_CLOCK", "manual");
    const std::vector<std::string> requests = {
        "command:<PDConfig><ID>8</ID><PDCache>0</PDCache></PDConfig>",
        "command:<PackageVDConfig><ID>1</ID><VDCache>0</VDCache></PackageVDConfig>",
        "command:<AdapterConfig><AlarmOn>1</AlarmOn></AdapterConfig>",
        "condition:<GetMigrateTarget><ID>1</ID><RAID>5</RAID><Disks><ID>5</ID><ID>6</ID><ID>8</ID></Disks>"
        "</GetMigrateTarget>",
        "command:<CheckPackageVD><CheckType>0</CheckType><ID>0</ID></CheckPackageVD>",
        "command:<DeletePackageVD><ID>0</ID></DeletePackageVD>",
    };
    ASSERT_EQ(runHelper("bridge_request_helper", requests), 0);
    // Each line without its time stamp, and dumps without their numbered names.
    const std::string text = std::regex_replace(std::regex_replace(readFile(log), std::regex(kDate), ""),
                                                std::regex("\\(file [^)]*_bin\\.bridge\\)"), "(file)");
    const std::vector<std::string> lines = {
        "[api_data]   PdConfig:(QL_PD_SetConfig id 8)(file)\n",
        "[api_data]   PackageVDConfig:(file)(QL_DG_SetConfig id 1 ret 0)(file)(QL_LD_SetConfig id 1 ret 0)\n",
        "[api_data]   AdapterConfig QL_Adapter_GetConfig:(file)\n"
        "[api_data]   AdapterConfig QL_Adapter_SetConfig:(file)(ret 0 )( OEM_data value 1, alarm 1 )\n",
        "[api_data]   MigrateTarget found diff disk:\n[api_data]   VDDistribution setVDSize:",
        "[api_data]   DeletePackageVD TERMINATE:(QL_LD_BGAControl stop 0)( ret  0)\n"
        "[api_data]   DeletePackageVD:(QL_LD_Delete 0)( ret  0)(QL_DG_Delete 0)( ret  0)\n",
    };
    for (const std::string& line : lines)
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
}

// The util lines of a schedule's add and run: the row is appended under a line of its own, and
// a run looks its schedule up by index before it looks for the adapter.
TEST_F(BridgeLogLines, ScheduleLinesOfAnAddAndARun)
{
    writeIni("util=1\n");
    tw::test::removeStore();
    tw::test::EnvOverride machine("TARNWELL_MACHINE", TW_DEMO_MACHINE);
    tw::test::EnvOverride clock("TARNWELL_CLOCK", "manual");
    // Run Once at the manual clock's start, 1 January 2026 00:00.
    const std::string add = "command:<AddSchedule><AdapterID>0</AdapterID><PackageVDID>0</PackageVDID>"
                            "<ScheduleType>0</ScheduleType><SettingDate>20260101</SettingDate>"
                            "<SettingTime>0000</SettingTime><VDBGAType>4</VDBGAType></AddSchedule>";
    ASSERT_EQ(runHelper("bridge_request_helper", {add, "command:<CheckSchedule/>"}), 0);
    const std::string text = std::regex_replace(readFile(log), std::regex(kDate), "");
    EXPECT_NE(text.find("[util]   ScheduleDataAccess::addNode:\n"), std::string::npos) << text;
    const std::regex run("\\[util\\]   ScheduleDataAccess::GetScheduleInfoByID:\\(index: ([0-9]+)\\)"
                         "\\(keyIndex: \\1\\)\n\\[util\\]   ScheduleDataAccess::RunSchedule:"
                         "\\(schedule HXV24A000173, local HXV24A000173\\)\\(found adapter: 0\\)\n");
    EXPECT_TRUE(std::regex_search(text, run)) << text;
    tw::test::removeStore();
}

} // namespace
