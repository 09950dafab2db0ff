// The application object over a scripted device family: the global singletons it creates and
// owns, the start-up wiring, and how it runs requests on a device.

#include "AppTestSupport.h"
#include "BridgeFacadeMaker.h"
#include "ManualClockScope.h"
#include "NotificationReceiverTimer.h"
#include "ScriptedFamily.h"

#include "app/Application.h"
#include "app/ApplicationPrivate.h"
#include "app/LogUI.h"
#include "app/StartupRoutines.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/commands/OEMCommand.h>
#include <bridgeclient/conditions/GetCreateTarget.h>
#include <devices/core/formatting/DiskFormatter.h>
#include <models/AdapterListModel.h>
#include <models/BackgroundTaskListModel.h>
#include <models/CurrentItemsAggregator.h>
#include <models/EventListModel.h>
#include <models/LanguageListModel.h>
#include <models/NotificationReceiver.h>
#include <models/PDListModel.h>
#include <models/PackageVDListModel.h>
#include <models/ScheduleListModel.h>
#include <telemetrymanager/Manager.h>
#include <updates/ActualVersionHelper.h>
#include <updates/QuilletDriverLoader.h>
#include <vocabulary/RangeModel.h>

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

using tw::test::ScriptedAdapter;
using tw::test::ScriptedFamilyState;

// Gives every test three scripted devices with S1 selected and nothing left in the call record, so
// that what the family has recorded afterwards comes from the test itself. Expected answers are
// set on the family and the requests that reached it are read back with take(), which also empties
// the record.
class ApplicationTest : public ::testing::Test {
protected:
    // Shared with the installed family, so a test can change the answers or read the calls while
    // the facade is using it.
    std::shared_ptr<ScriptedFamilyState> family = std::make_shared<ScriptedFamilyState>();
    tw::test::ManualClockScope time;

    void SetUp() override
    {
        apptest::useProgramIdentity();
        // The QML test imports KelvorQml, which exists only after these registrations. Later tests
        // in the same process get an immediate return.
        apptest::registerProgramTypesOnce();
        // S3 is listed, so the facade knows it, but its family cannot select it.
        family->adapters = {ScriptedAdapter{"S1", "", 4, false}, ScriptedAdapter{"S2", "", 4, false},
                            ScriptedAdapter{"S3", "", 4, true}};
        // Both answers are a bare root element: the array and disk lists get a valid reply with
        // nothing in it.
        family->lists = {{"PackageVD", "<PackageVDs/>"}, {"PD", "<PDs/>"}};
        // The family must be installed before S1 is selected, since the selection goes through it.
        // The take() afterwards drops what the selection recorded, or it would show up in the
        // first comparison of a test.
        tw::test::installScriptedFamily(family);
        ASSERT_TRUE(Bridge::selectAdapter(QStringLiteral("S1")));
        family->take();
    }
    void TearDown() override
    {
        // The observer may hold references to a test's locals, which are gone by now, so it is
        // cleared before anything else runs. The singletons then go before the facade maker is
        // replaced, the reverse of the order in which they came.
        ApplicationPrivate::setCreationObserver({});
        Startup::destroySingletons();
        BridgeFacadeMaker::install({});
    }
};

// Collects every object at the moment it is announced, then checks the list twice: by class name
// for the order, and by pointer against the places that hold the objects.
TEST_F(ApplicationTest, CreatesTheGlobalSingletonsInOrderAndTheBackEndKeepsThem)
{
    QObjectList created;
    // Has to be set before the Application is constructed, because the constructor already creates
    // the singletons; init() is not called here.
    ApplicationPrivate::setCreationObserver([&](QObject* object) {
        // An object left to JavaScript ownership could be collected by a QML engine while the back
        // end still holds it, so the ownership must already be settled when the object is
        // announced.
        EXPECT_EQ(QQmlEngine::objectOwnership(object), QQmlEngine::CppOwnership) << object->metaObject()->className();
        created << object;
    });
    Application app(nullptr, nullptr);

    // Each object exists before anything that is built with it or connected to it.
    const char* const order[] = {
        "LogUI",
        "Models::LanguageListModel",
        "Models::AdapterListModel",
        "Models::PackageVDListModel",
        "Models::PDListModel",
        "ProxyModels::CurrentItemsAggregator",
        "Models::RangeModel",
        "Models::EventListModel",
        "Models::ScheduleListModel",
        "Models::BackgroundTaskListModel",
        "Helpers::ActualVersionHelper",
        "NotificationReceiver",
        "DiskFormatter",
        "Telemetry::Manager",
        "Kelvor::QuilletDriverLoader",
    };
    // A fatal check, because the loop indexes order by positions in created and a longer list
    // would read past the array's end.
    ASSERT_EQ(created.size(), static_cast<int>(std::size(order)));
    for (int i = 0; i < created.size(); ++i)
        EXPECT_STREQ(created[i]->metaObject()->className(), order[i]) << "position " << i;

    // The back end holds each of them: the shared ones by the singleton pattern, the rest in
    // their owners.
    const Startup::Singletons& owned = Startup::singletons();
    // Same sequence as the names above, so that one comparison proves each position. Of the
    // fifteen objects five come from a class's own instance() and ten from the Singletons
    // structure.
    const QObjectList held = {owned.logUI.get(),
                              owned.languageListModel.get(),
                              Models::AdapterListModel::instance(),
                              Models::PackageVDListModel::instance(),
                              Models::PDListModel::instance(),
                              owned.currentItemsAggregator.get(),
                              owned.rangeModel.get(),
                              owned.eventListModel.get(),
                              Models::ScheduleListModel::instance(),
                              owned.backgroundTaskListModel.get(),
                              owned.actualVersionHelper.get(),
                              NotificationReceiver::instance(),
                              owned.diskFormatter.get(),
                              owned.telemetryManager.get(),
                              owned.driverLoader.get()};
    EXPECT_EQ(created, held);
    EXPECT_EQ(app.notificationSender(), owned.eventListModel->notificationSender());

    // The post-routine frees what it owns except the driver loader; the shared ones stay.
    QPointer<QObject> adapters = Models::AdapterListModel::instance();
    Startup::destroySingletons();
    // owned is a reference, so it shows the state after the clean-up. The pointers are joined by
    // "or": a single survivor among these nine fails the check. The tenth, the driver loader, must
    // still be set.
    EXPECT_FALSE(owned.logUI || owned.languageListModel || owned.currentItemsAggregator || owned.rangeModel ||
                 owned.eventListModel || owned.backgroundTaskListModel || owned.actualVersionHelper ||
                 owned.diskFormatter || owned.telemetryManager);
    EXPECT_TRUE(owned.driverLoader);
    // A QPointer turns null when its object is destroyed, so this proves that the adapter list is
    // still alive and not merely that a pointer to it remains.
    EXPECT_FALSE(adapters.isNull());
}

// Constructs no Application in C++: the object QML gets as App has to be the one
// Application::instance() returns, and the start-up objects QML sees have to be those the back end
// holds, not second copies.
TEST_F(ApplicationTest, QmlSeesTheOneAppAndTheStartupObjectsItMade)
{
    // Declared outside the inner block so that it outlives the engine and can tell afterwards
    // whether App was deleted with it.
    QPointer<QObject> app;
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nimport KelvorQml 2.10\n"
                          "QtObject {\n"
                          "  property var app: App\n"
                          "  property string name: App.name\n"
                          "  property string version: App.version\n"
                          "  property bool minimized: App.visibilityMinimized\n"
                          "  property var sender: App.notificationSender\n"
                          "  property int cacheChoices: App.createArrayWizardProxy.supportPDCache.length\n"
                          "  property int migrationLevel: App.upgradeWizardProxy.findRAIDById(-1)\n"
                          "  function startupObjects() { return [RangeModel, CurrentItemsAggregator, DiskFormatter,\n"
                          "                                      ActualVersionHelper, AdapterListModel] }\n"
                          "  function sendNothing() { return App.execCommand(null) }\n"
                          "}",
                          QUrl());
        // create() hands the object to the caller. Being declared last in the block, it is
        // destroyed before the component and the engine it depends on.
        std::unique_ptr<QObject> object(component.create());
        ASSERT_TRUE(object) << component.errorString().toStdString();
        app = object->property("app").value<QObject*>();
        EXPECT_EQ(app.data(), Application::instance());
        EXPECT_EQ(object->property("name").toString(), "Tarnwell");
        EXPECT_EQ(object->property("version").toString(), "2.10.0.67");
        EXPECT_FALSE(object->property("minimized").toBool());
        EXPECT_NE(object->property("sender").value<QObject*>(), nullptr);
        EXPECT_EQ(object->property("cacheChoices").toInt(), 2) << "the wizard models are usable from QML";
        EXPECT_EQ(object->property("migrationLevel").toInt(), -1);

        QVariant objects;
        QMetaObject::invokeMethod(object.get(), "startupObjects", Q_RETURN_ARG(QVariant, objects));
        // A function written in QML returns its array as a script value wrapped in a QVariant. It
        // must be converted to a variant list before the entries can be read as object pointers.
        const QVariantList list = objects.value<QJSValue>().toVariant().toList();
        const Startup::Singletons& owned = Startup::singletons();
        // Fatal, since the five lines below index the list without a further check.
        ASSERT_EQ(list.size(), 5);
        EXPECT_EQ(list[0].value<QObject*>(), owned.rangeModel.get());
        EXPECT_EQ(list[1].value<QObject*>(), owned.currentItemsAggregator.get());
        EXPECT_EQ(list[2].value<QObject*>(), owned.diskFormatter.get());
        EXPECT_EQ(list[3].value<QObject*>(), owned.actualVersionHelper.get());
        EXPECT_EQ(list[4].value<QObject*>(), Models::AdapterListModel::instance());

        QVariant answer;
        QMetaObject::invokeMethod(object.get(), "sendNothing", Q_RETURN_ARG(QVariant, answer));
        // 1 is the number QML gets for Error_Failed, the answer to a call without a request.
        EXPECT_EQ(answer.toInt(), 1);
    }
    EXPECT_FALSE(app.isNull()) << "the engine never deletes App";
    // Reading the properties, fetching the objects and sending null caused no request to the
    // device.
    EXPECT_TRUE(family->calls.empty());
}

// Takes the calls of three direct fetches as the yardstick, then emits the application's signal
// and expects exactly the same calls, in the same order and without repeats.
TEST_F(ApplicationTest, OneFetchAllReachesEachListOnceAfterTheEmitterReturned)
{
    Application app(nullptr, nullptr);
    app.init();
    // The later turns on which the devices found at start are read once for the device menu.
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
    const Startup::Singletons& owned = Startup::singletons();
    ASSERT_TRUE(owned.currentItemsAggregator->currentAdapterItem());
    EXPECT_EQ(owned.currentItemsAggregator->currentAdapterItem()->serial(), "S1")
        << "the aggregator follows the adapter list";
    EXPECT_TRUE(NotificationReceiverTimer::of(NotificationReceiver::instance())->isActive())
        << "init starts the event poll";
    // Drops what start-up asked of the device, so the yardstick below holds the three direct
    // fetches alone.
    family->take();

    // What one refetch of each list asks of the device.
    Models::AdapterListModel::instance()->fetchAll();
    // The order of these fetches matters: the recorded calls are compared element by element with
    // those the signal causes.
    Models::PackageVDListModel::instance()->fetchAll();
    Models::PDListModel::instance()->fetchAll();
    const std::vector<std::string> once = family->take();
    ASSERT_EQ(family->count("list"), 0);
    // With an empty yardstick the comparison below would pass even if the signal fetched nothing.
    ASSERT_FALSE(once.empty());

    // The fetches are queued: the signal returns first and the event loop runs them on its next
    // turn. A direct connection would leave calls in the record here already.
    emit app.fetchAll();
    EXPECT_TRUE(family->calls.empty()) << "nothing is fetched while the emitter runs";
    QCoreApplication::processEvents();
    EXPECT_EQ(family->take(), once);
    // One more turn catches a fetch that was queued again or arrived late.
    QCoreApplication::processEvents();
    EXPECT_TRUE(family->calls.empty());
}

// Sending to a named device borrows the selection: the target is selected, the command sent, and
// the earlier device selected again. For S2 that records three calls; for S1, already selected,
// only the command.
TEST_F(ApplicationTest, HardExecCommandSendsOnlyToTheDeviceItNames)
{
    Application app(nullptr, nullptr);
    struct Case {
        const char* target;
        int answer;
        std::vector<std::string> calls;
    };
    // The request as the family receives it: the type set below is written as 8 and the value as
    // 1. Each expected call puts "command", the serial and a space before it.
    const std::string mute = "<OEMCommand><OEMID>0</OEMID><OEMType>8</OEMType><OEMValue>1</OEMValue></OEMCommand>";
    const Case cases[] = {
        {"S1", 0, {"command S1 " + mute}},
        {"S2", 0, {"select S2", "command S2 " + mute, "select S1"}},
        // Known to the facade but refused by its family: the mute must not reach S1.
        {"S3", 13, {"select S3", "select S1"}},
        // Unknown: no family is asked to select it.
        {"S9", 13, {"select S1"}},
    };
    // Every case starts from S1 being selected, which the previous pass must have restored; the
    // check of the selected serial inside the loop guards this.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // A new request for each case, so that the answer and the signal counts start afresh. The
        // spies are attached before the call, as they miss anything emitted earlier.
        Commands::OEMCommand command;
        command.setOEMType(EnumTypes::OEMType::OEM_UserRequest);
        command.setOEMID(0);
        command.setOEMValue(EnumTypes::OEMValueType::OEMValue_UserReqBuzzOff);
        QSignalSpy errors(&command, &Commands::AbstractCommand::error);
        QSignalSpy finished(&command, &Commands::AbstractCommand::finished);

        EXPECT_EQ(static_cast<int>(app.hardExecCommand(&command, QString::fromLatin1(c.target))), c.answer);
        EXPECT_EQ(family->take(), c.calls);
        EXPECT_EQ(Bridge::selectedAdapterSerial(), "S1");
        // The code is both returned and stored in the request. With 13, error is emitted once;
        // with 0, not at all. finished comes once either way, so a caller waiting for it is
        // released after a refusal too.
        EXPECT_EQ(static_cast<int>(command.answer()), c.answer);
        EXPECT_EQ(errors.count(), c.answer == 0 ? 0 : 1) << "a refusal reaches the request like a device's";
        EXPECT_EQ(finished.count(), 1);
    }
}

// Covers the calls that follow the current selection, and what each of the three entry points
// answers when it is given null.
TEST_F(ApplicationTest, RequestsGoToTheSelectedDeviceAndNothingIsSentForNoRequest)
{
    Application app(nullptr, nullptr);
    EXPECT_EQ(app.execCommand(nullptr), EnumTypes::ErrorType::Error_Failed);
    EXPECT_EQ(app.hardExecCommand(nullptr, QStringLiteral("S2")), EnumTypes::ErrorType::Error_Failed);
    // A null string, which is stricter than an empty one: isNull() is false for a string that is
    // merely empty.
    EXPECT_TRUE(app.execCondition(nullptr).isNull());
    EXPECT_TRUE(family->calls.empty());

    // The family now answers commands with 19, which must come back as Error_NotSupported and not
    // be folded into a general failure.
    family->commandStatus = 19;
    Commands::OEMCommand command;
    command.setOEMType(EnumTypes::OEMType::OEM_UserRequest);
    command.setOEMID(0);
    command.setOEMValue(EnumTypes::OEMValueType::OEMValue_UserReqIdentify);
    EXPECT_EQ(app.execCommand(&command), EnumTypes::ErrorType::Error_NotSupported) << "the device's code unchanged";

    // Ignores the request and gives the same reply to any condition.
    family->conditions = [](const std::string&) {
        return "<GetCreateTarget><Available>2048</Available><Backup>1024</Backup><Unused>0</Unused></GetCreateTarget>";
    };
    Conditions::GetCreateTarget target;
    target.setRAID(EnumTypes::RAIDType::RAID_1);
    target.setDisks({0, 1});
    EXPECT_TRUE(app.execCondition(&target).contains("<Available>2048</Available>"));
    // The parsed value is 1024 times the number in the reply: 2048 becomes 2097152.
    EXPECT_EQ(target.available(), 2048u * 1024u);
    // Matches on part of a recorded call. The command counts as sent once although it was answered
    // with an error.
    EXPECT_EQ(family->count("command S1 <OEMCommand>"), 1);
    EXPECT_EQ(family->count("condition <GetCreateTarget>"), 1);
}

} // namespace
