// The program's main window over the machine of TARNWELL_MACHINE, walked to its LED controller:
// "menu" opens the device menu, "selected" makes the controller the current device (the default).
// For a look at the real window under Xvfb.

#include "DemoWindowDriver.h"
#include "LedProbe.h"

#include <app/StartupRoutines.h>
#include <devices/core/Logging.h>

#include <QQmlContext>
#include <QSettings>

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
    // A user who has seen the start-up notices, so nothing covers the device menu.
    QSettings settings;
    settings.setValue(QStringLiteral("UI/ShowDisableSchedulingPopup"), false);
    settings.setValue(QStringLiteral("UI/ShowRequestPermissionPopup"), false);
    settings.sync();
    LedProbe probe;
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("ledProbe"), &probe);
    return tw::test::runMainWindowWithDriver(app, engine, QUrl(QStringLiteral("qrc:/leddemo/LedDemoDriver.qml")),
                                             "stage",
                                             argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("selected"));
}
