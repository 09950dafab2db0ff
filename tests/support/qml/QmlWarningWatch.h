#pragma once
// Every Qt Quick test program of the project runs under this watch: a warning raised by QML or
// JavaScript (a binding that fails, a wrong role name assigning undefined, a type error,
// console.warn/console.error) fails the test function that caused it, with the warning's text,
// file and line. A warning that is the behaviour under test is announced beforehand with
// `qmlWarnings.ignore(text or /regexp/)`, one call per expected warning; an announced warning that
// never comes fails the test as well. Warnings raised outside a test function (while a file loads,
// while a window is torn down) fail the program at the end of the file they belong to.
//
// The watch wraps the program's own set-up object and hands every set-up call on to it; use it
// through TW_QUICK_TEST_MAIN_WITH_SETUP in place of Qt's QUICK_TEST_MAIN_WITH_SETUP.

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QtQuickTest/quicktest.h>

#include <vector>

class QQmlEngine;

namespace tw::test {

class QmlWarningWatch : public QObject {
    Q_OBJECT

public:
    explicit QmlWarningWatch(QObject* programSetup);
    ~QmlWarningWatch() override;

    /** Announces one warning the running test function expects: a string is the whole message,
     *  a regular expression matches part of it. */
    Q_INVOKABLE void ignore(const QVariant& pattern);

public slots:
    // The set-up calls of Qt Quick Test, each handed on to the program's set-up object.
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine* engine);
    void cleanupTestCase();

private:
    struct Expected {
        QVariant pattern;
        QByteArray function;
    };

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static bool fromQml(const QMessageLogContext& context, const QString& message);
    bool programSetupHas(const char* signature) const;
    bool expected(const QString& message);
    void failOutsideFunctions();
    void startWatching(QQmlEngine* engine);

    QPointer<QObject> m_programSetup;
    QMutex m_mutex;
    std::vector<Expected> m_expected;
    QStringList m_outsideFunctions;
    QtMessageHandler m_testLogHandler = nullptr;
    bool m_watching = false;
};

} // namespace tw::test

#define TW_QUICK_TEST_MAIN_WITH_SETUP(name, Setup)                                                            \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        Setup setup;                                                                                         \
        tw::test::QmlWarningWatch watch(&setup);                                                             \
        return quick_test_main_with_setup(argc, argv, #name, QUICK_TEST_SOURCE_DIR, &watch);                 \
    }
