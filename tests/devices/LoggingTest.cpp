/*
 * Checks log streams in two settings. A stream built with a sink gathers what is written and hands
 * it over when it is destroyed, so those tests close a scope or end a full expression before
 * looking at the result. Streams opened by the level functions are read back through str()
 * instead, and the last test runs init, each level and destroy while expecting the log file path
 * to stay empty.
 */
#include "devices/core/HexBytes.h"
#include "devices/core/Logging.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Kelvor::Logging;

namespace {

TEST(Logging, StreamDeliversItsWholeTextOnceWhenItEnds)
{
    // A vector rather than a string, so a second delivery would fail the comparison too.
    std::vector<std::string> delivered;
    {
        LogStream stream([&](const std::string& text) { delivered.push_back(text); });
        stream << "adapter " << 3 << " ready";
        EXPECT_TRUE(delivered.empty());
    }
    EXPECT_EQ(delivered, std::vector<std::string>{"adapter 3 ready"});
}

TEST(Logging, StreamWithNothingWrittenCallsNoSink)
{
    int calls = 0;
    {
        LogStream stream([&](const std::string&) { ++calls; });
    }
    {
        WLogStream stream([&](const std::wstring&) { ++calls; });
    }
    EXPECT_EQ(calls, 0);
}

TEST(Logging, MovedStreamDeliversOnce)
{
    std::vector<std::string> delivered;
    auto make = [&] {
        // The sink refers to the test's own vector, which outlives make, so it stays valid in the
        // returned stream.
        LogStream stream([&](const std::string& text) { delivered.push_back(text); });
        stream << "once";
        return stream;
    };
    {
        LogStream moved = make();
    }
    EXPECT_EQ(delivered, std::vector<std::string>{"once"});
}

TEST(Logging, WideStreamWidensNarrowTextAndNumbers)
{
    std::wstring delivered;
    {
        // The temporary stream dies at the semicolon, so the text has arrived before the check.
        WLogStream([&](const std::wstring& text) { delivered = text; }) << "serial " << 42 << L" wide";
    }
    EXPECT_EQ(delivered, L"serial 42 wide");
}

TEST(Logging, DeviceBytesAreWrittenAsTheLogLinesWantThem)
{
    const std::vector<uint8_t> bytes{0x0A, 0xFF, 0x00};
    std::string delivered;
    {
        // hexBytes puts spaces only between bytes, while HexBytes ends each byte with one, hence
        // "0A " after the bar.
        LogStream([&](const std::string& text) { delivered = text; })
            << "report: " << Kelvor::hexBytes(bytes) << "|" << Kelvor::HexBytes(bytes.data(), 1);
    }
    EXPECT_EQ(delivered, "report: 0A FF 00 |0A ");
}

// The facade's streams are string streams: what is written reads back as text (and goes to a
// sink that keeps nothing), and a stream goes wherever a standard stream does.
TEST(Logging, TheFacadesStreamsAreStringStreams)
{
    const std::vector<uint8_t> bytes{0x5A, 0x01};
    const auto writeTo = [](std::ostream& stream) { stream << "ready" << std::endl; };
    for (LogStream (*open)() : {&trace, &debug, &info, &warn, &error}) {
        LogStream stream = open();
        stream << "report: " << Kelvor::hexBytes(bytes) << 42 << ' ';
        // std::endl adds the newline expected below, and its flush must leave the text readable.
        writeTo(stream);
        EXPECT_EQ(stream.str(), "report: 5A 01 42 ready\n");
    }
    for (WLogStream (*open)() : {&wTrace, &wDebug, &wInfo, &wWarn, &wError}) {
        WLogStream stream = open();
        stream << L"serial " << 42 << " narrow";
        EXPECT_EQ(stream.str(), L"serial 42 narrow");
    }
}

TEST(Logging, FacadeKeepsNothing)
{
    init(LogLevel::debug, "/home/someone/Library/Application Support/Pellum/Log/TWL.log");
    EXPECT_EQ(static_cast<int>(LogLevel::debug), 1);
    EXPECT_EQ(static_cast<int>(LogLevel::info), 2);
    EXPECT_EQ(logFilePath(), "");
    // Every level, narrow and wide side by side, as one expression on the temporary.
    trace() << "t";
    debug() << "d" << 1;
    info() << "i";
    warn() << "w";
    error() << "e";
    wTrace() << L"t";
    wDebug() << "d";
    wInfo() << 2;
    wWarn() << L"w";
    wError() << "e";
    destroy();
    EXPECT_EQ(logFilePath(), "");
}

} // namespace
