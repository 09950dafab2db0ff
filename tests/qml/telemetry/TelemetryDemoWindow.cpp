// The program's main window over the machine of TARNWELL_MACHINE with the application settings
// page open, for a look at its telemetry switch under Xvfb. The start-up questions count as
// answered, with consent to send usage data as the argument says: "on" (the default) or "off".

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
    const QString consent = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("on");
    QSettings().setValue(QStringLiteral("TelemetrySettings/Enabled"), consent != QLatin1String("off"));
    QQmlApplicationEngine engine;
    return tw::test::runMainWindowWithDriver(
        app, engine, QUrl(QStringLiteral("qrc:/telemetrydemo/TelemetryDemoDriver.qml")), "consent", consent);
}
