// Qt Quick Test main for the keyboard in the real main window over the real back end and a
// simulated machine (TARNWELL_MACHINE). A QML warning fails the test function that caused it.

#include "QmlWarningWatch.h"
#include "StartupQuestions.h"
#include "WindowKeyboard.h"

#include <app/StartupRoutines.h>

#include <QDesktopServices>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>
#include <QtQuickTest>

namespace {
const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);

// The addresses the program hands to the desktop to open, kept instead of starting a browser.
class OpenedUrls : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList urls READ urls NOTIFY urlsChanged)

public:
    QStringList urls() const { return m_urls; }

signals:
    void urlsChanged();

public slots:
    void open(const QUrl& url)
    {
        m_urls << url.toString();
        emit urlsChanged();
    }

private:
    QStringList m_urls;
};

tw::test::WindowKeyboard& keyboard()
{
    static tw::test::WindowKeyboard instance;
    return instance;
}
OpenedUrls& openedUrls()
{
    static OpenedUrls instance;
    return instance;
}
// An object every engine may hand out, none deletes.
QObject* shared(QObject& object)
{
    QQmlEngine::setObjectOwnership(&object, QQmlEngine::CppOwnership);
    return &object;
}
} // namespace

class KeyboardOverDemoSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        Q_UNUSED(startupRoutinesRegistered);
        tw::test::answerStartupQuestions();
        // Each case file has an engine of its own; they all share the one keyboard and record.
        qmlRegisterSingletonType<tw::test::WindowKeyboard>(
            "KeyboardTest", 1, 0, "Keyboard", [](QQmlEngine*, QJSEngine*) -> QObject* { return shared(keyboard()); });
        for (const char* scheme : {"https", "http"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &openedUrls(), "open");
        qmlRegisterSingletonType<OpenedUrls>("KeyboardTest", 1, 0, "OpenedUrls",
                                             [](QQmlEngine*, QJSEngine*) -> QObject* { return shared(openedUrls()); });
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
