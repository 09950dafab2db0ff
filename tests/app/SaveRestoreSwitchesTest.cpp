// Restoring a device's settings, from a file or to the defaults, sets the auto-rebuild, SMART
// polling and alarm switches only for a device that has them: for a device without one the request
// carries the command's own value, never the device's or the file's.

#include "AppTestSupport.h"
#include "BridgeFacadeMaker.h"
#include "ManualClockScope.h"
#include "ScriptedFamily.h"

#include "app/SaveRestoreSettingsManager.h"
#include "app/StartupRoutines.h"

#include <bridgeclient/Bridge.h>
#include <models/AdapterListModel.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using tw::test::ScriptedAdapter;
using tw::test::ScriptedFamilyState;

// Every switch on; the device says which of them it has.
const std::string kSwitchesOn = "<AlarmStatus>1</AlarmStatus><AutoRebuild>1</AutoRebuild><SMARTPoll>1</SMARTPoll>"
                                "<SyncSpeed>10</SyncSpeed><Vendor>4096</Vendor>";
const std::string kAllSwitches =
    "<SupportAudibleAlarm>1</SupportAudibleAlarm><SupportAutoRebuild>1</SupportAutoRebuild>"
    "<SupportSMARTStatus>1</SupportSMARTStatus>";

class SaveRestoreSwitches : public ::testing::TestWithParam<bool> {
protected:
    std::shared_ptr<ScriptedFamilyState> family = std::make_shared<ScriptedFamilyState>();
    tw::test::ManualClockScope time;
    QTemporaryDir folder;

    void SetUp() override
    {
        apptest::useProgramIdentity();
        ASSERT_TRUE(folder.isValid());
        family->adapters = {ScriptedAdapter{"S1", kSwitchesOn + (hasSwitches() ? kAllSwitches : ""), 4, false}};
        tw::test::installScriptedFamily(family);
        Models::AdapterListModel::instance()->fetchAll();
        ASSERT_NE(Models::AdapterListModel::instance()->currentItemPtr(), nullptr);
        family->take();
    }
    void TearDown() override
    {
        Startup::destroySingletons();
        BridgeFacadeMaker::install({});
    }

    bool hasSwitches() const { return GetParam(); }

    // The one command the family received.
    std::string sentCommand()
    {
        std::string command;
        for (const std::string& call : family->take()) {
            if (call.rfind("command ", 0) == 0) {
                EXPECT_TRUE(command.empty()) << "a second command: " << call;
                command = call;
            }
        }
        return command;
    }

    void expectSwitchesSentOnlyToADeviceWithThem(const std::string& command)
    {
        ASSERT_NE(command.find("<AdapterConfig>"), std::string::npos) << command;
        // The device has every switch on: a switch it has goes out on again, one it lacks keeps the
        // request's own "off".
        for (const char* field : {"AlarmOn", "AutoRebuild", "SMARTPoll"}) {
            const std::string on = std::string("<") + field + ">1</" + field + ">";
            EXPECT_EQ(command.find(on) != std::string::npos, hasSwitches()) << field << " in " << command;
        }
    }
};

TEST_P(SaveRestoreSwitches, TheDefaultsSendOnlyTheSwitchesTheDeviceHas)
{
    SaveRestoreSettingsManager manager;
    ASSERT_TRUE(manager.restoreDefaultSettings());
    expectSwitchesSentOnlyToADeviceWithThem(sentCommand());
}

TEST_P(SaveRestoreSwitches, ARestoredFileSendsOnlyTheSwitchesTheDeviceHas)
{
    SaveRestoreSettingsManager manager;
    const QString file = folder.filePath(QStringLiteral("device.cfg"));
    ASSERT_TRUE(manager.saveAll(file));
    family->take();
    ASSERT_TRUE(manager.restoreAll(file));
    expectSwitchesSentOnlyToADeviceWithThem(sentCommand());
}

INSTANTIATE_TEST_SUITE_P(Devices, SaveRestoreSwitches, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "WithTheSwitches" : "WithoutThem");
                         });

} // namespace
