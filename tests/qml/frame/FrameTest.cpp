// Qt Quick Test main for the interface's frame (main window, screens, sidebar, device menu, sign-in
// and notices). The back end is played by fakes written in QML, registered under the program's own
// module names so the frame's files load unchanged; the QML files come from the program's resources.

#include "QmlWarningWatch.h"
#include "../QmlTestTypes.h"

#include <app/SettingsManager.h>
#include <bridgeclient/commands/AdapterConfig.h>
#include <bridgeclient/commands/CancelRAIDRequest.h>
#include <bridgeclient/commands/CheckPackageVD.h>
#include <bridgeclient/commands/FreePD.h>
#include <bridgeclient/commands/InitPackageVD.h>
#include <bridgeclient/commands/MediaPatrolPD.h>
#include <bridgeclient/commands/MigratePackageVD.h>
#include <bridgeclient/commands/OEMCommand.h>
#include <bridgeclient/commands/PackageVDConfig.h>
#include <bridgeclient/commands/PackageVDDSpare.h>
#include <bridgeclient/commands/SparePD.h>
#include <models/LanguageListModel.h>
#include <models/LanguageSortingProxyModel.h>
#include <models/PDListModel.h>
#include <models/PackageVDListModel.h>

#include <QCoreApplication>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QLocale>
#include <QUrl>
#include <QtQuickTest>

namespace {

void registerFakeSingleton(const char* uri, int major, int minor, const char* name, const char* file)
{
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/frame/") + QLatin1String(file)), uri, major, minor, name);
}

// The frame opens pages and popups that other parts of the interface build; here each of them is a
// stub that only records how it was opened, so these tests see the frame alone.
class StubPagesInterceptor : public QQmlAbstractUrlInterceptor {
public:
    // The engine asks here before it loads a URL and loads whatever comes back. Returning the URL
    // unchanged lets the real file through. The engine may call this from its loader thread too,
    // so it must not change shared state.
    QUrl intercept(const QUrl& url, DataType type) override
    {
        // Scripts, qmldir files and plain URL strings keep their address; only QML documents from
        // the resources can be swapped.
        if (type != QmlFile || url.scheme() != QLatin1String("qrc"))
            return url;
        const QString path = url.path();
        // Entries are plain prefixes of the path. "/qml/Page" has no closing slash, so it covers
        // /qml/Pages/Home.qml as well as /qml/PageHome.qml, while an entry that ends in a slash
        // covers just that folder. The last entry names a single file, so the other warnings still
        // load for real.
        static const QStringList stubbed = {
            QStringLiteral("/qml/Page"),
            QStringLiteral("/qml/Wizards/ModifyRAIDRequest/"),
            QStringLiteral("/qml/Wizards/FormattingStorage/"),
            QStringLiteral("/qml/Wizards/DataUsePolicies/"),
            QStringLiteral("/qml/Wizards/Telemetry/"),
            QStringLiteral("/qml/Wizards/QuilletDriverInstallation/"),
            QStringLiteral("/qml/Wizards/Update/"),
            QStringLiteral("/qml/Wizards/Warnings/MailServerUnreachable.qml"),
        };
        for (const QString& prefix : stubbed) {
            // The stub's own path, /frame/StubPage.qml, matches no prefix, so a redirected URL
            // that comes through here again is left as it is.
            if (path.startsWith(prefix))
                return QUrl(QStringLiteral("qrc:/frame/StubPage.qml"));
        }
        return url;
    }
};

} // namespace

// Quick Test calls these slots by name through the meta-object, so renaming one silently stops it
// from running. The application slot runs before any engine exists, the engine slot before the
// test's QML is loaded.
class FrameTestSetup : public QObject {
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // This has to happen before the first QML file loads, since documents already loaded would
        // keep their real pages.
        engine->setUrlInterceptor(&m_stubPages);
        // The roles of the real disk and array rows, which the stand-ins' rows are held to.
        const auto names = [](const QHash<int, QByteArray>& roles) {
            // A QHash has no fixed order, so the list is good for membership checks, not for
            // comparing positions.
            QStringList list;
            for (const QByteArray& role : roles)
                list << QString::fromUtf8(role);
            return list;
        };
        // The model is a temporary that is gone at the end of this statement. The property stays
        // valid because it holds a list of strings copied from the roles, not a reference to the
        // model.
        engine->rootContext()->setContextProperty(QStringLiteral("realDiskRoles"),
                                                  names(Models::PDListModel(nullptr, nullptr).roleNames()));
        engine->rootContext()->setContextProperty(QStringLiteral("realArrayRoles"),
                                                  names(Models::PackageVDListModel(nullptr, nullptr).roleNames()));
    }

    void applicationAvailable()
    {
        // A QSettings built without arguments finds its storage by these two names, so they are
        // set before anything here can open one. The test then keeps its settings under a name of
        // its own.
        QCoreApplication::setOrganizationName(QStringLiteral("kelvor"));
        QCoreApplication::setApplicationName(QStringLiteral("TarnwellFrameTest"));
        // A fixed default locale keeps formatted dates and numbers the same on every host.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        registerInterfaceTestTypes();

        const char* uri = "KelvorQml";
        // The version is part of the match: an import of KelvorQml with a minor version below 10
        // would not find these types.
        registerFakeSingleton(uri, 2, 10, "App", "FakeApp.qml");
        registerFakeSingleton(uri, 2, 10, "AdapterListModel", "FakeAdapterListModel.qml");
        registerFakeSingleton(uri, 2, 10, "PackageVDListModel", "FakePackageVDListModel.qml");
        registerFakeSingleton(uri, 2, 10, "PDListModel", "FakePDListModel.qml");
        registerFakeSingleton(uri, 2, 10, "BackgroundTaskListModel", "FakeBackgroundTaskListModel.qml");
        registerFakeSingleton(uri, 2, 10, "EventListModel", "FakeEventListModel.qml");
        registerFakeSingleton(uri, 2, 10, "DiskFormatter", "FakeDiskFormatter.qml");
        registerFakeSingleton(uri, 2, 10, "ActualVersionHelper", "FakeActualVersionHelper.qml");
        registerFakeSingleton(uri, 2, 10, "NotificationReceiver", "FakeNotificationReceiver.qml");
        registerFakeSingleton(uri, 2, 10, "QuilletDriverLoader", "FakeQuilletDriverLoader.qml");
        // This one belongs to a module of its own, so the QML reaches it through an import of
        // Telemetry, not of KelvorQml.
        registerFakeSingleton("Telemetry", 2, 10, "Manager", "FakeTelemetryManager.qml");
        // Registered as an ordinary type, unlike the singletons above: each place in the QML that
        // declares one gets its own object and its own state.
        qmlRegisterType(QUrl(QStringLiteral("qrc:/frame/FakeAuthorizationModel.qml")), uri, 2, 10,
                        "AuthorizationModel");
        qmlRegisterType(QUrl(QStringLiteral("qrc:/frame/FakeBuzzerHelper.qml")), uri, 2, 10,
                        "AdapterBuzzerRingStatusDetectionHelper");
        // Six type names share one QML file, so a property added to FakeDiskProxy.qml for one of
        // them appears on the other five too.
        for (const char* proxy :
             {"ArrayTemplatePDFilterProxyModel", "GlobalSpareProxyModel", "FreePDFilterProxyModel",
              "AssignedOnlyPDFilterProxyModel", "DedicatedSpareFreeFilterProxyModel", "AvailablePackageVDTargetFilter"})
            qmlRegisterType(QUrl(QStringLiteral("qrc:/frame/FakeDiskProxy.qml")), uri, 2, 10, proxy);
        for (const char* proxy : {"EventLastNthProxyModel", "EventSortingProxyModel"})
            qmlRegisterType(QUrl(QStringLiteral("qrc:/frame/FakeEventProxy.qml")), uri, 2, 10, proxy);
        for (const char* helper : {"PDItemManageFunctionHelper", "PackageVDItemManageFunctionHelper"})
            qmlRegisterType(QUrl(QStringLiteral("qrc:/frame/FakeManageHelper.qml")), uri, 2, 10, helper);
        // The requests the array and disk pages hold.
        qmlRegisterType<Commands::PackageVDConfig>(uri, 2, 10, "PackageVDConfig");
        // These are the real C++ classes, so QML that assigns a property the class lacks fails
        // here just as it does in the program.
        qmlRegisterType<Commands::CheckPackageVD>(uri, 2, 10, "CheckPackageVD");
        qmlRegisterType<Commands::InitPackageVD>(uri, 2, 10, "InitPackageVD");
        qmlRegisterType<Commands::MediaPatrolPD>(uri, 2, 10, "MediaPatrolPD");
        qmlRegisterType<Commands::MigratePackageVD>(uri, 2, 10, "MigratePackageVD");
        qmlRegisterType<Commands::FreePD>(uri, 2, 10, "FreePD");
        qmlRegisterType<Commands::SparePD>(uri, 2, 10, "SparePD");
        qmlRegisterType<Commands::PackageVDDSpare>(uri, 2, 10, "PackageVDDSpare");
        qmlRegisterType<SettingsManager>(uri, 2, 10, "SettingsManager");
        qmlRegisterType<Commands::OEMCommand>(uri, 2, 10, "OEMCommand");
        // What the settings pages and the RAID-change wizard that the frame opens are made of.
        qmlRegisterType<Commands::AdapterConfig>(uri, 2, 10, "AdapterConfig");
        qmlRegisterType<Commands::CancelRAIDRequest>(uri, 2, 10, "CancelRAIDRequest");
        qmlRegisterType<ProxyModels::LanguageSortingProxyModel>(uri, 2, 10, "LanguageSortingProxyModel");
        // The engine takes ownership of the object this function returns and deletes it with
        // itself. Each engine therefore needs a new one; a shared instance would be deleted while
        // others still used it.
        qmlRegisterSingletonType<Models::LanguageListModel>(
            uri, 2, 10, "LanguageListModel",
            [](QQmlEngine*, QJSEngine*) -> QObject* { return new Models::LanguageListModel; });
        qmlRegisterType(QUrl(QStringLiteral("qrc:/frame/FakeSaveRestoreSettingsManager.qml")), uri, 2, 10,
                        "SaveRestoreSettingsManager");

        // The fakes' own controls for the tests.
        registerFakeSingleton("FrameFakes", 1, 0, "FakeAuthState", "FakeAuthState.qml");
        // A QML singleton exists once in an engine, so a test and the fakes that import FrameFakes
        // see the same object, and what the test sets there is what the fakes read.
        registerFakeSingleton("FrameFakes", 1, 0, "FakeBuzzer", "FakeBuzzer.qml");
    }

private:
    // Engines keep a bare pointer to the interceptor and do not own it, so it is a member here and
    // not a local of the slot that installs it.
    StubPagesInterceptor m_stubPages;
};

// The setup class uses Q_OBJECT inside a .cpp file, so its moc output has to be included below,
// after the class is defined.
TW_QUICK_TEST_MAIN_WITH_SETUP(qml_frame, FrameTestSetup)

#include "FrameTest.moc"
