/*
 * Replaces the process-wide Qt message handler for the lifetime of an object and sorts critical
 * and warning texts into two lists. The handler is a static function and finds the object through
 * one static pointer, so only one capture may live at a time: the end of an inner one would clear
 * the pointer for the outer. Other message types are dropped, and nothing is passed on to the
 * previous handler.
 */
#pragma once
// Collects the Qt messages written while it lives (the critical lines of incomplete requests, the
// warnings of unknown record versions).

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace bridgeclienttest {

class MessageCapture {
public:
    MessageCapture()
    {
        current() = this;
        m_previous = qInstallMessageHandler(&MessageCapture::handle);
    }
    ~MessageCapture()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    QStringList criticals;
    QStringList warnings;

private:
    static MessageCapture*& current()
    {
        static MessageCapture* capture = nullptr;
        return capture;
    }

    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (MessageCapture* capture = current()) {
            if (type == QtCriticalMsg) {
                capture->criticals.append(message);
            } else if (type == QtWarningMsg) {
                capture->warnings.append(message);
            }
        }
    }

    QtMessageHandler m_previous = nullptr;
};

} // namespace bridgeclienttest
