// The program's main window over the machine of TARNWELL_MACHINE, with one array wizard opened and
// walked to the page named by the first argument, for a look at the real window under Xvfb.

#include <app/StartupRoutines.h>
#include <devices/core/Logging.h>

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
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
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    QQmlComponent driverComponent(&engine, QUrl(QStringLiteral("qrc:/wizardsdemo/WizardsDemoDriver.qml")));
    QObject* driver = driverComponent.beginCreate(engine.rootContext());
    if (!driver) {
        qCritical("%s", qPrintable(driverComponent.errorString()));
        return 1;
    }
    driver->setProperty("window", QVariant::fromValue(engine.rootObjects().first()));
    driver->setProperty("page", argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("create-start"));
    driverComponent.completeCreate();
    const int result = app.exec();
    delete driver;
    return result;
}
