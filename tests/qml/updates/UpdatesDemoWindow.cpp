// The program's main window over the machine of TARNWELL_MACHINE with a loopback update server,
// walked to the stage named by the first argument ("page", "download", "upload", "outofdate"),
// for a look at the real window under Xvfb.

#include "DemoWindowDriver.h"
#include "UpdateServerFixture.h"

int main(int argc, char** argv)
{
    tw::test::startLikeTheProgram();
    QApplication app(argc, argv);
    UpdateServerFixture server;
    if (!server.start())
        return 1;
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("updateServer"), &server);
    return tw::test::runMainWindowWithDriver(app, engine,
                                             QUrl(QStringLiteral("qrc:/updatesdemo/UpdatesDemoDriver.qml")), "stage",
                                             tw::test::stateArgument(argc, argv, "page"));
}
