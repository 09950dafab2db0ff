// Qt Quick Test main for the keyboard in the real main window over the real back end and a
// simulated machine (TARNWELL_MACHINE). A QML warning fails the test function that caused it.

#include "QmlWarningWatch.h"
#include "StartupQuestions.h"

#include <app/StartupRoutines.h>

#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>
#include <QWindow>
#include <QtQuickTest>

namespace {
const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);
}

/** Types keys into a window of the test's choice: the test case's own key functions reach only
 *  the test's window, not the program's main window. */
class Keyboard : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE bool click(QObject* window, int key, int modifiers = Qt::NoModifier)
    {
        auto* target = qobject_cast<QWindow*>(window);
        if (!target)
            return false;
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        return true;
    }
};

class KeyboardOverDemoSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        Q_UNUSED(startupRoutinesRegistered);
        tw::test::answerStartupQuestions();
        static Keyboard keyboard;
        qmlRegisterSingletonInstance("KeyboardTest", 1, 0, "Keyboard", &keyboard);
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // The machine's file name, by which each case file knows whether it is its machine.
        engine->rootContext()->setContextProperty(
            QStringLiteral("machineName"), QFileInfo(QString::fromLocal8Bit(qgetenv("TARNWELL_MACHINE"))).fileName());
        // Where the test leaves pictures of what it saw; nothing is written without it.
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotFolder"),
                                                  QString::fromLocal8Bit(qgetenv("TW_SCREENSHOT_DIR")));
    }
};

TW_QUICK_TEST_MAIN_WITH_SETUP(qml_keyboard_over_demo, KeyboardOverDemoSetup)

#include "KeyboardOverDemoTest.moc"
