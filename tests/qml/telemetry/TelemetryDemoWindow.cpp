// The program's main window over the machine of TARNWELL_MACHINE with the application settings
// page open, for a look at its telemetry switch under Xvfb. The consent questions are taken as
// answered with the argument: "on" (the default) or "off".

#include <app/StartupRoutines.h>
#include <devices/core/Logging.h>

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QSettings>

#include <cstdlib>
#include <cstring>

namespace {
const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);
}

int main(int argc, char** argv)
{
    Q_UNUSED(startupRoutinesRegistered);
    Kelvor::Logging::init(Kelvor::Logging::LogLevel::info,
                          Startup::logFilePath(std::getenv("HOME")).toUtf8().toStdString());
    QApplication app(argc, argv);
    {
        QSettings settings;
        settings.setValue(QStringLiteral("UI/DataUsePoliciesAccepted"), true);
        settings.setValue(QStringLiteral("UI/TelemetryWizardAccepted"), true);
        settings.setValue(QStringLiteral("TelemetrySettings/Enabled"), !(argc > 1 && std::strcmp(argv[1], "off") == 0));
    }
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    QQmlComponent driverComponent(&engine, QUrl(QStringLiteral("qrc:/telemetrydemo/TelemetryDemoDriver.qml")));
    QObject* driver = driverComponent.beginCreate(engine.rootContext());
    if (!driver) {
        qCritical("%s", qPrintable(driverComponent.errorString()));
        return 1;
    }
    driver->setProperty("window", QVariant::fromValue(engine.rootObjects().first()));
    driverComponent.completeCreate();
    const int result = app.exec();
    delete driver;
    return result;
}
