// Qt Quick Test main for the update pages and wizards in the real main window over the real back
// end and the simulated demo machine, with the update description and downloads served by a
// loopback HTTPS server. Every QML warning of the run fails the test that caused it.

#include "QmlWarningWatch.h"
#include "StartupQuestions.h"
#include "UpdateServerFixture.h"

#include <app/StartupRoutines.h>

#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

namespace {
const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);
}

class UpdatesOverDemoSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        Q_UNUSED(startupRoutinesRegistered);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        tw::test::answerStartupQuestions();
        if (!m_server.start())
            qFatal("the update server does not listen");
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("updateServer"), &m_server);
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotFolder"),
                                                  QString::fromLocal8Bit(qgetenv("TW_SCREENSHOT_DIR")));
    }

private:
    UpdateServerFixture m_server;
};

TW_QUICK_TEST_MAIN_WITH_SETUP(qml_updates_over_demo, UpdatesOverDemoSetup)

#include "UpdatesOverDemoTest.moc"
