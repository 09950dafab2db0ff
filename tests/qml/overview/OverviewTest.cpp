// Qt Quick Test main for the overview pages: the back end they read and call is replaced by QML
// stand-ins that record what the pages do; the pages come from the program's own resources.

#include "QmlWarningWatch.h"
#include "../QmlTestTypes.h"

#include <bridgeclient/commands/PackageVDConfig.h>
#include <bridgeclient/commands/RebuildPackageVD.h>
#include <vocabulary/RangeModel.h>

#include <QLocale>
#include <QUrl>
#include <QtQuickTest>

namespace {

const char* const kUri = "KelvorQml";

QUrl fake(const char* name)
{
    return QUrl(QStringLiteral("qrc:/overview-fakes/%1.qml").arg(QLatin1String(name)));
}

} // namespace

class OverviewSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        registerInterfaceTestTypes();
        // The real request objects: the pages fill them, the stand-in application sends them.
        qmlRegisterType<Commands::PackageVDConfig>(kUri, 2, 10, "PackageVDConfig");
        qmlRegisterType<Commands::RebuildPackageVD>(kUri, 2, 10, "RebuildPackageVD");
        // The sizes the distribution bars print.
        qmlRegisterSingletonType<Models::RangeModel>(
            kUri, 2, 10, "RangeModel", [](QQmlEngine*, QJSEngine*) -> QObject* { return new Models::RangeModel; });
        qmlRegisterSingletonType(fake("FakeState"), "OverviewFakes", 1, 0, "FakeState");
        qmlRegisterSingletonType(fake("FakeApp"), kUri, 2, 10, "App");
        qmlRegisterSingletonType(fake("FakeActualVersionHelper"), kUri, 2, 10, "ActualVersionHelper");
        qmlRegisterSingletonType(fake("FakeAdapterListModel"), kUri, 2, 10, "AdapterListModel");
        qmlRegisterSingletonType(fake("FakePackageVDListModel"), kUri, 2, 10, "PackageVDListModel");
        qmlRegisterSingletonType(fake("FakeNotificationReceiver"), kUri, 2, 10, "NotificationReceiver");
        qmlRegisterType(fake("FakeFreePDFilterProxyModel"), kUri, 2, 10, "FreePDFilterProxyModel");
        qmlRegisterType(fake("FakeManageFunctionHelper"), kUri, 2, 10, "PackageVDItemManageFunctionHelper");
        qmlRegisterType(fake("FakeRebuildProxy"), kUri, 2, 10, "AvailablePDsForRebuildPackageVDProxyModel");
        qmlRegisterType(fake("FakeDiskManagementLauncher"), kUri, 2, 10, "DiskManagementLauncher");
        qmlRegisterType(fake("FakeOrrinPellumLauncher"), kUri, 2, 10, "OrrinPellumLauncher");
    }
};

TW_QUICK_TEST_MAIN_WITH_SETUP(qml_overview, OverviewSetup)

#include "OverviewTest.moc"
