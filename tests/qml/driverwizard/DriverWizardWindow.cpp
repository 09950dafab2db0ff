// The program's main window over the machine of TARNWELL_MACHINE (one whose controller driver is
// missing), with the driver installation wizard the main screen offers walked to the page named by
// the first argument, for a look at the real window under Xvfb:
//   welcome, approval (Darwin 23: the driver extension waits for approval), installed,
//   permission (Darwin 22: the kernel extension is blocked), restart, failed (a step fails).

#include "DemoWindowDriver.h"
#include "StartupQuestions.h"

#include <sim/DriverModel.h>
#include <sim/World.h>

#include <cstring>

namespace {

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
    const char* page = argc > 1 ? argv[1] : "welcome";
    tw::test::startLikeTheProgram();
    prepareMachine(page);
    QApplication app(argc, argv);
    tw::test::answerStartupQuestions();
    QQmlApplicationEngine engine;
    return tw::test::runMainWindowWithDriver(app, engine,
                                             QUrl(QStringLiteral("qrc:/driverwizard/DriverWizardWalker.qml")), "page",
                                             QString::fromLocal8Bit(page));
}
