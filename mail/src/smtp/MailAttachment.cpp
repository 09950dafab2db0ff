#include "mail/smtp/MailAttachment.h"

#include "LineBreak.h"

#include "MailAttachmentData.h"
#include "mail/smtp/MailUtils.h"

#include <QBuffer>
#include <QFile>
#include <QTextCodec>

namespace SMTP {

namespace {

constexpr int kReadPiece = 1024;
constexpr int kBase64Chunk = 57; // 76 characters per line

const QByteArray& noBytes()
{
    static const QByteArray empty;
    return empty;
}

} // namespace

MailAttachment::MailAttachment() : d(new MailAttachmentData) {}

MailAttachment::MailAttachment(const QByteArray& content, const QString& contentType) : d(new MailAttachmentData)
{
    setContentType(contentType);
    setContent(content);
}

MailAttachment::MailAttachment(QIODevice* content, const QString& contentType) : d(new MailAttachmentData)
{
    setContentType(contentType);
    setContent(content);
}

MailAttachment::MailAttachment(const MailAttachment& other) = default;
MailAttachment& MailAttachment::operator=(const MailAttachment& other) = default;
MailAttachment::~MailAttachment() = default;

QIODevice* MailAttachment::content() const
{
    return d->content.data();
}

void MailAttachment::setContent(const QByteArray& content)
{
    auto* buffer = new QBuffer;
    buffer->setData(content);
    d->deleteContent = true;
    d->adopt(buffer);
}

void MailAttachment::setContent(QIODevice* content)
{
    d->adopt(content);
}

bool MailAttachment::deleteContent() const
{
    return d->deleteContent;
}

void MailAttachment::setDeleteContent(bool owned)
{
    if (d->deleteContent == owned)
        return;
    d->deleteContent = owned;
    // Given up by the last attachment that owned it, the device stays the caller's; while another
    // copy still owns it, that copy's claim decides.
    if (!owned && d->owner && d->owner.use_count() == 1)
        d->owner->release();
    d->owner.reset();
    if (owned && d->content)
        d->owner = std::make_shared<OwnedDevice>(d->content.data());
}

QString MailAttachment::contentType() const
{
    return d->contentType;
}

void MailAttachment::setContentType(const QString& contentType)
{
    if (hasLineBreak(contentType)) {
        qWarning("MailAttachment::setContentType(): a line break in the type is refused");
        return;
    }
    d->contentType = contentType;
}

QHash<QString, QString> MailAttachment::extraHeaders() const
{
    return d->extraHeaders;
}

QString MailAttachment::extraHeader(const QString& name) const
{
    return d->extraHeaders.value(name.toLower());
}

bool MailAttachment::hasExtraHeader(const QString& name) const
{
    return d->extraHeaders.contains(name.toLower());
}

void MailAttachment::setExtraHeader(const QString& name, const QString& value)
{
    d->extraHeaders.insert(name.toLower(), value);
}

void MailAttachment::setExtraHeaders(const QHash<QString, QString>& headers)
{
    d->extraHeaders.clear();
    for (auto it = headers.constBegin(); it != headers.constEnd(); ++it)
        d->extraHeaders.insert(it.key().toLower(), it.value());
}

void MailAttachment::removeExtraHeader(const QString& name)
{
    d->extraHeaders.remove(name.toLower());
}

QByteArray MailAttachment::mimeData()
{
    // Reading does not detach: a device read here is replaced by its bytes for every copy, so no
    // copy is left naming a device already read to its end.
    const MailAttachmentData* data = d.constData();
    QByteArray entity = "Content-Type: " + data->contentType.toLatin1() + "\r\n";
    entity += "Content-Transfer-Encoding: base64\r\n";
    QTextCodec* latin1 = QTextCodec::codecForName("latin1");
    for (auto it = data->extraHeaders.constBegin(); it != data->extraHeaders.constEnd(); ++it)
        entity += MailUtils::foldMimeHeader(QString::fromUtf8(it.key().toLatin1().constData()), it.value(), latin1);
    entity += "\r\n";
    const QByteArray& bytes = rawData();
    for (int i = 0; i < bytes.size(); i += kBase64Chunk)
        entity += bytes.mid(i, kBase64Chunk).toBase64() + "\r\n";
    return entity;
}

const QByteArray& MailAttachment::rawData() const
{
    // Reading replaces the device by its bytes in the data every sharer sees.
    auto* data = const_cast<MailAttachmentData*>(d.constData());
    QIODevice* device = data->content.data();
    if (!device) {
        qWarning("MailAttachment::rawData(): Content not set!");
        return noBytes();
    }
    if (auto* buffer = qobject_cast<QBuffer*>(device))
        return buffer->data();
    if (!device->isOpen() && !device->open(QIODevice::ReadOnly)) {
        qWarning("MailAttachment::rawData(): Cannot open content for reading");
        return noBytes();
    }

    QByteArray bytes;
    char piece[kReadPiece];
    // A device in error, or one that has nothing more now, ends the reading as its end does.
    for (;;) {
        const qint64 read = device->read(piece, sizeof piece);
        if (read <= 0)
            break;
        bytes.append(piece, static_cast<int>(read));
    }
    auto* buffer = new QBuffer;
    buffer->setData(bytes);
    data->deleteContent = true;
    data->adopt(buffer); // an owned device goes with the last claim on it
    return buffer->data();
}

bool MailAttachment::isText() const
{
    return MailUtils::isTextMedia(d->contentType);
}

MailAttachment MailAttachment::fromFile(const QString& path)
{
    MailAttachment attachment(static_cast<QIODevice*>(nullptr), QStringLiteral("application/octet-stream"));
    attachment.setDeleteContent(true);
    attachment.setContent(new QFile(path));
    return attachment;
}

} // namespace SMTP
