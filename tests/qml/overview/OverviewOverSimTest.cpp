// Qt Quick Test main for the overview over the real back end: the demo machine, the controller
// library, the bridge, the application object, the real list models, filters, helpers and
// requests. Only the outside tools are stand-ins.

#include "QmlWarningWatch.h"
#include "../QmlTestTypes.h"
#include "BridgeFacadeMaker.h"
#include "ManualClockScope.h"
#include "SimulatedMachine.h"

#include <app/StartupRoutines.h>
#include <bridgeclient/Bridge.h>
#include <models/NotificationReceiver.h>
#include <models/PackageVDItemManageFunctionHelper.h>

#include "ql_api/QlApi.h"

#include <QLocale>
#include <QtQuickTest>

#include <memory>

class OverviewOverSimSetup : public QObject {
    Q_OBJECT

public slots:
    // Types are registered first, then the machine is loaded, the library scans it, and the bridge
    // starts last, so the bridge comes up with the demo devices already in place.
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        registerInterfaceTestTypes();
        Startup::registerMetaTypes();
        Startup::registerApplicationType();
        Startup::registerListModelTypes();
        Startup::registerBridgeDataTypes();
        Startup::registerProxyModelTypes();
        Startup::registerCommandTypes();
        qmlRegisterSingletonType<NotificationReceiver>("KelvorQml", 2, 10, "NotificationReceiver",
                                                       &NotificationReceiver::qmlInstance);
        qmlRegisterType<Helpers::PackageVDItemManageFunctionHelper>("KelvorQml", 2, 10,
                                                                    "PackageVDItemManageFunctionHelper");
        // A singleton, so the tests and the fakes that import OverviewFakes work on the same
        // state.
        qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/overview-fakes/FakeState.qml")), "OverviewFakes", 1, 0,
                                 "FakeState");
        qmlRegisterType(QUrl(QStringLiteral("qrc:/overview-fakes/FakeDiskManagementLauncher.qml")), "KelvorQml", 2, 10,
                        "DiskManagementLauncher");

        std::string error;
        // qFatal ends the process with the loader's message, so no test runs against an empty
        // machine.
        if (!m_machine.world().loadScenarioFile(TW_DEMO_MACHINE, &error))
            qFatal("demo machine not loaded: %s", error.c_str());
        // The scan has to follow the load; an earlier one would miss the demo machine's adapters.
        QL_API_RescanAdapter();
        BridgeFacadeMaker::install({});
        Bridge::init();
    }
    // Quick Test calls this by name once all tests have finished. It undoes the start in reverse:
    // the bridge goes first, while its devices still exist, and the last scan lets the library see
    // the emptied machine.
    void cleanupTestCase()
    {
        Bridge::destroy();
        m_machine.world().reset();
        QL_API_RescanAdapter();
    }

private:
    // Both members exist before the slots run, so the manual clock is already in place when the
    // machine is loaded. They are destroyed in reverse order, the clock scope before the machine.
    tw::test::SimulatedMachine m_machine;
    tw::test::ManualClockScope m_time;
};

TW_QUICK_TEST_MAIN_WITH_SETUP(qml_overview_over_sim, OverviewOverSimSetup)

#include "OverviewOverSimTest.moc"
