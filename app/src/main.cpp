// The program's entry: options and log first, a restart with administrator rights when the driver
// needs them, then the application object (which runs the start-up routines and takes the
// single-instance lock), the hand-over to a running instance, and the main window.

#include "app/AdminAuthorization.h"
#include "app/CommandLineParser.h"
#include "app/MessageBoxQuestions.h"
#include "app/MessageHandler.h"
#include "app/QtCodeSources.h"
#include "app/QtSingleApplication.h"
#include "app/QtLocalPeer.h"
#include "app/SingleInstanceCommands.h"
#include "app/StartupRoutines.h"

#include <models/StoreOwnership.h>

#include <devices/core/Logging.h>
#include <platform/ElevatedEnvironment.h>
#include <updates/QuilletDriverLoader.h>

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStringList>

#include <cstdlib>
#include <memory>

// With another user's rights, the program keeps of its environment what its own privileged start
// passes: the platform layer drops every other variable as the program loads, before the controller
// library and the bridge start and long before Qt builds the application object and loads QML.
TARNWELL_KEPT_ENVIRONMENT(TARNWELL_PRIVILEGED_ENVIRONMENT_NAMES)

namespace {

const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);

const QString kProductName = QStringLiteral("Tarnwell");

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    Q_UNUSED(startupRoutinesRegistered);
    const QStringList arguments = argumentsOf(argc, argv);

    // Qt acts on its own options while the application object is built, before any of our
    // code: with another user's rights they would load the caller's code with those rights.
    const bool onBehalfOfAnotherUser = StoreOwnership::runsOnBehalfOfAnotherUser();
    if (onBehalfOfAnotherUser) {
        const QString refused = QtCodeSources::firstPluginOption(arguments);
        if (!refused.isEmpty()) {
            qCritical("Option %s refused: the program runs with another user's rights", qPrintable(refused));
            return -1;
        }
        // Nor does Qt load code from the caches it keeps in the home folder, which that user may
        // write.
        QtCodeSources::closeToTheUser();
    }

    static const bool debugInfo = CommandLineParser::showDebugInfoEnabled(arguments);
    Kelvor::Logging::init(debugInfo ? Kelvor::Logging::LogLevel::debug : Kelvor::Logging::LogLevel::info,
                          Startup::logFilePath(std::getenv("HOME")).toUtf8().toStdString());

    const bool restartWithRightsNeeded =
        !Kelvor::QuilletDriverLoader::isAlreadyInitialized() && Kelvor::QuilletDriverLoader::needAdminRights();
    if (restartWithRightsNeeded && !AdminAuthorization::hasAdminRights()) {
        // The program restarts itself from its real path, never from argv[0], which the caller
        // chooses; the restarted instance refuses Qt's options that load code itself.
        if (AdminAuthorization::execute(nullptr, Startup::executablePath(), arguments.mid(1)))
            return 0;
        qCritical("Can't restart with admin rights!!!");
        return -1;
    }

    QCoreApplication::setSetuidAllowed(true);
    Startup::raiseOpenFilesLimit();

    auto app = std::make_unique<QtSingleApplication>(kProductName, argc, argv);
    if (app->isRunning()) {
        MessageBoxQuestions questions;
        if (SingleInstanceCommands::handOver(*app->peer(), questions) == SingleInstanceCommands::Outcome::ExitNow)
            return 0;
    }

    qInstallMessageHandler(QtCustomMessageHelper);

    auto engine = std::make_unique<QQmlApplicationEngine>();
    engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    if (engine->rootObjects().isEmpty()) {
        qCritical("The main window could not be loaded");
        return -1;
    }
    if (auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().first()))
        app->setActivationWindow(window, false);

    const int result = app->exec();
    engine.reset();
    app.reset();
    return result;
}
