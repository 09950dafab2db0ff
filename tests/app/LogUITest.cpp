/*
 * Checks that texts emitted as signals on a LogUI become log records with the prefix "[UI] ", at
 * the right level and in the right width. RecordLog supplies the streams LogUI writes to and
 * collects their texts in two lists, one narrow and one wide. Records arrive through the event
 * loop, so a test emits, runs processEvents() and then compares. The streams point back into the
 * RecordLog, which is therefore declared before the LogUI and outlives it.
 */
#include "app/LogUI.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Kelvor::Logging::LogStream;
using Kelvor::Logging::WLogStream;

// A LogUI whose records go where the test reads them.
struct TestLogUI : LogUI {
    using LogUI::Records;
    explicit TestLogUI(Records records) : LogUI(std::move(records)) {}
};

// Every record LogUI writes, with its level, in the order written.
struct RecordLog {
    std::vector<std::pair<std::string, std::string>> narrow;
    std::vector<std::pair<std::string, std::wstring>> wide;

    // The factories hold this object's address, so it must not be moved or copied away once they
    // are handed out.
    TestLogUI::Records records()
    {
        // Takes a level and returns a factory whose streams append to the narrow list. The level
        // is captured by value because the parameter is gone when the factory runs.
        auto n = [this](std::string level) {
            return [this, level] {
                return LogStream([this, level](const std::string& text) { narrow.emplace_back(level, text); });
            };
        };
        auto w = [this](std::string level) {
            return [this, level] {
                return WLogStream([this, level](const std::wstring& text) { wide.emplace_back(level, text); });
            };
        };
        // Filled by position: two swapped entries would still compile and file records under the
        // wrong level.
        return TestLogUI::Records{n("trace"), n("debug"), n("info"), n("warn"), n("error"),
                                  w("trace"), w("debug"), w("info"), w("warn"), w("error")};
    }
};

TEST(LogUI, RecordIsWrittenAfterTheEmitterReturnsAndKeepsTheOrder)
{
    RecordLog log;
    TestLogUI ui(log.records());
    emit ui.info(QStringLiteral("x"));
    emit ui.error(QStringLiteral("second"));
    // A null string still makes a record, holding just the prefix.
    emit ui.warn(QString());
    EXPECT_TRUE(log.narrow.empty()) << "the slot must run from the event loop, not inside the emit";

    QCoreApplication::processEvents();
    const std::vector<std::pair<std::string, std::string>> expected{
        {"info", "[UI] x"}, {"error", "[UI] second"}, {"warn", "[UI] "}};
    EXPECT_EQ(log.narrow, expected);
}

// Narrow info, warn and error are covered by the test above; together the two tests reach all ten
// streams.
TEST(LogUI, EveryLevelReachesItsOwnRecord)
{
    RecordLog log;
    TestLogUI ui(log.records());
    emit ui.trace("t");
    emit ui.debug("d");
    emit ui.wTrace("wt");
    emit ui.wDebug("wd");
    emit ui.wInfo("wi");
    emit ui.wWarn("ww");
    emit ui.wError("we");
    QCoreApplication::processEvents();
    const std::vector<std::pair<std::string, std::string>> narrow{{"trace", "[UI] t"}, {"debug", "[UI] d"}};
    const std::vector<std::pair<std::string, std::wstring>> wide{{"trace", L"[UI] wt"},
                                                                 {"debug", L"[UI] wd"},
                                                                 {"info", L"[UI] wi"},
                                                                 {"warn", L"[UI] ww"},
                                                                 {"error", L"[UI] we"}};
    EXPECT_EQ(log.narrow, narrow);
    EXPECT_EQ(log.wide, wide);
}

TEST(LogUI, WideRecordCarriesOneCodePointPerCharacterAndNarrowOneUtf8Text)
{
    RecordLog log;
    TestLogUI ui(log.records());
    // Three code points but four UTF-16 units, as U+1F600 takes a surrogate pair. The wide record
    // has 5 + 3 = 8 characters, the narrow one 5 + 1 + 4 + 2 = 12 bytes.
    const QString text = QString::fromUcs4(U"a\U0001F600\u00E9");
    emit ui.wInfo(text);
    emit ui.info(text);
    QCoreApplication::processEvents();
    ASSERT_EQ(log.wide.size(), 1u);
    EXPECT_EQ(log.wide[0].second, std::wstring(L"[UI] a") + wchar_t(0x1F600) + wchar_t(0xE9));
    ASSERT_EQ(log.narrow.size(), 1u);
    EXPECT_EQ(log.narrow[0].second, "[UI] a\xF0\x9F\x98\x80\xC3\xA9");
}

TEST(LogUI, NothingArrivesAfterDestruction)
{
    RecordLog log;
    {
        TestLogUI ui(log.records());
        // The record is still queued when the scope ends; Qt drops queued calls to a destroyed
        // receiver.
        emit ui.info("late");
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.narrow.empty());
}

} // namespace
