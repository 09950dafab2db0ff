// Qt Quick Test main for the array and disk pages over the whole program back end and the simulated
// demo machine: the program's own registrations, the application object, the bridge and the
// controller library. Only the main window's loaders and the sidebar are stand-ins (in the QML).

#include "QmlWarningWatch.h"
#include "AppTestSupport.h"
#include "BridgeFacadeMaker.h"
#include "ManualClockScope.h"
#include "SimulatedMachine.h"

#include <app/SettingsManager.h>
#include <app/StartupRoutines.h>
#include <bridgeclient/Bridge.h>

#include "ql_api/QlApi.h"

#include <QLocale>
#include <QtQml>
#include <QtQuickTest>

#include <memory>

// The machine's clock as the tests see it: the device stamps its events with it, and the event log
// takes two events of one second, class and code for one.
class DemoClock : public QObject {
    Q_OBJECT
public:
    explicit DemoClock(platform::ManualClock& clock) : clock_(clock) {}
    Q_INVOKABLE void advanceSeconds(int seconds) { clock_.advance(std::chrono::seconds(seconds)); }

private:
    platform::ManualClock& clock_;
};

class QmlPagesOverDemoSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        apptest::useProgramIdentity();
        machine = std::make_unique<tw::test::SimulatedMachine>();
        // The poller's period never passes by itself: each test polls when it needs the events.
        time = std::make_unique<tw::test::ManualClockScope>();
        std::string error;
        if (!machine->world().loadScenarioFile(TW_DEMO_MACHINE, &error))
            qFatal("demo machine not loaded: %s", error.c_str());
        QL_API_RescanAdapter();
        BridgeFacadeMaker::install({});
        Bridge::init();
        SettingsManager::init();
        apptest::registerProgramTypesOnce();
        static DemoClock demoClock(time->clock());
        qmlRegisterSingletonInstance("DemoMachine", 1, 0, "DemoClock", &demoClock);
    }
    void cleanupTestCase()
    {
        Startup::destroySingletons();
        Bridge::destroy();
        time.reset();
        machine.reset();
        QL_API_RescanAdapter();
    }

private:
    std::unique_ptr<tw::test::SimulatedMachine> machine;
    std::unique_ptr<tw::test::ManualClockScope> time;
};

TW_QUICK_TEST_MAIN_WITH_SETUP(qml_pages_over_demo, QmlPagesOverDemoSetup)

#include "QmlPagesOverDemoTest.moc"
