#pragma once
// Whether a text holds CR, LF or NUL: such a text must never be written raw into a header line or
// an SMTP command, where it would start a line of its own choosing.

#include <QChar>
#include <QString>

namespace SMTP {

inline bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || text.contains(QChar(0));
}

} // namespace SMTP
