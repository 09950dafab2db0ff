// Shows the overview page that the device calls for, over the real back end and the simulated
// machine (TARNWELL_MACHINE), in a plain window: a way to look at the pages before the program's
// own frame shows them. Wizards and the outside tools it would open are only recorded.

#include <app/StartupRoutines.h>
#include <bridgeclient/Bridge.h>
#include <bridgeclient/commands/AbstractCommand.h>
#include <models/AdapterListModel.h>
#include <models/PDListModel.h>
#include <models/PackageVDListModel.h>

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QUrl>
#include <QtQml>

namespace {

// The application object's two calls that the overview makes.
class PreviewApp : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE int execCommand(Commands::AbstractCommand* command)
    {
        return command ? static_cast<int>(Bridge::sendCommand(command)) : 1;
    }
    Q_INVOKABLE bool fetchAll()
    {
        Models::AdapterListModel::instance()->fetchAll();
        return true;
    }
};

QUrl fake(const char* name)
{
    return QUrl(QStringLiteral("qrc:/overview-fakes/%1.qml").arg(QLatin1String(name)));
}

} // namespace

int main(int argc, char** argv)
{
    Startup::registerStartupRoutines();
    QApplication app(argc, argv);

    qmlRegisterSingletonType<Models::AdapterListModel>("KelvorQml", 2, 10, "AdapterListModel",
                                                       &Models::AdapterListModel::qmlInstance);
    qmlRegisterSingletonType<PreviewApp>("KelvorQml", 2, 10, "App",
                                         [](QQmlEngine*, QJSEngine*) -> QObject* { return new PreviewApp; });
    qmlRegisterSingletonType(fake("FakeState"), "OverviewFakes", 1, 0, "FakeState");
    qmlRegisterType(fake("FakeDiskManagementLauncher"), "KelvorQml", 2, 10, "DiskManagementLauncher");
    qmlRegisterType(fake("FakeOrrinPellumLauncher"), "KelvorQml", 2, 10, "OrrinPellumLauncher");

    auto* adapters = Models::AdapterListModel::instance();
    QObject::connect(adapters, &Models::AdapterListModel::currentItemChanged, [] {
        Models::PackageVDListModel::instance()->fetchAll();
        Models::PDListModel::instance()->fetchAll();
    });
    adapters->fetchAll();

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/overview-preview/OverviewPreview.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}

#include "OverviewPreview.moc"
