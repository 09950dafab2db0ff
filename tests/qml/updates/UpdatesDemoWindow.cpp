// The program's main window over the machine of TARNWELL_MACHINE with a loopback update server,
// walked to the stage named by the first argument ("page", "download", "upload", "outofdate"),
// for a look at the real window under Xvfb.

#include "DemoWindowDriver.h"
#include "UpdateServerFixture.h"

#include <app/StartupRoutines.h>
#include <devices/core/Logging.h>

#include <QQmlContext>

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
    UpdateServerFixture server;
    if (!server.start())
        return 1;
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("updateServer"), &server);
    return tw::test::runMainWindowWithDriver(app, engine,
                                             QUrl(QStringLiteral("qrc:/updatesdemo/UpdatesDemoDriver.qml")), "stage",
                                             argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("page"));
}
