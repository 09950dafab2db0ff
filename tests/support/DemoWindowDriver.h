#pragma once
// The program's main window with a driver beside it that walks the window to one state, for a look
// at the real window under Xvfb: the driver gets the window and the named state as properties.

#include <app/StartupRoutines.h>
#include <devices/core/Logging.h>
#include "StartupQuestions.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QUrl>

#include <cstdlib>

namespace tw::test {

/** What the program's main() does before it makes its application: its startup routines
 *  registered and its log kept in the user's log file (at the info level). */
inline void startLikeTheProgram()
{
    Startup::registerStartupRoutines();
    Kelvor::Logging::init(Kelvor::Logging::LogLevel::info,
                          Startup::logFilePath(std::getenv("HOME")).toUtf8().toStdString());
}

/** The state named by the program's first argument, or `fallback` without one. */
inline QString stateArgument(int argc, char** argv, const char* fallback)
{
    return QString::fromLocal8Bit(argc > 1 ? argv[1] : fallback);
}

/** Loads main.qml into `engine`, then the driver at `driverUrl` with `window` and `property` =
 *  `value` set, and runs the application; 1 when either cannot be made. The start-up questions
 *  count as answered. */
inline int runMainWindowWithDriver(QApplication& app, QQmlApplicationEngine& engine, const QUrl& driverUrl,
                                   const char* property, const QString& value)
{
    answerStartupQuestions();
    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    QQmlComponent driverComponent(&engine, driverUrl);
    QObject* driver = driverComponent.beginCreate(engine.rootContext());
    if (!driver) {
        qCritical("%s", qPrintable(driverComponent.errorString()));
        return 1;
    }
    driver->setProperty("window", QVariant::fromValue(engine.rootObjects().first()));
    driver->setProperty(property, value);
    driverComponent.completeCreate();
    const int result = app.exec();
    delete driver;
    return result;
}

} // namespace tw::test
