#pragma once
// Helpers the mail code shares: one header field written as RFC 2822 wants it (folded, and
// encoded as RFC 2047 words when it is not plain Latin-1 text), whether a MIME type names text,
// and the bare address of a mailbox for the SMTP envelope.

#include <QByteArray>
#include <QString>

class QTextCodec;

namespace SMTP {
namespace MailUtils {

/** "name: " + prefix + value + "\r\n". A value that `codec` can encode, without "=?" and without
 *  CR, LF or NUL is folded at spaces before lines pass 78 characters; any other value is written
 *  as "utf-8" encoded words (q, or b when it holds many special bytes), so that no line break of
 *  the value can start a header line of its own. The prefix is written as it is. */
QByteArray foldMimeHeader(const QString& name, const QString& value, QTextCodec* codec,
                          const QByteArray& prefix = QByteArray());

/** Whether "type/subtype" (parameters after ";" allowed) names text-like content; a type
 *  without "/" logs a warning and is not text. */
bool isTextMedia(const QString& contentType);

/** The address between "<" and ">" of a mailbox such as "Name <a@b>", skipping quoted strings
 *  and comments; the whole text when there is no such pair. Latin-1. */
QByteArray extractAddress(const QString& mailbox);

} // namespace MailUtils
} // namespace SMTP
