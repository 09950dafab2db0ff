/*
 * Puts a message handler in front of the one in force, keeps the warnings that come from QML in a
 * list and passes messages on. Nothing is kept before start(), and take() empties the list. The
 * handler is a plain function, so it finds its object through the static pointer in current().
 */
#include "QmlWarnings.h"

#include <utility>

namespace tw::test {

QmlWarnings::~QmlWarnings()
{
    // If another instance has started since, the handler and the pointer are no longer this one's
    // to reset.
    if (current() == this) {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
}

void QmlWarnings::start()
{
    if (current() == this)
        return;
    // Set before the handler goes in, because handle() drops a message while the pointer is null.
    current() = this;
    m_previous = qInstallMessageHandler(&QmlWarnings::handle);
}

QStringList QmlWarnings::take()
{
    QMutexLocker lock(&m_mutex);
    return std::exchange(m_warnings, {});
}

QmlWarnings*& QmlWarnings::current()
{
    static QmlWarnings* warnings = nullptr;
    return warnings;
}

void QmlWarnings::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QmlWarnings* self = current();
    if (!self)
        return;
    const QLatin1String category(context.category ? context.category : "");
    // console.warn and the like, and the engine's own warnings, which start with the file's URL.
    const bool fromQml = category == QLatin1String("qml") || category == QLatin1String("js") ||
                         message.startsWith(QLatin1String("qrc:")) || message.startsWith(QLatin1String("file:")) ||
                         message.startsWith(QLatin1String("QQml"));
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml) {
        QMutexLocker lock(&self->m_mutex);
        self->m_warnings << message;
    }
    if (self->m_previous)
        self->m_previous(type, context, message);
}

} // namespace tw::test
