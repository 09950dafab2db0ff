// What the program shell reads from outside. The first byte chooses the reader of the bytes that
// follow:
//   0: a saved device settings file, checked as the restore page checks a file the user picks;
//   1: a message to the serving single instance: another process of the user connects to its
//      local socket and writes the bytes (a 4-byte big-endian length, then the text), then goes;
//      what arrives whole is obeyed as the serving instance would classify it.

#include <app/QtLocalPeer.h>
#include <app/SaveRestoreSettingsManager.h>
#include <app/SingleInstanceCommands.h>
#include <vocabulary/VocabularyRegistration.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "fuzz_app_inputs";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

void checkSettingsFile(const QByteArray& bytes)
{
    static QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("settings.twcfg"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        file.write(bytes);
    }
    SaveRestoreSettingsManager settings;
    settings.checkFile(path);
    settings.verifySettings(path);
}

/** The serving instance of this process. */
QtLocalPeer& servingPeer()
{
    static QtLocalPeer* peer = [] {
        auto* made = new QtLocalPeer(nullptr, QStringLiteral("tarnwell-fuzz-app-inputs"));
        if (made->isClient()) {
            std::fprintf(stderr, "fuzz: another process serves the single instance\n");
            std::abort();
        }
        QObject::connect(made, &QtLocalPeer::messageReceived,
                         [](const QString& message, QObject*) { SingleInstanceCommands::classify(message); });
        return made;
    }();
    return *peer;
}

QLocalServer& server()
{
    static QLocalServer* found = servingPeer().findChild<QLocalServer*>();
    if (!found) {
        std::fprintf(stderr, "fuzz: the serving instance does not listen\n");
        std::abort();
    }
    return *found;
}

/** Waits (real time, bounded) until `done` holds, handling the events of both ends meanwhile. */
template <typename Done> void waitUntil(Done done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void sendMessage(const QByteArray& bytes)
{
    static int accepted = 0;
    static const bool counting = (QObject::connect(&server(), &QLocalServer::newConnection, [] { ++accepted; }), true);
    (void)counting;
    const int before = accepted;
    {
        QLocalSocket socket;
        socket.connectToServer(server().fullServerName());
        if (!socket.waitForConnected(1000))
            return;
        socket.write(bytes);
        socket.waitForBytesWritten(1000);
        waitUntil([&] { return accepted > before; });
        socket.disconnectFromServer();
    }
    // The server reads what came, answers a whole message, and drops the connection once we go.
    waitUntil([] { return server().findChildren<QLocalSocket*>().isEmpty(); });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    application();
    registerVocabularyTypes();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    servingPeer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
    if (data[0] % 2 == 0)
        checkSettingsFile(bytes);
    else
        sendMessage(bytes);
    return 0;
}
