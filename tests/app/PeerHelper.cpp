// A serving instance for the single-instance tests: takes the lock of the id "Tarnwell" and serves
// on the port given, prints "serving" (or "client" when another process serves), then prints
// every message it receives as "message:<text>" and quits on "CloseInstanceCmd".
//
//   app_peer_helper <port> [foreign]   "foreign": every peer looks like another user's
#include "app/QtLocalPeer.h"
#include "app/SingleInstanceCommands.h"

#include <platform/SocketPeer.h>

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    if (argc > 2 && QByteArray(argv[2]) == "foreign")
        platform::SocketPeer::setLookup([](uint16_t, uint16_t) { return std::optional<uint32_t>(::getuid() + 1); });

    QtLocalPeer peer(nullptr, QStringLiteral("Tarnwell"), static_cast<quint16>(QByteArray(argv[1]).toUInt()));
    QObject::connect(&peer, &QtLocalPeer::messageReceived, [](const QString& message, QObject*) {
        std::printf("message:%s\n", message.toUtf8().constData());
        std::fflush(stdout);
        if (SingleInstanceCommands::classify(message) == SingleInstanceCommands::Close)
            QCoreApplication::quit();
    });
    const bool client = peer.isClient();
    std::printf("%s\n", client ? "client" : "serving");
    std::fflush(stdout);
    if (client)
        return 1;
    return app.exec();
}
