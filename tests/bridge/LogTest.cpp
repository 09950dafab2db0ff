// The debug log over a folder of the test's own: the switch file, the files it writes in a
// folder shared with other users, line format and bounds, dumps, and two writing threads.
#include "log/Log.h"

#include "TestEnvironment.h"
#include "platform/Clock.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <cstdio>
#include <fcntl.h>
#include <ftw.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using tw::test::readFile;
using tw::test::writeFile;

// Builds the log on a private folder and compares what it leaves on disk with exact text. A test
// puts the switch file in place first, because a Log takes its settings when it is constructed; it
// then opens lines, adds text or dumps, closes them, and reads the files back once that Log is
// gone. The fixture swaps in a manual clock for the whole process and puts the earlier one back
// afterwards, so date lines are constant. The tests at the end run without the fixture, on the
// process-wide instance and whatever clock is installed.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A folder per test: the tests leave files of other owners and odd kinds behind.
        folder = platform::Paths::tempDir() + "/log-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        // FTW_DEPTH visits a folder's contents before the folder, which remove() needs since it
        // only deletes empty ones. FTW_PHYS keeps the walk from following symbolic links out of
        // the tree. On a first run there is nothing to walk and the error result is ignored.
        nftw(
            folder.c_str(), [](const char* path, const struct stat*, int, FTW*) { return ::remove(path); }, 8,
            FTW_DEPTH | FTW_PHYS);
        ASSERT_TRUE(platform::Paths::makeDirs(folder));
        // One moment in UTC, so the asctime text of every line is known.
        setenv("TZ", "UTC", 1);
        tzset();
        previousClock = platform::Clock::install(std::make_shared<platform::ManualClock>());
    }
    void TearDown() override { platform::Clock::install(previousClock); }

    void writeIni(const std::string& contents, mode_t mode = 0600)
    {
        // The mode is set by a separate chmod because the umask could strip write bits at
        // creation, and the permission cases need exactly the mode they name.
        ASSERT_TRUE(writeFile(folder + "bridge.ini", contents));
        ASSERT_EQ(chmod((folder + "bridge.ini").c_str(), mode), 0);
    }
    // Uses lstat, so a symbolic link counts as existing by itself, even if its target is gone.
    bool exists(const std::string& name) const
    {
        struct stat info {};
        return lstat((folder + name).c_str(), &info) == 0;
    }
    // The mask drops the file type bits. A missing file gives 0, as the structure starts zeroed,
    // so a comparison with 0600 then fails.
    mode_t modeOf(const std::string& name) const
    {
        struct stat info {};
        lstat((folder + name).c_str(), &info);
        return info.st_mode & 07777;
    }
    // Gives a file to another user; only root can, so callers skip elsewhere.
    static bool giveAway(const std::string& path) { return lchown(path.c_str(), 12345, 12345) == 0; }

    // Ends with a slash, so file names are appended directly.
    std::string folder;
    std::shared_ptr<platform::Clock> previousClock;
};

// Carries asctime's own newline, which is why a log entry takes two text lines: category and date,
// then tag and pieces.
constexpr const char* kNow = "Thu Jan  1 00:00:00 2026\n"; // the manual clock's start

TEST_F(LogTest, SwitchFileTable)
{
    struct Case {
        std::string contents;
        std::vector<int> on;
    };
    // The key must match exactly from the first column, while the value is read as a number: "01"
    // and " 1" switch on, 0 and 2 do not. In the first long row, 29 characters hold "version=1"
    // and 20 spaces, so the garbage is never seen and the next line still counts. In the second,
    // 25 x's and "util" use up the 29, and the leftover "=1" must not start a line of its own.
    const std::vector<Case> cases = {
        {"version=1", {Log::version}},
        {"api_data=1\nutil=1\n", {Log::api_data, Log::util}},
        {"interface_log=1\r\n", {Log::interface_log}},
        {"interface_log=2", {}},
        {"version=0", {}},
        {"version=01", {Log::version}},
        {"version= 1", {Log::version}},
        {"util = 1", {}},
        {" util=1", {}},
        {"UTIL=1", {}},
        {"version", {}},
        {"=1", {}},
        {"", {}},
        {"unknown=1\nversion=x", {}},
        // Lines are read up to 29 characters; the rest of a longer line is ignored.
        {"version=1" + std::string(40, ' ') + "garbage\nutil=1", {Log::util, Log::version}},
        {std::string(25, 'x') + "util=1", {}},
        {"interface_log_with_long_name=1", {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE("bridge.ini: \"" + row.contents + "\"");
        writeIni(row.contents);
        Log log(folder);
        std::vector<int> on;
        // Categories are collected in ascending number, so a row must list its expected ones in
        // that order, whatever order its lines have. The range runs past the named categories used
        // here, to catch an unknown one reported as on.
        for (int category = 0; category < 8; ++category) {
            if (log.isOn(category))
                on.push_back(category);
        }
        EXPECT_EQ(on, row.on);
        EXPECT_EQ(log.isEnabled(), !row.on.empty());
        // Constructing the Log is enough to create the file when a category is on; no line has
        // been written yet.
        EXPECT_EQ(exists("bridge.log"), !row.on.empty());
        unlink((folder + "bridge.log").c_str());
    }
}

TEST_F(LogTest, SwitchFileCountsOnlyWhenNoOneElseCanWriteIt)
{
    // Write permission for group and others, for others alone, and for group alone: one such bit
    // is enough to refuse the file. Being readable by others, as with 0644 below, does no harm.
    for (const mode_t mode : {0666, 0646, 0620}) {
        SCOPED_TRACE(mode);
        writeIni("version=1", mode);
        EXPECT_FALSE(Log(folder).isEnabled());
    }
    writeIni("version=1", 0644);
    EXPECT_TRUE(Log(folder).isEnabled());
    // Removes the log the accepted case created, so the final check speaks only for the refused
    // kinds.
    unlink((folder + "bridge.log").c_str());

    // Not through a symbolic link, not from a folder or a pipe (which must not block).
    ASSERT_TRUE(writeFile(folder + "real.ini", "version=1"));
    unlink((folder + "bridge.ini").c_str());
    ASSERT_EQ(symlink((folder + "real.ini").c_str(), (folder + "bridge.ini").c_str()), 0);
    EXPECT_FALSE(Log(folder).isEnabled());
    unlink((folder + "bridge.ini").c_str());
    ASSERT_EQ(mkdir((folder + "bridge.ini").c_str(), 0700), 0);
    EXPECT_FALSE(Log(folder).isEnabled());
    rmdir((folder + "bridge.ini").c_str());
    // Opening a pipe for reading normally waits for a writer. None ever comes here, so a blocking
    // open would hang the test rather than fail it.
    ASSERT_EQ(mkfifo((folder + "bridge.ini").c_str(), 0600), 0);
    EXPECT_FALSE(Log(folder).isEnabled());
    unlink((folder + "bridge.ini").c_str());
    EXPECT_FALSE(exists("bridge.log"));
}

TEST_F(LogTest, SwitchFileOfAnotherUserIsIgnored)
{
    // The mode stays 0600 and root can read the file regardless, so only the owner can be the
    // reason for refusing it.
    writeIni("version=1");
    if (!giveAway(folder + "bridge.ini"))
        GTEST_SKIP() << "only root can give a file away";
    EXPECT_FALSE(Log(folder).isEnabled());
}

TEST_F(LogTest, LinesHaveTheirFormatAndOnlySwitchedOnCategoriesWrite)
{
    writeIni("interface_log=1\nversion=1");
    {
        Log log(folder);
        log.startLine(Log::interface_log, "Management::select");
        log.writeFormatInfo("adapter id %d", 1);
        log.endLine();

        log.startLine(Log::api_data, "off"); // switched off: nothing, and no line is open
        log.writeFormatInfo("lost %d", 2);
        log.writeBin("x", 1);
        log.endLine();
        log.startLine(7, "unknown");
        log.endLine();
        // The unknown category opened no line, so this text has nowhere to go and must not attach
        // itself to the entry written earlier.
        log.writeFormatInfo("no line %d", 3);

        log.startLine(Log::version, "Management::Management");
        log.writeFormatInfo("bridge %s, api %s", "1.0.0.38", "5.0.0.1079");
        log.writeFormatInfo("%s", "second");
        log.endLine();
    }
    EXPECT_EQ(readFile(folder + "bridge.log"),
              std::string("[interface_log] ") + kNow +
                  "  Management::select:(adapter id 1)\n"
                  "[version] " +
                  kNow + "  Management::Management:(bridge 1.0.0.38, api 5.0.0.1079)(second)\n");
    EXPECT_EQ(modeOf("bridge.log"), 0600u);
    EXPECT_FALSE(exists("1_bin.bridge"));

    // Opened for appending by the next load.
    {
        Log again(folder);
        again.startLine(Log::version, "next");
        again.endLine();
    }
    const std::string text = readFile(folder + "bridge.log");
    // The tail "  next:\n" is 8 characters long. Together with the unchanged beginning checked
    // next, it shows that the second Log appended instead of truncating.
    EXPECT_EQ(text.substr(text.size() - 8), "  next:\n");
    EXPECT_EQ(text.rfind("[interface_log] ", 0), 0u);
}

TEST_F(LogTest, FormattedTextIsCutTo1023Bytes)
{
    writeIni("api_data=1");
    {
        Log log(folder);
        const std::string request = "<X>" + std::string(5000, 'A') + "</X>";
        log.startLine(Log::api_data, "big");
        log.writeFormatInfo("in %s", request.c_str());
        log.writeFormatInfo("%s", "after");
        log.endLine();
    }
    // The bound applies to each formatted piece, not to the line: "in <X>" takes 6 of the 1023
    // bytes, leaving 1017 A's and no closing tag. The parentheses come on top, and the next piece
    // is written whole.
    const std::string expected =
        std::string("[api_data] ") + kNow + "  big:(in <X>" + std::string(1023 - 6, 'A') + ")(after)\n";
    EXPECT_EQ(readFile(folder + "bridge.log"), expected);
}

TEST_F(LogTest, LogFileIsOnlyEverARegularFileOfOurs)
{
    writeIni("version=1");
    ASSERT_TRUE(writeFile(folder + "target", "precious"));
    // The switches are still read as on when the log file is refused, so isEnabled() stays true
    // and the three calls must cope with having no file.
    auto expectNoLog = [&](const char* what) {
        SCOPED_TRACE(what);
        Log log(folder);
        EXPECT_TRUE(log.isEnabled());
        log.startLine(Log::version, "tag");
        log.writeFormatInfo("%s", "text");
        log.endLine();
        EXPECT_EQ(readFile(folder + "target"), "precious");
    };

    ASSERT_EQ(symlink((folder + "target").c_str(), (folder + "bridge.log").c_str()), 0);
    expectNoLog("symbolic link");
    unlink((folder + "bridge.log").c_str());

    // A hard link looks like a regular file with the right owner; only its link count shows that
    // writing would change another name's contents.
    ASSERT_EQ(link((folder + "target").c_str(), (folder + "bridge.log").c_str()), 0);
    expectNoLog("second hard link");
    unlink((folder + "bridge.log").c_str());

    ASSERT_EQ(mkfifo((folder + "bridge.log").c_str(), 0600), 0);
    expectNoLog("pipe without a reader");
    unlink((folder + "bridge.log").c_str());

    ASSERT_TRUE(writeFile(folder + "bridge.log", "old\n"));
    if (giveAway(folder + "bridge.log")) {
        expectNoLog("owned by another user");
        EXPECT_EQ(readFile(folder + "bridge.log"), "old\n");
    }
    unlink((folder + "bridge.log").c_str());

    // A log of ours left readable by others is made owner-only.
    ASSERT_TRUE(writeFile(folder + "bridge.log", "old\n"));
    ASSERT_EQ(chmod((folder + "bridge.log").c_str(), 0644), 0);
    Log(folder).startLine(Log::version, "x");
    EXPECT_EQ(modeOf("bridge.log"), 0600u);
}

TEST_F(LogTest, DumpsAreNumberedInsideOpenLines)
{
    writeIni("api_data=1");
    {
        Log log(folder);
        log.writeBin("zz", 2); // no open line: no file, no number used
        log.startLine(Log::api_data, "dumps");
        // Numbers run on across lines of the same Log: this line takes 1 and 2, the next one 3. An
        // empty dump still creates its file and uses up a number.
        log.writeBin("one", 3);
        log.writeBin("", 0);
        log.endLine();
        log.startLine(Log::api_data, "more");
        log.writeBin("three", 5);
        log.endLine();
    }
    EXPECT_EQ(readFile(folder + "1_bin.bridge"), "one");
    EXPECT_EQ(readFile(folder + "2_bin.bridge"), "");
    EXPECT_TRUE(exists("2_bin.bridge"));
    EXPECT_EQ(readFile(folder + "3_bin.bridge"), "three");
    EXPECT_FALSE(exists("4_bin.bridge"));
    EXPECT_EQ(modeOf("1_bin.bridge"), 0600u);
    EXPECT_EQ(readFile(folder + "bridge.log"), std::string("[api_data] ") + kNow + "  dumps:(file " + folder +
                                                   "1_bin.bridge)(file " + folder + "2_bin.bridge)\n[api_data] " +
                                                   kNow + "  more:(file " + folder + "3_bin.bridge)\n");
}

TEST_F(LogTest, DumpsRewriteOurOwnFilesAndSkipAnythingElse)
{
    writeIni("api_data=1");
    ASSERT_TRUE(writeFile(folder + "target", "precious"));
    ASSERT_EQ(symlink((folder + "target").c_str(), (folder + "1_bin.bridge").c_str()), 0);
    ASSERT_EQ(link((folder + "target").c_str(), (folder + "2_bin.bridge").c_str()), 0);
    // Longer than the new two-byte dump, so leftover bytes would show if the file were not
    // truncated first.
    ASSERT_TRUE(writeFile(folder + "3_bin.bridge", "a much longer earlier dump"));
    ASSERT_TRUE(writeFile(folder + "4_bin.bridge", "foreign"));
    // Without root this fails and file 4 remains ours, so it is rewritten like file 3 and its
    // check below is skipped.
    const bool foreign = giveAway(folder + "4_bin.bridge");
    {
        Log log(folder);
        log.startLine(Log::api_data, "dumps");
        for (const char* data : {"d1", "d2", "d3", "d4", "d5"})
            log.writeBin(data, 2);
        log.endLine();
    }
    EXPECT_EQ(readFile(folder + "target"), "precious");
    EXPECT_EQ(readFile(folder + "3_bin.bridge"), "d3"); // a later run rewrites its dumps
    if (foreign) {
        EXPECT_EQ(readFile(folder + "4_bin.bridge"), "foreign");
    }
    EXPECT_EQ(readFile(folder + "5_bin.bridge"), "d5"); // refused files still use their number
    const std::string line = readFile(folder + "bridge.log");
    // A refused dump leaves no "(file ...)" piece, so the log names only dumps that were really
    // written.
    EXPECT_EQ(line.find("1_bin.bridge"), std::string::npos);
    EXPECT_EQ(line.find("2_bin.bridge"), std::string::npos);
    EXPECT_NE(line.find("(file " + folder + "3_bin.bridge)"), std::string::npos);
}

TEST_F(LogTest, TwoThreadsNeverMixTheirLines)
{
    writeIni("api_data=1\nutil=1");
    constexpr int kLines = 300;
    {
        Log log(folder);
        // Each line is built from four separate calls, giving the other thread chances to cut in
        // between startLine and endLine. The lambda holds the log by reference, so the thread must
        // be joined before the block destroys it.
        auto writer = [&log](int category, const char* tag, const char* piece) {
            for (int i = 0; i < kLines; ++i) {
                log.startLine(category, tag);
                for (int part = 0; part < 4; ++part)
                    log.writeFormatInfo("%s%d", piece, i);
                log.endLine();
            }
        };
        std::thread upload(writer, Log::util, "upload", "u");
        writer(Log::api_data, "caller", "c");
        upload.join();
    }
    const std::string text = readFile(folder + "bridge.log");
    int counts[2] = {0, 0};
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t dateEnd = text.find('\n', pos);
        const size_t lineEnd = text.find('\n', dateEnd + 1);
        ASSERT_NE(lineEnd, std::string::npos);
        const std::string head = text.substr(pos, dateEnd + 1 - pos);
        const std::string body = text.substr(dateEnd + 1, lineEnd - dateEnd - 1);
        const bool isUpload = head == std::string("[util] ") + kNow;
        ASSERT_TRUE(isUpload || head == std::string("[api_data] ") + kNow) << head;
        // Takes the next number expected from that thread, so lost, repeated or reordered lines
        // fail as well as mixed ones. The first upload entry must read "
        // upload:(u0)(u0)(u0)(u0)". How the two threads' entries alternate is left free.
        const int i = counts[isUpload ? 1 : 0]++;
        const std::string piece = std::string(isUpload ? "(u" : "(c") + std::to_string(i) + ")";
        EXPECT_EQ(body, std::string(isUpload ? "  upload:" : "  caller:") + piece + piece + piece + piece);
        pos = lineEnd + 1;
    }
    EXPECT_EQ(counts[0], kLines);
    EXPECT_EQ(counts[1], kLines);
}

TEST_F(LogTest, LineLeftOpenIsWrittenByTheThreadsNextLine)
{
    writeIni("util=1");
    {
        Log log(folder);
        log.startLine(Log::util, "first");
        log.writeFormatInfo("%s", "a");
        // An open line keeps other threads out, so waiting for it here would be a deadlock. The
        // first line is instead finished with its text and newline before the second begins.
        log.startLine(Log::util, "second"); // the same thread: no wait on itself
        log.endLine();
    }
    EXPECT_EQ(readFile(folder + "bridge.log"),
              std::string("[util] ") + kNow + "  first:(a)\n[util] " + kNow + "  second:\n");
}

TEST(LogShared, OneSharedInstancePerProcess)
{
    // Each getLog() in this test is matched by one clear(), which leaves the shared instance's
    // users balanced for later tests.
    Log& first = Log::getLog();
    Log& second = Log::getLog();
    EXPECT_EQ(&first, &second);
    Log::clear();
    Log::clear();
    // The dispatcher still holds its reference: the same instance is handed out.
    Log& third = Log::getLog();
    EXPECT_EQ(&third, &first);
    Log::clear();
}

TEST(LogShared, AsctimeForm)
{
    // No manual clock is installed by this test, so only the shape is checked: 24 characters and a
    // newline, with separators at fixed columns, as in "Thu Jan  1 00:00:00 2026".
    const std::string now = Log::NowToStr();
    ASSERT_EQ(now.size(), 25u);
    EXPECT_EQ(now.back(), '\n');
    EXPECT_EQ(now[3], ' ');
    EXPECT_EQ(now[7], ' ');
    EXPECT_EQ(now[13], ':');
}

} // namespace
