// Qt Quick Test main for the driver installation wizard in the main window over the real back end:
// the program's start-up routines register everything, and the machine is the one TARNWELL_MACHINE
// names. The tests change the simulated system through `driverMachine` (the user's approval, the
// Darwin release, what kextload answers) and read the calls of its tools; a QML warning fails the
// test function that caused it.

#include "QmlWarningWatch.h"
#include "StartupQuestions.h"

#include <app/StartupRoutines.h>
#include "KernelVersionCache.h"

#include <sim/DriverModel.h>
#include <sim/ToolsModel.h>
#include <sim/World.h>

#include <QMutex>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <QtQuickTest>

namespace {

const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);

} // namespace

// The simulated system, as the tests change and read it.
class DriverMachineControl : public QObject {
    Q_OBJECT

public:
    /** The user approves the driver extension and allows the kernel extension. */
    Q_INVOKABLE void approve() { platform::sim::DriverModel::approve(); }
    /** A Darwin release read anew by the program. */
    Q_INVOKABLE void setDarwinRelease(const QString& release)
    {
        platform::sim::World& world = platform::sim::World::instance();
        platform::sim::OsState os = world.os();
        os.darwinRelease = release.toStdString();
        world.setOs(os);
        Kelvor::forgetKernelVersion();
    }
    /** No driver: neither extension enabled nor kernel extension loaded; kextload answers as the
     *  system policy says, or with `kextloadExit` (-1: loads). */
    Q_INVOKABLE void removeDriver(bool kextAllowed, int kextloadExit)
    {
        platform::sim::DriverState state;
        state.dextEnabled = false;
        state.kextAllowed = kextAllowed;
        state.kextloadExit = kextloadExit;
        platform::sim::DriverModel::setState(state);
    }
    Q_INVOKABLE void setKextloadExit(int exitStatus)
    {
        platform::sim::DriverModel::update(
            [exitStatus](platform::sim::DriverState& state) { state.kextloadExit = exitStatus; });
    }
    /** Every call of the simulated tool `tool`, each a list of its arguments. */
    Q_INVOKABLE QVariantList toolCalls(const QString& tool) const
    {
        QVariantList calls;
        for (const auto& call : platform::sim::ToolState(tool.toStdString()).calls()) {
            QStringList arguments;
            for (const std::string& argument : call)
                arguments << QString::fromStdString(argument);
            calls << arguments;
        }
        return calls;
    }
};

class DriverWizardSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() { tw::test::answerStartupQuestions(); }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        Q_UNUSED(startupRoutinesRegistered);
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotFolder"),
                                                  QString::fromLocal8Bit(qgetenv("TW_SCREENSHOT_DIR")));
        engine->rootContext()->setContextProperty(QStringLiteral("driverMachine"), &m_machine);
    }

private:
    DriverMachineControl m_machine;
};

TW_QUICK_TEST_MAIN_WITH_SETUP(qml_driver_wizard, DriverWizardSetup)

#include "DriverWizardTest.moc"
