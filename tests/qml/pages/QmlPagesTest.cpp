// Qt Quick Test main for the array, disk and notification pages and their wizards: the back-end
// singletons, action rules and proxies are stand-ins the tests fill; the request objects are the
// real ones, kept by the stand-in application object instead of being sent.

#include "QmlWarningWatch.h"
#include "FakeRowsModel.h"
#include "../QmlTestTypes.h"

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
#include <vocabulary/RangeModel.h>

#include <QLocale>
#include <QtQuickTest>

namespace {

// Request objects and stand-in proxies are creatable types of the program's module.
template <typename T> void creatable(const char* name)
{
    qmlRegisterType<T>("KelvorQml", 2, 10, name);
}

void fakeSingleton(const char* name)
{
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/fakes/%1.qml").arg(QLatin1String(name))), "KelvorQml", 2, 10,
                             name);
}

} // namespace

class QmlPagesSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        registerInterfaceTestTypes();
        qmlRegisterUncreatableType<Commands::AbstractCommand>("KelvorQml", 2, 10, "AbstractCommand",
                                                              QStringLiteral("can't create type from qml"));
        creatable<Commands::PackageVDConfig>("PackageVDConfig");
        creatable<Commands::CheckPackageVD>("CheckPackageVD");
        creatable<Commands::InitPackageVD>("InitPackageVD");
        creatable<Commands::MediaPatrolPD>("MediaPatrolPD");
        creatable<Commands::MigratePackageVD>("MigratePackageVD");
        creatable<Commands::FreePD>("FreePD");
        creatable<Commands::SparePD>("SparePD");
        creatable<Commands::PackageVDDSpare>("PackageVDDSpare");
        creatable<Commands::OEMCommand>("OEMCommand");
        for (const char* name : {"App", "PackageVDListModel", "PDListModel", "AdapterListModel", "EventListModel",
                                 "NotificationReceiver", "DiskFormatter"})
            fakeSingleton(name);
        for (const char* name : {"PDItemManageFunctionHelper", "PackageVDItemManageFunctionHelper"})
            qmlRegisterType(QUrl(QStringLiteral("qrc:/fakes/%1.qml").arg(QLatin1String(name))), "KelvorQml", 2, 10,
                            name);
        qmlRegisterSingletonType<FakeRows>("KelvorQml", 2, 10, "FakeRows", [](QQmlEngine*, QJSEngine*) -> QObject* {
            QQmlEngine::setObjectOwnership(FakeRows::instance(), QQmlEngine::CppOwnership);
            return FakeRows::instance();
        });
        creatable<ArrayTemplatePDFilterProxyModel>("ArrayTemplatePDFilterProxyModel");
        creatable<AssignedOnlyPDFilterProxyModel>("AssignedOnlyPDFilterProxyModel");
        creatable<DedicatedSpareFreeFilterProxyModel>("DedicatedSpareFreeFilterProxyModel");
        creatable<GlobalSpareProxyModel>("GlobalSpareProxyModel");
        creatable<AvailablePackageVDTargetFilter>("AvailablePackageVDTargetFilter");
        creatable<EventSortingProxyModel>("EventSortingProxyModel");
        creatable<EventLastNthProxyModel>("EventLastNthProxyModel");
        creatable<PDSMARTListProxyModel>("PDSMARTListProxyModel");
        // The schedule the maintenance notices offer describes its jobs with the real texts.
        qmlRegisterSingletonType<Models::RangeModel>(
            "KelvorQml", 2, 10, "RangeModel", [](QQmlEngine*, QJSEngine*) -> QObject* { return new Models::RangeModel; });
        // Dates are written in the pattern of the language in force (none chosen here: English).
        qmlRegisterSingletonType<Models::LanguageListModel>(
            "KelvorQml", 2, 10, "LanguageListModel",
            [](QQmlEngine*, QJSEngine*) -> QObject* { return new Models::LanguageListModel; });
    }
};

TW_QUICK_TEST_MAIN_WITH_SETUP(qml_pages, QmlPagesSetup)

#include "QmlPagesTest.moc"
