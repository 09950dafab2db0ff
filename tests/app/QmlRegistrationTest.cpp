/*
 * Checks what QML text can import, create and share from the registered modules, by compiling
 * short QML snippets in memory and looking at the object or the error text that comes back. Type
 * registration belongs to the whole process, so the fixture does it once, while each test gets a
 * fresh engine. The two tests of shared objects build further engines in an inner scope and look
 * at the objects again after those engines are gone. State that outlives a test is the type
 * registry, the start-up singletons, which their test empties again, and the one SharedThing with
 * its counter.
 */
#include "AppTestSupport.h"
#include "app/LogUI.h"
#include "app/PlatformInfo.h"
#include "models/QMLSingletonPattern.h"
#include "app/StartupRoutines.h"
#include "telemetrymanager/Manager.h"

#include <vocabulary/EnumTypes.h>

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>

namespace {

// A back-end object shared through the singleton pattern; counts how often it is built.
class SharedThing : public QObject, public QMLSingletonPattern<SharedThing> {
    Q_OBJECT
public:
    // Keeps the engine it was built for, so the test can tell a build started from QML, which
    // passes an engine, from one started elsewhere with null.
    SharedThing(QQmlEngine* engine, QJSEngine*, QObject* parent = nullptr) : QObject(parent), firstEngine(engine)
    {
        ++constructed;
    }
    // Never reset, so it counts over the whole process and not per engine or per test.
    static inline int constructed = 0;
    // Only compare this with null: the engine that caused the build may be destroyed long before
    // this object, as happens in the test below.
    QQmlEngine* firstEngine;
};

// Each test runs on its own fixture object and so on its own engine; only the type registrations
// are shared between tests.
class QmlRegistration : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // GoogleTest runs the suite's set-up again for every repetition of a run, but
        // registrations stay for the life of the process; the flag keeps SharedThing from being
        // registered a second time.
        static bool done = false;
        if (done)
            return;
        done = true;
        apptest::registerProgramTypesOnce();
        // Registers only the callback. Nothing is built until an engine first needs the singleton,
        // so the counter is still 0 after this line.
        qmlRegisterSingletonType<SharedThing>("TestModule", 1, 0, "SharedThing", &SharedThing::qmlInstance);
    }

    // Creates the object the QML text describes; the errors go to `errors`.
    std::unique_ptr<QObject> create(const QString& qml, QString* errors = nullptr)
    {
        QQmlComponent component(&engine);
        // The text is compiled from memory; the URL names no real file and serves as the base
        // address and as the location shown in error messages.
        component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/test.qml")));
        // create() gives the new object to the caller, and gives null when the text did not
        // compile, so a bad snippet ends as an empty pointer and not as a crash.
        std::unique_ptr<QObject> object(component.create());
        // Read after create(), so that errors found while compiling and while creating are both
        // included. On success the caller's string becomes empty.
        if (errors)
            *errors = component.errorString();
        return object;
    }

    // Must outlive the objects made by create(). It does, because tests hold those in local
    // variables, which go before the fixture does.
    QQmlEngine engine;
};

TEST_F(QmlRegistration, UncreatableTypesRefuseWithTheirOwnText)
{
    struct Case {
        const char* module;
        const char* type;
        const char* refusal;
    };
    // The refusal texts are spelled out because they do not follow from the type name:
    // AbstractItemModel answers with QAbstractItemModel, and the command and condition types share
    // one general sentence.
    const Case cases[] = {
        {"KelvorQml 2.10", "EnumTypes", "EnumTypes can't be created by qml"},
        {"KelvorQml 2.10", "EventTypes", "EventTypes can't be created by qml"},
        {"KelvorQml 2.10", "AbstractItemModel", "QAbstractItemModel can't be created by qml"},
        {"KelvorQml 2.10", "AbstractCommand", "can't create type from qml"},
        {"KelvorQml 2.10", "AbstractCondition", "can't create type from qml"},
        {"KelvorQml 2.10", "CreateArrayWizardProxyModel", "CreateArrayWizardProxyModel can't be created by qml"},
        {"KelvorQml 2.10", "UpgradeWizardProxyModel", "UpgradeWizardProxyModel can't be created by qml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        QString errors;
        // The module string carries its version, so the first case becomes "import KelvorQml
        // 2.10", a line break, then "EnumTypes {}".
        auto object = create(QStringLiteral("import %1\n%2 {}").arg(c.module, c.type), &errors);
        EXPECT_FALSE(object);
        // A null object alone would prove little, since an unknown type gives null as well; the
        // text shows that the type is known and refuses. It is searched for, not compared whole,
        // because the error string also holds the URL and line.
        EXPECT_TRUE(errors.contains(c.refusal)) << errors.toStdString();
    }
}

TEST_F(QmlRegistration, RecordsRequestsSettingsAndTheRowItemAreCreatable)
{
    // Some snippets also set properties. Assigning to a property that does not exist is a compile
    // error, so these entries check the property names too.
    for (const char* qml : {"import KelvorQml 2.10\nCreatePackageVD {}", "import KelvorQml 2.10\nRestoreRAID {}",
                            "import KelvorQml 2.10\nGetFlashFileInfo {}", "import KelvorQml 2.10\nAdapterBridgeData {}",
                            "import KelvorQml 2.10\nScheduleBridgeData {}", "import KelvorQml 2.10\nSettingsManager {}",
                            "import KelvorQml 2.10\nModifyArrayWizardProxyModel {}",
                            "import KelvorQml 2.10\nModifyExtendedRAIDItem { enabled: true; label: \"RAID 1\" }",
                            "import KelvorQml 2.10\nMailNotificationSender { warningsEnabled: true }",
                            "import QQuickItemsCollection 2.10\nRoundedRectangle { isFirst: true; radius: 5 }"}) {
        SCOPED_TRACE(qml);
        QString errors;
        // The condition is evaluated before the message is streamed, so errors is already filled
        // when it is printed. The object itself is destroyed at the end of this statement.
        EXPECT_TRUE(create(qml, &errors)) << errors.toStdString();
    }
    QString errors;
    EXPECT_FALSE(create("import KelvorQml 2.10\nGetModifyTarget {}", &errors))
        << "only the registered conditions are known to QML";
}

// Every name the program's interface may import, in its module: a name left out is known to no
// QML file at all.
TEST_F(QmlRegistration, EveryNameOfTheModulesIsRegistered)
{
    const char* const kelvorNames[] = {"EnumTypes",
                                       "EventTypes",
                                       "App",
                                       "PackageVDListModel",
                                       "PDListModel",
                                       "AdapterListModel",
                                       "EventListModel",
                                       "BackgroundTaskListModel",
                                       "ScheduleListModel",
                                       "AuthorizationModel",
                                       "LanguageListModel",
                                       "RangeModel",
                                       "AbstractItemModel",
                                       "UpdateProcessBridgeData",
                                       "BuzzerBridgeData",
                                       "PackageVDBridgeData",
                                       "PackageVDItem",
                                       "PDBridgeData",
                                       "PDItem",
                                       "AdapterBridgeData",
                                       "AdapterItem",
                                       "EventBridgeData",
                                       "EventItem",
                                       "BackgroundTaskItem",
                                       "ScheduleBridgeData",
                                       "ScheduleItem",
                                       "SettingsManager",
                                       "SaveRestoreSettingsManager",
                                       "ArrayTemplatePDFilterProxyModel",
                                       "AssignedOnlyPDFilterProxyModel",
                                       "AvailablePDsForRebuildPackageVDProxyModel",
                                       "AvailablePackageVDTargetFilter",
                                       "DedicatedSpareFreeFilterProxyModel",
                                       "EventLastNthProxyModel",
                                       "EventSortingProxyModel",
                                       "ExtendedRAIDItem",
                                       "ModifyExtendedRAIDItem",
                                       "FreePDFilterProxyModel",
                                       "GlobalSpareProxyModel",
                                       "LanguageSortingProxyModel",
                                       "LimitedProxyModel",
                                       "PDSMARTListProxyModel",
                                       "ScheduleSortingProxyModel",
                                       "SimpleRAIDItem",
                                       "CreateArrayWizardProxyModel",
                                       "ModifyArrayWizardProxyModel",
                                       "UpgradeWizardProxyModel",
                                       "CurrentItemsAggregator",
                                       "EncryptedPDFilterProxyModel",
                                       "AbstractCommand",
                                       "CreatePackageVD",
                                       "DeletePackageVD",
                                       "ModifyPackageVD",
                                       "InitPackageVD",
                                       "CheckPackageVD",
                                       "MigratePackageVD",
                                       "RebuildPackageVD",
                                       "PackageVDBGAControl",
                                       "SparePD",
                                       "PackageVDDSpare",
                                       "FreePD",
                                       "AdapterConfig",
                                       "PackageVDConfig",
                                       "PDConfig",
                                       "Upload",
                                       "AddSchedule",
                                       "RemoveSchedule",
                                       "Rescan",
                                       "OEMCommand",
                                       "SetPDFree",
                                       "MediaPatrolPD",
                                       "PDBGAControl",
                                       "InitSchedule",
                                       "CheckSchedule",
                                       "CancelRAIDRequest",
                                       "RestoreRAID",
                                       "AbstractCondition",
                                       "GetOEMStatus",
                                       "GetCreateTarget",
                                       "GetMigrateTarget",
                                       "GetFlashFileInfo",
                                       "QuilletDriverLoader",
                                       "DiskManagementLauncher",
                                       "OrrinPellumLauncher",
                                       "ScriptLauncher",
                                       "DownloadManager",
                                       "FirmwareUploader",
                                       "MailNotificationSender",
                                       "NotificationReceiver",
                                       "DiskFormatter",
                                       "LogUI",
                                       "ActualVersionHelper",
                                       "AdapterBuzzerRingStatusDetectionHelper",
                                       "RAIDFirmwareValidator",
                                       "PackageVDItemManageFunctionHelper",
                                       "PDItemManageFunctionHelper"};
    // Guards the table itself: a name dropped by accident fails here. Whoever adds or removes a
    // name must change this number as well.
    EXPECT_EQ(std::size(kelvorNames), 96u);
    // The lookup asks the type registry and creates nothing, so it works alike for creatable
    // types, singletons and types that refuse creation. It gives -1 for an unknown name.
    for (const char* name : kelvorNames)
        EXPECT_NE(qmlTypeId("KelvorQml", 2, 10, name), -1) << name;
    EXPECT_NE(qmlTypeId("Telemetry", 2, 10, "Manager"), -1);
    EXPECT_NE(qmlTypeId("QQuickItemsCollection", 2, 10, "RoundedRectangle"), -1);
}

// The row items are creatable in QML as well as made by their list models.
TEST_F(QmlRegistration, RowItemsAreCreatable)
{
    for (const char* type : {"AdapterItem", "PDItem", "PackageVDItem"}) {
        SCOPED_TRACE(type);
        QString errors;
        auto object = create(QStringLiteral("import KelvorQml 2.10\n%1 {}").arg(type), &errors);
        ASSERT_TRUE(object) << errors.toStdString();
        // The class name includes its namespace, so "PDItem" must give "Models::PDItem". This
        // shows that the QML name leads to the intended C++ class and not merely to something
        // creatable.
        EXPECT_EQ(QString::fromLatin1(object->metaObject()->className()), QStringLiteral("Models::%1").arg(type));
    }
}

TEST_F(QmlRegistration, StartupObjectsAreTheBackEndsOwnAndSurviveTheEngine)
{
    // Both objects are put in place before any QML asks for them, since the test expects QML to
    // hand out these very instances.
    Startup::singletons().logUI = std::make_unique<LogUI>();
    Startup::singletons().telemetryManager = std::make_unique<Telemetry::Manager>(nullptr);
    // Turns null by itself when the object is deleted, which a plain pointer could not show.
    QPointer<LogUI> log = Startup::singletons().logUI.get();
    {
        // Lives only in this inner block, so its destructor has run by the time the log is checked
        // below.
        QQmlEngine own;
        QQmlComponent component(&own);
        // The values are read while the object is created, which is what makes the engine fetch
        // both singletons. The aliases K and T keep the names of the modules apart.
        component.setData("import QtQml 2.15\nimport KelvorQml 2.10 as K\nimport Telemetry 2.10 as T\n"
                          "QtObject { property var log: K.LogUI; property var telemetry: T.Manager }",
                          QUrl());
        // Declared after the engine and therefore destroyed before it.
        std::unique_ptr<QObject> object(component.create());
        ASSERT_TRUE(object) << component.errorString().toStdString();
        EXPECT_EQ(object->property("log").value<QObject*>(), Startup::singletons().logUI.get());
        EXPECT_EQ(object->property("telemetry").value<QObject*>(), Startup::singletons().telemetryManager.get());
    }
    EXPECT_FALSE(log.isNull()) << "the engine never deletes a start-up object";
    // Empties the shared holder so that later tests do not find these objects. The holder still
    // owns them here; had the engine deleted one, this would delete it a second time.
    Startup::singletons().logUI.reset();
    Startup::singletons().telemetryManager.reset();
}

// Two engines, one after the other, ask for the same singleton, and then C++ asks too; all three
// must get one object.
TEST_F(QmlRegistration, PatternSingletonIsOneObjectForEveryEngineAndTheBackEnd)
{
    const char* qml = "import QtQml 2.15\nimport TestModule 1.0\nQtObject { property var thing: SharedThing }";
    QObject* seen[2] = {};
    // The loop variable is a reference, so each pass fills its own slot of the array. The engine
    // is destroyed at the end of each pass, before the next one starts.
    for (QObject*& s : seen) {
        QQmlEngine own;
        QQmlComponent component(&own);
        component.setData(qml, QUrl());
        std::unique_ptr<QObject> object(component.create());
        ASSERT_TRUE(object) << component.errorString().toStdString();
        // Only the address is kept. It remains meaningful after the engine is gone because the
        // shared object is not the engine's to delete.
        s = object->property("thing").value<QObject*>();
    }
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], SharedThing::instance());
    // Equal addresses alone could come from a deleted object whose memory was used again; a count
    // of 1 rules that out. It is read after instance() was called, so a build made by that call
    // would count as well.
    EXPECT_EQ(SharedThing::constructed, 1);
    EXPECT_NE(SharedThing::instance()->firstEngine, nullptr) << "the first user, a QML engine, made it";
    // An engine deletes singletons it owns when it is destroyed; C++ ownership is what lets the
    // object pass from the first engine to the second.
    EXPECT_EQ(QQmlEngine::objectOwnership(SharedThing::instance()), QQmlEngine::CppOwnership);
}

TEST_F(QmlRegistration, PlatformSwitchReadsThePlatformLayer)
{
    // The binding copies the singleton's value into a property of the created object, where C++
    // can read it by name.
    auto object = create("import QtQml 2.15\nimport KelvorQml 2.10\nQtObject { property string os: PlatformInfo.os }");
    ASSERT_TRUE(object);
    // The expected value is fixed and does not depend on the system the test was compiled for.
    EXPECT_EQ(object->property("os").toString(), "osx");
}

TEST_F(QmlRegistration, EnumerationVariantsCompareByValue)
{
    // The first two variants are built separately from the same value, so their equality cannot
    // come from shared storage. The third guards against a comparison that calls everything equal.
    const QVariant a = QVariant::fromValue(EnumTypes::RAIDType::RAID_5);
    const QVariant b = QVariant::fromValue(EnumTypes::RAIDType::RAID_5);
    const QVariant c = QVariant::fromValue(EnumTypes::RAIDType::RAID_6);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // Lookup by name succeeds only for types registered under that name, so these two lines fail
    // if the registration is dropped.
    EXPECT_NE(QMetaType::type("QObjectList"), QMetaType::UnknownType);
    EXPECT_NE(QMetaType::type("QList<bool>"), QMetaType::UnknownType);
}

} // namespace

#include "QmlRegistrationTest.moc"
