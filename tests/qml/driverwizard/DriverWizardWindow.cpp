// The program's main window over the machine of TARNWELL_MACHINE (one whose controller driver is
// missing), with the driver installation wizard the main screen offers walked to the page named by
// the first argument, for a look at the real window under Xvfb:
//   welcome, approval (Darwin 23: the driver extension waits for approval), installed,
//   permission (Darwin 22: the kernel extension is blocked), restart, failed (a step fails).

#include "StartupQuestions.h"

#include <app/StartupRoutines.h>
#include <devices/core/Logging.h>

#include <sim/DriverModel.h>
#include <sim/World.h>

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>

#include <cstdlib>
#include <cstring>

namespace {
const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);

// The simulated system the page needs, in place before the main screen asks for the driver.
void prepareMachine(const char* page)
{
    platform::sim::World& world = platform::sim::World::instance();
    platform::sim::DriverState driver = platform::sim::DriverModel::state();
    driver.dextEnabled = false;
    if (std::strcmp(page, "installed") == 0)
        driver.autoApprove = true;
    if (std::strcmp(page, "permission") == 0 || std::strcmp(page, "restart") == 0 || std::strcmp(page, "failed") == 0) {
        platform::sim::OsState os = world.os();
        os.darwinRelease = "22.6.0";
        world.setOs(os);
        driver.kextAllowed = std::strcmp(page, "permission") != 0;
        driver.kextloadExit = std::strcmp(page, "restart") == 0 ? 71 : std::strcmp(page, "failed") == 0 ? 1 : -1;
    }
    platform::sim::DriverModel::setState(driver);
}
} // namespace

int main(int argc, char** argv)
{
    Q_UNUSED(startupRoutinesRegistered);
    const char* page = argc > 1 ? argv[1] : "welcome";
    Kelvor::Logging::init(Kelvor::Logging::LogLevel::info,
                          Startup::logFilePath(std::getenv("HOME")).toUtf8().toStdString());
    prepareMachine(page);
    QApplication app(argc, argv);
    tw::test::answerStartupQuestions();
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    QQmlComponent walkerComponent(&engine, QUrl(QStringLiteral("qrc:/driverwizard/DriverWizardWalker.qml")));
    QObject* walker = walkerComponent.beginCreate(engine.rootContext());
    if (!walker) {
        qCritical("%s", qPrintable(walkerComponent.errorString()));
        return 1;
    }
    walker->setProperty("window", QVariant::fromValue(engine.rootObjects().first()));
    walker->setProperty("page", QString::fromLocal8Bit(page));
    walkerComponent.completeCreate();
    const int result = app.exec();
    delete walker;
    return result;
}
