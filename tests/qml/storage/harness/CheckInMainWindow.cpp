// The program's own main window over the simulated machine that TARNWELL_MACHINE names, with a
// consistency check of the device's first array started from here a few seconds in, and the job
// list opened from the status bar's summary once the job shows: a look at the job summary and the
// job list in the real window under Xvfb.

#include "app/StartupRoutines.h"

#include "StartupQuestions.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/commands/CheckPackageVD.h>

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QTimer>
#include <QtDebug>

namespace {

const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);

QQuickItem* jobSummary(QObject* root)
{
    for (QQuickItem* item : root->findChildren<QQuickItem*>()) {
        if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("ProgressBar_QMLTYPE")))
            return item;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    Q_UNUSED(startupRoutinesRegistered);
    QApplication app(argc, argv);
    tw::test::answerStartupQuestions();
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    QObject* window = engine.rootObjects().first();

    QTimer::singleShot(3000, [] {
        Commands::CheckPackageVD check;
        check.setID(0);
        check.setCheckType(EnumTypes::CheckType::Check_CheckOnly);
        qInfo() << "consistency check started:" << Bridge::sendCommand(&check);
    });
    QTimer::singleShot(9000, [window] {
        if (QQuickItem* summary = jobSummary(window))
            QMetaObject::invokeMethod(summary, "showTaskView");
    });
    return app.exec();
}
