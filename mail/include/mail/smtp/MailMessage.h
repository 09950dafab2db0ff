#pragma once
// An e-mail for the SMTP client: sender, To, Cc and Bcc recipients, subject, body, extra header
// fields and named attachments, written by rfc2822() as the bytes of the SMTP data phase (header
// block, a plain, quoted-printable or base64 body, a multipart structure when there are
// attachments, dot-stuffed lines). A value class: copies share their data until one changes.

#include "mail/smtp/MailAttachment.h"

#include <QByteArray>
#include <QHash>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>

namespace SMTP {

class MailMessageData;

class MailMessage {
public:
    // Every int is a value of the type (any other than Cc and Bcc counts as To), so a value cast
    // from a number is well defined.
    enum RecipientType : int { To = 0, Cc = 1, Bcc = 2 };

    MailMessage();
    MailMessage(const QString& sender, const QString& recipient);
    /** The message parsed from RFC 2822 bytes: every header field in the extra headers. */
    explicit MailMessage(const QByteArray& rfc2822);
    static MailMessage fromRfc2822(const QByteArray& rfc2822);
    MailMessage(const MailMessage& other);
    MailMessage& operator=(const MailMessage& other);
    ~MailMessage();

    QString sender() const;
    void setSender(const QString& sender);
    /** Any type other than Cc and Bcc counts as To. */
    void addRecipient(const QString& address, RecipientType type = To);
    QStringList recipients(RecipientType type = To) const;
    /** Removes every exact occurrence from To, Cc and Bcc. */
    void removeRecipient(const QString& address);
    QString subject() const;
    void setSubject(const QString& subject);
    QString body() const;
    void setBody(const QString& body);

    /** Header names are compared without regard to case and kept in lower case. */
    QHash<QString, QString> extraHeaders() const;
    QString extraHeader(const QString& name) const;
    bool hasExtraHeader(const QString& name) const;
    /** A Content-Type or Content-Transfer-Encoding value with CR, LF or NUL is refused with a
     *  warning: those two are written raw into the first part. */
    void setExtraHeader(const QString& name, const QString& value);
    void setExtraHeaders(const QHash<QString, QString>& headers);
    void removeExtraHeader(const QString& name);

    QHash<QString, MailAttachment> attachments() const;
    /** A default attachment when the name is not there. */
    MailAttachment attachment(const QString& name) const;
    /** Stores the attachment under `name`, or, when that is taken, under "name.N" with the
     *  smallest free N from 1, with a warning; an existing attachment is never replaced. */
    void addAttachment(const QString& name, const MailAttachment& attachment);
    void removeAttachment(const QString& name);

    /** The longest line of a plain body, in bytes (a longer word keeps its own line). */
    void setWordWrapLimit(int limit);
    void setWordWrapPreserveStartSpaces(bool preserve);

    /** The message bytes, ending with CR LF, ready for the SMTP client's end-of-data line. */
    QByteArray rfc2822() const;

private:
    friend class Rfc2822Parser;
    explicit MailMessage(MailMessageData* data);

    QSharedDataPointer<MailMessageData> d;
};

} // namespace SMTP
