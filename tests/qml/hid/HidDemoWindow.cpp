// The program's main window over the machine of TARNWELL_MACHINE, walked to its HID enclosure:
// "selected" makes the enclosure the current device (the default), "array" opens its array's
// page. For a look at the real window under Xvfb.

#include "DemoWindowDriver.h"

#include <QQmlContext>
#include <QSettings>

int main(int argc, char** argv)
{
    tw::test::startLikeTheProgram();
    QApplication app(argc, argv);
    // A user who has seen the notices of an earlier version, so nothing covers the enclosure.
    QSettings settings;
    settings.setValue(QStringLiteral("UI/ShowDisableSchedulingPopup"), false);
    settings.setValue(QStringLiteral("UI/ShowRequestPermissionPopup"), false);
    settings.sync();
    QQmlApplicationEngine engine;
    return tw::test::runMainWindowWithDriver(app, engine, QUrl(QStringLiteral("qrc:/hiddemo/HidDemoDriver.qml")),
                                             "stage", tw::test::stateArgument(argc, argv, "selected"));
}
