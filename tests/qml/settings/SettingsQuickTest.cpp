// Qt Quick Test main for the settings pages and the RAID-change and schedule wizards: the QML comes
// from the program's resources, the back-end singletons are the recording stand-ins of
// SettingsTestFakes.h, and the command and event objects are the real ones.

#include "../QmlTestTypes.h"
#include "SettingsTestFakes.h"

#include <app/SettingsManager.h>
#include <bridgeclient/commands/AdapterConfig.h>
#include <bridgeclient/commands/CancelRAIDRequest.h>
#include <models/EventItem.h>
#include <models/LanguageListModel.h>
#include <models/LanguageSortingProxyModel.h>
#include <models/ScheduleItem.h>
#include <vocabulary/RangeModel.h>

#include "QmlWarningWatch.h"

#include <QApplication>
#include <QLocale>
#include <QtQuickTest>

namespace {

template <typename T> void fakeSingleton(const char* uri, const char* name)
{
    qmlRegisterSingletonType<T>(uri, 2, 10, name, [](QQmlEngine*, QJSEngine*) -> QObject* { return new T; });
}

} // namespace

class SettingsQuickTestSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        registerInterfaceTestTypes();
        fakeSingleton<FakeApp>("KelvorQml", "App");
        fakeSingleton<FakeAdapterListModel>("KelvorQml", "AdapterListModel");
        fakeSingleton<FakePackageVDListModel>("KelvorQml", "PackageVDListModel");
        fakeSingleton<FakeEventListModel>("KelvorQml", "EventListModel");
        fakeSingleton<FakeNotificationReceiver>("KelvorQml", "NotificationReceiver");
        fakeSingleton<FakeDiskFormatter>("KelvorQml", "DiskFormatter");
        fakeSingleton<FakeScheduleListModel>("KelvorQml", "ScheduleListModel");
        fakeSingleton<FakeTelemetryManager>("Telemetry", "Manager");
        fakeSingleton<Models::RangeModel>("KelvorQml", "RangeModel");
        qmlRegisterType<FakeSaveRestoreSettingsManager>("KelvorQml", 2, 10, "SaveRestoreSettingsManager");
        qmlRegisterType<SettingsManager>("KelvorQml", 2, 10, "SettingsManager");
        qmlRegisterType<Commands::AdapterConfig>("KelvorQml", 2, 10, "AdapterConfig");
        qmlRegisterType<Commands::CancelRAIDRequest>("KelvorQml", 2, 10, "CancelRAIDRequest");
        qmlRegisterType<Models::EventItem>("KelvorQml", 2, 10, "EventItem");
        fakeSingleton<Models::LanguageListModel>("KelvorQml", "LanguageListModel");
        qmlRegisterType<ProxyModels::LanguageSortingProxyModel>("KelvorQml", 2, 10, "LanguageSortingProxyModel");
        qmlRegisterType<Models::ScheduleItem>("KelvorQml", 2, 10, "ScheduleItem");
        qmlRegisterType<FakeArray>("SettingsTest", 1, 0, "FakeArray");
        qmlRegisterType<FakeScheduleProxy>("SettingsTest", 1, 0, "FakeScheduleProxy");
    }
};

// A QApplication, as the program has, so the file dialog finds its widget fallback.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The program's identity, so settings objects find the same file as the program's.
    QCoreApplication::setOrganizationName(QStringLiteral("kelvor"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("com.kelvor"));
    SettingsQuickTestSetup setup;
    tw::test::QmlWarningWatch watch(&setup);
    return quick_test_main_with_setup(argc, argv, "qml_settings", QUICK_TEST_SOURCE_DIR, &watch);
}

#include "SettingsQuickTest.moc"
