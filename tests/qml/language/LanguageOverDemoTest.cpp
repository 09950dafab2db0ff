// Qt Quick Test main for a change of language in the real main window over the real back end and
// the simulated demo machine. A QML warning fails the test function that caused it.

#include "QmlWarnings.h"
#include "StartupQuestions.h"

#include <app/StartupRoutines.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

namespace {
const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);
}

class LanguageOverDemoSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        Q_UNUSED(startupRoutinesRegistered);
        // A user who started the program before: the main screen, built anew in each language,
        // opens without the first start's questions.
        tw::test::answerStartupQuestions();
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("qmlWarnings"), &m_warnings);
        // Where the test leaves pictures of the translated pages; nothing is written without it.
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotFolder"),
                                                  QString::fromLocal8Bit(qgetenv("TW_SCREENSHOT_DIR")));
    }

private:
    tw::test::QmlWarnings m_warnings;
};

QUICK_TEST_MAIN_WITH_SETUP(qml_language_over_demo, LanguageOverDemoSetup)

#include "LanguageOverDemoTest.moc"
