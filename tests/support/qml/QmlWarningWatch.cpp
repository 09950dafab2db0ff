#include "QmlWarningWatch.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegExp>
#include <QRegularExpression>
#include <QThread>
#include <QtTest/qtestcase.h>

#include <memory>

namespace tw::test {
namespace {

QmlWarningWatch*& current()
{
    static QmlWarningWatch* watch = nullptr;
    return watch;
}

QByteArray functionRunning()
{
    const char* function = QTest::currentTestFunction();
    return function ? QByteArray(function) : QByteArray();
}

bool matches(const QVariant& pattern, const QString& message)
{
    if (pattern.userType() == QMetaType::QRegularExpression)
        return pattern.toRegularExpression().match(message).hasMatch();
    return pattern.toString() == message;
}

} // namespace

QmlWarningWatch::QmlWarningWatch(QObject* programSetup) : m_programSetup(programSetup) {}

QmlWarningWatch::~QmlWarningWatch()
{
    if (current() != this)
        return;
    // The test log put back the handler it found when it stopped; the log's own handler is not
    // given back here, since it must not run once the log has stopped.
    const QtMessageHandler inForce = qInstallMessageHandler(nullptr);
    if (inForce != &QmlWarningWatch::handle)
        qInstallMessageHandler(inForce);
    current() = nullptr;
}

void QmlWarningWatch::ignore(const QVariant& pattern)
{
    QVariant kept = pattern;
    // A JavaScript RegExp arrives as the older regular expression class.
    if (pattern.userType() == QMetaType::QRegExp)
        kept = QRegularExpression(pattern.toRegExp().pattern());
    // The test log is told too: it swallows the message, and fails the test function if it never comes.
    if (kept.userType() == QMetaType::QRegularExpression)
        QTest::ignoreMessage(QtWarningMsg, kept.toRegularExpression());
    else
        QTest::ignoreMessage(QtWarningMsg, kept.toString().toUtf8().constData());
    QMutexLocker lock(&m_mutex);
    m_expected.push_back({kept, functionRunning()});
}

bool QmlWarningWatch::programSetupHas(const char* signature) const
{
    return m_programSetup && m_programSetup->metaObject()->indexOfMethod(signature) >= 0;
}

void QmlWarningWatch::applicationAvailable()
{
    if (programSetupHas("applicationAvailable()"))
        QMetaObject::invokeMethod(m_programSetup, "applicationAvailable");
}

void QmlWarningWatch::qmlEngineAvailable(QQmlEngine* engine)
{
    failOutsideFunctions();
    startWatching(engine);
    engine->rootContext()->setContextProperty(QStringLiteral("qmlWarnings"), this);
    if (programSetupHas("qmlEngineAvailable(QQmlEngine*)"))
        QMetaObject::invokeMethod(m_programSetup, "qmlEngineAvailable", Q_ARG(QQmlEngine*, engine));
}

void QmlWarningWatch::cleanupTestCase()
{
    if (programSetupHas("cleanupTestCase()"))
        QMetaObject::invokeMethod(m_programSetup, "cleanupTestCase");
    failOutsideFunctions();
}

void QmlWarningWatch::startWatching(QQmlEngine* engine)
{
    if (m_watching)
        return;
    m_watching = true;
    // The test log puts its own message handler in place when the first test case starts, and hands
    // nothing on to the handler it replaced. Starting the log here, once, lets this watch stand in
    // front of it for the whole run; a test case's own start later finds the log running.
    QQmlComponent component(engine);
    component.setData("import QtTest 1.2\nTestResult {}\n", QUrl());
    std::unique_ptr<QObject> result(component.create());
    if (result)
        QMetaObject::invokeMethod(result.get(), "startLogging");
    else
        qFatal("QmlWarningWatch: the test log could not be started: %s", qPrintable(component.errorString()));
    current() = this;
    m_testLogHandler = qInstallMessageHandler(&QmlWarningWatch::handle);
}

bool QmlWarningWatch::fromQml(const QMessageLogContext& context, const QString& message)
{
    const QLatin1String category(context.category ? context.category : "");
    const QLatin1String file(context.file ? context.file : "");
    // console.* calls carry the QML file; the engine's own warnings start with the file's URL.
    return category == QLatin1String("qml") || category == QLatin1String("js") || file.endsWith(QLatin1String(".qml")) ||
           file.endsWith(QLatin1String(".js")) || message.startsWith(QLatin1String("qrc:")) ||
           message.startsWith(QLatin1String("file:")) || message.startsWith(QLatin1String("QQml")) ||
           message.contains(QLatin1String(".qml:"));
}

bool QmlWarningWatch::expected(const QString& message)
{
    QMutexLocker lock(&m_mutex);
    const QByteArray function = functionRunning();
    for (auto it = m_expected.begin(); it != m_expected.end();) {
        if (it->function != function) {
            it = m_expected.erase(it);
        } else if (matches(it->pattern, message)) {
            m_expected.erase(it);
            return true;
        } else {
            ++it;
        }
    }
    return false;
}

void QmlWarningWatch::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QmlWarningWatch* self = current();
    if (!self)
        return;
    if ((type == QtWarningMsg || type == QtCriticalMsg) && fromQml(context, message) && !self->expected(message)) {
        const bool onTestThread = QCoreApplication::instance() &&
                                  QThread::currentThread() == QCoreApplication::instance()->thread();
        if (onTestThread && QTest::currentTestFunction()) {
            const QByteArray failure = "QML warning: " + message.toUtf8();
            QTest::qFail(failure.constData(), context.file ? context.file : "", context.line);
        } else {
            QMutexLocker lock(&self->m_mutex);
            self->m_outsideFunctions << message;
        }
    }
    self->m_testLogHandler(type, context, message);
}

void QmlWarningWatch::failOutsideFunctions()
{
    QStringList warnings;
    {
        QMutexLocker lock(&m_mutex);
        warnings.swap(m_outsideFunctions);
    }
    if (warnings.isEmpty())
        return;
    const QByteArray failure = "QML warnings outside a test function:\n" + warnings.join(QLatin1Char('\n')).toUtf8();
    QTest::qFail(failure.constData(), __FILE__, __LINE__);
}

} // namespace tw::test
