#pragma once
// The three ways a message body is written into the SMTP data phase. Every line is dot-stuffed
// (a line that begins with "." gets a second one) and ends with CR LF.

#include <QByteArray>
#include <QString>

namespace SMTP {
namespace MimeBodyEncoder {

/** Latin-1, word-wrapped at `limit` bytes without splitting words; each CR and each LF ends a
 *  line; whitespace at a line's end goes. With `preserveStartSpaces` a wrapped line repeats the
 *  leading whitespace of its input line. Always ends with CR LF. */
QByteArray plain(const QString& body, int limit, bool preserveStartSpaces);
/** UTF-8 in quoted-printable: CR LF, LF CR, CR and LF end lines; soft breaks keep lines short;
 *  a space stays a space, also at the end of a line. */
QByteArray quotedPrintable(const QString& body);
/** UTF-8 in base64 lines of 78 characters. */
QByteArray base64(const QString& body);

} // namespace MimeBodyEncoder
} // namespace SMTP
