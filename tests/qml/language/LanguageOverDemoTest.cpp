// Qt Quick Test main for a change of language in the real main window over the real back end and
// the simulated demo machine. A QML warning fails the test function that caused it (the shared watch).

#include "QmlWarningWatch.h"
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
        // Where the test leaves pictures of the translated pages; nothing is written without it.
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotFolder"),
                                                  QString::fromLocal8Bit(qgetenv("TW_SCREENSHOT_DIR")));
    }
};

TW_QUICK_TEST_MAIN_WITH_SETUP(qml_language_over_demo, LanguageOverDemoSetup)

#include "LanguageOverDemoTest.moc"
