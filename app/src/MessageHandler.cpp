/*
 * Routes Qt's own messages into the program's log. QtCustomMessageHelper() has the signature of a
 * Qt message handler and supplies the log's streams; writeQtMessage() picks one by message type
 * and can be given other streams.
 */
#include "app/MessageHandler.h"

#include <cstdlib>

void QtCustomMessageHelper(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    namespace L = Kelvor::Logging;
    // Made per message, not kept: messages still come during the exit-time destruction.
    writeQtMessage(QtMessageRecords{&L::debug, &L::info, &L::warn, &L::error}, type, message);
}

void writeQtMessage(const QtMessageRecords& records, QtMsgType type, const QString& message)
{
    const std::string text = message.toUtf8().toStdString();
    switch (type) {
    case QtDebugMsg:
        records.debug() << text;
        break;
    case QtWarningMsg:
        records.warn() << text;
        break;
    case QtCriticalMsg:
        records.error() << text;
        break;
    case QtFatalMsg:
        records.error() << text;
        records.error() << "Fatal error occured!";
        // Ends the process only after both records are written, so the log keeps the cause.
        std::abort();
    case QtInfoMsg:
        records.info() << text;
        break;
    }
}
