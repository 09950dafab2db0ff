// A serving instance for the single-instance tests: the program's own application object with the
// id "Tarnwell", which handles every message as the program does. It prints "serving" (or
// "client" when another process serves), then, for every message it receives, "message:<text>"
// and, when it has a window, "window:<shown|hidden>,<minimized|normal>" as the application left
// it. "CloseInstanceCmd" makes the application quit, and the helper end with 0.
//
//   app_peer_helper [foreign] [minimized|hidden] [lingering]
//     foreign     every peer looks like another user's
//     minimized   the activation window is shown minimised; hidden: it is not shown
//     lingering   a line on the standard input makes the application quit, as a closed window
//                 does; while quitting it prints "lingering" and works on (blocks) until its
//                 standard input ends, as the program does while it posts its usage data
#include "app/QtLocalPeer.h"
#include "app/QtSingleApplication.h"

#include <platform/SocketPeer.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStringList>
#include <QWindow>

#include <cstdio>
#include <memory>
#include <unistd.h>

int main(int argc, char** argv)
{
    QStringList options;
    for (int i = 1; i < argc; ++i)
        options << QString::fromLocal8Bit(argv[i]);
    if (options.contains("foreign"))
        platform::SocketPeer::setLookup([](int) { return std::optional<uint32_t>(::getuid() + 1); });

    QtSingleApplication app(QStringLiteral("Tarnwell"), argc, argv);
    std::unique_ptr<QWindow> window;
    if (options.contains("minimized") || options.contains("hidden")) {
        window = std::make_unique<QWindow>();
        if (options.contains("minimized"))
            window->showMinimized();
        app.setActivationWindow(window.get(), false);
    }
    // Connected after the application's own handling, so what is printed is what it did.
    QObject::connect(app.peer(), &QtLocalPeer::messageReceived, [&window](const QString& message, QObject*) {
        std::printf("message:%s\n", message.toUtf8().constData());
        if (window)
            std::printf("window:%s,%s\n", window->isVisible() ? "shown" : "hidden",
                        window->windowStates() & Qt::WindowMinimized ? "minimized" : "normal");
        std::fflush(stdout);
    });
    std::unique_ptr<QSocketNotifier> quitRequest;
    if (options.contains("lingering")) {
        quitRequest = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(quitRequest.get(), &QSocketNotifier::activated, &app, [&quitRequest] {
            quitRequest->setEnabled(false);
            QCoreApplication::quit();
        });
        // Connected after the application's own handling of the quit, as the program's work is.
        QObject::connect(&app, &QCoreApplication::aboutToQuit, [] {
            std::printf("lingering\n");
            std::fflush(stdout);
            char bytes[64];
            while (::read(STDIN_FILENO, bytes, sizeof bytes) > 0) {
            }
        });
    }
    const bool client = app.isRunning();
    std::printf("%s\n", client ? "client" : "serving");
    std::fflush(stdout);
    if (client)
        return 1;
    return app.exec();
}
