#include "app/MessageHandler.h"

#include <devices/core/Logging.h>

#include <cstdlib>

void QtCustomMessageHelper(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const std::string text = message.toUtf8().toStdString();
    switch (type) {
    case QtDebugMsg:
        Kelvor::Logging::debug() << text;
        break;
    case QtWarningMsg:
        Kelvor::Logging::warn() << text;
        break;
    case QtCriticalMsg:
        Kelvor::Logging::error() << text;
        break;
    case QtFatalMsg:
        Kelvor::Logging::error() << text;
        Kelvor::Logging::error() << "Fatal error occured!";
        std::abort();
    case QtInfoMsg:
        Kelvor::Logging::info() << text;
        break;
    }
}
