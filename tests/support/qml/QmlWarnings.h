#pragma once
// The QML engine's warnings, kept until a Qt Quick test takes them, so that a warning fails the test
// function that caused it. The test's own message handler is in place only once its test case
// runs, so this one is put in front of it then (start(), from the test case) and hands every
// message on to it.

#include <QMutex>
#include <QObject>
#include <QStringList>

namespace tw::test {

class QmlWarnings : public QObject {
    Q_OBJECT

public:
    ~QmlWarnings() override;

    Q_INVOKABLE void start();
    /** The warnings kept since the last call. */
    Q_INVOKABLE QStringList take();

private:
    static QmlWarnings*& current();
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QMutex m_mutex;
    QStringList m_warnings;
    QtMessageHandler m_previous = nullptr;
};

} // namespace tw::test
