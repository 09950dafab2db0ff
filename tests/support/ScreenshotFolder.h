#pragma once
// Where a test of the program's window leaves pictures of what it saw: the folder TW_SCREENSHOT_DIR
// names, given to the QML as "screenshotFolder". Nothing is written without it.

#include <QQmlContext>
#include <QQmlEngine>
#include <QString>

namespace tw::test {

inline void exposeScreenshotFolder(QQmlEngine* engine)
{
    engine->rootContext()->setContextProperty(QStringLiteral("screenshotFolder"),
                                              QString::fromLocal8Bit(qgetenv("TW_SCREENSHOT_DIR")));
}

} // namespace tw::test
