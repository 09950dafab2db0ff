// The program's main window over the machine of TARNWELL_MACHINE, with one array wizard opened and
// walked to the page named by the first argument, for a look at the real window under Xvfb.

#include "DemoWindowDriver.h"

#include <app/StartupRoutines.h>
#include <devices/core/Logging.h>

#include <cstdlib>

namespace {
const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);
}

int main(int argc, char** argv)
{
    Q_UNUSED(startupRoutinesRegistered);
    Kelvor::Logging::init(Kelvor::Logging::LogLevel::info,
                          Startup::logFilePath(std::getenv("HOME")).toUtf8().toStdString());
    QApplication app(argc, argv);
    QQmlApplicationEngine engine;
    return tw::test::runMainWindowWithDriver(
        app, engine, QUrl(QStringLiteral("qrc:/wizardsdemo/WizardsDemoDriver.qml")), "page",
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("create-start"));
}
