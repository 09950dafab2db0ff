#pragma once
// One attachment of a mail message: its content (bytes or any readable device), its MIME type and
// extra MIME headers. A value class: copies share their data until one of them changes. An owned
// device is shared by every copy that names it and is deleted (later, through the event loop)
// when the last of them lets it go.

#include <QByteArray>
#include <QHash>
#include <QSharedDataPointer>
#include <QString>

class QIODevice;

namespace SMTP {

class MailAttachmentData;

class MailAttachment {
public:
    /** Type "text/plain", no content. */
    MailAttachment();
    /** The bytes, in a buffer the attachment owns. */
    MailAttachment(const QByteArray& content, const QString& contentType);
    /** The device, which stays the caller's unless setDeleteContent(true). */
    MailAttachment(QIODevice* content, const QString& contentType);
    MailAttachment(const MailAttachment& other);
    MailAttachment& operator=(const MailAttachment& other);
    ~MailAttachment();

    /** Null when none was set or the device has been destroyed. */
    QIODevice* content() const;
    void setContent(const QByteArray& content);
    void setContent(QIODevice* content);
    bool deleteContent() const;
    void setDeleteContent(bool owned);
    QString contentType() const;
    /** A type holding CR, LF or NUL is refused with a warning: it is written raw into the part. */
    void setContentType(const QString& contentType);

    /** Header names are compared without regard to case and kept in lower case. */
    QHash<QString, QString> extraHeaders() const;
    QString extraHeader(const QString& name) const;
    bool hasExtraHeader(const QString& name) const;
    void setExtraHeader(const QString& name, const QString& value);
    void setExtraHeaders(const QHash<QString, QString>& headers);
    void removeExtraHeader(const QString& name);

    /** The MIME entity: Content-Type, Content-Transfer-Encoding base64, the extra headers, an
     *  empty line and the content in Base64 lines of 76 characters. */
    QByteArray mimeData();
    /** The content bytes. A device is read once, from its position until it has no more to
     *  give, and its bytes then replace it for every attachment sharing this data. */
    const QByteArray& rawData() const;
    bool isText() const;

    /** The file as content, owned, type "application/octet-stream"; read when first needed. */
    static MailAttachment fromFile(const QString& path);

private:
    QSharedDataPointer<MailAttachmentData> d;
};

} // namespace SMTP
