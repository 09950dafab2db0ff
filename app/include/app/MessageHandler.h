#pragma once
// Routes Qt's messages to the program's log: debug, warning, critical and info to the level of
// the same meaning; a fatal message is logged, followed by "Fatal error occured!", and aborts.

#include <devices/core/Logging.h>

#include <QString>
#include <QtGlobal>

#include <functional>

/** The log records Qt's messages are written to, one opener per level used. */
struct QtMessageRecords {
    std::function<Kelvor::Logging::LogStream()> debug;
    std::function<Kelvor::Logging::LogStream()> info;
    std::function<Kelvor::Logging::LogStream()> warn;
    std::function<Kelvor::Logging::LogStream()> error;
};

void QtCustomMessageHelper(QtMsgType type, const QMessageLogContext& context, const QString& message);

/** What the handler does, into `records` in place of the program's log (whose sinks keep nothing,
 *  so a test hands its own). */
void writeQtMessage(const QtMessageRecords& records, QtMsgType type, const QString& message);
