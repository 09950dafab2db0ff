// The debug log of a loaded library, switched by "bridge.ini" in the system's shared temporary
// folder. The settings are read when the library loads, so each case runs a helper process that
// loads it.
#include "TestEnvironment.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using tw::test::readFile;
using tw::test::runHelper;
using tw::test::writeFile;

class BridgeLogSwitch : public ::testing::Test {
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
    bool logExists() const
    {
        struct stat info {};
        return lstat(log.c_str(), &info) == 0;
    }
    // Loads the library in a new process; the helper's status is that of its 5 KB request.
    void runBridge() { EXPECT_EQ(runHelper("bridge_log_helper", {}), 6); }

    std::string ini;
    std::string log;
};

const char* const kDate = "[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}\n";

TEST_F(BridgeLogSwitch, VersionAloneWritesOnlyTheStartUpLine)
{
    writeIni("version=1\n");
    runBridge();
    const std::regex expected(std::string("\\[version\\] ") + kDate +
                              "  Management::Management:\\(bridge 1\\.0\\.0\\.38, api 5\\.0\\.0\\.1079\\)\n");
    EXPECT_TRUE(std::regex_match(readFile(log), expected)) << readFile(log);
}

TEST_F(BridgeLogSwitch, InterfaceLogShowsRequestsCutToTheLineBound)
{
    writeIni("interface_log=1\n");
    runBridge();
    const std::string text = readFile(log);
    const std::string request = "<Big>" + std::string(1023 - 8, 'B');
    const std::regex expected(std::string("\\[interface_log\\] ") + kDate +
                              "  Management::select:\\(adapter id 1\\)\n" + "\\[interface_log\\] " + kDate +
                              "  Management::command:\\(in " + request + "\\)\n");
    EXPECT_TRUE(std::regex_match(text, expected)) << text;
}

TEST_F(BridgeLogSwitch, NothingIsWrittenUnlessAValidSwitchFileSaysSo)
{
    runBridge();
    EXPECT_FALSE(logExists()) << "no bridge.ini";

    writeIni("interface_log=2\n");
    runBridge();
    EXPECT_FALSE(logExists()) << "value 2";

    writeIni("version=1\n");
    ASSERT_EQ(chmod(ini.c_str(), 0666), 0);
    runBridge();
    EXPECT_FALSE(logExists()) << "a switch file anyone may write";
}

// The caller's environment may name a temporary folder of its own: the log stays in the shared
// one, where the switch file is looked for.
TEST_F(BridgeLogSwitch, TheCallersOwnTemporaryFolderIsNotWhereTheLogLives)
{
    const std::string own = platform::Paths::tempDir();
    ASSERT_NE(own, platform::Paths::sharedTempDir());
    const std::string ownIni = own + "/bridge.ini";
    ASSERT_TRUE(writeFile(ownIni, "version=1\n"));
    ASSERT_EQ(chmod(ownIni.c_str(), 0600), 0);
    runBridge();
    unlink(ownIni.c_str());
    EXPECT_FALSE(logExists());
    struct stat info {};
    EXPECT_NE(lstat((own + "/bridge.log").c_str(), &info), 0);

    writeIni("version=1\n");
    runBridge();
    EXPECT_TRUE(logExists());
}

// An image that cannot be read fails the upload's first step, the check of its header.
TEST_F(BridgeLogSwitch, AnUnreadableImageFailsTheHeaderCheck)
{
    writeIni("api_data=1\n");
    EXPECT_EQ(runHelper("bridge_log_helper", {"upload", platform::Paths::tempDir() + "/no-such-image.bin"}), 185);
    const std::regex expected(std::string("\\[api_data\\] ") + kDate +
                              "  upload_thread QL_Flash_GetHeaderInfo failed:\n");
    EXPECT_TRUE(std::regex_match(readFile(log), expected)) << readFile(log);
}

} // namespace
