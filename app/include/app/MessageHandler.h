#pragma once
// Routes Qt's messages to the program's log: debug, warning, critical and info to the level of
// the same meaning; a fatal message is logged, followed by "Fatal error occured!", and aborts.

#include <QString>
#include <QtGlobal>

void QtCustomMessageHelper(QtMsgType type, const QMessageLogContext& context, const QString& message);
