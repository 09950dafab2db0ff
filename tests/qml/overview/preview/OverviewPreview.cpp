// Shows the overview page that the device calls for, over the real back end and the simulated
// machine (TARNWELL_MACHINE), in a plain window without the program's frame. Wizards and the
// outside tools it would open are only recorded.

#include <app/StartupRoutines.h>

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QUrl>
#include <QtQml>

namespace {

QUrl fake(const char* name)
{
    return QUrl(QStringLiteral("qrc:/overview-fakes/%1.qml").arg(QLatin1String(name)));
}

} // namespace

int main(int argc, char** argv)
{
    Startup::registerStartupRoutines();
    QApplication app(argc, argv);

    qmlRegisterSingletonType(fake("FakeState"), "OverviewFakes", 1, 0, "FakeState");
    qmlRegisterType(fake("FakeDiskManagementLauncher"), "KelvorQml", 2, 10, "DiskManagementLauncher");
    qmlRegisterType(fake("FakeOrrinPellumLauncher"), "KelvorQml", 2, 10, "OrrinPellumLauncher");

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/overview-preview/OverviewPreview.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
