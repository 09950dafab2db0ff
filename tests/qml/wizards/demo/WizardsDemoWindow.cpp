// The program's main window over the machine of TARNWELL_MACHINE, with one array wizard opened and
// walked to the page named by the first argument, for a look at the real window under Xvfb.

#include "DemoWindowDriver.h"

int main(int argc, char** argv)
{
    tw::test::startLikeTheProgram();
    QApplication app(argc, argv);
    QQmlApplicationEngine engine;
    return tw::test::runMainWindowWithDriver(app, engine,
                                             QUrl(QStringLiteral("qrc:/wizardsdemo/WizardsDemoDriver.qml")), "page",
                                             tw::test::stateArgument(argc, argv, "create-start"));
}
