#pragma once
// Keeps the warnings that QML and JavaScript files of the program raise, for a Qt Quick test to
// fail on; every message still reaches the handler that was installed before.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tw::test {

class QmlWarningLog {
public:
    /** Starts keeping warnings; once per process, later calls change nothing. */
    static void watch()
    {
        if (!previous())
            previous() = qInstallMessageHandler(keep);
    }
    /** The warnings kept since the last take. */
    static QStringList take()
    {
        const QStringList taken = kept();
        kept().clear();
        return taken;
    }

private:
    static void keep(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        const QString file = QString::fromUtf8(context.file ? context.file : "");
        if (type != QtDebugMsg && type != QtInfoMsg &&
            (file.endsWith(QLatin1String(".qml")) || file.endsWith(QLatin1String(".js"))))
            kept() << text;
        if (previous())
            previous()(type, context, text);
    }
    static QStringList& kept()
    {
        static QStringList list;
        return list;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
};

} // namespace tw::test
