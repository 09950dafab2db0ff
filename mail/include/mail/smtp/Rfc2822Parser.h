#pragma once
// Reads RFC 2822 bytes into the data of a mail message: every header field into the extra headers
// under its lower-case name (folded lines joined, encoded words decoded), the rest into the body,
// and, for a multipart message, every part whose disposition begins with "attachment;" into a
// named attachment cut out of the body. No header gets a meaning of its own: the sender, subject
// and recipients stay empty. Parsing never fails; what cannot be used is dropped.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace SMTP {

class MailAttachment;
class MailMessageData;

class Rfc2822Parser {
public:
    /** New data, not yet owned by anyone (reference count 0): the caller adopts it. */
    MailMessageData* parse(const QByteArray& bytes);

    /** Splits an entity at its first empty line into header fields and body text (UTF-8). Text
     *  after the last CR LF is not read. */
    void parseEntity(const QByteArray& bytes, QHash<QString, QString>& headers, QString& body);
    /** One line of a header block: a new field, or a continuation of the pending one. */
    void parseHeader(const QByteArray& line, QHash<QString, QString>& headers);
    /** The value lines joined, with encoded words decoded; adjacent encoded words are joined
     *  without the white space between them, their bytes decoded together. */
    QString unfoldValue(QStringList& lines);
    /** One encoded word's text in its charset; empty when the charset is unknown. */
    QString decode(const QString& charset, const QString& encoding, const QString& text);
    /** Cuts the attachment parts out of a multipart body. */
    void parseBody(MailMessageData& data);
    /** The attachment of one part, owned by the caller; `name` from the part's file name, or
     *  "attachment1" when it has none. */
    MailAttachment* parseAttachment(const QHash<QString, QString>& headers, const QString& body, QString& name);

private:
    QByteArray decodedBytes(const QString& encoding, const QString& text) const;

    int state = 0;
    QString headerName;
    QStringList headerLines;
};

} // namespace SMTP
