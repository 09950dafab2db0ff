/*
 * Checks the start-up and shutdown helpers of Startup and the handler that passes Qt's messages to
 * the log. The shutdown test fills the owners that Startup::singletons() shares across the
 * process, then empties them with destroySingletons(). The log tests swap the real log for records
 * made by small factories, so that level and text can be compared. Whatever would end the process
 * or change its limits runs in a child process.
 */
#include "app/LogUI.h"
#include "app/MessageHandler.h"
#include "app/StartupRoutines.h"
#include "telemetrymanager/Manager.h"
#include <updates/QuilletDriverLoader.h>

#include <TestEnvironment.h>
#include <vocabulary/RangeModel.h>

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(Startup, LogPathFollowsTheHomeFolder)
{
    // With no home folder the result is a bare file name, which resolves against the working
    // directory.
    EXPECT_EQ(Startup::logFilePath(nullptr), "TWL.log");
    EXPECT_EQ(Startup::logFilePath(""), "TWL.log");
    EXPECT_EQ(Startup::logFilePath("/home/ann"), "/home/ann/Library/Application Support/Pellum/Log/TWL.log");
}

TEST(Startup, PostRoutineEmptiesEveryOwnerButTheDriverLoaders)
{
    Startup::Singletons& owned = Startup::singletons();
    owned.rangeModel = std::make_unique<Models::RangeModel>();
    owned.logUI = std::make_unique<LogUI>();
    owned.telemetryManager = std::make_unique<Telemetry::Manager>(nullptr);
    owned.driverLoader = std::make_unique<Kelvor::QuilletDriverLoader>();
    // A QPointer turns null when its object is destroyed, so these two tell a deleted object from
    // one that was merely released by its owner.
    QPointer<QObject> log = owned.logUI.get();
    QPointer<QObject> telemetry = owned.telemetryManager.get();

    Startup::destroySingletons();
    EXPECT_FALSE(owned.rangeModel);
    EXPECT_FALSE(owned.logUI);
    EXPECT_FALSE(owned.telemetryManager);
    EXPECT_TRUE(log.isNull());
    EXPECT_TRUE(telemetry.isNull());
    EXPECT_TRUE(owned.driverLoader) << "the driver loader lives until the process exits";
}

TEST(Startup, RealExecutablePathIsThisProgram)
{
    EXPECT_EQ(Startup::executablePath(), QCoreApplication::applicationFilePath());
}

// The limit is changed in a helper process that first lowers its own hard limit.
TEST(Startup, OpenFilesLimitIsTheHardLimitCappedAt10240)
{
    struct rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    EXPECT_EQ(tw::test::runHelper("app_limits_helper", {"4096", "4096"}), 0);
    // An ordinary process may lower its hard limit but not raise it, so the case above the cap
    // runs only where 20000 can be reached. There 20000 must give 10240, while 4096 stays 4096.
    if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= 20000) {
        EXPECT_EQ(tw::test::runHelper("app_limits_helper", {"20000", "10240"}), 0);
    }
}

TEST(MessageHandlerDeathTest, FatalMessageAborts)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    QMessageLogContext context;
    EXPECT_DEATH(QtCustomMessageHelper(QtFatalMsg, context, QStringLiteral("boom")), "");
}

TEST(MessageHandler, OtherMessagesReturn)
{
    QMessageLogContext context;
    for (QtMsgType type : {QtDebugMsg, QtWarningMsg, QtCriticalMsg, QtInfoMsg})
        QtCustomMessageHelper(type, context, QStringLiteral("fine"));
    // Reaching this line is the check: an abort in the handler would have ended the test program.
    SUCCEED();
}

// The program's log keeps nothing, so the handler writes into records that note their level.
QtMessageRecords recordsInto(std::vector<std::pair<std::string, std::string>>& written)
{
    // Each call returns a factory whose stream appends a level and text pair. The vector is held
    // by reference, so it must outlive the records.
    const auto level = [&written](const char* name) {
        return [&written, name] {
            return Kelvor::Logging::LogStream(
                [&written, name](const std::string& text) { written.emplace_back(name, text); });
        };
    };
    return QtMessageRecords{level("debug"), level("info"), level("warn"), level("error")};
}

TEST(MessageHandler, EachMessageReachesTheLogAtTheLevelOfItsType)
{
    const QString message = QString::fromUtf8("error: Can't parse data! \u00e9");
    // The accented letter takes two bytes in UTF-8, so a conversion to another encoding would fail
    // the comparison.
    const std::string utf8 = message.toUtf8().toStdString();
    struct Case {
        QtMsgType type;
        const char* level;
    };
    for (const Case& c : {Case{QtDebugMsg, "debug"}, Case{QtWarningMsg, "warn"}, Case{QtCriticalMsg, "error"},
                          Case{QtInfoMsg, "info"}}) {
        // A fresh list for each type makes the comparison also prove that exactly one record was
        // written.
        std::vector<std::pair<std::string, std::string>> written;
        writeQtMessage(recordsInto(written), c.type, message);
        EXPECT_EQ(written, (std::vector<std::pair<std::string, std::string>>{{c.level, utf8}})) << "type " << c.type;
    }
    std::vector<std::pair<std::string, std::string>> written;
    // QtInfoMsg is 4, the highest value of the enum, so 5 matches no message type.
    writeQtMessage(recordsInto(written), static_cast<QtMsgType>(QtInfoMsg + 1), message);
    EXPECT_TRUE(written.empty()) << "a type Qt does not name is not logged";
}

TEST(MessageHandlerDeathTest, FatalMessageIsLoggedTwiceAtErrorLevelThenAborts)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The death test's child cannot hand a vector back to its parent, so these records go to
    // standard error, where EXPECT_DEATH looks for its pattern.
    const auto level = [](const char* name) {
        return [name] {
            return Kelvor::Logging::LogStream(
                [name](const std::string& text) { std::cerr << name << ": " << text << std::endl; });
        };
    };
    const QtMessageRecords toStandardError{level("debug"), level("info"), level("warn"), level("error")};
    EXPECT_DEATH(writeQtMessage(toStandardError, QtFatalMsg, QStringLiteral("boom")),
                 "error: boom\nerror: Fatal error occured!");
}

} // namespace
