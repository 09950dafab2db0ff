#pragma once
// What the measurements in the program's own window share: their integer options, the window
// offscreen with its files out of the user's own, and the start-up questions answered.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>
#include <QVariant>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

#include <cstdlib>
#include <cstring>

namespace tw::bench {

/** Takes "<option>N" out of the arguments and answers N; `fallback` without it. */
inline int takeIntOption(int& argc, char** argv, const char* option, int fallback = 0)
{
    const size_t length = std::strlen(option);
    int value = fallback;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], option, length) == 0)
            value = std::atoi(argv[i] + length);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return value;
}

/** The window offscreen, drawn as the tests draw it, and the settings and the event log kept out
 *  of the user's own. Before the application object is made. */
inline void useOffscreenProgram()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QStandardPaths::setTestModeEnabled(true);
}

/** The start-up questions count as answered, without consent to send usage data. Once the
 *  application object is made. */
inline void answerStartUpQuestions()
{
    QSettings settings;
    settings.setValue(QStringLiteral("UI/DataUsePoliciesAccepted"), true);
    settings.setValue(QStringLiteral("UI/TelemetryWizardAccepted"), true);
    settings.sync();
}

/** Loads the program's own main.qml into `engine`; its window, or null when it did not load. */
inline QQuickWindow* loadMainWindow(QQmlApplicationEngine& engine)
{
    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    return engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
}

/** Whether the program's main window has made its first screen (the sign-in or the main screen),
 *  which it does as it is made, once it has started the back end. */
inline bool firstScreenMade(QObject* window)
{
    QObject* screens = window ? window->property("screenLoader").value<QObject*>() : nullptr;
    return screens && screens->property("item").value<QObject*>();
}

/** Runs the window's event loop as exec() would until `done` answers true, for at most
 *  `milliseconds` of real time; answers whether it came. Outside exec() nothing deletes what QML
 *  let go of (a page the loader replaced, say), so deferred deletions run here too. */
template <class Done> bool runWindowUntil(Done&& done, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() >= milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

/** The start-up check runs now rather than after its delay, and the notices it opens are closed,
 *  as a user at the window would. */
inline void answerStartUpNotices(QObject* window)
{
    QObject* delay = window->property("mailServerCheckDelay").value<QObject*>();
    delay->setProperty("running", false);
    delay->setProperty("startedAt", 0);
    QMetaObject::invokeMethod(window, "delayedStartupCheck");
    QObject* popups = window->property("popupLoader").value<QObject*>();
    for (int i = 0; i < 10 && popups->property("item").value<QObject*>(); ++i) {
        QMetaObject::invokeMethod(popups, "closePopup");
        QCoreApplication::processEvents();
    }
}

/** Runs the window's event loop for `milliseconds` of real time. */
inline void runWindowFor(int milliseconds)
{
    runWindowUntil([] { return false; }, milliseconds);
}

} // namespace tw::bench
